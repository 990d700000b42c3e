// The core library's persistent key-value table, kept for the whole application. It
// is held twice, in the preference store and in a file of the documents folder, both
// as the Base64 form of the table's JSON text; loading merges the two, the file
// winning. The save boxes of the web build live here, and so do the library's own
// settings.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/files/Preferences.h"
#include "wisket/systems/ApplicationEvent.h"

namespace wisket {

class Data {
 public:
  static constexpr std::string_view name = "data";
  // The preference that holds the second copy.
  static constexpr std::string_view preferenceKey = "encodedData";
  static constexpr std::string_view fileName = "wisket.io";

  // With an engine the store saves itself when the application is suspended or
  // exits, so that what was changed without a save is not lost.
  Data(platform::Preferences& preferences, const std::filesystem::path& documents,
       platform::Engine* engine = nullptr);

  // Loads, then writes both copies back, so a first start leaves both in place.
  void postInit();

  // True when the file copy was read. A file that is there but unreadable is moved
  // aside, with a log line, before anything can write over it.
  bool load();
  // Writes the file aside and renames it into place, then the preference; true only
  // when every copy was written. A failed write leaves the old file whole.
  bool save();

  // Nothing as the value removes the key. Saves when autosave is on.
  void set(const std::string& key, std::optional<nlohmann::json> value);
  [[nodiscard]] std::optional<nlohmann::json> get(const std::string& key) const;
  // The live table: changes made to it are written by the next save.
  [[nodiscard]] nlohmann::json& get() { return contents_; }
  // Does not save.
  void remove(const std::string& key) { contents_.erase(key); }

  // Each stores through `set`, and answers whether it stored. A text that reads as a
  // number counts as that number.
  bool setIfNew(const std::string& key, const nlohmann::json& value);
  bool setIfHigher(const std::string& key, double number);
  bool setIfLower(const std::string& key, double number);
  bool increment(const std::string& key, double step = 1);
  bool decrement(const std::string& key, double step = 1) { return increment(key, -step); }

  // A key holding false is set.
  [[nodiscard]] bool isSet(const std::string& key) const { return contents_.contains(key); }
  [[nodiscard]] bool isNumber(const std::string& key) const { return numberAt(key).has_value(); }
  [[nodiscard]] bool isHigher(const std::string& key, double number) const;
  [[nodiscard]] bool isLower(const std::string& key, double number) const;

  void wipe();

  void enableAutosave() { autosave_ = true; }
  void disableAutosave() { autosave_ = false; }
  [[nodiscard]] bool isAutosaveEnabled() const { return autosave_; }
  // Kept for callers that switch it; both copies are always used.
  void enablePreferenceStorage() { preferenceStorage_ = true; }
  void disablePreferenceStorage() { preferenceStorage_ = false; }
  [[nodiscard]] bool isPreferenceStorageEnabled() const { return preferenceStorage_; }

  // Saves on suspend and exit.
  void system(ApplicationEvent event);

  // Drops the table and the file and stops listening to the application; later
  // saves reach the preference alone.
  void destroy();

 private:
  [[nodiscard]] std::optional<double> numberAt(const std::string& key) const;
  void saveIfAutosaving();

  platform::Preferences& preferences_;
  std::optional<std::filesystem::path> file_;
  nlohmann::json contents_ = nlohmann::json::object();
  bool autosave_ = true;
  bool preferenceStorage_ = false;
  platform::Subscription applicationEvents_;
};

// A number, or a text that reads as one; nothing for anything else.
[[nodiscard]] std::optional<double> asNumber(const nlohmann::json& value);

}  // namespace wisket
