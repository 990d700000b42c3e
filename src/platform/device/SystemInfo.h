// What the game may ask of the system it runs on: the platform, device and
// store of the chosen profile, the build's version and architecture, and the
// player's language. It also takes the game's requests to the device (vibrate,
// keep the screen awake, end the application) and records them, because what
// answers them lives elsewhere or, on this system, nowhere.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/device/DeviceProfile.h"

namespace platform {

struct Locale {
  std::string language;  // ISO 639 code, "en"
  std::string country;   // ISO 3166 code, "US"; may be empty
  friend bool operator==(const Locale&, const Locale&) = default;
};

// The locale of a POSIX locale name such as "fr_FR.UTF-8"; English for the
// neutral "C" and "POSIX" locales and an empty name.
[[nodiscard]] Locale parseLocale(std::string_view name);
// The player's locale from LC_ALL, LC_MESSAGES or LANG, the first one set.
[[nodiscard]] Locale localeFromEnvironment();

class SystemInfo {
 public:
  SystemInfo(const DeviceProfile& profile, std::string appVersion, Locale locale = localeFromEnvironment());

  [[nodiscard]] const DeviceProfile& profile() const { return profile_; }
  [[nodiscard]] std::string_view platform() const { return profile_.platform; }
  [[nodiscard]] std::string_view platformName() const { return profile_.platformName; }
  [[nodiscard]] std::string_view model() const { return profile_.model; }
  // Always a real device: this build is never a phone simulator.
  [[nodiscard]] std::string_view environment() const { return "device"; }
  // "apple" on iOS, "google" on Android, "none" elsewhere.
  [[nodiscard]] std::string_view targetAppStore() const;
  [[nodiscard]] std::string_view architecture() const;
  [[nodiscard]] const std::string& appVersion() const { return appVersion_; }
  [[nodiscard]] const Locale& locale() const { return locale_; }
  [[nodiscard]] int pixelHeight() const { return profile_.pixelHeight(); }
  [[nodiscard]] double contentScale() const { return profile_.contentScale(); }
  [[nodiscard]] Point screenOrigin() const { return profile_.screenOrigin(); }

  // The answer to a query by name: "platform", "platformName", "model",
  // "environment", "targetAppStore", "appVersionString", "architectureInfo",
  // "language" or "country"; nothing for any other name.
  [[nodiscard]] std::optional<std::string> info(std::string_view key) const;

  // This machine has no vibration motor: the request is recorded and logged,
  // and the answer is false.
  bool vibrate();
  [[nodiscard]] int vibrationRequests() const { return vibrations_; }

  // Whether the screen may dim and sleep while the game runs; the window
  // applies it.
  void setIdleTimer(bool enabled);
  [[nodiscard]] bool idleTimerEnabled() const { return idleTimer_; }

  // The main loop ends after the frame in which this was asked.
  void requestExit();
  [[nodiscard]] bool exitRequested() const { return exitRequested_; }

 private:
  DeviceProfile profile_;
  std::string appVersion_;
  Locale locale_;
  int vibrations_ = 0;
  bool idleTimer_ = true;
  bool exitRequested_ = false;
};

}  // namespace platform
