// The content area of 480 by 320 units letterboxed on a device's screen: where the
// screen's edges lie in content units, and how many pixels a unit is.
#pragma once

#include <algorithm>

#include "platform/display/Geometry.h"

namespace platform {

struct Screen {
  static constexpr double contentWidth = 480;
  static constexpr double contentHeight = 320;

  int pixelWidth = 960;
  int pixelHeight = 640;

  // Screen pixels per content unit: one factor for both axes, the largest that fits.
  [[nodiscard]] double deviceScale() const {
    return std::min(pixelWidth / contentWidth, pixelHeight / contentHeight);
  }
  // Content units per screen pixel.
  [[nodiscard]] double contentScale() const { return 1 / deviceScale(); }
  // The whole screen in content units; the bands beyond the area lie outside 0..480.
  [[nodiscard]] Box box() const {
    const double w = pixelWidth / deviceScale(), h = pixelHeight / deviceScale();
    const double ox = (contentWidth - w) / 2, oy = (contentHeight - h) / 2;
    return {ox, oy, ox + w, oy + h};
  }
  [[nodiscard]] double originX() const { return box().left; }
  [[nodiscard]] double originY() const { return box().top; }
};

}  // namespace platform
