// Stateless helpers for angles, vectors, distances, clamping, rounding, shape tests,
// polygons, ranges, grids and interpolation. Angles are in degrees with screen y
// pointing down: vectorFromAngle(0) points straight up, 90 to the right.
// angleBetweenVectors measures from the positive x axis less a quarter turn, so the
// vector of the angle it gives points from b back to a.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/Geometry.h"

namespace platform {
struct Screen;
}

namespace wisket {

using Vector = platform::Point;

// Edges included.
struct Bounds {
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

// Rows and columns count from 1.
struct GridPlace {
  long long row = 0;
  long long column = 0;
};

class Maths {
 public:
  static constexpr std::string_view name = "maths";

  // The screen's edges, for constrainPositionToScreen.
  explicit Maths(const platform::Screen& screen) : screen_(screen) {}

  [[nodiscard]] static Vector vectorFromAngle(double degrees);
  // From -270 to 90.
  [[nodiscard]] static double angleBetweenVectors(Vector a, Vector b);
  // The angle from a to b, less `base`, in whole degrees, turned into -180..180 and
  // held within `limit` of base.
  [[nodiscard]] static double limitedAngleBetweenVectors(Vector a, Vector b, double base, double limit);
  [[nodiscard]] static double distanceBetweenVectors(Vector a, Vector b);
  [[nodiscard]] static double distanceBetweenVectorsSquared(Vector a, Vector b);

  // Min wins when it is above max.
  [[nodiscard]] static double clamp(double value, double min, double max);
  // Halves go upwards: -2.5 gives -2.
  [[nodiscard]] static double round(double value, int places = 0);
  [[nodiscard]] static bool isNan(double v) { return v != v; }  // NOLINT: the test is the point
  // The remainder takes the divisor's sign: -4 is even, -3 and 2.5 are not.
  [[nodiscard]] static bool isEven(double v);
  [[nodiscard]] static bool isOdd(double v) { return !isEven(v); }

  [[nodiscard]] static bool pointInRectangle(const std::optional<Bounds>& rect, double x, double y);
  // The edge is inside.
  [[nodiscard]] static bool pointInCircle(double x, double y, double radius, double cx, double cy);
  // Circles or rectangles that only touch do not intersect.
  [[nodiscard]] static bool circlesIntersect(double x1, double y1, double r1, double x2, double y2,
                                             double r2);
  [[nodiscard]] static bool rectanglesIntersect(double x1, double y1, double width1, double height1,
                                                double x2, double y2, double width2, double height2);
  // Even-odd crossings; an edge level with the point never counts.
  [[nodiscard]] static bool pointInPolygon(const std::vector<Vector>& vertices, double x, double y);
  // Signed: the sign follows the winding.
  [[nodiscard]] static double areaOfPolygon(const std::vector<Vector>& vertices);
  // Nothing for a polygon without area.
  [[nodiscard]] static std::optional<Vector> centreOfPolygon(const std::vector<Vector>& vertices);

  // Capped at 1 from above only.
  [[nodiscard]] static double normalise(double value, double min, double max);
  [[nodiscard]] static double normaliseAcrossRanges(double value, double min1, double max1, double min2,
                                                    double max2);
  // Into (-180, 180].
  [[nodiscard]] static double normaliseAngle(double degrees);
  // The rotation, or reference less or plus limit when it lies further from it.
  [[nodiscard]] static double limitRotation(double reference, double rotation, double limit);
  [[nodiscard]] static Vector constrainPosition(double x, double y, const Bounds& bounds);
  [[nodiscard]] Vector constrainPositionToScreen(double x, double y) const;

  [[nodiscard]] static long long rowColumnToIndex(long long row, long long column, long long width) {
    return row * width + column - width;
  }
  [[nodiscard]] static long long indexFrom2DArray(long long row, long long column, long long width) {
    return rowColumnToIndex(row, column, width);
  }
  [[nodiscard]] static GridPlace indexToRowColumn(long long index, long long width);
  [[nodiscard]] static GridPlace worldToGridPosition(Vector point, double cellSize);

  [[nodiscard]] static double dotProduct(Vector a, Vector b) { return a.x * b.x + a.y * b.y; }
  [[nodiscard]] static double crossProduct(Vector a, Vector b) { return a.x * b.y - a.y * b.x; }
  [[nodiscard]] static Vector vectorMultiply(Vector a, Vector b) { return {a.x * b.x, a.y * b.y}; }
  [[nodiscard]] static double degToRad(double d);
  [[nodiscard]] static double radToDeg(double r);
  [[nodiscard]] static double calculatePercentage(double part, double whole) { return part / whole * 100; }
  // t is not clamped.
  [[nodiscard]] static double lerp(double a, double b, double t) { return a + (b - a) * t; }

 private:
  const platform::Screen& screen_;
};

}  // namespace wisket
