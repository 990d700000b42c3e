// Save boxes on the web build, where there are no files: each stored name is one key
// of the core library's data store, "olnarBox-<name>", holding the JSON text of
// {"items": ..., "header": ...}. The data store writes its whole table at once, so a
// save of several boxes is all-or-nothing there by nature.
#pragma once

#include "Tandril/olnar/BoxStorage.h"
#include "wisket/systems/Data.h"

namespace tandril {

class DataStoreBoxStorage final : public BoxStorage {
 public:
  static constexpr std::string_view keyPrefix = "olnarBox-";

  explicit DataStoreBoxStorage(wisket::Data& data) : data_(data) {}

  [[nodiscard]] std::optional<StoredBox> read(const std::string& storeName) override;
  bool write(std::span<const BoxWrite> writes) override;
  // A key holds one record, so adding one replaces it.
  bool append(const BoxWrite& write) override { return this->write({&write, 1}); }
  // Removes the key too: a deleted box is gone on every build.
  bool remove(const std::string& storeName) override;

 private:
  wisket::Data& data_;
};

}  // namespace tandril
