#include "games/TestGame/config/DisplayConfiguration.h"

namespace brimvale {

platform::DisplayConfig displayConfiguration(const std::string& platformName, platform::Screen screen) {
  const bool appleGroup = platformName == "iPhone OS" || platformName == "Mac OS X";
  platform::DisplayConfig c;
  c.screen = screen;
  c.antialias = false;
  c.framesPerSecond = configuredFramesPerSecond;
  // From which device scale (screen pixels per content unit) each variant is taken.
  c.variants = {{"@2x", appleGroup ? 1.8 : 1.5, 2}, {"@3x", 2.1, 3}, {"@4x", 4.2, 4}};
  return c;
}

}  // namespace brimvale

// The configured portrait area is the platform's landscape content area turned.
static_assert(brimvale::configuredContentWidth == platform::Screen::contentHeight);
static_assert(brimvale::configuredContentHeight == platform::Screen::contentWidth);
