/*
 * Keeps save boxes as JSON texts in the data store's table. A write puts the texts of all the
 * boxes into the table and then saves it once; a read parses the text back and moves a record it
 * can't use to a second key before reporting an empty box.
 */
#include "Tandril/olnar/DataStoreBoxStorage.h"

#include "platform/files/Log.h"
#include "wisket/StoredJson.h"

namespace tandril {

namespace {
std::string keyOf(const std::string& storeName) {
  return std::string(DataStoreBoxStorage::keyPrefix) + storeName;
}
}  // namespace

std::optional<StoredBox> DataStoreBoxStorage::read(const std::string& storeName) {
  const std::string key = keyOf(storeName);
  const auto stored = data_.get(key);
  if (!stored) return StoredBox{};
  const auto record =
      stored->is_string() ? wisket::parseOrderedJson(stored->get_ref<const std::string&>()) : std::nullopt;
  if (record && record->is_object()) {
    const auto items = itemsFromJson(record->value("items", BoxItems::object()));
    if (items) {
      const auto header = record->find("header");
      // A missing or unusable header does not make the record damaged: the items still load, and
      // OlnarBox supplies a fresh header.
      return StoredBox{true, *items,
                       header != record->end() ? BoxHeader::fromJson(nlohmann::json(*header)) : std::nullopt};
    }
  }
  // Kept under a key of its own, out of the way of the next save.
  const bool autosave = data_.isAutosaveEnabled();
  data_.disableAutosave();
  data_.set(key + ".damaged", *stored);
  if (autosave) data_.enableAutosave();
  data_.set(key, std::nullopt);
  platform::log::warn(
      "Olnar error - the stored box {} is unreadable; moved aside to {}.damaged, the box loads empty", key,
      key);
  return StoredBox{};
}

bool DataStoreBoxStorage::write(std::span<const BoxWrite> writes) {
  const bool autosave = data_.isAutosaveEnabled();
  // Autosave is held off so that no save can go out with some of the boxes new and others old.
  data_.disableAutosave();
  for (const auto& w : writes) {
    data_.set(keyOf(w.storeName),
              wisket::toStoredText(BoxItems{{"items", w.items}, {"header", BoxItems(w.header.toJson())}}));
  }
  if (autosave) data_.enableAutosave();
  return data_.save();
}

bool DataStoreBoxStorage::remove(const std::string& storeName) {
  data_.remove(keyOf(storeName));
  return data_.save();
}

}  // namespace tandril
