/*
 * Loads the game's texts by language and looks them up by key. initiate reads language.lexora,
 * builds one table for each listed language from its main file and its area files, then selects
 * the default. It has to run before the lookups, which search either the selected table or that of
 * a language named in the call. The selection is a pointer into languages_, so the selected entry
 * must stay in place while it is in use.
 */
#include "Tandril/ext/Lexora.h"

#include <vector>

#include <system_error>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/files/AtomicFile.h"
#include "platform/files/Log.h"
#include "wisket/StoredJson.h"

namespace tandril {

namespace {
std::optional<nlohmann::json> readJson(const std::filesystem::path& file) {
  const auto text = platform::readFile(file);
  return text ? wisket::parseJson(*text) : std::nullopt;
}
}  // namespace

void Lexora::initiate() {
  // A settings file that cannot be read counts as an empty object: no language loads, and the
  // warning about the default follows.
  const auto settings = readJson(directory_ / "language.lexora").value_or(nlohmann::json::object());
  const nlohmann::json* names = nullptr;
  // The key is checked first because settings is const, and indexing a const JSON object by a
  // missing key is undefined.
  if (settings.is_object() && settings.contains("languages")) {
    if (settings["languages"].is_array()) {
      names = &settings["languages"];
    } else {
      platform::log::warn("Lexora: \"languages\" in language.lexora is not a list; no language is loaded");
    }
  }
  for (const auto& name : names != nullptr ? *names : nlohmann::json::array()) {
    if (!name.is_string()) {
      platform::log::warn("Lexora: skipped the language {} in language.lexora: not a name", name.dump());
      continue;
    }
    const std::string languageName = name.get<std::string>();
    const std::string fileName = languageName + ".language";
    const auto table = readJson(directory_ / fileName);
    // Without its main file a language is skipped whole, even if it has area files.
    if (!table) continue;
    if (!table->is_object()) {
      platform::log::warn("Lexora: skipped {}: not a table of texts", fileName);
      continue;
    }
    StringTable strings;
    const auto take = [&strings](const nlohmann::json& from, const std::string& where) {
      for (const auto& [key, text] : from.items()) {
        if (text.is_string()) {
          // emplace keeps the text already there, so the main table wins over the areas and an
          // earlier area over a later one. If "start" stands in both the table and an area file,
          // the table's text stays.
          strings.emplace(key, text.get<std::string>());
        } else {
          platform::log::warn("Lexora: skipped the key {} in {}: not a text", key, where);
        }
      }
    };
    take(*table, fileName);
    // Each area of the game may keep its texts in a file of its own beside the
    // table, strings/<language>/<area>.json, so that areas written apart merge.
    std::error_code ec;
    std::vector<std::filesystem::path> areas;
    // With the error code, a missing strings folder gives an empty walk instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(directory_ / "strings" / languageName, ec)) {
      if (entry.path().extension() == ".json") areas.push_back(entry.path());
    }
    // Directory order is unspecified; sorting fixes which area wins when two share a key.
    std::sort(areas.begin(), areas.end());
    for (const auto& area : areas) {
      const auto texts = readJson(area);
      if (texts && texts->is_object()) {
        take(*texts, area.filename().string());
      } else {
        platform::log::warn("Lexora: skipped {}: not a table of texts", area.string());
      }
    }
    // second is true just for a new name, so a language listed twice has its table replaced but
    // appears once in supportedLanguages_.
    if (languages_.insert_or_assign(languageName, std::move(strings)).second)
      supportedLanguages_.push_back(languageName);
  }
  // Chosen after the loop, since the tables must be loaded to be found. A default that is not a
  // text or names no loaded language leaves the selection as it was, without a log line.
  const auto defaultLanguage = settings.is_object() ? settings.find("default") : settings.end();
  if (!settings.is_object() || defaultLanguage == settings.end()) {
    platform::log::warn("Lexora: No default language set in language.lexora");
  } else if (defaultLanguage->is_string() && languages_.contains(defaultLanguage->get<std::string>())) {
    setCurrentLanguage(defaultLanguage->get<std::string>());
  }
}

const Lexora::StringTable* Lexora::getLanguage(std::string_view name) const {
  const auto it = languages_.find(name);
  return it == languages_.end() ? nullptr : &it->second;
}

// On an unknown name the former language stays selected.
bool Lexora::setCurrentLanguage(std::string_view name) {
  const StringTable* table = getLanguage(name);
  if (table == nullptr) {
    platform::log::warn("Lexora: Language not found: {}", name);
    return false;
  }
  current_ = table;
  currentName_ = std::string(name);
  return true;
}

std::optional<std::string> Lexora::getString(std::string_view key,
                                             std::optional<std::string_view> language) const {
  const StringTable* table = current_;
  // A language given here serves this one lookup and leaves the selection alone.
  if (language) {
    table = getLanguage(*language);
    if (table == nullptr) {
      platform::log::warn("Lexora: Language not supported: {}", *language);
      return std::nullopt;
    }
  }
  if (table == nullptr) {
    platform::log::warn("Lexora: Current language not set via lexora:setCurrentLanguage(name)");
    return std::nullopt;
  }
  const auto it = table->find(key);
  // A missing key gives the noString text, so an empty result means that there was no table to
  // search.
  return it == table->end() ? std::string(noString) : it->second;
}

}  // namespace tandril
