// A save box: a named key-value store with a small header, kept in storage as one
// record under "<name>.olnar". The game keeps its flags, picked-up items, visited
// scenes, inventory and data boxes each in one.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "Tandril/olnar/BoxStorage.h"
#include "platform/time/Clock.h"

namespace tandril {

class OlnarBox {
 public:
  static constexpr std::string_view defaultName = "default";
  static constexpr std::string_view extension = ".olnar";
  static constexpr std::string_view restorePrefix = "OLNAR-RESTORE|";

  // An empty name makes the box "default". Empty items, no header, automatic saving off.
  OlnarBox(std::string_view name, BoxStorage& storage, const platform::Clock& clock);
  OlnarBox(const OlnarBox&) = delete;
  OlnarBox& operator=(const OlnarBox&) = delete;

  [[nodiscard]] const std::string& getName() const { return name_; }
  // The stored name: the box name followed by ".olnar".
  [[nodiscard]] const std::string& databaseName() const { return databaseName_; }

  // Keys: an empty key stands for none, and with none nothing is stored or found.
  // A null value removes the key. A key "has a value" when it holds anything but
  // false. Each change sets the header's `modified`; each of these ends with a save
  // while automatic saving is on, whether or not anything changed.
  void store(std::string_view key, nlohmann::json value);
  // These answer whether they stored. The comparisons are between numbers: the
  // current value is 0 for a key without a value, and a stored value that is not a
  // number is never replaced.
  bool storeIfNew(std::string_view key, nlohmann::json value);
  bool storeIfHigher(std::string_view key, double number);
  // Stores any number over a current value of 0.
  bool storeIfLower(std::string_view key, double number);
  // A key without a value starts from 0; a value that is not a number stays as it is.
  void increment(std::string_view key, double step = 1);
  void decrement(std::string_view key, double step = 1) { increment(key, -step); }
  void remove(std::string_view key);
  // Empties the items; the header keeps its times.
  void clear();

  [[nodiscard]] std::optional<nlohmann::json> retrieve(std::string_view key) const;
  [[nodiscard]] bool hasValue(std::string_view key) const;
  // The live items, a map; callers read and copy from it.
  // The order is that in which the keys were first set since the last clear.
  [[nodiscard]] const BoxItems& getItems() const { return items_; }
  // None until the box is first loaded or changed.
  [[nodiscard]] const std::optional<BoxHeader>& getHeader() const { return header_; }

  void enableAutomaticSaving() { automaticSaving_ = true; }
  void disbleAutomaticSaving() { automaticSaving_ = false; }
  [[nodiscard]] bool isAutomaticSavingEnabled() const { return automaticSaving_; }

  // Replaces the stored record, setting the header's `saved`. False with a log line
  // when the write failed; the stored record is then the one before.
  bool save();
  // Items and header become the stored ones (empty and fresh when nothing is
  // stored). False when the storage can't be reached; the box then keeps its own.
  bool load();
  // Deletes the stored record; the items stay in memory.
  bool deleteStorage();
  // `clear`, then `deleteStorage`.
  void destroy();

  // A copy of the items with a fresh header, kept under
  // "OLNAR-RESTORE|<point>|<name>.olnar". Each setting adds a record; the last counts.
  bool setRestorePoint(std::string_view point);
  // Clears the box, then takes the point's items and header.
  bool restoreToPoint(std::string_view point);
  bool deleteRestorePoint(std::string_view point);

  // A readable dump of the items, as one log entry.
  void print() const;

  // For saves of several boxes at once. Whether the storage already holds exactly
  // these items, so that a save can leave the box alone.
  [[nodiscard]] bool isStored() const { return stored_ && *stored_ == items_; }
  // The record a save writes now, and the note that it was written.
  [[nodiscard]] BoxWrite recordToWrite() const;
  void written(const BoxWrite& record);

 private:
  friend class Olnar;
  // Back to a box just made: no header, automatic saving off.
  void renew();
  [[nodiscard]] std::int64_t now() const;
  [[nodiscard]] std::optional<std::string> restoreName(std::string_view point) const;
  void touch();
  void setItem(std::string_view key, nlohmann::json value);
  void saveIfAutomatic();

  std::string name_;
  std::string databaseName_;
  BoxStorage& storage_;
  const platform::Clock& clock_;
  BoxItems items_ = BoxItems::object();
  std::optional<BoxHeader> header_;
  bool automaticSaving_ = false;
  // The items as the storage holds them, when known.
  std::optional<BoxItems> stored_;
};

}  // namespace tandril
