// The rules of the rings lock: four rings that turn about one centre, each in
// place when it stands within a tolerance of upright.
#pragma once

#include <cmath>
#include <vector>

namespace brimvale::rings {

// How far from upright a ring may stand and still count, either way.
inline constexpr double tolerance = 14.25;
// A fresh ring starts at a whole angle 1.5 tolerances or more from upright.
inline constexpr int firstStart = 21;
inline constexpr int lastStart = 338;

// The angle within one turn, from 0 up to but not including 360.
[[nodiscard]] inline double withinTurn(double degrees) {
  const double r = std::fmod(degrees, 360.0);
  return r < 0 ? r + 360.0 : r;
}

[[nodiscard]] inline bool inPlace(double rotation) {
  const double r = withinTurn(rotation);
  return r < tolerance || r > 360.0 - tolerance;
}

[[nodiscard]] inline bool allInPlace(const std::vector<double>& rotations) {
  for (const double r : rotations) {
    if (!inPlace(r)) return false;
  }
  return true;
}

}  // namespace brimvale::rings
