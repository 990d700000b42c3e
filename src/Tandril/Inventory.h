// What the player carries: the items that exist (the inventory table), which are
// held and in which order, which one is selected for use, which one to select when
// the inventory is next shown, and the bar that shows them. The game makes a new
// one on every game start; the held items are kept in the save box
// "inventory<number>", one id to true each, in the order they were taken.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tandril/Item.h"
#include "Tandril/Neighbours.h"
#include "Tandril/Value.h"
#include "platform/Engine.h"

namespace tandril {

class Game;
class InventoryView_Small;
class Tandril;
class Olnar;
class OlnarBox;

// A picture of a view record, a file under the game's data directory.
struct ViewImage {
  std::string image;
  double width = 0, height = 0;
};
struct ViewButton {
  std::string normal, highlighted;
  double width = 0, height = 0;
};
// A view record of the inventory table: "small" for the horizontal bar, "vertical"
// for the upright one.
struct ViewData {
  ViewImage bar;
  ViewButton previousButton, nextButton;
  std::optional<ViewImage> itemHighlight;
  std::optional<platform::Millis> showTime, hideTime;
};

class Inventory final : public InventoryInterface {
 public:
  static constexpr platform::Millis addAllStep{100};

  // Every item of the table gets its id and its localised texts; the save box is
  // opened. Nothing is held yet. A table of the wrong shape gives no items, and a
  // bad row is skipped, each with a log line.
  Inventory(Game& game, Olnar& olnar, int number, const Value& table);
  ~Inventory() override;
  Inventory(const Inventory&) = delete;
  Inventory& operator=(const Inventory&) = delete;

  // The icon sheet fetched; the saved items added back, in the order they were taken.
  void init();
  // Ends what it started, when replaced: its bar, its pending additions, its
  // listening. The game frees it after the dispatch.
  void cleanUp();

  // Appends the table's item (again, when already held), announces "itemPickup"
  // and, unless restoring, saves the game. Unknown ids add nothing.
  void addItem(const std::string& id, bool onLoad) override;
  [[nodiscard]] bool hasItem(const std::string& id) const override;
  [[nodiscard]] ItemRef getItem(const std::string& id) const override;
  // The held items, oldest or newest first, each item with a forced index moved to
  // that place (past the end: last). The held list itself keeps its order.
  [[nodiscard]] std::vector<ItemRef> getItems(bool newestFirst) const;
  // The same without the items no bar shows.
  [[nodiscard]] std::vector<ItemRef> getItemsForInventoryView(bool newestFirst) const;
  // Held items at positions first to last, from 1, in the order added.
  [[nodiscard]] std::vector<ItemRef> getItemRange(int first, int last) const;
  // Removals are written by the game's next save.
  void removeItem(const std::string& id) override;
  void removeAllItemsFromInventory() override;
  // Every item of the table as an ordinary pick-up, one every 100 ms, on timers of
  // the current scene.
  void addAllItemsToInventory() override;

  // Opens the inventory and makes or refreshes its bar; the remembered item is
  // selected in it.
  void show(std::optional<ViewMode> mode, std::optional<platform::Millis> time,
            std::optional<platform::Millis> hideAfter) override;
  // Closes it; on the tall screen the vertical bar stays and the inventory open.
  void hide(std::optional<platform::Millis> time, bool instant) override;
  void toggleShowHide(ViewMode mode) override;
  [[nodiscard]] bool isOpen() const override { return isOpen_; }
  void setVisible(bool visible) override;

  // Forwarded to the bar; nothing without one.
  void deselectItem(bool force) override;
  [[nodiscard]] std::optional<bool> canDeselectItem() const override;
  void hideItemDescription() override;
  void enableForceToFront() override;
  void disableForceToFront() override;
  // In the bar shown, by id or by slot; nothing without a bar.
  void selectItem(const std::string& id) override;
  void selectItemAt(int iconIndex) override;

  void setCurrentlySelectedItem(ItemRef item) { selected_ = std::move(item); }
  [[nodiscard]] ItemRef getCurrentlySelectedItem() const override { return selected_; }
  // Remembered until a caller replaces or clears it; showing does not clear it.
  void setItemToSelectOnNextShow(ItemRef item) override { nextToSelect_ = std::move(item); }

  [[nodiscard]] InventoryView_Small* getCurrentView() const { return view_.get(); }
  // The table's item, held or not.
  [[nodiscard]] ItemRef getItemData(const std::string& id) const override;
  [[nodiscard]] const ViewData* getViewData(const std::string& name) const;
  [[nodiscard]] const SheetData& getImageSheet() const { return sheet_; }
  [[nodiscard]] const Value& getHudButtonData() const { return hudButton_; }

  void update(const platform::FrameEvent& frame);

  // The held ids put into the save box, for the game's save to write.
  OlnarBox* storeHeldItems();
  // Nothing held and the box emptied, for the game's reset to write. The bar and
  // the selection stay as they are.
  OlnarBox* reset();

  [[nodiscard]] Game& game() { return game_; }
  [[nodiscard]] Tandril& tandril();

 private:
  void readTable(const Value& table);
  void refreshView();
  void dropView();

  Game& game_;
  std::string iconSheetName_;
  Value hudButton_;
  std::map<std::string, ViewData> views_;
  std::vector<ItemRef> table_;  // in the table's order
  OlnarBox* box_ = nullptr;
  std::vector<ItemRef> items_;
  SheetData sheet_;
  std::unique_ptr<InventoryView_Small> view_;
  std::optional<ViewMode> viewType_;
  bool isOpen_ = false;
  ItemRef selected_;
  ItemRef nextToSelect_;
  std::vector<platform::TimerHandle> addTimers_;
  platform::Subscription selections_;
};

}  // namespace tandril
