// The core library's own settings, read from `wisket.cfg` in the resources: a JSON
// object whose members are the settings, each a plain value or a group of
// members. Settings can be changed while the game runs but never added; `reset`
// brings back the file's values.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace wisket {

class Utils;

class Config {
 public:
  static constexpr std::string_view name = "config";
  static constexpr std::string_view fileName = "wisket.cfg";

  explicit Config(const Utils& utils) : utils_(utils) {}

  // Reads the file; a missing file or one that is not a JSON object leaves no settings.
  void postInit();

  // With a member, that member of a group; a setting that is no group answers itself.
  [[nodiscard]] std::optional<nlohmann::json> get(
      const std::string& setting, const std::optional<std::string>& member = std::nullopt) const;
  [[nodiscard]] bool has(const std::string& setting,
                         const std::optional<std::string>& member = std::nullopt) const {
    return get(setting, member).has_value();
  }
  // True when an existing setting, or an existing member of a group, took the value.
  bool set(const std::string& setting, const nlohmann::json& value);
  bool set(const std::string& setting, const std::string& member, const nlohmann::json& value);
  // Every setting gets the file's value again, groups whole.
  void reset() { settings_ = items_; }

 private:
  const Utils& utils_;
  nlohmann::json items_ = nlohmann::json::object();
  nlohmann::json settings_ = nlohmann::json::object();
};

}  // namespace wisket
