// The upright inventory bar of the tall screen: it stands at the left edge for
// good, five icons a page, and shows full-size pictures of the selected item that
// the player drags about and taps away. Hiding only takes the selection away.
#pragma once

#include "Tandril/InventoryView_Small.h"

namespace tandril {

class InventoryView_Small_Vertical final : public InventoryView_Small {
 public:
  // The time and the hide-after delay are not used: the bar stands at once.
  InventoryView_Small_Vertical(Inventory& inventory, std::optional<platform::Millis> time,
                               std::optional<platform::Millis> hideAfter);
  ~InventoryView_Small_Vertical() override;

  void start() override;
  void show(std::optional<platform::Millis> time) override;
  // Removes the selection; with `instant` the bar also turns invisible.
  void hide(std::optional<platform::Millis> time, bool instant = false) override;
  void showItemName(const ItemRef&) override { hideItemName(); }

  void showFullImages(const ItemRef& item);
  void hideFullImages();
  [[nodiscard]] platform::Group* getFullImages() const { return fullScreenImages_.get(); }

 protected:
  void buildBar() override;
  void placeIcon(Icon& icon) override;
  void onSelected(const ItemRef& item) override { showFullImages(item); }
  void onDeselected() override { hideFullImages(); }

 private:
  void makeDraggable(const std::shared_ptr<platform::Picture>& picture);

  platform::GroupRef fullScreenImages_;
  std::vector<platform::Subscription> pictureInput_;
};

}  // namespace tandril
