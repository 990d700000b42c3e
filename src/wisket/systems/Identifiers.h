// The device's identifiers: the advertising identifier, and the open device
// identifier that two systems share (one sets its opt-out directly, the other
// switches it). Without their plug-ins each answers nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "wisket/Plugins.h"

namespace wisket {

namespace detail {
inline std::optional<std::string> text(const Record& value) {
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}
}  // namespace detail

class AdID {
 public:
  static constexpr std::string_view name = "adid";
  explicit AdID(Plugin* plugin) : plugin_(plugin) {}

  [[nodiscard]] std::optional<std::string> get() const {
    return plugin_ ? detail::text(plugin_->call("getAdvertisingId")) : std::nullopt;
  }
  [[nodiscard]] std::optional<bool> isTrackingEnabled() const {
    if (!plugin_) return std::nullopt;
    const Record enabled = plugin_->call("isTrackingEnabled");
    if (!enabled.is_boolean()) return std::nullopt;
    return enabled.get<bool>();
  }

 private:
  Plugin* plugin_;
};

// What both open-identifier systems do.
class OpenIdentifier {
 public:
  explicit OpenIdentifier(Plugin* plugin) : plugin_(plugin) {}
  [[nodiscard]] std::optional<std::string> get() const {
    return plugin_ ? detail::text(plugin_->call("getValue")) : std::nullopt;
  }

 protected:
  Record optOut(bool flag) const {
    return plugin_ ? plugin_->call("setOptOut", {{"optOut", flag}}) : Record();
  }

 private:
  Plugin* plugin_;
};

class UDID : public OpenIdentifier {
 public:
  static constexpr std::string_view name = "udid";
  using OpenIdentifier::OpenIdentifier;
  void setOptOut(bool flag) const { optOut(flag); }
};

class UUID : public OpenIdentifier {
 public:
  static constexpr std::string_view name = "uuid";
  using OpenIdentifier::OpenIdentifier;
  // Each answers the plug-in's result.
  Record enable() const { return optOut(true); }
  Record disable() const { return optOut(false); }
};

}  // namespace wisket
