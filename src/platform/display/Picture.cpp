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
  cairo_pattern_set_extend(cairo_get_source(p.cr), CAIRO_EXTEND_PAD);
  if (alpha >= 1) {
    cairo_paint(p.cr);
  } else {
    cairo_paint_with_alpha(p.cr, alpha);
  }
  cairo_restore(p.cr);
}
}  // namespace

void Picture::draw(Painter& p, double alpha) const {
  if (w_ <= 0 || h_ <= 0) return;
  BitmapRef bitmap = pixels_;
  if (!bitmap && file_) {
    cairo_matrix_t m;
    cairo_get_matrix(p.cr, &m);
    const double sx = std::hypot(m.xx, m.yx), sy = std::hypot(m.xy, m.yy);
    const int wantW = static_cast<int>(std::ceil(w_ * sx)), wantH = static_cast<int>(std::ceil(h_ * sy));
    const bool near = last_ && last_->width() >= wantW * 0.8 && last_->width() <= wantW * 2 &&
                      last_->height() >= wantH * 0.8 && last_->height() <= wantH * 2;
    if (!near) last_ = p.images.get(*file_, wantW, wantH);
    bitmap = last_;
  }
  if (!bitmap) return;
  if (tint_ != Color{1, 1, 1, 1}) {
    if (tintedFrom_ != bitmap.get() || !tinted_) {
      tinted_ = bitmap->tinted(tint_);
      tintedFrom_ = bitmap.get();
    }
    if (tinted_) bitmap = tinted_;
  }
  paintInto(p, *bitmap, localBounds(), alpha);
}

}  // namespace platform
