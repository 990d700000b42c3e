/*
 * Holds a box's items in memory and moves them to and from the storage. The storing methods decide
 * whether a value goes in, change the items through setItem, which also stamps the header, and end
 * in saveIfAutomatic. The box remembers the items last known to be in storage, and a joint save
 * compares against them to skip unchanged boxes. Restore points are separate records under names
 * built from the point and the box.
 */
#include "Tandril/olnar/OlnarBox.h"

#include <cmath>

#include "platform/files/Log.h"
#include "wisket/StoredJson.h"

namespace tandril {

namespace {
// The comparison with false goes by JSON type too, so 0 and an empty string still count as values.
bool hasValueIn(const BoxItems& items, std::string_view key) {
  const auto it = items.find(key);
  return it != items.end() && !it->is_null() && *it != false;
}

// The current value of a conditional store: the stored number, 0 for a key without
// a value, nothing for a value of another kind.
std::optional<double> currentNumber(const BoxItems& items, std::string_view key) {
  if (!hasValueIn(items, key)) return 0.0;
  const auto& v = items.at(std::string(key));
  if (!v.is_number()) return std::nullopt;
  return v.get<double>();
}

// A whole step keeps an integer an integer: 3 and 1 give 4. Otherwise the sum is floating point: 3
// and 0.5 give 3.5.
BoxItems sum(const BoxItems& value, double step) {
  if (value.is_number_integer() && std::trunc(step) == step) {
    return value.get<std::int64_t>() + static_cast<std::int64_t>(step);
  }
  return value.get<double>() + step;
}

// Calls itself for nested maps and lists, two spaces deeper each time, and numbers list elements
// from 1. A null adds nothing to the text and gets a log line of its own.
void dump(const BoxItems& table, int indent, std::string& out) {
  const auto entry = [&](const std::string& key, const BoxItems& value) {
    const std::string pad(static_cast<std::size_t>(indent), ' ');
    if (value.is_structured()) {
      out += pad + key + ":\n";
      dump(value, indent + 2, out);
    } else if (value.is_null()) {
      platform::log::info("Error: unknown data type: null");
    } else {
      out += pad + key + ": " + wisket::toPlainText(value) + "\n";
    }
  };
  if (table.is_object()) {
    for (const auto& [key, value] : table.items()) entry(key, value);
  } else {
    for (std::size_t i = 0; i < table.size(); ++i) entry(std::to_string(i + 1), table[i]);
  }
}
}  // namespace

OlnarBox::OlnarBox(std::string_view name, BoxStorage& storage, const platform::Clock& clock)
    : name_(name.empty() ? std::string(defaultName) : std::string(name)),
      databaseName_(name_ + std::string(extension)),
      storage_(storage),
      clock_(clock) {}

void OlnarBox::renew() {
  items_ = BoxItems::object();
  header_.reset();
  automaticSaving_ = false;
  stored_.reset();
}

std::int64_t OlnarBox::now() const { return static_cast<std::int64_t>(std::floor(clock_.wallSeconds())); }

void OlnarBox::touch() {
  if (!header_) header_ = BoxHeader::fresh(now());
  header_->modified = now();
}

void OlnarBox::setItem(std::string_view key, nlohmann::json value) {
  if (value.is_null()) {
    items_.erase(std::string(key));
  } else {
    items_[std::string(key)] = BoxItems(value);
  }
  touch();
}

// A failed save is not passed on here. The items stay changed in memory, so a later save can still
// write them.
void OlnarBox::saveIfAutomatic() {
  if (automaticSaving_) save();
}

void OlnarBox::store(std::string_view key, nlohmann::json value) {
  if (!key.empty()) setItem(key, std::move(value));
  saveIfAutomatic();
}

bool OlnarBox::storeIfNew(std::string_view key, nlohmann::json value) {
  const bool stores = !key.empty() && !hasValue(key);
  if (stores) setItem(key, std::move(value));
  saveIfAutomatic();
  return stores;
}

bool OlnarBox::storeIfHigher(std::string_view key, double number) {
  const auto current = key.empty() ? std::nullopt : currentNumber(items_, key);
  // A key without a value compares as 0, so in an empty box 5 is stored and -5 is not.
  const bool stores = current && number > *current;
  if (stores) setItem(key, number);
  saveIfAutomatic();
  return stores;
}

bool OlnarBox::storeIfLower(std::string_view key, double number) {
  const auto current = key.empty() ? std::nullopt : currentNumber(items_, key);
  // From an empty key, 30 is stored because the current value is 0; then 20 replaces it, and 25
  // does not.
  const bool stores = current && (*current == 0 || number < *current);
  if (stores) setItem(key, number);
  saveIfAutomatic();
  return stores;
}

void OlnarBox::increment(std::string_view key, double step) {
  if (!key.empty()) {
    // Makes sure the key exists before at(), which throws on a missing one; a stored false becomes
    // 0 here too.
    if (!hasValue(key)) setItem(key, 0);
    const auto& current = items_.at(std::string(key));
    // The argument is a value of its own, finished before setItem changes the map that `current`
    // refers into.
    setItem(key, current.is_number() ? sum(current, step) : current);
  }
  saveIfAutomatic();
}

void OlnarBox::remove(std::string_view key) {
  if (!key.empty() && hasValue(key)) setItem(key, nullptr);
  saveIfAutomatic();
}

void OlnarBox::clear() {
  items_ = BoxItems::object();
  saveIfAutomatic();
}

std::optional<nlohmann::json> OlnarBox::retrieve(std::string_view key) const {
  const auto it = items_.find(key);
  // A stored false is returned here, although hasValue answers no for it.
  if (key.empty() || it == items_.end()) return std::nullopt;
  return nlohmann::json(*it);
}

bool OlnarBox::hasValue(std::string_view key) const { return !key.empty() && hasValueIn(items_, key); }

// Leaves the box itself unchanged; the new `saved` time reaches it through written(), so a failed
// write doesn't move it.
BoxWrite OlnarBox::recordToWrite() const {
  BoxHeader header = header_ ? *header_ : BoxHeader::fresh(now());
  header.saved = now();
  return {databaseName_, items_, header};
}

void OlnarBox::written(const BoxWrite& record) {
  header_ = record.header;
  stored_ = record.items;
}

bool OlnarBox::save() {
  const BoxWrite record = recordToWrite();
  if (!storage_.write({&record, 1})) {
    platform::log::error("Olnar error - the box {} was not saved; the last good save stays", name_);
    return false;
  }
  written(record);
  return true;
}

bool OlnarBox::load() {
  auto stored = storage_.read(databaseName_);
  if (!stored) return false;
  items_ = std::move(stored->items);
  header_ = stored->header ? *stored->header : BoxHeader::fresh(now());
  // With no record in storage this stays unset, so even an empty box counts as unsaved and gets
  // written.
  stored_ = stored->exists ? std::optional(items_) : std::nullopt;
  return true;
}

bool OlnarBox::deleteStorage() {
  if (!storage_.remove(databaseName_)) return false;
  // Without this a joint save would take the unchanged items for stored and never write the
  // deleted record again.
  stored_.reset();
  return true;
}

void OlnarBox::destroy() {
  // Clearing comes first because it may save the empty box when automatic saving is on; after the
  // deletion that save would bring the record back.
  clear();
  deleteStorage();
}

std::optional<std::string> OlnarBox::restoreName(std::string_view point) const {
  if (point.empty()) return std::nullopt;
  // Point "a" of box "b" gives "OLNAR-RESTORE|a|b.olnar".
  std::string storeName = std::string(restorePrefix) + std::string(point) + "|" + databaseName_;
  if (!isPlainFileName(storeName)) {
    platform::log::warn("Olnar error - refused the restore point \"{}\": only a plain file name is allowed",
                        point);
    return std::nullopt;
  }
  return storeName;
}

bool OlnarBox::setRestorePoint(std::string_view point) {
  const auto storeName = restoreName(point);
  return storeName && storage_.append({*storeName, items_, BoxHeader::fresh(now())});
}

bool OlnarBox::restoreToPoint(std::string_view point) {
  const auto storeName = restoreName(point);
  if (!storeName) return false;
  auto stored = storage_.read(*storeName);
  if (!stored) return false;
  // The box goes straight from its items to the point's: writing the empty box in
  // between would lose both to a crash there.
  items_ = std::move(stored->items);
  // `stored_` is left as it was: the box's own record hasn't changed yet, so isStored() compares
  // the restored items with what is really there.
  header_ = stored->header ? *stored->header : BoxHeader::fresh(now());
  saveIfAutomatic();
  return true;
}

bool OlnarBox::deleteRestorePoint(std::string_view point) {
  const auto storeName = restoreName(point);
  return storeName && storage_.remove(*storeName);
}

void OlnarBox::print() const {
  std::string out;
  dump(items_, 0, out);
  platform::log::info("{}", out);
}

}  // namespace tandril
