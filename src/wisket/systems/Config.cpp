/*
 * Keeps two copies of the settings, the file's and a working one that reads and changes use, so a
 * reset needs no second read of the file.
 */
#include "wisket/systems/Config.h"

#include "wisket/systems/Utils.h"

namespace wisket {

void Config::postInit() {
  const auto read = utils_.decodeFile(fileName);
  items_ = read && read->is_object() ? *read : nlohmann::json::object();
  reset();
}

std::optional<nlohmann::json> Config::get(const std::string& setting,
                                          const std::optional<std::string>& member) const {
  const auto it = settings_.find(setting);
  // A null counts as absent: has() is false for it and set() refuses it.
  if (it == settings_.end() || it->is_null()) return std::nullopt;
  if (!member || !it->is_object()) return *it;
  const auto inner = it->find(*member);
  if (inner == it->end() || inner->is_null()) return std::nullopt;
  return *inner;
}

bool Config::set(const std::string& setting, const nlohmann::json& value) {
  if (!has(setting)) return false;
  settings_[setting] = value;
  return true;
}

bool Config::set(const std::string& setting, const std::string& member, const nlohmann::json& value) {
  if (!has(setting, member)) return false;
  auto& group = settings_[setting];
  // has() also accepts a member of a plain setting, since get() answers the setting itself; that
  // case ends here.
  if (!group.is_object()) return false;
  group[member] = value;
  return true;
}

}  // namespace wisket
