/*
 * Turns the inventory table into shared Item objects and tracks the held ones as references to
 * them in items_. The constructor reads the table and opens the save box; init() must follow to
 * fetch the icon sheet and restore the saved items. Adding and removing change items_ and then
 * refresh the bar, if there is one. show() builds that bar in view_, and many other calls are
 * simply passed on to it. items_ reaches the box only through storeHeldItems().
 */
#include "Tandril/Inventory.h"

#include <algorithm>

#include "Tandril/Callbacks.h"
#include "Tandril/Events.h"
#include "Tandril/Game.h"
#include "Tandril/InventoryView_Small.h"
#include "Tandril/InventoryView_Small_Vertical.h"
#include "Tandril/ext/Lexora.h"
#include "Tandril/olnar/Olnar.h"
#include "platform/files/Log.h"

namespace tandril {

namespace {

// These names are also the keys that show() and hide() look up in views_, so a view record needs
// exactly this name for its times to be used.
constexpr std::array<std::pair<ViewMode, std::string_view>, 4> modeNames{{
    {ViewMode::Small, "small"},
    {ViewMode::SmallVertical, "smallVertical"},
    {ViewMode::Large, "large"},
    {ViewMode::FullScreen, "fullScreen"},
}};

// `file` names the field that holds the picture's path: "image" for a bar or highlight, "default"
// for a button. A missing size or path gives no image.
std::optional<ViewImage> readImage(const Value& v, const char* file) {
  if (!v.isRecord() || !v["width"].number() || !v["height"].number()) return std::nullopt;
  const Value image = v[file];
  if (!image.isString()) return std::nullopt;
  return ViewImage{image.asString(), v["width"].asNumber(), v["height"].asNumber()};
}

std::optional<ViewData> readView(const std::string& name, const Value& v) {
  const auto bar = readImage(v["bar"], "image");
  const auto previous = readImage(v["previousButton"], "default");
  const auto next = readImage(v["nextButton"], "default");
  // The bar and both paging buttons are required; the highlight and the times may be absent.
  if (!bar || !previous || !next) {
    platform::log::warn("Inventory: the view \"{}\" lacks a readable bar or paging button; skipped", name);
    return std::nullopt;
  }
  ViewData data;
  data.bar = *bar;
  data.previousButton = {previous->image, v["previousButton"]["highlighted"].asString(), previous->width,
                         previous->height};
  data.nextButton = {next->image, v["nextButton"]["highlighted"].asString(), next->width, next->height};
  data.itemHighlight = readImage(v["itemHighlight"], "image");
  if (const auto t = v["showTime"].number()) data.showTime = platform::Millis{*t};
  if (const auto t = v["hideTime"].number()) data.hideTime = platform::Millis{*t};
  return data;
}

// The view record read for a mode's times: the one named after the mode.
std::string_view viewModeName(ViewMode mode) {
  for (const auto& [m, text] : modeNames) {
    if (m == mode) return text;
  }
  return "";
}

}  // namespace

Inventory::Inventory(Game& game, Olnar& olnar, int number, const Value& table) : game_(game) {
  readTable(table);
  // Number 2, for example, opens the box "inventory2".
  box_ = olnar.loadBox("inventory" + std::to_string(number));
  selections_ = tandril().engine().events().listen<InventoryItemSelectedEvent>(
      [this](const InventoryItemSelectedEvent& e) {
        if (e.wasForced && view_ && e.item) view_->highlightIcon(e.item->id);
      });
}

Inventory::~Inventory() { cleanUp(); }

// The destructor calls this again after the game has done so, and view_ is not emptied here, so
// every step must bear being repeated.
void Inventory::cleanUp() {
  for (auto& timer : addTimers_) timer.cancel();
  addTimers_.clear();
  selections_.reset();
  if (view_) view_->cleanUp();
}

Tandril& Inventory::tandril() { return game_.tandril(); }

void Inventory::readTable(const Value& table) {
  if (!table.isRecord()) {
    platform::log::warn("Inventory: the inventory table is not a record; no items");
    return;
  }
  iconSheetName_ = table["iconSheet"].asString();
  hudButton_ = table["hudButton"];
  // Views are read before the items, so a table without items still provides its views.
  if (const auto views = table["views"].asRecord()) {
    for (const auto& [name, record] : *views) {
      if (auto data = readView(name, record)) views_[name] = std::move(*data);
    }
  }
  const auto items = table["items"].asRecord();
  if (!items) {
    platform::log::warn("Inventory: the inventory table has no record of items");
    return;
  }
  for (const auto& [id, row] : *items) {
    if (!row.isRecord()) {
      platform::log::warn("Inventory: the item \"{}\" is not a record; skipped", id);
      continue;
    }
    auto item = std::make_shared<Item>();
    item->id = id;
    auto& callbacks = tandril().callbacks();
    // A text the tables lack is empty, not the tables' "NO STRING": the bars and the
    // HUD show an item's name, description and pick-up text only when there is one.
    const auto text = [&](const std::string& key) -> std::string {
      const auto found = callbacks.Language_GetString(key);
      if (found && *found != Lexora::noString) return *found;
      tandril().engine().observations().missing("text " + key);
      return {};
    };
    // The item "lamp" takes its texts from "lamp_name", "lamp_description" and "lamp_onPickup".
    item->name = text(id + "_name");
    item->description = text(id + "_description");
    item->onPickupDescription = text(id + "_onPickup");
    item->inventoryFrame = row["inventoryFrame"].asInt(1);
    // For this flag and the next, what counts is that the field is present, not its value.
    item->hideInInventory = !row["hideInInventory"].isNil();
    item->isOverlayItem = !row["isOverlayItem"].isNil();
    if (const auto index = row["forcedInventoryIndex"].number())
      item->forcedInventoryIndex = static_cast<int>(*index);
    item->fullImages = row["fullImages"];
    table_.push_back(std::move(item));
  }
}

void Inventory::init() {
  if (ImageSheets* sheets = tandril().neighbours().sheets) {
    if (auto sheet = sheets->getImageSheet(iconSheetName_)) sheet_ = std::move(*sheet);
  }
  if (box_ == nullptr) return;
  // The box is written in the order the items were taken and keeps that order, so
  // the bar comes back as the player left it. An id the table no longer has adds
  // nothing.
  const BoxItems stored = box_->getItems();
  if (!stored.is_object()) return;
  for (const auto& [id, value] : stored.items()) {
    // Passing true keeps addItem() from saving the game after each restored item, while items_ is
    // still only partly filled.
    if (!value.is_null() && value != false) addItem(id, true);
  }
}

// Returns the table's own Item, which items_ shares, or null for an unknown id.
ItemRef Inventory::getItemData(const std::string& id) const {
  const auto it = std::find_if(table_.begin(), table_.end(), [&](const ItemRef& i) { return i->id == id; });
  return it == table_.end() ? nullptr : *it;
}

const ViewData* Inventory::getViewData(const std::string& name) const {
  const auto it = views_.find(name);
  return it == views_.end() ? nullptr : &it->second;
}

void Inventory::addItem(const std::string& id, bool onLoad) {
  const ItemRef item = getItemData(id);
  if (!item) return;
  items_.push_back(item);
  // The item is already in items_ here, so listeners find it with hasItem() and the save below
  // includes it.
  tandril().engine().events().dispatch(ItemPickupEvent{item, onLoad});
  if (!onLoad) game_.save();
  refreshView();
}

bool Inventory::hasItem(const std::string& id) const { return getItem(id) != nullptr; }

ItemRef Inventory::getItem(const std::string& id) const {
  const auto it = std::find_if(items_.begin(), items_.end(), [&](const ItemRef& i) { return i->id == id; });
  return it == items_.end() ? nullptr : *it;
}

std::vector<ItemRef> Inventory::getItems(bool newestFirst) const {
  std::vector<ItemRef> list = items_;
  if (newestFirst) std::reverse(list.begin(), list.end());
  // Loops over a copy because the list changes underneath. With A, B, C held and C forced to 1, C
  // is taken out and put back at position 0, giving C, A, B; an index of 9 is cut to the list's
  // end. Moves happen one after another, so of two items forced to 1 the later one ends in front.
  for (const ItemRef& item : std::vector<ItemRef>(list)) {
    if (!item->forcedInventoryIndex) continue;
    list.erase(std::find(list.begin(), list.end(), item));
    const auto at = static_cast<std::size_t>(std::max(*item->forcedInventoryIndex, 1) - 1);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(at, list.size())), item);
  }
  return list;
}

std::vector<ItemRef> Inventory::getItemsForInventoryView(bool newestFirst) const {
  auto list = getItems(newestFirst);
  // Hidden items go only after the forced places are dealt out, so they still count: with a hidden
  // H, then A, then B forced to 2, the order H, B, A becomes B, A.
  std::erase_if(list, [](const ItemRef& i) { return i->hideInInventory; });
  return list;
}

std::vector<ItemRef> Inventory::getItemRange(int first, int last) const {
  std::vector<ItemRef> out;
  // Positions outside the held items are left out: 0 to 2 gives the first two.
  for (int i = std::max(first, 1); i <= last && i <= static_cast<int>(items_.size()); ++i)
    out.push_back(items_[i - 1]);
  return out;
}

void Inventory::removeItem(const std::string& id) {
  // Removes every copy of an item held more than once.
  std::erase_if(items_, [&](const ItemRef& i) { return i->id == id; });
  refreshView();
}

void Inventory::removeAllItemsFromInventory() {
  items_.clear();
  refreshView();
}

void Inventory::addAllItemsToInventory() {
  // Drops the handles of timers that are done, so repeated calls do not pile them up.
  std::erase_if(addTimers_, [](const platform::TimerHandle& t) { return !t.active(); });
  int k = 0;
  for (const ItemRef& item : table_) {
    ++k;
    // k starts at 1, so the first item comes after 100 ms and the second after 200 ms. Each goes
    // through addItem() with onLoad false and so saves the game. The callback holds `this`, which
    // is why cleanUp() cancels these timers.
    addTimers_.push_back(tandril().performWithDelay(
        addAllStep * k, [this, id = item->id](const platform::TimerEvent&) { addItem(id, false); }));
  }
}

void Inventory::refreshView() {
  if (view_) view_->refresh();
}

void Inventory::dropView() {
  if (!view_) return;
  view_->cleanUp();
  // Ownership passes to the game and view_ is left empty, ready for show() to fill.
  game_.release(std::shared_ptr<InventoryView_Small>(std::move(view_)));
}

void Inventory::show(std::optional<ViewMode> mode, std::optional<platform::Millis> time,
                     std::optional<platform::Millis> hideAfter) {
  tandril().engine().events().dispatch(InventoryOpenEvent{});
  isOpen_ = true;
  if (view_ && !view_->isCleanedUp()) {
    // Only an explicitly given mode equal to the current one keeps the bar; a call without a mode
    // rebuilds it, even when the small bar is showing. This path returns before the remembered
    // item is selected.
    if (mode && viewType_ == mode) {
      view_->refresh();
      return;
    }
    dropView();
  }
  viewType_ = mode.value_or(ViewMode::Small);
  // The caller's time wins, then the view record's showTime; with neither, the bar receives no
  // time.
  if (!time) {
    if (const ViewData* data = getViewData(std::string(viewModeName(*viewType_)))) time = data->showTime;
  }
  // Three modes share one bar class, but viewType_ keeps the mode asked for, so their times still
  // come from their own records.
  switch (*viewType_) {
    case ViewMode::Small:
    case ViewMode::Large:
    case ViewMode::FullScreen:
      view_ = std::make_unique<InventoryView_Small>(*this, time, hideAfter);
      break;
    case ViewMode::SmallVertical:
      view_ = std::make_unique<InventoryView_Small_Vertical>(*this, time, hideAfter);
      break;
  }
  view_->start();
  if (nextToSelect_) {
    // A local copy, so the same item is selected and announced even if nextToSelect_ changes in
    // between.
    const ItemRef item = nextToSelect_;
    view_->selectItem(InventoryView_Small::Slot{item->iconIndex}, item->id);
    tandril().engine().events().dispatch(InventoryItemSelectedEvent{item, true, false});
  }
}

void Inventory::hide(std::optional<platform::Millis> time, bool instant) {
  tandril().engine().events().dispatch(InventoryCloseEvent{});
  // Returns before isOpen_ and viewType_ are cleared, so a later show() with the same mode can
  // refresh this bar instead of building a new one. The record's hideTime is not consulted here.
  if (tandril().isTallNonAndroidDisplay()) {
    if (view_) view_->hide(time, instant);
    return;
  }
  isOpen_ = false;
  // Must come before viewType_ is reset, since the mode selects the record.
  if (!time && viewType_) {
    if (const ViewData* data = getViewData(std::string(viewModeName(*viewType_)))) time = data->hideTime;
  }
  viewType_.reset();
  if (view_) view_->hide(time, instant);
}

void Inventory::toggleShowHide(ViewMode mode) {
  // Asks the bar rather than isOpen_, which stays true after hide() on the tall display.
  if (view_ && view_->isVisible()) {
    hide(std::nullopt, false);
  } else {
    show(mode, std::nullopt, std::nullopt);
  }
}

void Inventory::selectItem(const std::string& id) {
  if (view_) view_->selectItem(id);
}

void Inventory::selectItemAt(int iconIndex) {
  if (view_) view_->selectItem(InventoryView_Small::Slot{iconIndex});
}

void Inventory::setVisible(bool visible) {
  if (view_) view_->setVisible(visible);
}

void Inventory::deselectItem(bool force) {
  if (view_) view_->deselectItem(force);
}

std::optional<bool> Inventory::canDeselectItem() const {
  // No value means there is no bar, which callers can tell apart from a bar that answers false.
  if (!view_) return std::nullopt;
  return view_->canDeselectItem();
}

void Inventory::hideItemDescription() {
  if (view_) view_->hideItemDescription();
}

void Inventory::enableForceToFront() {
  if (view_) view_->enableForceToFront();
}

void Inventory::disableForceToFront() {
  if (view_) view_->disableForceToFront();
}

void Inventory::update(const platform::FrameEvent& frame) {
  if (view_) view_->update(frame);
}

OlnarBox* Inventory::storeHeldItems() {
  if (box_ == nullptr) return nullptr;
  // Cleared first so that items no longer held vanish from the box. The rest are stored in the
  // order of items_, which init() relies on when it adds them back.
  box_->clear();
  for (const ItemRef& item : items_) box_->store(item->id, true);
  return box_;
}

// Returns null when there is no box, as storeHeldItems() does, so the caller must check before
// writing.
OlnarBox* Inventory::reset() {
  items_.clear();
  if (box_) box_->clear();
  return box_;
}

}  // namespace tandril
