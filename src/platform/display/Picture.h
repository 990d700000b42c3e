// Pictures: a file shown at a size in content units, or pixels already in memory
// (a capture). A missing file gives an empty picture that draws nothing; the
// caller can test it with loaded().
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"

namespace platform {

class Picture : public DisplayObject {
 public:
  // From a file, variant already chosen; nullopt when no file was found.
  Picture(std::optional<std::filesystem::path> file, double width, double height);
  // From pixels, shown at a size in content units.
  Picture(BitmapRef pixels, double width, double height);

  [[nodiscard]] bool loaded() const { return file_.has_value() || pixels_ != nullptr; }
  [[nodiscard]] const std::optional<std::filesystem::path>& file() const { return file_; }
  [[nodiscard]] const BitmapRef& pixels() const { return pixels_; }

  void setSize(double w, double h) {
    if (w != w_ || h != h_) {
      w_ = w;
      h_ = h;
      changed();
    }
  }
  // Multiplies every colour; white is no tint.
  void setFillColor(Color tint) {
    if (tint != tint_) {
      tint_ = tint;
      tinted_.reset();
      changed();
    }
  }
  [[nodiscard]] Color tint() const { return tint_; }

  [[nodiscard]] Box localBounds() const override {
    return {-anchorX * w_, -anchorY * h_, (1 - anchorX) * w_, (1 - anchorY) * h_};
  }
  void draw(Painter& p, double alpha) const override;
  void picturesToDecode(const Affine& contentToPixels, std::vector<ImageRequest>& out) const override;

 private:
  // The size in pixels that drawing under that transform wants, and whether the
  // copy drawn last is near enough to serve for it.
  [[nodiscard]] std::pair<int, int> wantedSize(const Affine& contentToPixels) const;
  [[nodiscard]] bool lastServes(std::pair<int, int> wanted) const;

  std::optional<std::filesystem::path> file_;
  BitmapRef pixels_;
  double w_, h_;
  Color tint_{1, 1, 1, 1};
  // The last scaled copy drawn, and its tinted copy: reused while the wanted size
  // stays near, so that a tween of scale does not rescale every frame.
  mutable BitmapRef last_;
  mutable BitmapRef tinted_;
  mutable const Bitmap* tintedFrom_ = nullptr;
};

}  // namespace platform
