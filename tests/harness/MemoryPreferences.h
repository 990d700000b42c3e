// A preference store held in memory, that can be told to refuse writes.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/files/Preferences.h"

namespace harness {

// Reads ignore refuseWrites, so entries put straight into the public map can still be read while
// set() and remove() fail.
class MemoryPreferences final : public platform::Preferences {
 public:
  [[nodiscard]] std::optional<std::string> get(const std::string& key) const override {
    const auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  bool set(const std::string& key, const std::string& value) override {
    if (refuseWrites) return false;
    values[key] = value;
    return true;
  }
  // Erasing an absent key also returns true; a refused call leaves the entry in place for get().
  bool remove(const std::string& key) override {
    if (refuseWrites) return false;
    values.erase(key);
    return true;
  }

  std::map<std::string, std::string> values;
  bool refuseWrites = false;
};

}  // namespace harness
