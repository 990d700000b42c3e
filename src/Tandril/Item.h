// An inventory item: a record of the inventory table, shared by the table, the held
// list and the selection, so that what the bars write into it all of them see.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Tandril/Value.h"

namespace tandril {

struct Item {
  std::string id;
  std::string name;                 // localised
  std::string description;          // localised
  std::string onPickupDescription;  // localised
  int inventoryFrame = 1;           // icon in the icon sheet, from 1
  bool hideInInventory = false;
  bool isOverlayItem = false;
  std::optional<int> forcedInventoryIndex;  // from 1
  Value fullImages;
  int iconIndex = 0;  // the slot it was last drawn in, from 1; written by the bars
};

using ItemRef = std::shared_ptr<Item>;

}  // namespace tandril
