// The horizontal inventory bar: slides up from the bottom edge, shows six icons a
// page, newest first, with two paging buttons, and on a touch selects an item,
// whose icon glows, whose name shows in a box above the bar and whose description
// shows on the HUD. The vertical bar is the same bar with other measures.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Tandril/Game.h"
#include "Tandril/Inventory.h"
#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "platform/display/Sprite.h"
#include "platform/display/Text.h"

namespace tandril {

class HudMessage;

class InventoryView_Small {
 public:
  // A deselect without force is allowed only once this many frames have passed.
  static constexpr int deselectGuardFrames = 15;

  struct Slot {
    int number;  // from 1
  };
  struct Icon {
    std::shared_ptr<platform::Sprite> sprite;
    ItemRef item;
    int slot = 0;
  };
  // What selecting and highlighting aim at: a slot, an item's id or an icon.
  using Target = std::variant<Slot, std::string, std::shared_ptr<Icon>>;

  // Builds the bar; start() fills and shows it.
  InventoryView_Small(Inventory& inventory, std::optional<platform::Millis> time,
                      std::optional<platform::Millis> hideAfter);
  virtual ~InventoryView_Small();
  InventoryView_Small(const InventoryView_Small&) = delete;
  InventoryView_Small& operator=(const InventoryView_Small&) = delete;

  // refresh(), show(time), and the hide after the delay when one was given.
  virtual void start();

  void refresh(int first = 1);
  // True when it selected. Without force, the selected item is not selected again.
  bool selectItem(const Target& target, const std::optional<std::string>& id = std::nullopt,
                  bool force = false);
  [[nodiscard]] bool canDeselectItem() const { return itemSelectTime_ > deselectGuardFrames; }
  void deselectItem(bool force = false);
  void highlightIcon(const Target& target);
  void unhighlightIcon();
  virtual void showItemName(const ItemRef& item);
  void hideItemName();
  void showItemDescription(const ItemRef& item);
  void hideItemDescription();
  void previousItem();
  void nextItem();

  virtual void show(std::optional<platform::Millis> time);
  virtual void hide(std::optional<platform::Millis> time, bool instant = false);
  [[nodiscard]] bool isVisible() const { return isVisible_; }
  void setVisible(bool visible);
  void enableForceToFront() { forceToFront_ = true; }
  void disableForceToFront() { forceToFront_ = false; }
  void update(const platform::FrameEvent& frame);

  void cleanUp();
  [[nodiscard]] bool isCleanedUp() const { return visual_ == nullptr; }

  [[nodiscard]] platform::Group* getVisual() const { return visual_.get(); }
  [[nodiscard]] const std::vector<std::shared_ptr<Icon>>& icons() const { return iconSlots_; }
  [[nodiscard]] platform::Group* nameBox() const { return itemNameDisplay_.get(); }
  [[nodiscard]] platform::DisplayObject* glow() const { return iconHighlight_.get(); }
  // The paging button that turns to the previous page, or to the next.
  [[nodiscard]] const platform::DisplayObject* pagingButton(bool previous) const {
    return (previous ? previousDefault_ : nextDefault_).get();
  }
  [[nodiscard]] bool previousHighlighted() const;
  [[nodiscard]] bool nextHighlighted() const;

 protected:
  // The measures that differ between the bars.
  struct Layout {
    std::string viewName;
    int itemsPerPage;
    std::vector<double> iconPositions;
  };
  InventoryView_Small(Inventory& inventory, Layout layout);

  // The bar picture and the paging buttons from the view record, or the plain
  // fallback without one.
  virtual void buildBar();
  virtual void placeIcon(Icon& icon);
  virtual void onSelected(const ItemRef&) {}
  virtual void onDeselected() {}
  void buildFallbackBar();
  // The view data's bar picture at x, its top at the view's top, kept as back_;
  // without view data the drawn fallback bar instead, and null.
  const ViewData* newBar(double x);
  void addButton(const ViewButton& button, double x, double y, bool previous);
  std::shared_ptr<Icon> createIcon(int slot, const ItemRef& item);
  void removeIcons();
  void removeSelectionVisuals();
  void listenToPickups();
  [[nodiscard]] std::shared_ptr<Icon> resolve(const Target& target) const;
  [[nodiscard]] Tandril& tandril() { return inventory_.tandril(); }
  [[nodiscard]] Game& game() { return inventory_.game(); }
  // A delayed call of the current scene.
  platform::TimerHandle timer(platform::Millis delay, std::function<void()> fn);

  Inventory& inventory_;
  Layout layout_;
  const ViewData* viewData_ = nullptr;
  std::optional<platform::Millis> time_, hideAfter_;
  platform::GroupRef visual_;
  platform::DisplayRef back_;
  platform::DisplayRef previousDefault_, previousHighlighted_, nextDefault_, nextHighlighted_;
  std::vector<ItemRef> itemsForView_;
  int firstItemIndex_ = 1;
  std::vector<std::shared_ptr<Icon>> iconSlots_;
  platform::DisplayRef iconHighlight_;
  std::shared_ptr<Icon> selectedIcon_;
  int itemSelectTime_ = 0;
  platform::GroupRef itemNameDisplay_;
  std::weak_ptr<HudMessage> itemDescriptionText_;
  bool isVisible_ = false;
  bool forceToFront_ = true;
  platform::Subscription pickups_;
  std::vector<platform::Subscription> input_;
  platform::TweenHandle slide_;
  platform::TimerHandle hideTimer_, tidyTimer_;
};

}  // namespace tandril
