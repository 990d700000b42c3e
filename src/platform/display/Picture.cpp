/*
 * Draws a picture from pixels in memory or from a file that the image store scales.
 * picturesToDecode() lists what draw() would ask the store for under the same transform; both skip
 * the store while the copy kept from the last draw is near enough in size.
 */
#include "platform/display/Picture.h"

#include <cmath>

#include "platform/display/ImageStore.h"
#include "platform/display/detail/CairoBitmap.h"
#include "platform/display/detail/Painter.h"

namespace platform {

Picture::Picture(std::optional<std::filesystem::path> file, double width, double height)
    : file_(std::move(file)), w_(width), h_(height) {}

Picture::Picture(BitmapRef pixels, double width, double height)
    : pixels_(std::move(pixels)), w_(width), h_(height) {}

namespace {
// Paints pixels into the box, filtered bilinearly.
void paintInto(Painter& p, const Bitmap& bitmap, const Box& box, double alpha) {
  cairo_save(p.cr);
  cairo_rectangle(p.cr, box.left, box.top, box.width(), box.height());
  cairo_clip(p.cr);
  cairo_translate(p.cr, box.left, box.top);
  cairo_scale(p.cr, box.width() / bitmap.width(), box.height() / bitmap.height());
  cairo_set_source_surface(p.cr, bitmap.impl().surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(p.cr), CAIRO_FILTER_BILINEAR);
  // Filtering at the border repeats the edge pixels instead of blending with transparency; the
  // clip above keeps the repeats inside the box.
  cairo_pattern_set_extend(cairo_get_source(p.cr), CAIRO_EXTEND_PAD);
  if (alpha >= 1) {
    cairo_paint(p.cr);
  } else {
    cairo_paint_with_alpha(p.cr, alpha);
  }
  cairo_restore(p.cr);
}
}  // namespace

std::pair<int, int> Picture::wantedSize(const Affine& m) const {
  // Lengths of the transformed unit axes, so rotation does not count: 100 units at scale 1.5,
  // turned by 90 degrees, still want 150 pixels.
  const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  return {static_cast<int>(std::ceil(w_ * sx)), static_cast<int>(std::ceil(h_ * sy))};
}

bool Picture::lastServes(std::pair<int, int> wanted) const {
  const auto [w, h] = wanted;
  // For a wanted width of 100, a copy 80 to 200 wide serves, if its height passes too.
  return last_ && last_->width() >= w * 0.8 && last_->width() <= w * 2 && last_->height() >= h * 0.8 &&
         last_->height() <= h * 2;
}

void Picture::picturesToDecode(const Affine& contentToPixels, std::vector<ImageRequest>& out) const {
  if (w_ <= 0 || h_ <= 0 || pixels_ || !file_) return;
  const auto wanted = wantedSize(contentToPixels);
  if (!lastServes(wanted)) out.push_back({*file_, wanted.first, wanted.second});
}

void Picture::draw(Painter& p, double alpha) const {
  if (w_ <= 0 || h_ <= 0) return;
  BitmapRef bitmap = pixels_;
  if (!bitmap && file_) {
    cairo_matrix_t m;
    cairo_get_matrix(p.cr, &m);
    const auto wanted = wantedSize({m.xx, m.yx, m.xy, m.yy, m.x0, m.y0});
    // A failed load leaves last_ null, so the next draw asks again.
    if (!lastServes(wanted)) last_ = p.images.get(*file_, wanted.first, wanted.second);
    bitmap = last_;
  }
  if (!bitmap) return;
  if (tint_ != Color{1, 1, 1, 1}) {
    // setFillColor() drops tinted_, so a new tint over the same bitmap is also redone here.
    if (tintedFrom_ != bitmap.get() || !tinted_) {
      tinted_ = bitmap->tinted(tint_);
      tintedFrom_ = bitmap.get();
    }
    if (tinted_) bitmap = tinted_;
  }
  paintInto(p, *bitmap, localBounds(), alpha);
}

}  // namespace platform
