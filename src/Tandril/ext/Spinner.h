// A busy indicator: a ring of segments whose brightness runs around the ring, with
// an optional text under it and an optional veil over the screen. It is drawn as
// soon as it is made, moves only while shown, and swallows every touch that lands
// on it or its veil. Whether it is seen is its alpha's business: showing and hiding
// start and stop the motion only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/Group.h"
#include "platform/input/Signal.h"

namespace platform {
class Engine;
class Text;
struct FrameEvent;
}  // namespace platform

namespace tandril {

enum class SegmentVisualType { Rectangle, Circle, RoundedRectangle, Image };
enum class SpinDirection { Clockwise, CounterClockwise };

struct SegmentVisual {
  SegmentVisualType type = SegmentVisualType::RoundedRectangle;
  // Rectangles: 60 by 20. Images: their own size unless both are given.
  std::optional<double> width, height;
  double cornerRadius = 10;
  double radius = 10;  // circles
  std::string path;    // images, a whole file path
};

struct SpinnerLabel {
  std::string text = "Loading...";
  std::string font = "Helvetica";
  double size = 50;
  platform::Color colour{1, 1, 1, 1};
  std::optional<double> xOffset;  // 0
  std::optional<double> yOffset;  // just under the ring
};

// Placed relative to the spinner's centre; by default it covers the content area.
struct SpinnerVeil {
  std::optional<double> x, y, width, height;
  platform::Color colour{0, 0, 0, 1};
  double alpha = 0.5;
};

struct SpinnerOptions {
  std::optional<double> x, y;  // the content area's centre
  int segmentCount = 12;
  std::optional<double> segmentRotation;  // degrees between neighbours: 360 / count
  std::optional<double> segmentOverrideRotation;
  double segmentCentreOffset = 40;
  platform::Color segmentFillColour{1, 1, 1, 1};
  SegmentVisual segmentVisual;
  double spinnerRotationOffset = 0;
  double spinnerXScale = 1, spinnerYScale = 1;
  SpinDirection spinDirection = SpinDirection::Clockwise;
  int spinDelay = 1;  // frames between steps, see enterFrame
  std::optional<SpinnerLabel> label;
  bool hasOverlay = false;
  std::optional<SpinnerVeil> overlay;
};

class Spinner {
 public:
  // Builds the spinner on top of the stage, standing still.
  Spinner(platform::Engine& engine, SpinnerOptions options = {});
  Spinner(const Spinner&) = delete;
  Spinner& operator=(const Spinner&) = delete;
  // Takes it off the stage.
  ~Spinner();

  void show();
  void hide();
  [[nodiscard]] bool isVisible() const { return shown_; }
  // Stop and start the motion without changing the shown mark.
  void pause();
  void resume();
  // Does nothing for a spinner without a label.
  void setLabelText(const std::string& text);

  [[nodiscard]] platform::GroupRef getSpinner() const { return ring_; }
  [[nodiscard]] platform::GroupRef getVisual() const { return visual_; }

  // 1 / index, but 0.8 for index 1, within 0 to 1.
  [[nodiscard]] static double calculateSegmentAlpha(int index);
  // One step of the trail: the brightest segment moves on by one.
  void updateBarAlphas();
  // Copies the fields below, where set, to the visual group.
  void updateVisualProperties();
  // The step of one frame: every spinDelay + 1 frames the trail moves on; the
  // spinner comes to the front.
  void enterFrame();
  // Stops, takes the visual off the display and drops everything; may be repeated.
  void removeSelf();

  // Where and how the spinner stands; applied on every frame while it moves.
  std::optional<double> x, y, xScale, yScale, alpha, rotation;
  std::optional<double> contentWidth, contentHeight;

 private:
  struct Segment {
    platform::DisplayRef shape;
    int index = 0;
  };
  void start();
  [[nodiscard]] platform::DisplayRef makeSegment() const;

  platform::Engine& engine_;
  SpinnerOptions options_;
  platform::GroupRef visual_;
  platform::GroupRef ring_;
  std::vector<Segment> segments_;
  std::shared_ptr<platform::Text> label_;
  std::uint64_t frame_ = 0;
  std::uint64_t lastStep_ = 0;
  bool shown_ = false;
  platform::Subscription frames_;
  platform::Subscription touches_;
  platform::Subscription taps_;
};

}  // namespace tandril
