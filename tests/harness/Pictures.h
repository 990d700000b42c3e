// Comparing what the screen showed at two moments.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"

namespace harness {

// The mean difference of the colour channels, from 0 to 255, over a box of the
// pictures (by default the whole of the smaller one), sampled every other pixel.
inline double meanDifference(const platform::Bitmap& a, const platform::Bitmap& b,
                             std::optional<platform::Box> box = std::nullopt) {
  const int w = std::min(a.width(), b.width());
  const int h = std::min(a.height(), b.height());
  const int x0 = box ? std::clamp(int(box->left), 0, w) : 0;
  const int y0 = box ? std::clamp(int(box->top), 0, h) : 0;
  const int x1 = box ? std::clamp(int(box->right), 0, w) : w;
  const int y1 = box ? std::clamp(int(box->bottom), 0, h) : h;
  double sum = 0;
  long n = 0;
  for (int y = y0; y < y1; y += 2) {
    for (int x = x0; x < x1; x += 2) {
      const platform::Color p = a.pixel(x, y), q = b.pixel(x, y);
      sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
      n += 3;
    }
  }
  return n ? 255 * sum / double(n) : 0;
}

}  // namespace harness
