// Points, boxes, colours and affine transforms in content units: the vocabulary of
// the display list.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>

namespace platform {

struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// An axis-aligned box; empty when it has no area.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  [[nodiscard]] double width() const { return right - left; }
  [[nodiscard]] double height() const { return bottom - top; }
  [[nodiscard]] bool empty() const { return !(right > left && bottom > top); }
  [[nodiscard]] Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  [[nodiscard]] bool contains(Point p) const {
    return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
  }
  [[nodiscard]] bool intersects(const Box& o) const {
    return !empty() && !o.empty() && o.left < right && o.right > left && o.top < bottom && o.bottom > top;
  }
  // The smallest box holding both; an empty box adds nothing.
  [[nodiscard]] Box united(const Box& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
            std::max(bottom, o.bottom)};
  }
  [[nodiscard]] Box intersected(const Box& o) const {
    Box b{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    return b.empty() ? Box{} : b;
  }
  // The smallest box holding every point; empty for none.
  template <class Points>
  static Box around(const Points& points) {
    auto it = std::begin(points);
    if (it == std::end(points)) return {};
    Box out{it->x, it->y, it->x, it->y};
    for (; it != std::end(points); ++it) {
      out.left = std::min(out.left, it->x);
      out.top = std::min(out.top, it->y);
      out.right = std::max(out.right, it->x);
      out.bottom = std::max(out.bottom, it->y);
    }
    return out;
  }
  friend bool operator==(const Box&, const Box&) = default;
};

// A colour with channels from 0 to 1, alpha included.
struct Color {
  double r = 1;
  double g = 1;
  double b = 1;
  double a = 1;

  // Channels from 0 to 255, as layouts and HUD messages give them.
  static Color bytes(double r, double g, double b, double a = 255) {
    return {r / 255, g / 255, b / 255, a / 255};
  }
  friend bool operator==(const Color&, const Color&) = default;
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Translate, then rotate clockwise by degrees, then scale: a display object's place.
  static Affine place(double x, double y, double degrees, double sx, double sy) {
    // Most things stand upright: no trigonometry for them.
    if (degrees == 0) return {sx, 0, 0, sy, x, y};
    const double r = degrees * M_PI / 180.0;
    const double cs = std::cos(r), sn = std::sin(r);
    return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
  }
  static Affine scaling(double s) { return {s, 0, 0, s, 0, 0}; }

  [[nodiscard]] Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this after other: first other, then this.
  [[nodiscard]] Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  [[nodiscard]] std::optional<Affine> inverted() const {
    const double det = a * d - b * c;
    if (std::abs(det) < 1e-12) return std::nullopt;
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return Affine{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // The bounding box of a local box after this transform.
  [[nodiscard]] Box apply(const Box& box) const {
    if (box.empty()) return {};
    const Point ps[4] = {apply(Point{box.left, box.top}), apply(Point{box.right, box.top}),
                         apply(Point{box.left, box.bottom}), apply(Point{box.right, box.bottom})};
    return Box::around(ps);
  }
  friend bool operator==(const Affine&, const Affine&) = default;
};

}  // namespace platform
