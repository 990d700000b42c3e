// The registry of save boxes: at most one box per name, kept in the order they were
// registered, all on one storage. It also makes the one save that the game needs
// across several boxes all-or-nothing.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "Tandril/olnar/OlnarBox.h"

namespace tandril {

class Olnar {
 public:
  Olnar(std::unique_ptr<BoxStorage> storage, const platform::Clock& clock);

  // The registered box of that name, or a new one; either way loaded from storage
  // and, when that worked, saved straight back, so a box never saved before now has
  // its file. Nothing, with a log line, for a name that is not a plain file name.
  OlnarBox* loadBox(std::string_view name);
  // Destroys a registered box of that name and registers it anew, empty, in its
  // place: the same object, so holders of it see the new box.
  OlnarBox* newBox(std::string_view name);
  [[nodiscard]] OlnarBox* getBox(std::string_view name) const;

  // The box operations, on a registered box; nothing for another name.
  void destroyBox(std::string_view name);
  bool saveBox(std::string_view name);
  void storeBoxValue(std::string_view name, std::string_view key, nlohmann::json value);
  [[nodiscard]] std::optional<nlohmann::json> retrieveBoxValue(std::string_view name,
                                                               std::string_view key) const;

  // Saves the boxes as one: after a crash at any moment the storage holds every one
  // of them as it was before, or every one as now. Boxes whose items are stored as
  // they are need no writing and are left alone. False with a log line when the save
  // failed; the last good one then stays.
  bool saveTogether(std::span<OlnarBox* const> boxes);

  // On every registered box, in registration order; `save` as one save.
  bool save();
  void clear();
  void deleteStorage();
  void destroy();

  // Where the boxes live; tests watch its writes.
  [[nodiscard]] BoxStorage& storage() { return *storage_; }

 private:
  [[nodiscard]] static bool acceptable(std::string_view name);

  std::unique_ptr<BoxStorage> storage_;
  const platform::Clock& clock_;
  std::vector<std::unique_ptr<OlnarBox>> boxes_;
};

}  // namespace tandril
