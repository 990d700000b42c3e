#include "wisket/systems/Registries.h"

namespace wisket {

Record Collision::get(const std::optional<std::string>& filter, const Record& other) const {
  if (!plugin_) return nullptr;
  if (!filter) return plugin_->call("getAll");
  return plugin_->call("get", {{"name", *filter}, {"other", other}});
}

void Collision::add(const std::string& filter, Record definition) {
  filters[filter] = std::move(definition);
  setup(filters);
}

void Collision::remove(const std::vector<std::string>& names) {
  for (const auto& filter : names) filters.erase(filter);
  setup(filters);
}

void Collision::setup(Record all) {
  if (!plugin_) return;
  filters = std::move(all);
  plugin_->call("setup", filters);
}

}  // namespace wisket
