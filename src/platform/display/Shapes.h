// Vector leaves: rectangles, rounded rectangles, circles and lines.
#pragma once

#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

// What fills and outlines a vector shape.
class Shape : public DisplayObject {
 public:
  void setFillColor(Color c) {
    if (c != fill_) {
      fill_ = c;
      changed();
    }
  }
  void setStrokeColor(Color c) {
    if (c != stroke_) {
      stroke_ = c;
      changed();
    }
  }
  void setStrokeWidth(double w) {
    if (w != strokeWidth_) {
      strokeWidth_ = w;
      changed();
    }
  }

 protected:
  void fillAndStroke(Painter& p, double alpha) const;
  Color fill_{1, 1, 1, 1};
  Color stroke_{0, 0, 0, 1};
  double strokeWidth_ = 0;
};

class RectShape : public Shape {
 public:
  RectShape(double w, double h, double cornerRadius = 0) : w_(w), h_(h), radius_(cornerRadius) {}
  void setSize(double w, double h) {
    if (w != w_ || h != h_) {
      w_ = w;
      h_ = h;
      changed();
    }
  }
  [[nodiscard]] Box localBounds() const override {
    return {-anchorX * w_, -anchorY * h_, (1 - anchorX) * w_, (1 - anchorY) * h_};
  }
  void draw(Painter& p, double alpha) const override;

 private:
  double w_, h_, radius_;
};

class CircleShape : public Shape {
 public:
  explicit CircleShape(double radius) : r_(radius) {}
  [[nodiscard]] double radius() const { return r_; }
  [[nodiscard]] Box localBounds() const override {
    return {-anchorX * 2 * r_, -anchorY * 2 * r_, (1 - anchorX) * 2 * r_, (1 - anchorY) * 2 * r_};
  }
  // A circle is hit as a circle.
  [[nodiscard]] bool hitsLocal(Point p) const override;
  void draw(Painter& p, double alpha) const override;

 private:
  double r_;
};

// A polyline through points given in its own coordinates; the first point is its
// position, and anchors do not move it.
class LineShape : public DisplayObject {
 public:
  explicit LineShape(std::vector<Point> points) : points_(std::move(points)) {}
  void append(Point p) {
    points_.push_back(p);
    changed();
  }
  void setColor(Color c) {
    color_ = c;
    changed();
  }
  void setWidth(double w) {
    width_ = w;
    changed();
  }
  [[nodiscard]] const std::vector<Point>& points() const { return points_; }
  [[nodiscard]] Box localBounds() const override;
  void draw(Painter& p, double alpha) const override;

 private:
  std::vector<Point> points_;
  Color color_{1, 1, 1, 1};
  double width_ = 1;
};

}  // namespace platform
