// Where save boxes keep their content: one record of items and header per stored
// name. The native storage is an SQLite file per name in the documents folder; the
// web build keeps the same content in the core library's data store.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tandril {

// When a box was made, last changed and last written, in whole Unix seconds.
struct BoxHeader {
  std::int64_t version = 1;
  std::int64_t created = 0;
  std::int64_t modified = 0;
  std::int64_t saved = 0;

  [[nodiscard]] static BoxHeader fresh(std::int64_t now) { return {1, now, now, now}; }
  [[nodiscard]] nlohmann::json toJson() const;
  // Nothing unless the value is a map holding all four as numbers.
  [[nodiscard]] static std::optional<BoxHeader> fromJson(const nlohmann::json& value);
  friend bool operator==(const BoxHeader&, const BoxHeader&) = default;
};

// A box's items keep the order in which their keys were first set, in memory and in
// the stored text, so that a box written in order reads back in that order (the
// inventory keeps the order of pick-up so).
using BoxItems = nlohmann::ordered_json;

struct StoredBox {
  // Whether the storage holds a record under the name at all.
  bool exists = false;
  BoxItems items = BoxItems::object();
  // Nothing when the record has none, or one that can't be read.
  std::optional<BoxHeader> header;
};

struct BoxWrite {
  std::string storeName;
  BoxItems items;
  BoxHeader header;
};

class BoxStorage {
 public:
  virtual ~BoxStorage() = default;

  // Nothing when the storage can't be reached; a name that holds nothing reads as
  // not existing. A damaged record is set aside, with a log line, and reads as not
  // existing, so that no later write destroys what is left of it.
  [[nodiscard]] virtual std::optional<StoredBox> read(const std::string& storeName) = 0;
  // Replaces the record of every name as one: after a crash at any moment the
  // storage holds all the old records or all the new. True once it is durable.
  virtual bool write(std::span<const BoxWrite> writes) = 0;
  // Adds a record after those the name already holds; reading takes the last.
  virtual bool append(const BoxWrite& write) = 0;
  // True when the name holds nothing any more.
  virtual bool remove(const std::string& storeName) = 0;
};

// Stored names become file names: a plain name only, with no folder in it and none
// of "." and "..", so that nothing stored can reach outside the documents folder.
[[nodiscard]] bool isPlainFileName(std::string_view name);

// The items record as read: a map, or a list standing for a map keyed "1", "2", ...
// (so an empty map may be written []); nothing for any other shape.
[[nodiscard]] std::optional<BoxItems> itemsFromJson(const BoxItems& value);

}  // namespace tandril
