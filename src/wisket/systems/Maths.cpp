#include "wisket/systems/Maths.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/Screen.h"

namespace wisket {

double Maths::degToRad(double d) { return d * std::numbers::pi / 180; }
double Maths::radToDeg(double r) { return r * 180 / std::numbers::pi; }

Vector Maths::vectorFromAngle(double degrees) {
  const double a = degToRad(degrees - 90);
  return {std::cos(a), std::sin(a)};
}

double Maths::angleBetweenVectors(Vector a, Vector b) {
  return radToDeg(std::atan2(b.y - a.y, b.x - a.x)) - 90;
}

double Maths::limitedAngleBetweenVectors(Vector a, Vector b, double base, double limit) {
  const double d = normaliseAngle(std::floor(angleBetweenVectors(a, b) - base));
  return base + std::clamp(d, -limit, limit);
}

double Maths::distanceBetweenVectors(Vector a, Vector b) {
  return std::sqrt(distanceBetweenVectorsSquared(a, b));
}

double Maths::distanceBetweenVectorsSquared(Vector a, Vector b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  return dx * dx + dy * dy;
}

double Maths::clamp(double value, double min, double max) { return std::max(min, std::min(max, value)); }

double Maths::round(double value, int places) {
  const double m = std::pow(10.0, places);
  return std::floor(value * m + 0.5) / m;
}

bool Maths::isEven(double v) {
  const double r = v - 2 * std::floor(v / 2);
  return r == 0;
}

bool Maths::pointInRectangle(const std::optional<Bounds>& rect, double x, double y) {
  return rect && rect->xMin <= x && x <= rect->xMax && rect->yMin <= y && y <= rect->yMax;
}

bool Maths::pointInCircle(double x, double y, double radius, double cx, double cy) {
  return distanceBetweenVectorsSquared({x, y}, {cx, cy}) <= radius * radius;
}

bool Maths::circlesIntersect(double x1, double y1, double r1, double x2, double y2, double r2) {
  return distanceBetweenVectorsSquared({x1, y1}, {x2, y2}) < (r1 + r2) * (r1 + r2);
}

bool Maths::rectanglesIntersect(double x1, double y1, double width1, double height1, double x2, double y2,
                                double width2, double height2) {
  return x1 < x2 + width2 && x2 < x1 + width1 && y1 < y2 + height2 && y2 < y1 + height1;
}

bool Maths::pointInPolygon(const std::vector<Vector>& vertices, double x, double y) {
  bool inside = false;
  const std::size_t n = vertices.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vector vi = vertices[i], vj = vertices[j];
    const bool spans = (vi.y < y && vj.y >= y) || (vj.y < y && vi.y >= y);
    if (spans && vi.x + (y - vi.y) / (vj.y - vi.y) * (vj.x - vi.x) < x) inside = !inside;
  }
  return inside;
}

double Maths::areaOfPolygon(const std::vector<Vector>& vertices) {
  double sum = 0;
  const std::size_t n = vertices.size();
  for (std::size_t i = 0; i < n; ++i) sum += crossProduct(vertices[i], vertices[(i + 1) % n]);
  return sum / 2;
}

std::optional<Vector> Maths::centreOfPolygon(const std::vector<Vector>& vertices) {
  const double area = areaOfPolygon(vertices);
  if (area == 0) return std::nullopt;
  double x = 0, y = 0;
  const std::size_t n = vertices.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vector a = vertices[(i + n - 1) % n], b = vertices[i];
    const double c = crossProduct(a, b);
    x += (a.x + b.x) * c;
    y += (a.y + b.y) * c;
  }
  return Vector{x / (6 * area), y / (6 * area)};
}

double Maths::normalise(double value, double min, double max) {
  return std::min(1.0, (value - min) / (max - min));
}

double Maths::normaliseAcrossRanges(double value, double min1, double max1, double min2, double max2) {
  return (value - min1) * (max2 - min2) / (max1 - min1) + min2;
}

double Maths::normaliseAngle(double degrees) {
  double a = std::fmod(degrees, 360);
  if (a > 180) a -= 360;
  if (a <= -180) a += 360;
  return a;
}

double Maths::limitRotation(double reference, double rotation, double limit) {
  const double d = normaliseAngle(reference - rotation);
  if (d > limit) return reference - limit;
  if (d < -limit) return reference + limit;
  return rotation;
}

Vector Maths::constrainPosition(double x, double y, const Bounds& bounds) {
  return {std::clamp(x, bounds.xMin, std::max(bounds.xMin, bounds.xMax)),
          std::clamp(y, bounds.yMin, std::max(bounds.yMin, bounds.yMax))};
}

Vector Maths::constrainPositionToScreen(double x, double y) const {
  const double left = screen_.originX(), top = screen_.originY();
  return constrainPosition(
      x, y, {left, platform::Screen::contentWidth - left, top, platform::Screen::contentHeight - top});
}

GridPlace Maths::indexToRowColumn(long long index, long long width) {
  const auto row = static_cast<long long>(std::ceil(static_cast<double>(index) / static_cast<double>(width)));
  const long long rest = index % width;
  return {row, rest == 0 ? width : rest};
}

GridPlace Maths::worldToGridPosition(Vector point, double cellSize) {
  return {static_cast<long long>(std::ceil(point.y / cellSize)),
          static_cast<long long>(std::ceil(point.x / cellSize))};
}

}  // namespace wisket
