/*
 * Holds a fixed table of device profiles, finds them by name, and works out how the content area
 * sits on a profile's screen. The scale is computed first, the origin from it and the bounds from
 * the origin, so the three agree. A lookup returns a copy, while the list and the default refer to
 * the table itself.
 */
#include "platform/device/DeviceProfile.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

namespace platform {

namespace {
// The first entry is the default, so order matters here.
constexpr std::array<DeviceProfile, 7> profiles{{
    {"desktop", "win32", "Win", "desktop", 960, 640},
    {"mac", "macos", "Mac OS X", "desktop", 960, 640},
    {"phone", "ios", "iPhone OS", "iPhone", 960, 640},
    {"tall-phone", "ios", "iPhone OS", "iPhone", 1136, 640},
    {"tablet", "ios", "iPhone OS", "iPad", 1024, 768},
    {"android", "android", "Android", "android", 1280, 720},
    {"web", "html5", "HTML5", "web", 960, 640},
}};
}  // namespace

double DeviceProfile::contentScale() const {
  // The larger ratio lets both sides fit: 1136 by 640 gives about 0.42 and 0.5, so 0.5.
  return std::max(contentWidth / screenWidth, contentHeight / screenHeight);
}

Point DeviceProfile::screenOrigin() const {
  const double scale = contentScale();
  // At 1136 by 640 the screen is 568 units wide, so x is (480 - 568) / 2 = -44 and y is 0.
  return {(contentWidth - screenWidth * scale) / 2, (contentHeight - screenHeight * scale) / 2};
}

Box DeviceProfile::screenBounds() const {
  const Point origin = screenOrigin();
  return {origin.x, origin.y, contentWidth - origin.x, contentHeight - origin.y};
}

int DeviceProfile::pixelHeight() const { return std::max(screenWidth, screenHeight); }
int DeviceProfile::pixelWidth() const { return std::min(screenWidth, screenHeight); }

std::span<const DeviceProfile> deviceProfiles() { return profiles; }

const DeviceProfile& defaultDeviceProfile() { return profiles.front(); }

std::optional<DeviceProfile> findDeviceProfile(std::string_view name, std::string& error) {
  const auto it =
      std::find_if(profiles.begin(), profiles.end(), [&](const auto& p) { return p.name == name; });
  if (it != profiles.end()) return *it;
  std::string names;
  for (const auto& p : profiles) names += fmt::format("{}{}", names.empty() ? "" : ", ", p.name);
  error = fmt::format("Unknown device \"{}\"; the devices are {}", name, names);
  return std::nullopt;
}

}  // namespace platform
