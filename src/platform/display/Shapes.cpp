/*
 * Traces each shape's outline as a cairo path in local coordinates and then paints it. The
 * rectangle and the circle take their geometry from localBounds(), so the anchor is already
 * applied, and leave the finished path to fillAndStroke(). The line strokes its own path and has
 * no fill.
 */
#include "platform/display/Shapes.h"

#include "platform/display/detail/Painter.h"

namespace platform {

// Uses up the path the caller has just traced. A plain fill would clear it, so the fill preserves
// it when an outline follows.
void Shape::fillAndStroke(Painter& p, double alpha) const {
  p.shapeAntialias();
  p.setSource(fill_, alpha);
  if (strokeWidth_ > 0) {
    cairo_fill_preserve(p.cr);
    p.setSource(stroke_, alpha);
    cairo_set_line_width(p.cr, strokeWidth_);
    cairo_stroke(p.cr);
  } else {
    cairo_fill(p.cr);
  }
}

void RectShape::draw(Painter& p, double alpha) const {
  const Box b = localBounds();
  if (radius_ > 0) {
    // A corner takes at most half the shorter side: a 100 by 20 box with radius 30 gets 10.
    const double r = std::min({radius_, b.width() / 2, b.height() / 2});
    cairo_new_sub_path(p.cr);
    cairo_arc(p.cr, b.right - r, b.top + r, r, -M_PI / 2, 0);
    cairo_arc(p.cr, b.right - r, b.bottom - r, r, 0, M_PI / 2);
    cairo_arc(p.cr, b.left + r, b.bottom - r, r, M_PI / 2, M_PI);
    cairo_arc(p.cr, b.left + r, b.top + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(p.cr);
  } else {
    cairo_rectangle(p.cr, b.left, b.top, b.width(), b.height());
  }
  fillAndStroke(p, alpha);
}

bool CircleShape::hitsLocal(Point p) const {
  const Point c = localBounds().centre();
  return (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y) <= r_ * r_;
}

void CircleShape::draw(Painter& p, double alpha) const {
  const Point c = localBounds().centre();
  cairo_arc(p.cr, c.x, c.y, r_, 0, 2 * M_PI);
  fillAndStroke(p, alpha);
}

Box LineShape::localBounds() const {
  if (points_.empty()) return {};
  const Box b = Box::around(points_);
  // Half the width plus one unit of margin: a width of 4 grows the box by 3 on each side.
  const double h = width_ / 2 + 1;
  return {b.left - h, b.top - h, b.right + h, b.bottom + h};
}

void LineShape::draw(Painter& p, double alpha) const {
  if (points_.size() < 2) return;
  p.shapeAntialias();
  cairo_move_to(p.cr, points_[0].x, points_[0].y);
  for (std::size_t i = 1; i < points_.size(); ++i) cairo_line_to(p.cr, points_[i].x, points_[i].y);
  cairo_set_line_width(p.cr, width_);
  cairo_set_line_cap(p.cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(p.cr, CAIRO_LINE_JOIN_ROUND);
  p.setSource(color_, alpha);
  cairo_stroke(p.cr);
}

}  // namespace platform
