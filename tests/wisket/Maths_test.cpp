// The maths helpers at their edges: angles, rounding, shapes, polygons and grids.
#include "wisket/systems/Maths.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/Screen.h"

namespace wisket {
namespace {

TEST(Maths, AnglesPointUpAtZeroAndTurnClockwise) {
  struct Case {
    double degrees;
    Vector v;
  };
  // The vector is (sin, -cos) of the angle, as y grows downwards on the screen. The tolerance is
  // needed because the sine of 180 degrees in floating point is not exactly zero.
  for (const Case c : {Case{0, {0, -1}}, Case{90, {1, 0}}, Case{180, {0, 1}}, Case{270, {-1, 0}}}) {
    const Vector v = Maths::vectorFromAngle(c.degrees);
    EXPECT_NEAR(v.x, c.v.x, 1e-12) << c.degrees;
    EXPECT_NEAR(v.y, c.v.y, 1e-12) << c.degrees;
  }
  // Straight below gives 0, to the right -90, to the left 90, above -180.
  struct Between {
    Vector b;
    double degrees;
  };
  // Zero lies elsewhere here than in vectorFromAngle, so the two do not undo each other. The
  // results equal atan2(dy, dx) in degrees less 90: for (-5, 0) that is 180 - 90 = 90.
  for (const Between c :
       {Between{{0, 5}, 0}, Between{{5, 0}, -90}, Between{{-5, 0}, 90}, Between{{0, -5}, -180}}) {
    EXPECT_NEAR(Maths::angleBetweenVectors({0, 0}, c.b), c.degrees, 1e-12) << c.b.x << "," << c.b.y;
  }
  // The free angle would be -90; a limit of 45 around 0 holds it at -45.
  EXPECT_NEAR(Maths::limitedAngleBetweenVectors({0, 0}, {5, 0}, 0, 45), -45, 1e-12);
  struct Turn {
    double in, out;
  };
  // Results lie above -180 and up to 180 inclusive, so -180 itself becomes 180, and 190 becomes
  // 190 - 360 = -170.
  for (const Turn t : {Turn{-180, 180}, Turn{540, 180}, Turn{190, -170}, Turn{-190, 170}, Turn{0, 0}}) {
    EXPECT_DOUBLE_EQ(Maths::normaliseAngle(t.in), t.out) << t.in;
  }
  EXPECT_DOUBLE_EQ(Maths::limitRotation(0, 50, 30), 30);
  EXPECT_DOUBLE_EQ(Maths::limitRotation(0, -50, 30), -30);
  EXPECT_DOUBLE_EQ(Maths::limitRotation(0, 350, 30), 350) << "ten degrees away, across the seam";
}

TEST(Maths, RoundingClampingAndParity) {
  struct Round {
    double value;
    int places;
    double out;
  };
  // Halves go up, not away from zero: -2.5 gives -2, where std::round would give -3. With one
  // place, 2.25 becomes 22.5, then 23, then 2.3.
  for (const Round r : {Round{2.25, 1, 2.3}, Round{-0.5, 0, 0}, Round{1.5, 0, 2}, Round{-2.5, 0, -2}}) {
    EXPECT_DOUBLE_EQ(Maths::round(r.value, r.places), r.out) << r.value;
  }
  // Crossed limits have a defined answer here, whereas std::clamp leaves them undefined.
  EXPECT_DOUBLE_EQ(Maths::clamp(5, 10, 0), 10) << "min wins over max";
  EXPECT_DOUBLE_EQ(Maths::clamp(-1, 0, 3), 0);
  EXPECT_TRUE(Maths::isEven(-4));
  // In C++ -3 % 2 is -1, so a parity check that compares with 1 would go wrong on negatives.
  EXPECT_FALSE(Maths::isEven(-3));
  EXPECT_FALSE(Maths::isEven(2.5));
  EXPECT_TRUE(Maths::isOdd(-3));
  EXPECT_TRUE(Maths::isNan(std::nan("")));
  EXPECT_DOUBLE_EQ(Maths::normalise(15, 0, 10), 1);
  EXPECT_DOUBLE_EQ(Maths::normalise(-5, 0, 10), -0.5) << "capped from above only";
  // Not capped, unlike normalise: 15 is 1.5 of the first range, and 100 + 1.5 * 100 = 250. lerp
  // runs past its end in the same way.
  EXPECT_DOUBLE_EQ(Maths::normaliseAcrossRanges(15, 0, 10, 100, 200), 250);
  EXPECT_DOUBLE_EQ(Maths::lerp(2, 4, 1.5), 5);
}

TEST(Maths, EdgesOfShapes) {
  EXPECT_TRUE(Maths::pointInCircle(3, 4, 5, 0, 0)) << "on the edge";
  EXPECT_FALSE(Maths::circlesIntersect(0, 0, 1, 2, 0, 1)) << "touching";
  EXPECT_TRUE(Maths::circlesIntersect(0, 0, 1, 1.9, 0, 1));
  EXPECT_FALSE(Maths::rectanglesIntersect(0, 0, 10, 10, 10, 0, 5, 5)) << "sharing an edge";
  EXPECT_TRUE(Maths::rectanglesIntersect(0, 0, 10, 10, 9, 9, 5, 5));
  EXPECT_FALSE(Maths::pointInRectangle(std::nullopt, 0, 0));
  // The bounds include their edges, unlike the two intersection tests above, where touching is not
  // enough.
  EXPECT_TRUE(Maths::pointInRectangle(Bounds{0, 10, 0, 10}, 10, 0));

  const std::vector<Vector> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  EXPECT_DOUBLE_EQ(Maths::areaOfPolygon(square), 1);
  EXPECT_DOUBLE_EQ(Maths::areaOfPolygon({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), -1) << "the other winding";
  const auto centre = Maths::centreOfPolygon(square);
  ASSERT_TRUE(centre);
  EXPECT_DOUBLE_EQ(centre->x, 0.5);
  EXPECT_DOUBLE_EQ(centre->y, 0.5);
  // Points on one line enclose an area of 0, by which a centroid would have to be divided.
  EXPECT_FALSE(Maths::centreOfPolygon({{0, 0}, {1, 1}, {2, 2}})) << "no area, no centre";
  EXPECT_TRUE(Maths::pointInPolygon(square, 0.5, 0.5));
  EXPECT_FALSE(Maths::pointInPolygon(square, 1.5, 0.5));
  // An L shape: (3, 3) is inside its bounding box but outside the outline, so a box check alone
  // would fail here.
  const std::vector<Vector> ell{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};
  EXPECT_FALSE(Maths::pointInPolygon(ell, 3, 3)) << "in the notch";
  EXPECT_TRUE(Maths::pointInPolygon(ell, 0.5, 3));
}

TEST(Maths, GridsAndPlaces) {
  struct Place {
    long long index, width, row, column;
  };
  // Indices, rows and columns count from 1. Index 5 at width 5 still ends row 1, and the way back
  // from row 3, column 4 at width 4 is 2 * 4 + 4 = 12.
  for (const Place p : {Place{5, 5, 1, 5}, Place{6, 5, 2, 1}, Place{1, 5, 1, 1}, Place{12, 4, 3, 4}}) {
    const GridPlace g = Maths::indexToRowColumn(p.index, p.width);
    EXPECT_EQ(g.row, p.row) << p.index;
    EXPECT_EQ(g.column, p.column) << p.index;
    EXPECT_EQ(Maths::rowColumnToIndex(p.row, p.column, p.width), p.index);
  }
  // x picks the column and y the row: 25 lies in the third cell of 10, 5 in the first.
  const GridPlace cell = Maths::worldToGridPosition({25, 5}, 10);
  EXPECT_EQ(cell.row, 1);
  EXPECT_EQ(cell.column, 3);

  platform::Screen tall{1136, 640};
  const Maths maths(tall);
  const Vector v = maths.constrainPositionToScreen(-100, 400);
  EXPECT_DOUBLE_EQ(v.x, tall.originX()) << "the screen reaches past the content's left edge";
  EXPECT_DOUBLE_EQ(v.y, 320);
  EXPECT_DOUBLE_EQ(Maths::dotProduct({1, 2}, {3, 4}), 11);
  EXPECT_DOUBLE_EQ(Maths::crossProduct({1, 2}, {3, 4}), -2);
  EXPECT_DOUBLE_EQ(Maths::calculatePercentage(1, 4), 25);
  EXPECT_DOUBLE_EQ(Maths::distanceBetweenVectors({0, 0}, {3, 4}), 5);
}

}  // namespace
}  // namespace wisket
