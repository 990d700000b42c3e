// The display settings that the platform reads before any game code runs: the
// content area, its letterbox scaling, the frame rate and which size variant of a
// picture is loaded. One set for iOS and macOS, one for every other platform.
#pragma once

#include <string>

#include "platform/display/Display.h"

namespace brimvale {

// Content is given in portrait terms (320 by 480) and runs in landscape: every
// position is on an area 480 units across and 320 down.
inline constexpr double configuredContentWidth = 320;
inline constexpr double configuredContentHeight = 480;
inline constexpr double configuredFramesPerSecond = 30;

// The outside PC store's application identifier, which its plug-in needs on the
// "other" group of platforms.
inline constexpr const char* pcStoreAppId = "brimvale-episode-1";

// The settings for a platform name as the device reports it ("iPhone OS", "Mac OS X",
// or any other) on a screen of that many pixels.
platform::DisplayConfig displayConfiguration(const std::string& platformName, platform::Screen screen);

}  // namespace brimvale
