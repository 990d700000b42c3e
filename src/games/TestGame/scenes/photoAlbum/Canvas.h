// A finger-drawing layer: a group that catches touches on a background rectangle
// and draws a stroke for every touch, as segments joined by round dots, in one
// brush colour and width. Every segment and dot is kept as a record, so that the
// owner can tell whether anything was drawn, take back whole strokes, wipe the
// drawing, and save the layer as a picture.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/Group.h"
#include "platform/input/Signal.h"

namespace tandril {
class Tandril;
}
namespace platform {
class LineShape;
class RectShape;
class Picture;
}  // namespace platform

namespace brimvale {

class Canvas {
 public:
  struct Overlay {
    std::filesystem::path path;
    double width = 0, height = 0, alpha = 1;
  };
  struct Params {
    std::optional<double> width, height;    // of the background; the content area's by default
    std::optional<platform::Point> centre;  // of the background; the content centre by default
    std::optional<Overlay> overlay;
    std::optional<std::filesystem::path> penImage;  // the resource folder's "brushImages/pen.png" by default
    bool transparent = false;                       // looks empty but still catches touches
    bool penEnds = true;        // the ends of a stroke in the pen picture, else round dots
    bool keepOffEdges = false;  // drops dots and segments that would reach the content area's edge
    bool zeroSegments = true;   // a stroke starts with a segment of no length under its first dot
    bool joinsEnds = false;     // a finger lifted away from its last point draws the segment there
    // Carries a touch into the drawing's own units; nothing ends the stroke under
    // way and leaves the touch to what lies below.
    std::function<std::optional<platform::Point>(platform::Point)> toDrawing;
    std::function<void(const platform::TouchEvent&)> onTouch;
    // What an unnamed save is called after its second: ".jpg", or ".png" on the
    // web, unless this names one extension for every platform.
    std::optional<std::string> saveExtension;
  };
  // The layer that one of the album folders' drawing modules stands for: the live
  // album's, which the stroke album also takes, and the spare ones beside the
  // Android album and the stroke album, which name every unnamed save ".png".
  // Nothing for any other module.
  [[nodiscard]] static std::optional<Params> forModule(std::string_view modulePath);
  struct LineData {
    double x1, y1, x2, y2, width;
    platform::Color colour;
    long long time = 0;  // the clock's second when drawn
  };
  struct Line {
    std::shared_ptr<platform::LineShape> visual;
    LineData data;
    bool isUndoCheckpoint;
  };
  struct PointData {
    double x, y, radius;
    platform::Color colour;
    long long time = 0;
  };
  struct Point {
    platform::DisplayRef visual;
    PointData data;
    bool isUndoCheckpoint;
  };

  Canvas(tandril::Tandril& tandril, Params params);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas();

  // The background's touch handling; the touch is always consumed.
  bool touch(const platform::TouchEvent& e);
  void drawPoint(platform::Point at, double radius, platform::Color colour, bool pen, bool startsStroke);
  void drawLine(platform::Point from, platform::Point to, double width, platform::Color colour,
                bool startsStroke);

  // Nothing after clear() until the next drawing.
  [[nodiscard]] const std::optional<std::vector<Point>>& getPoints() const { return points_; }
  [[nodiscard]] const std::optional<std::vector<Line>>& getLines() const { return lines_; }
  [[nodiscard]] bool hasDrawing() const {
    return (lines_ && !lines_->empty()) || (points_ && !points_->empty());
  }

  // Ends the strokes under way: the next touch starts afresh.
  void endStrokes() { startPositions_.clear(); }
  // Takes back the last `steps` strokes.
  void undo(int steps = 1);
  void clear();

  void setBrushSize(std::optional<double> size);
  [[nodiscard]] double getBrushSize() const { return brushSize_; }
  void setBrushColour(std::optional<platform::Color> colour);
  void setBrushColour(double r, double g, double b, double a = 255);
  [[nodiscard]] platform::Color getBrushColour() const { return brushColour_; }

  // Saves the object, or the layer, as a picture in the folder (the documents
  // folder by default), named by the clock's second when no name is given.
  // Answers the file name and folder used, or nothing when it was not written.
  std::optional<std::pair<std::string, std::filesystem::path>> save(
      std::optional<std::string> fileName = std::nullopt,
      std::optional<std::filesystem::path> directory = std::nullopt,
      const platform::DisplayObject* object = nullptr);

  [[nodiscard]] const platform::GroupRef& getVisual() const { return visual_; }
  [[nodiscard]] platform::Group* drawing() const { return drawing_.get(); }
  // Frees the layer; repeating it does nothing.
  void cleanUp();

 private:
  [[nodiscard]] long long second() const;
  tandril::Tandril& tandril_;
  platform::GroupRef visual_;
  std::shared_ptr<platform::RectShape> back_;
  platform::GroupRef drawing_;
  std::shared_ptr<platform::Picture> overlay_;
  platform::Subscription backTouch_;
  std::optional<std::vector<Line>> lines_{std::in_place};
  std::optional<std::vector<Point>> points_{std::in_place};
  std::map<std::int64_t, platform::Point> startPositions_;
  std::filesystem::path penImagePath_;
  bool penEnds_ = true, keepOffEdges_ = false, zeroSegments_ = true, joinsEnds_ = false;
  std::function<std::optional<platform::Point>(platform::Point)> toDrawing_;
  std::optional<std::string> saveExtension_;
  double brushSize_ = 10, brushWidth_ = 10, brushRadius_ = 5;
  platform::Color brushColour_{0, 0, 0, 1};
  std::function<void(const platform::TouchEvent&)> onTouch_;
};

}  // namespace brimvale
