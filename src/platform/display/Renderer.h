// Draws the stage into pixels. It remembers what each object looked like when last
// drawn and repaints only the area that changed; a still picture costs nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Screen.h"
#include "platform/display/Stage.h"

namespace platform {

class ImageStore;

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

class Renderer {
 public:
  Renderer(Stage& stage, ImageStore& images, Screen screen, bool antialias);

  // Output pixels per content unit follow the window, up to three: beyond that the
  // window stretches the picture.
  void setOutputSize(int windowWidth, int windowHeight);
  [[nodiscard]] double pixelsPerUnit() const { return scale_; }
  [[nodiscard]] const Screen& screen() const { return screen_; }

  // Repaints what changed since the last call; the area repainted, or nothing.
  std::optional<PixelRect> frame();
  [[nodiscard]] const Bitmap& output() const { return *output_; }
  [[nodiscard]] BitmapRef outputRef() const { return output_; }

  // The object and what it holds, drawn alone onto transparency, at a pixel size of
  // its bounds (clipped to the screen) divided by the content scale. Nothing when it
  // has no area.
  [[nodiscard]] std::shared_ptr<Bitmap> capture(const DisplayObject& object) const;
  // The whole screen as the player sees it.
  [[nodiscard]] std::shared_ptr<Bitmap> captureScreen() const;

  // Paints an object and what it holds through the transform, skipping leaves wholly
  // outside `area` (in output pixels): for the renderer, captures and snapshots.
  static void paint(DisplayObject& o, const Affine& parent, double alpha, class Painter& p, const Box& area);
  // What paint() would have to decode, found by the same walk without drawing.
  static void picturesToDecode(const DisplayObject& o, const Affine& parent, double alpha, const Box& area,
                               std::vector<ImageRequest>& out);
  // Paints the tree into the area, its pictures decoded together first.
  void paintAll(DisplayObject& top, const Affine& toPixels, double alpha, class Painter& p,
                const Box& area) const;

  // Counts for benchmarks and tests.
  std::uint64_t framesDrawn = 0;
  std::uint64_t pixelsDrawn = 0;

 private:
  Box markChanges(DisplayObject& o, const Affine& parent, double alpha, bool visible, bool force);

  Stage& stage_;
  ImageStore& images_;
  Screen screen_;
  bool antialias_;
  double scale_ = 2;
  std::shared_ptr<Bitmap> output_;
  bool fullRepaint_ = true;
};

}  // namespace platform
