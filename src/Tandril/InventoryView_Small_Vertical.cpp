/*
 * Stands the shared bar upright at the left edge and adds a layer of large pictures for the
 * selected item. The base class keeps paging, selection and refresh; this class overrides the
 * building, the placing of icons, and show and hide. Selecting reaches showFullImages through
 * onSelected, and deselecting clears the pictures through onDeselected. The pictures live in a
 * group and a subscription list of their own, apart from those the base class cleans up.
 */
#include "Tandril/InventoryView_Small_Vertical.h"

#include "Tandril/Callbacks.h"

namespace tandril {

namespace {

constexpr double centreX = platform::Screen::contentWidth / 2;
constexpr double centreY = platform::Screen::contentHeight / 2;

}  // namespace

InventoryView_Small_Vertical::InventoryView_Small_Vertical(Inventory& inventory,
                                                           std::optional<platform::Millis>,
                                                           std::optional<platform::Millis>)
    : InventoryView_Small(inventory, Layout{"vertical", 5, {65, 113, 160, 206, 254}}) {
  // Called here because the base constructor cannot reach this override.
  buildBar();
}

// The base destructor removes only the bar's own objects, and by then this class's overrides no
// longer apply.
InventoryView_Small_Vertical::~InventoryView_Small_Vertical() { hideFullImages(); }

void InventoryView_Small_Vertical::start() {
  refresh();
  show(platform::Millis{0});
}

void InventoryView_Small_Vertical::buildBar() {
  const ViewData* d = newBar(-20);
  if (!d) return;
  const double x = back_->x;
  const double y = back_->y;
  // Sets the button just inside the bar's top end, the next one likewise at the bottom. For a bar
  // 300 high with its middle at 150 and a button 30 high, y is 150 - 150 + 15 + 5.5 = 20.5.
  addButton(d->previousButton, x + 1, y - d->bar.height / 2 + d->previousButton.height / 2 + 5.5, true);
  addButton(d->nextButton, x, y + d->bar.height / 2 - d->nextButton.height / 2 - 5.8, false);
}

// Here the layout's positions run down the bar, and each icon shares the bar's x.
void InventoryView_Small_Vertical::placeIcon(Icon& icon) {
  icon.sprite->x = back_ ? back_->x : 0;
  icon.sprite->y = layout_.iconPositions[static_cast<std::size_t>(icon.slot - 1)];
  icon.sprite->xScale = icon.sprite->yScale = 1.25;
}

void InventoryView_Small_Vertical::show(std::optional<platform::Millis> time) {
  tandril().callbacks().Audio_PlaySFX("inventoryOpen");
  listenToPickups();
  deselectItem();
  isVisible_ = true;
  // Undoes the alpha of 0 that an instant hide leaves.
  visual_->alpha = 1;
  visual_->x = -60;
  visual_->y = centreY - visual_->height() / 2;
  slide_.cancel();
  const platform::Millis t = time.value_or(platform::Millis{0});
  // With no time, or none above zero, the bar jumps to its place without a tween.
  if (t.count() <= 0) {
    visual_->x = 18;
  } else {
    slide_ = tandril().engine().tweens().to(visual_, {.x = 18}, {.time = t});
  }
}

void InventoryView_Small_Vertical::hide(std::optional<platform::Millis>, bool instant) {
  pickups_.reset();
  deselectItem();
  removeSelectionVisuals();
  // Without instant the bar stays on screen and isVisible_ keeps its value, but pickups no longer
  // refresh it until show is called.
  if (instant) {
    isVisible_ = false;
    visual_->alpha = 0;
  }
}

void InventoryView_Small_Vertical::showFullImages(const ItemRef& item) {
  if (!item) return;
  const auto list = item->fullImages.asList();
  if (!list) return;
  hideFullImages();
  auto& display = tandril().engine().display();
  fullScreenImages_ = display.newGroup();
  for (const Value& entry : *list) {
    // An entry is either a record with an image and perhaps a size, or just the file name.
    const std::string file = entry.isRecord() ? entry["image"].asString() : entry.asString();
    if (file.empty()) continue;
    const auto path = game().gameFile("images/items/" + file);
    double w = entry["width"].asNumber(), h = entry["height"].asNumber();
    // If either number is missing, both are taken from the image file, and are 0 when its size
    // cannot be had.
    if (!(entry["width"].number() && entry["height"].number())) {
      const auto size = display.imageSize(path);
      w = size ? size->width : 0;
      h = size ? size->height : 0;
    }
    auto picture = display.newImage(path, w, h, fullScreenImages_.get());
    if (list->size() == 1) {
      picture->x = centreX;
      picture->y = centreY;
    } else {
      auto& random = tandril().engine().random();
      // Several pictures are scattered about the centre, up to 50 across and 30 down, so that they
      // do not lie exactly on one another.
      picture->x = random.range(static_cast<int>(centreX) - 50, static_cast<int>(centreX) + 50);
      picture->y = random.range(static_cast<int>(centreY) - 30, static_cast<int>(centreY) + 30);
    }
    makeDraggable(picture);
  }
}

void InventoryView_Small_Vertical::makeDraggable(const std::shared_ptr<platform::Picture>& picture) {
  struct Drag {
    platform::Point offset;
    bool moved = false;
    bool focused = false;
  };
  // Shared state that lasts from one touch event to the next.
  auto drag = std::make_shared<Drag>();
  std::weak_ptr<platform::Picture> weak = picture;
  pictureInput_.push_back(picture->onTouch([this, weak, drag](const platform::TouchEvent& e) {
    const auto p = weak.lock();
    if (!p) return false;
    auto& stage = tandril().engine().stage();
    switch (e.phase) {
      case platform::TouchPhase::Began:
        stage.setFocus(p, e.id);
        drag->focused = true;
        // Keeps the grabbed point under the finger: a picture at 100 touched at 110 has the offset
        // 10, and a move to 150 puts it at 140.
        drag->offset = {e.x - p->x, e.y - p->y};
        p->toFront();
        return true;
      case platform::TouchPhase::Moved:
        // A move without a Began on this picture is not its drag and is passed on.
        if (!drag->focused) return false;
        p->x = e.x - drag->offset.x;
        p->y = e.y - drag->offset.y;
        drag->moved = true;
        return true;
      case platform::TouchPhase::Ended:
      case platform::TouchPhase::Cancelled: {
        stage.setFocus(nullptr, e.id);
        drag->focused = false;
        // A touch that did not move is left for the tap, which removes the picture.
        return std::exchange(drag->moved, false);
      }
    }
    return false;
  }));
  pictureInput_.push_back(picture->onTap([weak](const platform::TapEvent&) {
    // Takes away just the tapped picture; the others stay until hideFullImages.
    if (const auto p = weak.lock()) p->removeSelf();
    return true;
  }));
}

// Also runs before each new set, and does no harm when nothing is shown.
void InventoryView_Small_Vertical::hideFullImages() {
  pictureInput_.clear();
  if (fullScreenImages_) fullScreenImages_->removeSelf();
  fullScreenImages_.reset();
}

}  // namespace tandril
