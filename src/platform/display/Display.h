// Makes display objects and puts each new one on top of the stage (or of a group
// given), and draws and captures them. Paths are whole file paths: which folder a
// name lives in is decided above.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Fonts.h"
#include "platform/display/Group.h"
#include "platform/display/ImageStore.h"
#include "platform/display/Picture.h"
#include "platform/display/Renderer.h"
#include "platform/display/Screen.h"
#include "platform/display/Shapes.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/Text.h"

namespace platform {

class Observations;

// The display settings fixed before any game code runs.
struct DisplayConfig {
  Screen screen;
  std::vector<ImageVariant> variants;
  bool antialias = false;
  double framesPerSecond = 30;
};

struct Size {
  double width = 0;
  double height = 0;
};

class Display {
 public:
  // Missing pictures are told to the observations, when given.
  Display(DisplayConfig config, const std::filesystem::path& fontFolder,
          Observations* observations = nullptr);

  [[nodiscard]] Stage& stage() { return stage_; }
  [[nodiscard]] Renderer& renderer() { return renderer_; }
  [[nodiscard]] ImageStore& images() { return images_; }
  [[nodiscard]] const Fonts& fonts() const { return fonts_; }
  [[nodiscard]] const Screen& screen() const { return config_.screen; }
  [[nodiscard]] const DisplayConfig& config() const { return config_; }

  GroupRef newGroup(Group* parent = nullptr);
  std::shared_ptr<RectShape> newRect(double width, double height, Group* parent = nullptr);
  std::shared_ptr<RectShape> newRoundedRect(double width, double height, double radius,
                                            Group* parent = nullptr);
  std::shared_ptr<CircleShape> newCircle(double radius, Group* parent = nullptr);
  std::shared_ptr<LineShape> newLine(std::vector<Point> points, Group* parent = nullptr);
  // A picture of a group of its own, drawn again when invalidated.
  std::shared_ptr<Snapshot> newSnapshot(double width, double height, Group* parent = nullptr);
  // A picture of a file at a size; an empty one, with a log line, when the file is
  // missing or unreadable.
  std::shared_ptr<Picture> newImage(const std::filesystem::path& file, double width, double height,
                                    Group* parent = nullptr);
  std::shared_ptr<Picture> newImage(BitmapRef pixels, double width, double height, Group* parent = nullptr);
  // A text in a font the game names; with a width, its lines wrap.
  std::shared_ptr<Text> newText(const std::string& text, const std::string& font, double size,
                                double width = 0, double height = 0, TextAlign align = TextAlign::Left,
                                Group* parent = nullptr);
  std::shared_ptr<const ImageSheet> newImageSheet(const std::filesystem::path& file, double frameWidth,
                                                  double frameHeight, int numFrames);
  std::shared_ptr<Sprite> newSprite(std::shared_ptr<const ImageSheet> sheet,
                                    std::vector<SpriteSequence> sequences, Group* parent = nullptr);
  // A mask from a picture's light parts; nothing when it cannot be read.
  std::shared_ptr<const Mask> newMask(const std::filesystem::path& file);

  // The content size of a picture file: its plain size, or a variant's divided by
  // its factor.
  [[nodiscard]] std::optional<Size> imageSize(const std::filesystem::path& file);

  // Captures and files, as the renderer makes them. save() writes JPEG for ".jpg".
  [[nodiscard]] std::shared_ptr<Bitmap> capture(const DisplayObject& object) const {
    return renderer_.capture(object);
  }
  [[nodiscard]] std::shared_ptr<Bitmap> captureScreen() const { return renderer_.captureScreen(); }
  bool save(const DisplayObject& object, const std::filesystem::path& file) const;

  // Moves sprites on by one logic frame.
  void advance(Millis elapsed);

 private:
  template <class T>
  std::shared_ptr<T> place(std::shared_ptr<T> object, Group* parent) {
    (parent ? *parent : stage_.root()).insert(object);
    return object;
  }

  void noteMissing(const std::filesystem::path& file);

  DisplayConfig config_;
  Observations* observations_;
  Fonts fonts_;
  Stage stage_;
  ImageStore images_;
  Renderer renderer_;
  std::vector<std::weak_ptr<Sprite>> sprites_;
};

}  // namespace platform
