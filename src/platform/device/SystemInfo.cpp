/*
 * Answers the game's questions about the system it runs on, from a device profile, an app version
 * and a locale given at construction. The locale can be read from the environment and is parsed
 * down to a language and a country. Requests to the system, such as vibrating or exiting, are only
 * recorded and logged.
 */
#include "platform/device/SystemInfo.h"

#include <cstdlib>

#include "platform/files/Log.h"

namespace platform {

namespace {
// Plain range checks, because the standard library's character functions depend on the current C
// locale.
bool asciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The leading run of letters of `text`, cased by `to`.
template <class Case>
std::string letters(std::string_view text, Case to) {
  std::string out;
  for (const char c : text) {
    if (!asciiLetter(c)) break;
    out.push_back(to(c));
  }
  return out;
}
}  // namespace

Locale parseLocale(std::string_view name) {
  // language[_COUNTRY][.codeset][@modifier]
  std::string language = letters(name, asciiLower);
  // The run of letters stops at the dot, so "C.UTF-8" arrives here as "c" and gets the default
  // too.
  if (language.empty() || language == "c" || language == "posix") return {"en", "US"};
  std::string country;
  // The language is the leading run of letters, so its size is the index of the character after
  // it; the size check keeps that index in range. "pt_BR.UTF-8" gives "pt" and "BR", and "de"
  // leaves the country empty.
  if (name.size() > language.size() && name[language.size()] == '_') {
    country = letters(name.substr(language.size() + 1), asciiUpper);
  }
  return {std::move(language), std::move(country)};
}

Locale localeFromEnvironment() {
  // The first variable that is set and not empty wins, even if its value then parses to the
  // default.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value != nullptr && value[0] != '\0')
      return parseLocale(value);
  }
  return parseLocale("");
}

SystemInfo::SystemInfo(const DeviceProfile& profile, std::string appVersion, Locale locale)
    : profile_(profile), appVersion_(std::move(appVersion)), locale_(std::move(locale)) {}

std::string_view SystemInfo::targetAppStore() const {
  if (profile_.platform == "ios") return "apple";
  if (profile_.platform == "android") return "google";
  return "none";
}

// Fixed when the program is built, so it does not follow the profile.
std::string_view SystemInfo::architecture() const {
#if defined(__x86_64__)
  return "x86_64";
#elif defined(__aarch64__)
  return "arm64";
#elif defined(__i386__)
  return "i386";
#elif defined(__arm__)
  return "arm";
#else
  return "unknown";
#endif
}

// An unknown key gives nothing, whereas a locale without a country gives an empty string.
std::optional<std::string> SystemInfo::info(std::string_view key) const {
  if (key == "platform") return std::string(platform());
  if (key == "platformName") return std::string(platformName());
  if (key == "model") return std::string(model());
  if (key == "environment") return std::string(environment());
  if (key == "targetAppStore") return std::string(targetAppStore());
  if (key == "appVersionString") return appVersion_;
  if (key == "architectureInfo") return std::string(architecture());
  if (key == "language") return locale_.language;
  if (key == "country") return locale_.country;
  return std::nullopt;
}

bool SystemInfo::vibrate() {
  ++vibrations_;
  log::info("Vibration asked for; this machine has no vibration motor");
  return false;
}

void SystemInfo::setIdleTimer(bool enabled) {
  idleTimer_ = enabled;
  log::info("The screen may {}sleep while the game runs", enabled ? "" : "not ");
}

void SystemInfo::requestExit() {
  // Only raises a flag; control returns to the caller.
  exitRequested_ = true;
  log::info("Exit requested");
}

}  // namespace platform
