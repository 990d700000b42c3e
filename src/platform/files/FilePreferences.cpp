/*
 * Serves preferences from a map in memory that is filled once, by the constructor; later reads
 * never touch the file. Changes are made to a copy of the map, which store writes out and then
 * adopts.
 */
#include "platform/files/FilePreferences.h"

#include <nlohmann/json.hpp>

#include "platform/files/AtomicFile.h"
#include "platform/files/Log.h"

namespace platform {

FilePreferences::FilePreferences(std::filesystem::path file) : file_(std::move(file)) {
  const auto text = readFile(file_);
  if (!text) return;
  // With exceptions turned off, broken text yields a discarded value, which is not an object
  // either, so one test covers both cases.
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    log::warn("The preferences in {} are damaged and start empty", file_.string());
    return;
  }
  for (const auto& [key, value] : json.items()) {
    // Entries that are not strings are skipped, and so vanish from the file at the next change.
    if (value.is_string()) values_[key] = value.get<std::string>();
  }
}

std::optional<std::string> FilePreferences::get(const std::string& key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool FilePreferences::set(const std::string& key, const std::string& value) {
  auto changed = values_;
  changed[key] = value;
  return store(changed);
}

bool FilePreferences::remove(const std::string& key) {
  if (!values_.contains(key)) return true;
  auto changed = values_;
  changed.erase(key);
  return store(changed);
}

bool FilePreferences::store(const std::map<std::string, std::string>& values) {
  const nlohmann::json json(values);
  // Replacing invalid UTF-8 keeps a stray byte from making the whole store unwritable.
  if (!writeFileAtomically(file_, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace))) {
    return false;
  }
  // Adopted only after the write succeeds, so get does not return a value that failed to reach the
  // file.
  values_ = values;
  return true;
}

}  // namespace platform
