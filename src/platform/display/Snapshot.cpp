/*
 * Renders a private group into a bitmap and paints that bitmap in the group's place. draw() keeps
 * the picture until invalidate() marks it stale or the pixel size it needs changes, so a new
 * position or alpha alone only repaints stored pixels.
 */
#include "platform/display/Snapshot.h"

#include <cmath>

#include "platform/display/Renderer.h"
#include "platform/display/detail/CairoBitmap.h"
#include "platform/display/detail/Painter.h"

namespace platform {

Snapshot::Snapshot(double width, double height) : group_(std::make_shared<Group>()), w_(width), h_(height) {}

// Other holders of groupRef() may outlive the snapshot, so the group is removed here explicitly.
Snapshot::~Snapshot() { group_->removeSelf(); }

void Snapshot::draw(Painter& p, double alpha) const {
  if (w_ <= 0 || h_ <= 0) return;
  if (group_->numChildren() == 0) {
    drawn_.reset();
    stale_ = false;
    return;
  }
  const Box box = localBounds();
  cairo_matrix_t m;
  cairo_get_matrix(p.cr, &m);
  // Drawn at the output's resolution where it stands; drawn again when that changes.
  const int wantW = static_cast<int>(std::ceil(w_ * std::hypot(m.xx, m.yx)));
  const int wantH = static_cast<int>(std::ceil(h_ * std::hypot(m.xy, m.yy)));
  if (stale_ || !drawn_ || drawn_->width() != wantW || drawn_->height() != wantH) {
    auto pixels = Bitmap::create(wantW, wantH);
    // stale_ is left as it was, so the next draw tries again.
    if (!pixels) return;
    cairo_t* cr = cairo_create(pixels->impl().surface);
    Painter inner(cr, p.images, wantW / w_, p.antialias);
    const Affine toPixels =
        Affine{wantW / w_, 0, 0, wantH / h_, 0, 0} * Affine{1, 0, 0, 1, -box.left, -box.top};
    // Alpha is 1 here because the snapshot's own alpha is applied once, to the finished picture.
    Renderer::paint(*group_, toPixels, 1, inner, Box{0, 0, double(wantW), double(wantH)});
    cairo_destroy(cr);
    drawn_ = std::move(pixels);
    stale_ = false;
  }
  cairo_save(p.cr);
  cairo_translate(p.cr, box.left, box.top);
  // Undoes the rounding up: 33 units at scale 1.5 want 49.5 pixels, are stored as 50 and shrink
  // back to 33 units.
  cairo_scale(p.cr, w_ / drawn_->width(), h_ / drawn_->height());
  cairo_set_source_surface(p.cr, drawn_->impl().surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(p.cr), CAIRO_FILTER_BILINEAR);
  if (alpha >= 1) {
    cairo_paint(p.cr);
  } else {
    cairo_paint_with_alpha(p.cr, alpha);
  }
  cairo_restore(p.cr);
}

}  // namespace platform
