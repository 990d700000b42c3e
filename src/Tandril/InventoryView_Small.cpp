/*
 * Keeps a paged row of item icons in step with the inventory and turns touches into selections.
 * Page turns, pickups and selections all go through refresh, which throws the icons away and
 * builds the page anew, so an icon is good only until the next refresh. The selection itself lives
 * in the inventory; the view adds the glow, the name box and the HUD message, and counts frames in
 * update to hold off an early deselect. Timers, tweens and listeners capture this, and cleanUp
 * ends them before it drops the display group, whose absence marks the view as cleaned up.
 */
#include "Tandril/InventoryView_Small.h"

#include <algorithm>
#include <cmath>

#include "Tandril/Callbacks.h"
#include "Tandril/Events.h"
#include "Tandril/Game.h"
#include "Tandril/Hud.h"
#include "Tandril/HudMessage.h"
#include "platform/device/SystemInfo.h"

namespace tandril {

namespace {

constexpr double contentWidth = platform::Screen::contentWidth;
constexpr double contentHeight = platform::Screen::contentHeight;
constexpr platform::Millis tidyDelay{100};

}  // namespace

InventoryView_Small::InventoryView_Small(Inventory& inventory, std::optional<platform::Millis> time,
                                         std::optional<platform::Millis> hideAfter)
    : InventoryView_Small(inventory, Layout{"small", 6, {60, 105, 149, 194, 239, 283}}) {
  time_ = time;
  hideAfter_ = hideAfter;
  // During construction a virtual call stays in the class being constructed, so this builds the
  // horizontal bar. The Layout constructor leaves building to the constructor of each bar for that
  // reason.
  buildBar();
}

InventoryView_Small::InventoryView_Small(Inventory& inventory, Layout layout)
    : inventory_(inventory), layout_(std::move(layout)) {
  viewData_ = inventory_.getViewData(layout_.viewName);
  visual_ = tandril().engine().display().newGroup();
  // Nothing underneath the bar hears a touch or a tap that reaches it.
  input_.push_back(visual_->onTouch([](const platform::TouchEvent&) { return true; }));
  // The subscriptions stay in input_ until cleanUp clears them.
  input_.push_back(visual_->onTap([](const platform::TapEvent&) { return true; }));
}

InventoryView_Small::~InventoryView_Small() { cleanUp(); }

// Callers keep the returned handle so that cleanUp can cancel the call; their functions capture
// this.
platform::TimerHandle InventoryView_Small::timer(platform::Millis delay, std::function<void()> fn) {
  return tandril().performWithDelay(delay, [fn = std::move(fn)](const platform::TimerEvent&) { fn(); });
}

// The icons must be in the group before show, which works out the bar's place from the group's
// width and height.
void InventoryView_Small::start() {
  refresh();
  show(time_);
  if (hideAfter_) hideTimer_ = timer(*hideAfter_, [this] { hide(time_); });
}

// Makes the normal and the lit picture at the same spot with the same handler, so a touch turns
// the page whichever of them receives it.
void InventoryView_Small::addButton(const ViewButton& button, double x, double y, bool previous) {
  auto& display = tandril().engine().display();
  auto normal = display.newImage(game().gameFile(button.normal), button.width, button.height, visual_.get());
  auto lit =
      display.newImage(game().gameFile(button.highlighted), button.width, button.height, visual_.get());
  for (platform::Picture* o : {normal.get(), lit.get()}) {
    o->x = x;
    o->y = y;
    // The lit picture lies over its button and acts as it.
    input_.push_back(o->onTouch([this, previous](const platform::TouchEvent& e) {
      // The page turns when the touch ends; the other phases are only consumed, so one press turns
      // one page.
      if (e.phase == platform::TouchPhase::Ended) previous ? previousItem() : nextItem();
      return true;
    }));
  }
  // Hidden until refresh finds a page to turn to in this direction.
  lit->isVisible = false;
  (previous ? previousDefault_ : nextDefault_) = normal;
  (previous ? previousHighlighted_ : nextHighlighted_) = lit;
}

// A null result tells buildBar that the fallback has already made its own paging buttons, so it
// must add none.
const ViewData* InventoryView_Small::newBar(double x) {
  if (!viewData_) {
    buildFallbackBar();
    return nullptr;
  }
  const ViewData& d = *viewData_;
  auto bar = tandril().engine().display().newImage(game().gameFile(d.bar.image), d.bar.width, d.bar.height,
                                                   visual_.get());
  bar->x = x;
  bar->y = d.bar.height / 2;
  back_ = bar;
  return viewData_;
}

void InventoryView_Small::buildBar() {
  // newBar must come first: it sets back_, from which the buttons take their place.
  const ViewData* d = newBar(contentWidth / 2 - 68);
  if (!d) return;
  addButton(d->previousButton, d->previousButton.width / 1.5 - 1, back_->y, true);
  addButton(d->nextButton, back_->x + d->bar.width / 2 - d->nextButton.width / 2 - 6, back_->y, false);
}

// Sets no lit pictures, which is why refresh tests for both before it touches them.
void InventoryView_Small::buildFallbackBar() {
  auto& display = tandril().engine().display();
  auto bar = display.newRect(350, 50, visual_.get());
  bar->setFillColor({0, 0, 0, 1});
  back_ = bar;
  const auto button = [&](double x, bool previous) {
    auto b = display.newRect(30, 40, visual_.get());
    b->setFillColor({1, 0, 0, 1});
    b->x = x;
    b->y = bar->y;
    input_.push_back(b->onTouch([this, previous](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Ended) previous ? previousItem() : nextItem();
      return true;
    }));
    return b;
  };
  previousDefault_ = button(5, true);
  nextDefault_ = button(155, false);
}

// Rebuilds the page that begins at item `first`, counted from 1. Called without an argument, as on
// a pickup, it goes back to the first page.
void InventoryView_Small::refresh(int first) {
  if (isCleanedUp()) return;
  // Unforced: a selection that has not outlasted the guard survives this, and the end of the
  // method then puts its glow right.
  deselectItem();
  itemsForView_ = inventory_.getItemsForInventoryView(true);
  const int n = static_cast<int>(itemsForView_.size());
  const int perPage = layout_.itemsPerPage;
  firstItemIndex_ = first;
  if (previousHighlighted_ && nextHighlighted_) {
    // With six a page and 13 items, first = 7 lights both buttons: 7 > 6, and 13 >= 7 + 6. With 12
    // items the next button stays dark, since 12 < 13.
    previousHighlighted_->isVisible = n > perPage && first > perPage;
    nextHighlighted_->isVisible = n > perPage && n >= first + perPage;
  }
  removeIcons();
  iconSlots_.assign(static_cast<std::size_t>(perPage), nullptr);
  // Slots past the end of the list stay null. With 8 items and first = 7, slots 1 and 2 take items
  // 7 and 8, and slots 3 to 6 are empty.
  for (int slot = 1; slot <= perPage; ++slot) {
    const int index = first + slot - 1;
    if (index >= 1 && index <= n) createIcon(slot, itemsForView_[static_cast<std::size_t>(index - 1)]);
  }
  // A selection that the deselect guard kept through the refresh: its glow follows
  // the item to its slot, and is hidden while the item is on another page, so that
  // it never marks another item nor lies over that item's icon and takes its touches.
  if (iconHighlight_) {
    const ItemRef selected = inventory_.getCurrentlySelectedItem();
    if (const auto icon = selected ? resolve(selected->id) : nullptr) {
      highlightIcon(icon);
    } else {
      // Hidden rather than removed: a glow that still exists brings a later refresh back into this
      // block, where it is drawn again once the item's page returns.
      iconHighlight_->isVisible = false;
    }
  }
}

// Takes the sprites off the display. An Icon can live on in selectedIcon_ or in a caller's hands,
// so holding one does not mean that it is still shown.
void InventoryView_Small::removeIcons() {
  for (auto& icon : iconSlots_) {
    if (icon && icon->sprite) icon->sprite->removeSelf();
  }
  iconSlots_.clear();
}

// Fills one slot, replacing what was there. An item that is hidden in the inventory gives null and
// leaves its slot as it was, so readers of iconSlots_ must expect gaps. The slot vector must
// already have its full size, which refresh sees to.
std::shared_ptr<InventoryView_Small::Icon> InventoryView_Small::createIcon(int slot, const ItemRef& item) {
  if (!item || item->hideInInventory || slot < 1 || slot > layout_.itemsPerPage) return nullptr;
  auto& place = iconSlots_[static_cast<std::size_t>(slot - 1)];
  if (place && place->sprite) place->sprite->removeSelf();
  auto icon = std::make_shared<Icon>();
  icon->item = item;
  icon->slot = slot;
  item->iconIndex = slot;
  const SheetData& sheet = inventory_.getImageSheet();
  // Without a sheet the icon still takes its slot and can be found by slot or id, but it has no
  // sprite, hence no touch and no glow.
  if (sheet.sheet) {
    icon->sprite = tandril().engine().display().newSprite(
        sheet.sheet, {platform::SpriteSequence{.start = 1, .count = std::max(sheet.sheet->numFrames, 1)}},
        visual_.get());
    icon->sprite->setFrame(item->inventoryFrame);
    placeIcon(*icon);
    // Weak, because the handler stays in input_ after a refresh has replaced the icon and must not
    // keep it alive.
    std::weak_ptr<Icon> weak = icon;
    input_.push_back(icon->sprite->onTouch([this, weak](const platform::TouchEvent& e) {
      if (e.phase != platform::TouchPhase::Ended) return true;
      const auto touched = weak.lock();
      if (!touched) return true;
      const ItemRef item = touched->item;
      selectItem(touched);
      // Sent whatever selectItem returned, so touching the item that is already selected still
      // raises the event.
      tandril().engine().events().dispatch(InventoryItemSelectedEvent{item, false, false});
      return true;
    }));
  }
  place = icon;
  return icon;
}

// Fits the sheet's frame to 32 units on each axis: a frame 16 wide gets the scale 2. A size of
// zero or less keeps the scale 1, which avoids the division.
void InventoryView_Small::placeIcon(Icon& icon) {
  const SheetData& sheet = inventory_.getImageSheet();
  icon.sprite->xScale = sheet.frameWidth > 0 ? 32 / sheet.frameWidth : 1;
  icon.sprite->yScale = sheet.frameHeight > 0 ? 32 / sheet.frameHeight : 1;
  icon.sprite->x = layout_.iconPositions[static_cast<std::size_t>(icon.slot - 1)];
  icon.sprite->y = (back_ ? back_->y : 0) - 1;
}

// Slots and ids are looked up on the current page only; an id on another page gives null. An icon
// is handed back as it is, even if a refresh has since replaced it.
std::shared_ptr<InventoryView_Small::Icon> InventoryView_Small::resolve(const Target& target) const {
  if (const auto* slot = std::get_if<Slot>(&target)) {
    if (slot->number < 1 || slot->number > static_cast<int>(iconSlots_.size())) return nullptr;
    return iconSlots_[static_cast<std::size_t>(slot->number - 1)];
  }
  if (const auto* id = std::get_if<std::string>(&target)) {
    for (const auto& icon : iconSlots_) {
      if (icon && icon->item->id == *id) return icon;
    }
    return nullptr;
  }
  return std::get<std::shared_ptr<Icon>>(target);
}

// Selects by item id: the explicit id wins, then a string target, then the item of the icon that
// the target resolves to. The id is sought in the whole list, so an item on another page can be
// selected and its page is turned to.
bool InventoryView_Small::selectItem(const Target& target, const std::optional<std::string>& id, bool force) {
  if (isCleanedUp()) return false;
  std::string wanted;
  if (id) {
    wanted = *id;
  } else if (const auto* named = std::get_if<std::string>(&target)) {
    wanted = *named;
  } else if (const auto icon = resolve(target)) {
    wanted = icon->item->id;
  }
  // This copy of the list keeps `item` valid while refresh replaces itemsForView_.
  const auto list = inventory_.getItemsForInventoryView(true);
  const auto found =
      std::find_if(list.begin(), list.end(), [&](const ItemRef& i) { return i->id == wanted; });
  if (found == list.end()) return false;
  const ItemRef& item = *found;
  if (item == inventory_.getCurrentlySelectedItem() && !force) return false;

  tandril().callbacks().Audio_PlaySFX("genericClick");
  // Done here as well as in deselectItem, because the guard may make the deselect inside refresh
  // return early.
  hideItemName();
  hideItemDescription();
  const int perPage = layout_.itemsPerPage;
  const int i = static_cast<int>(found - list.begin()) + 1;
  // Rounds up to the item's page. With six a page, item 8 gives (8 + 5) / 6 = 2, so the page
  // starts at item 7 and the item sits in slot 8 - 6 = 2.
  const int page = (i + perPage - 1) / perPage;
  refresh((page - 1) * perPage + 1);
  // Looked up only after the refresh, which has made new icons; the one passed in as target may be
  // gone from the bar.
  const auto icon = resolve(Slot{i - (page - 1) * perPage});
  showItemName(item);
  showItemDescription(item);
  highlightIcon(icon);
  onSelected(item);
  // Set last, so onSelected and the refresh above still see the earlier selection in the
  // inventory.
  inventory_.setCurrentlySelectedItem(item);
  return true;
}

// Unforced, it acts only when the count of frames is above the guard, so from the 16th counted
// frame on. Resetting the count makes further unforced calls return at once until a new selection
// has aged as long.
void InventoryView_Small::deselectItem(bool force) {
  if (!canDeselectItem() && !force) return;
  // Goes out before the selection is cleared, so that it can carry the item being put away.
  tandril().engine().events().dispatch(InventoryItemDeselectedEvent{inventory_.getCurrentlySelectedItem()});
  hideItemName();
  hideItemDescription();
  unhighlightIcon();
  onDeselected();
  inventory_.setCurrentlySelectedItem(nullptr);
  itemSelectTime_ = 0;
  selectedIcon_.reset();
}

// Replaces any earlier glow and makes the icon the selected one. A target that resolves to nothing
// leaves no glow and no selected icon.
void InventoryView_Small::highlightIcon(const Target& target) {
  const auto icon = resolve(target);
  unhighlightIcon();
  if (icon && icon->sprite && visual_) {
    auto& display = tandril().engine().display();
    const auto& glow = viewData_ ? viewData_->itemHighlight : std::nullopt;
    if (glow) {
      auto picture = display.newImage(game().gameFile(glow->image), glow->width, glow->height, visual_.get());
      picture->setFillColor(platform::Color::bytes(255, 255, 0, 100));
      iconHighlight_ = picture;
    } else {
      const platform::Box box = icon->sprite->contentBounds();
      // The drawn glow stands out around the icon: 32 units across become 38.4.
      auto rect = display.newRect(box.width() * 1.2, box.height() * 1.2, visual_.get());
      rect->setFillColor(platform::Color::bytes(255, 255, 0, 100));
      iconHighlight_ = rect;
    }
    iconHighlight_->x = icon->sprite->x;
    iconHighlight_->y = icon->sprite->y;
    // The glow was added last and would cover the icon, so the icon is raised above it and keeps
    // its touches.
    icon->sprite->toFront();
  }
  selectedIcon_ = icon;
}

void InventoryView_Small::unhighlightIcon() {
  if (iconHighlight_) iconHighlight_->removeSelf();
  iconHighlight_.reset();
}

// The name box is a group of its own outside visual_, so setVisible, update and cleanUp each have
// to deal with it separately.
void InventoryView_Small::showItemName(const ItemRef& item) {
  hideItemName();
  if (!item || item->name.empty()) return;
  auto& display = tandril().engine().display();
  itemNameDisplay_ = display.newGroup();
  auto text = tandril().newText(item->name, "Helvetica", 12, 0, 0, platform::TextAlign::Center,
                                itemNameDisplay_.get());
  const double w = text->width(), h = text->height();
  const double barHeight = back_ ? back_->height() : 50;
  itemNameDisplay_->x = contentWidth / 2 - w / 2;
  itemNameDisplay_->y = contentHeight - barHeight - h;
  // Half as wide again as the text, but at least 200: text 100 wide gets 200, text 160 wide gets
  // 240.
  auto box = display.newRoundedRect(std::max(1.5 * w, 200.0), 18, 8, itemNameDisplay_.get());
  box->setFillColor(platform::Color::bytes(0, 0, 0, 200));
  // The box had to be made after the text, whose width it needs, and so covers it until this call.
  text->toFront();
  if (tandril().services().system.model() == "iPad") itemNameDisplay_->y += itemNameDisplay_->height();
}

void InventoryView_Small::hideItemName() {
  if (itemNameDisplay_) itemNameDisplay_->removeSelf();
  itemNameDisplay_.reset();
}

void InventoryView_Small::showItemDescription(const ItemRef& item) {
  Hud* hud = inventory_.game().hud();
  if (!item || item->description.empty() || !hud) return;
  // Held weakly, so this view does not keep the message alive; hideItemDescription does nothing if
  // it has already gone.
  itemDescriptionText_ = hud->showMessage(HudMessageKind::Information, item->description);
}

void InventoryView_Small::hideItemDescription() {
  if (const auto message = itemDescriptionText_.lock()) message->cleanUp();
  itemDescriptionText_.reset();
}

// Clears only what is drawn. The inventory's selection and selectedIcon_ stay as they are.
void InventoryView_Small::removeSelectionVisuals() {
  hideItemName();
  hideItemDescription();
  unhighlightIcon();
}

bool InventoryView_Small::previousHighlighted() const {
  return previousHighlighted_ && previousHighlighted_->isVisible;
}

bool InventoryView_Small::nextHighlighted() const { return nextHighlighted_ && nextHighlighted_->isVisible; }

// From item 7 with six a page, 7 - 6 = 1 is a valid start and is shown; from item 1 the result is
// -5 and the page stays.
void InventoryView_Small::previousItem() {
  if (firstItemIndex_ - layout_.itemsPerPage > 0) refresh(firstItemIndex_ - layout_.itemsPerPage);
}

void InventoryView_Small::nextItem() {
  // With 12 items the page at 7 is the last, since 7 + 6 = 13 is past the end.
  if (firstItemIndex_ + layout_.itemsPerPage <= static_cast<int>(itemsForView_.size())) {
    refresh(firstItemIndex_ + layout_.itemsPerPage);
  }
}

void InventoryView_Small::listenToPickups() {
  pickups_ =
      tandril().engine().events().listen<ItemPickupEvent>([this](const ItemPickupEvent&) { refresh(); });
}

void InventoryView_Small::show(std::optional<platform::Millis> time) {
  tandril().callbacks().Audio_PlaySFX("inventoryOpen");
  listenToPickups();
  deselectItem();
  isVisible_ = true;
  visual_->x = contentWidth / 2 - visual_->width() / 2;
  // Starts below the bottom edge, so that the tween has a way to travel up.
  visual_->y = contentHeight + visual_->height();
  double to = contentHeight - visual_->height();
  if (tandril().services().system.model() == "iPad") to += visual_->height() / 2 - 5;
  // A slide still running from hide would pull the bar the other way.
  slide_.cancel();
  slide_ = tandril().engine().tweens().to(visual_, {.y = to}, {.time = time.value_or(platform::Millis{500})});
}

// Hiding puts the selection away even inside the deselect guard. Kept, it would
// outlive the bar: the next show builds a new bar that has no selected icon, so its
// guard never counts and no touch of the bar could undo the selection again (the UV
// torch would shine on until another item was chosen).
void InventoryView_Small::hide(std::optional<platform::Millis> time, bool) {
  tandril().callbacks().Audio_PlaySFX("inventoryClose");
  // Dropped first, so that a pickup during the slide does not refresh a bar that is going away;
  // show listens again.
  pickups_.reset();
  deselectItem(true);
  isVisible_ = false;
  slide_.cancel();
  slide_ = tandril().engine().tweens().to(
      visual_, {.y = contentHeight + visual_->height()},
      {.time = time.value_or(platform::Millis{500}), .onComplete = [this] { removeSelectionVisuals(); }});
  tidyTimer_.cancel();
  // Clears the drawn selection soon after the slide begins, and the tween's completion does so
  // once more at its end.
  tidyTimer_ = timer(tidyDelay, [this] { removeSelectionVisuals(); });
}

void InventoryView_Small::setVisible(bool visible) {
  isVisible_ = visible;
  if (visual_) visual_->isVisible = visible;
  if (itemNameDisplay_) itemNameDisplay_->isVisible = visible;
}

// Raises the bar, then the name box, then the glow and last the selected icon, so the icon ends up
// above its glow. The guard's frames are counted here too, so with forceToFront_ off the count
// stands still.
void InventoryView_Small::update(const platform::FrameEvent&) {
  if (isCleanedUp() || !forceToFront_) return;
  visual_->toFront();
  if (itemNameDisplay_) itemNameDisplay_->toFront();
  if (iconHighlight_) iconHighlight_->toFront();
  if (selectedIcon_) {
    ++itemSelectTime_;
    if (selectedIcon_->sprite) selectedIcon_->sprite->toFront();
  }
}

// Can be called early and again from the destructor, as each step copes with what is already gone.
// Afterwards refresh, selectItem and update return at once. The inventory's selection is left
// alone.
void InventoryView_Small::cleanUp() {
  slide_.cancel();
  hideTimer_.cancel();
  tidyTimer_.cancel();
  pickups_.reset();
  input_.clear();
  hideItemName();
  hideItemDescription();
  if (visual_) visual_->removeSelf();
  visual_.reset();
  back_.reset();
}

}  // namespace tandril
