/*
 * Turns box headers and items into and out of their stored JSON shapes, and judges which names may
 * become file names. A shape that can't be used gives nothing rather than a default, so the
 * storages decide what a bad record means.
 */
#include "Tandril/olnar/BoxStorage.h"

namespace tandril {

nlohmann::json BoxHeader::toJson() const {
  return {{"version", version}, {"created", created}, {"modified", modified}, {"saved", saved}};
}

std::optional<BoxHeader> BoxHeader::fromJson(const nlohmann::json& value) {
  if (!value.is_object()) return std::nullopt;
  BoxHeader h;
  for (auto [key, field] : {std::pair{"version", &h.version}, std::pair{"created", &h.created},
                            std::pair{"modified", &h.modified}, std::pair{"saved", &h.saved}}) {
    const auto it = value.find(key);
    if (it == value.end() || !it->is_number()) return std::nullopt;
    *field = static_cast<std::int64_t>(it->get<double>());
  }
  return h;
}

bool isPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const char c : name) {
    // Without the cast, bytes above 0x7F, as in UTF-8 names, would be negative where char is
    // signed and be refused as control characters.
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
  }
  return true;
}

std::optional<BoxItems> itemsFromJson(const BoxItems& value) {
  if (value.is_object()) return value;
  if (!value.is_array()) return std::nullopt;
  // A list is how a map keyed 1, 2, 3 ... is written.
  BoxItems items = BoxItems::object();
  for (std::size_t i = 0; i < value.size(); ++i) items[std::to_string(i + 1)] = value[i];
  return items;
}

}  // namespace tandril
