// The devices the game can present itself as. The game branches on what device
// it runs on (its platform, its model, a tall screen), so a profile fixes all of
// those answers and the screen's figures, whatever the window's real size: a
// resized window changes how big the picture is drawn, never a branch.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/display/Geometry.h"

namespace platform {

// Every screen is laid out on this area of content units, landscape.
inline constexpr double contentWidth = 480;
inline constexpr double contentHeight = 320;

struct DeviceProfile {
  std::string_view name;
  std::string_view platform;      // "win32", "macos", "ios", "android", "html5"
  std::string_view platformName;  // "Win", "Mac OS X", "iPhone OS", "Android", "HTML5"
  std::string_view model;         // "desktop", "iPhone", "iPad", "android", "web"
  int screenWidth = 0;            // pixels, landscape: the long side
  int screenHeight = 0;

  // Content units per screen pixel: the content area is scaled by one factor,
  // the largest that fits it whole on the screen (0.5 for 960 by 640).
  [[nodiscard]] double contentScale() const;
  // The screen's top-left corner in content units: zero on a 3:2 screen,
  // negative on the side where the centred area leaves bands.
  [[nodiscard]] Point screenOrigin() const;
  // The whole screen in content units, bands included.
  [[nodiscard]] Box screenBounds() const;
  // The long side in pixels, which is what the game calls the pixel height.
  [[nodiscard]] int pixelHeight() const;
  [[nodiscard]] int pixelWidth() const;
};

// Every profile, the default first.
[[nodiscard]] std::span<const DeviceProfile> deviceProfiles();
[[nodiscard]] const DeviceProfile& defaultDeviceProfile();

// The profile of that name, or nothing with `error` naming the ones there are.
[[nodiscard]] std::optional<DeviceProfile> findDeviceProfile(std::string_view name, std::string& error);

}  // namespace platform
