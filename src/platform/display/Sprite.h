// Image sheets (many frames of one size in one picture) and the sprites that show
// their frames, still or as timed sequences.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"
#include "platform/time/Clock.h"

namespace platform {

// Frames laid out left to right, top to bottom, each frameWidth by frameHeight
// content units.
class ImageSheet {
 public:
  ImageSheet(std::optional<std::filesystem::path> file, double variantFactor, double frameWidth,
             double frameHeight, int numFrames)
      : file(std::move(file)),
        factor(variantFactor),
        frameWidth(frameWidth),
        frameHeight(frameHeight),
        numFrames(numFrames) {}
  std::optional<std::filesystem::path> file;
  double factor;  // pixels per content unit in the file
  double frameWidth, frameHeight;
  int numFrames;
};

struct SpriteSequence {
  std::string name = "default";
  int start = 1;            // first frame, from 1
  int count = 1;            // frames from start
  std::vector<int> frames;  // or an explicit list, from 1
  Millis time{0};           // the whole sequence; 0: one frame per logic frame
  int loopCount = 0;        // 0: for ever
  bool bounce = false;

  [[nodiscard]] int length() const { return frames.empty() ? count : static_cast<int>(frames.size()); }
  [[nodiscard]] int sheetFrame(int index) const {
    return frames.empty() ? start + index - 1 : frames[index - 1];
  }
};

class Sprite : public DisplayObject {
 public:
  Sprite(std::shared_ptr<const ImageSheet> sheet, std::vector<SpriteSequence> sequences);

  void play() { playing_ = true; }
  void pause() { playing_ = false; }
  [[nodiscard]] bool isPlaying() const { return playing_; }
  // Chooses a sequence by name and shows its first frame; unknown names change nothing.
  void setSequence(const std::string& name);
  // The frame within the sequence, from 1.
  void setFrame(int frame);
  [[nodiscard]] int frame() const { return frame_; }
  [[nodiscard]] const std::string& sequence() const { return sequences_[current_].name; }
  [[nodiscard]] int numFrames() const { return sequences_[current_].length(); }
  double timeScale = 1;
  // Overrides the sequence's loop count; nullopt keeps it.
  std::optional<int> loopCount;

  // Moves the animation on; the display calls it once per logic frame.
  void advance(Millis elapsed);

  [[nodiscard]] Box localBounds() const override;
  void draw(Painter& p, double alpha) const override;
  void picturesToDecode(const Affine& contentToPixels, std::vector<ImageRequest>& out) const override;

 private:
  std::shared_ptr<const ImageSheet> sheet_;
  std::vector<SpriteSequence> sequences_;
  std::size_t current_ = 0;
  int frame_ = 1;
  bool playing_ = false;
  int direction_ = 1;
  int loopsDone_ = 0;
  Millis carried_{0};
  // The sheet as first drawn, held so that later frames need not look it up: a
  // playing sprite repaints every frame.
  mutable BitmapRef drawn_;
};

}  // namespace platform
