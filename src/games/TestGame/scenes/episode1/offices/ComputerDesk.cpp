// The office computer: the desk, which wants its keyboard back, and the desktop it
// shows, drawn by code — folder icons to drag and open, folder windows to drag by
// their title and close, pictures to open, drag and tap shut, and a screensaver
// that comes when nobody touches it and carries a clue.
#include <algorithm>
#include <memory>
#include <vector>

#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/offices/OfficeLight.h"
#include "platform/display/Shapes.h"
#include "platform/display/Stage.h"
#include "platform/display/Text.h"

namespace brimvale {

namespace {

using offices::OfficeScreen;
using platform::Millis;

constexpr auto keyboardItem = "ep1_Library_ComputerKeyboard";
constexpr auto keyboardPlaced = "Ep1_Offices_ComputerDesk_KeyboardPlaced";
constexpr auto folder = "scenes/episode1/offices/computerDesk/computerScreen/desktop/";

class ComputerDesk final : public OfficeScreen {
 public:
  explicit ComputerDesk(tandril::Scene& scene) : OfficeScreen(scene, 3) {}

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_Offices");
    showLit("back");
    showLit("keyboard");
    // Before it is placed the keyboard is drawn at 0.01, all but invisible, and not taken away:
    // the same element is one of the two places where the item can be dropped.
    setAlpha("keyboard", flag(keyboardPlaced) ? 1 : 0.01);
  }

  tandril::ItemUse onItemUse(const tandril::ItemRef& item, tandril::SceneElement& e, double,
                             double) override {
    // Dropping the keyboard on the screen counts as well as dropping it on its own place.
    if (item->id != keyboardItem || (e.name != "keyboard" && e.name != "computerScreen")) {
      return tandril::ItemUse::NoEffect;
    }
    setFlag(keyboardPlaced);
    callbacks().Inventory_RemoveItem(keyboardItem);
    setAlpha("keyboard", 1);
    info("Ep1_Offices_KeyboardReplaced", Millis{1000});
    play("receptionTyping");
    return tandril::ItemUse::Used;
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name == "computerScreen") changeScene("Ep1_Offices_ComputerDesk_ComputerScreen_Desktop");
  }
};

struct FolderItem {
  std::string name;
  std::string icon;
  double iconWidth, iconHeight;
  std::string file;
  std::optional<platform::Size> size;  // its own size when absent
};

struct Folder {
  std::string name;
  double x, y;
  std::vector<FolderItem> items;
};

// The listeners on the desktop keep references to these folders and to their items, so the list
// has to outlive the screen and must not change. A function-local static gives both.
const std::vector<Folder>& desktopFolders() {
  static const std::vector<Folder> folders{
      {"private",
       120,
       180,
       {{"todo.txt ", "textFileIcon.png", 59, 54, "textFile.png", platform::Size{183, 240}}}},
      {"stuff",
       250,
       120,
       {{"success.bmp", "photoFileIcon.png", 68, 70, "success.png", std::nullopt},
        {"bePatient.jpg", "photoFileIcon.png", 68, 70, "bePatient.jpg", platform::Size{238, 178}}}},
  };
  return folders;
}

// Keeps an object's centre at least half its size from every edge.
void clampCentre(platform::DisplayObject& o) {
  // The upper limit is never allowed below the lower one, which std::clamp requires. A picture 238
  // wide may have its centre from 119 to 361; one 500 wide would get 250 for both limits and stay
  // put at 250.
  const platform::Box b = o.contentBounds();
  const double w = b.width(), h = b.height();
  o.x = std::clamp(o.x, w / 2, std::max(w / 2, 480 - w / 2));
  o.y = std::clamp(o.y, h / 2, std::max(h / 2, 320 - h / 2));
}

// The desktop keeps three layers of objects it made itself: folder icons, at most one open window
// for each icon, and the pictures opened from the windows. Pictures belong to the scene and not to
// a window, so they stay open when their window closes. Touches also push back one shared
// countdown, and when it runs out the screensaver covers everything.
class Desktop final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_Offices_ComputerDesk");
    for (const Folder& f : desktopFolders()) createFolderIcon(f);
    // The first wait is 20 seconds; after a touch it is the default 30.
    startScreensaverCountdown(Millis{20000});
    auto& stage = tandril().engine().stage();
    // Listens on the stage, so that touches on bare desktop count as activity too. Returning false
    // leaves the touch for whatever lies under it.
    screenTouches_ = stage.onTouch([this](const platform::TouchEvent&) {
      restartCountdown();
      return false;
    });
  }

  void update() override {
    if (!bouncing_) return;
    tandril::SceneElement* text = element("screensaverText");
    if (!text) return;
    // One unit along each axis per update, so the text moves diagonally and its speed follows the
    // update rate.
    text->x += dx_;
    text->y += dy_;
    const platform::Box b = text->getVisual()->contentBounds();
    const double w = b.width(), h = b.height();
    // The direction is set outright and not reversed. The text may start partly off the screen:
    // 100 wide at x = 5, its left edge is at -45, and reversing at each update would make it
    // tremble there, while a fixed 1 brings it in.
    if (text->x - w / 2 < 0) {
      dx_ = 1;
    } else if (text->x + w / 2 > 480) {
      dx_ = -1;
    }
    if (text->y - h / 2 < 0) {
      dy_ = 1;
    } else if (text->y + h / 2 > 320) {
      dy_ = -1;
    }
  }

  void onSceneElementPress(tandril::SceneElement&, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    restartCountdown();
  }

 private:
  // Listeners capture references to this object, so it is held by pointer and stays at one address
  // until the screen goes.
  struct Icon {
    platform::GroupRef group;
    // Null while the folder is shut; the tap on the icon goes by this to open or close it.
    platform::GroupRef window;
    // From the object's origin to the finger at the start of a drag; shared by the icon's drag and
    // its window's drag.
    platform::Point offset;
    std::vector<platform::Subscription> listeners;
    // Kept apart from the icon's own listeners, because closing the window drops these while the
    // icon has to go on working.
    std::vector<platform::Subscription> windowListeners;
    struct Item {
      std::shared_ptr<platform::Picture> picture;
      platform::Point offset;
      std::vector<platform::Subscription> listeners;
    };
    // Items are added at each opening of the window and stay after it closes, because a picture
    // still open has listeners that refer to its item.
    std::vector<std::unique_ptr<Item>> items;
  };

  platform::Display& display() const { return tandril().engine().display(); }
  platform::Stage& stage() const { return tandril().engine().stage(); }
  std::filesystem::path file(const std::string& name) const { return gameFile(folder + name); }

  void createFolderIcon(const Folder& f) {
    auto icon = std::make_unique<Icon>();
    icon->group = display().newGroup(&scene().getVisual());
    display().newImage(file("folderIcon.png"), 61, 56, icon->group.get());
    auto label =
        tandril().newText(f.name, "Helvetica", 11, 0, 0, platform::TextAlign::Center, icon->group.get());
    label->setColor(platform::Color::bytes(255, 255, 255));
    label->y = 1.75 * label->height();
    icon->group->x = f.x;
    icon->group->y = f.y;
    Icon* raw = icon.get();
    icons_.push_back(std::move(icon));
    // The raw pointer stays good after the move into icons_, since the vector holds pointers and
    // its growth does not move the icon itself.
    after(Millis{1}, [this, raw, &f] { listenToIcon(*raw, f); });
  }

  void listenToIcon(Icon& icon, const Folder& f) {
    icon.listeners.push_back(icon.group->onTouch([this, &icon](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Began) {
        stage().setFocus(icon.group, e.id);
        // Keeps the icon from jumping to the finger. Pressed at (130, 170) with the icon at (120,
        // 180), the offset is (10, -10), and a move to (200, 150) puts the icon at (190, 160).
        icon.offset = {e.x - icon.group->x, e.y - icon.group->y};
      } else if (e.phase == platform::TouchPhase::Moved && stage().focusOf(e.id) == icon.group.get()) {
        icon.group->x = e.x - icon.offset.x;
        icon.group->y = e.y - icon.offset.y;
      } else if (e.phase == platform::TouchPhase::Ended || e.phase == platform::TouchPhase::Cancelled) {
        stage().setFocus(nullptr, e.id);
      }
      clampCentre(*icon.group);
      return false;
    }));
    // A single tap is enough to open the folder, and a tap while it is open closes it.
    icon.listeners.push_back(icon.group->onTap([this, &icon, &f](const platform::TapEvent&) {
      if (icon.window) {
        closeWindow(icon);
      } else {
        play("genericDoubleClick");
        createFolder(icon, f);
      }
      return false;
    }));
  }

  void closeWindow(Icon& icon) {
    // The listeners go first: they hold shared references to the window and its parts and expect
    // icon.window to be set. Clearing them also destroys the handlers, so a window's own handler
    // must put this call off until it has returned. Calling it on a closed window does nothing.
    icon.windowListeners.clear();
    if (icon.window) icon.window->removeSelf();
    icon.window.reset();
  }

  void createFolder(Icon& icon, const Folder& f) {
    // Built without a parent and put into the scene at the very end, once its contents are laid
    // out and its place is known. Its children are placed from the top left corner, so the
    // window's x and y mean that corner, not the centre.
    auto window = display().newGroup();
    icon.window = window;
    auto background = display().newImage(file("openFolder.png"), 277, 259, window.get());
    background->x = 277 / 2.0;
    background->y = 259 / 2.0;
    // The background takes touches and taps, so that they do not reach icons or windows lying
    // beneath.
    icon.windowListeners.push_back(background->onTouch([](const platform::TouchEvent&) { return true; }));
    icon.windowListeners.push_back(background->onTap([](const platform::TapEvent&) { return true; }));

    // Two nearly invisible strips lie over the drawn title bar, one to drag by and one to close.
    // The first is 247 wide and centred on 128.5, so it runs from 5 to 252; the second is 30 wide
    // and centred on 267, so it starts at 252 and the two do not overlap.
    auto title = display().newRect(277 - 30, 20, window.get());
    title->x = 128.5;
    title->y = 10;
    title->alpha = 0.01;
    auto close = display().newRect(30, 20, window.get());
    close->x = 267;
    close->y = 10;
    close->alpha = 0.01;

    auto name = tandril().newText(f.name, "Helvetica", 12, 0, 0, platform::TextAlign::Left, window.get());
    name->setColor(platform::Color::bytes(255, 255, 255));
    name->anchorX = 0;
    name->x = 10;
    name->y = 12;
    auto count = tandril().newText(std::to_string(f.items.size()) + " item(s)", "Helvetica", 12, 0, 0,
                                   platform::TextAlign::Left, window.get());
    count->setColor(platform::Color::bytes(0, 0, 0));
    count->anchorX = 0;
    count->x = 15;
    count->y = 260 - count->height();

    for (std::size_t i = 0; i < f.items.size(); ++i)
      addItem(icon, *window, f.items[i], static_cast<double>(i + 1));

    // A touch that nothing in the window took brings it to the front.
    icon.windowListeners.push_back(window->onTouch([window](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Began) window->toFront();
      return false;
    }));
    icon.windowListeners.push_back(title->onTouch([this, &icon, title](const platform::TouchEvent& e) {
      restartCountdown();
      // Safe to dereference here, as closeWindow() drops this listener before it resets the
      // window.
      platform::Group& w = *icon.window;
      if (e.phase == platform::TouchPhase::Began) {
        stage().setFocus(title, e.id);
        icon.offset = {e.x - w.x, e.y - w.y};
        w.toFront();
      } else if (e.phase == platform::TouchPhase::Moved && stage().focusOf(e.id) == title.get()) {
        w.x = e.x - icon.offset.x;
        w.y = e.y - icon.offset.y;
      } else if (e.phase == platform::TouchPhase::Ended || e.phase == platform::TouchPhase::Cancelled) {
        stage().setFocus(nullptr, e.id);
      }
      const platform::Box b = w.contentBounds();
      // The limits are for the left and top edges here, unlike clampCentre(). Bounds 282 wide
      // allow x from 0 to 198; a window wider than the screen would be held at 0.
      w.x = std::clamp(w.x, 0.0, std::max(0.0, 480 - b.width()));
      w.y = std::clamp(w.y, 0.0, std::max(0.0, 320 - b.height()));
      return true;
    }));
    icon.windowListeners.push_back(close->onTouch([this, &icon, close](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Began) {
        stage().setFocus(close, e.id);
      } else if ((e.phase == platform::TouchPhase::Ended && stage().focusOf(e.id) == close.get()) ||
                 e.phase == platform::TouchPhase::Cancelled) {
        stage().setFocus(nullptr, e.id);
        play("genericDoubleClick");
        // Closing destroys this very handler, so it waits for a timer and runs after the handler
        // has returned.
        after(Millis{0}, [this, &icon] { closeWindow(icon); });
      }
      return true;
    }));

    const platform::Box b = window->contentBounds();
    auto& random = tandril().engine().random();
    // Centred, then shifted by up to 20 each way, so that two open windows seldom cover each other
    // exactly. With bounds 282 wide, x falls between 79 and 119.
    window->x = 240 - b.width() / 2 + random.range(-20, 20);
    window->y = 160 - b.height() / 2 + random.range(-20, 20);
    scene().getVisual().insert(window);
  }

  void addItem(Icon& icon, platform::Group& window, const FolderItem& item, double i) {
    auto group = display().newGroup(&window);
    // The position i counts from 1 and each icon takes one width. Icons 68 wide are centred at 44
    // and 112, so they fill 10 to 78 and 78 to 146.
    group->x = 10 + item.iconWidth * (i - 0.5);
    group->y = item.iconHeight + 15;
    display().newImage(file(item.icon), item.iconWidth, item.iconHeight, group.get());
    auto label = tandril().newText(item.name, "Helvetica", 8, 0, 0, platform::TextAlign::Center, group.get());
    label->setColor(platform::Color::bytes(0, 0, 0));
    label->y = 1.5 * label->height() + 15;
    auto state = std::make_unique<Icon::Item>();
    Icon::Item* raw = state.get();
    icon.items.push_back(std::move(state));
    icon.windowListeners.push_back(group->onTap([this, raw, &item](const platform::TapEvent& e) {
      restartCountdown();
      // The second tap of a double tap is swallowed, so it does not act on the item twice.
      if (e.numTaps != 1) return true;
      // The pointer may outlive the picture's place on the display, hence both checks. A picture
      // still showing is brought forward and not opened a second time.
      if (raw->picture && !raw->picture->removed()) {
        raw->picture->toFront();
      } else {
        play("genericDoubleClick");
        openPicture(*raw, item);
      }
      return true;
    }));
  }

  void openPicture(Icon::Item& item, const FolderItem& entry) {
    const std::filesystem::path path = file(entry.file);
    // The size given in the table comes first, then the image's own, and 200 by 150 if that cannot
    // be read.
    const platform::Size size =
        entry.size ? *entry.size : display().imageSize(path).value_or(platform::Size{200, 150});
    item.picture = display().newImage(path, size.width, size.height, &scene().getVisual());
    item.picture->x = 240;
    item.picture->y = 160;
    // Drops what is left from a picture this item showed before; the new listeners belong to the
    // new picture.
    item.listeners.clear();
    item.listeners.push_back(item.picture->onTouch([this, &item](const platform::TouchEvent& e) {
      restartCountdown();
      auto& p = *item.picture;
      if (e.phase == platform::TouchPhase::Began) {
        stage().setFocus(item.picture, e.id);
        item.offset = {e.x - p.x, e.y - p.y};
        p.toFront();
      } else if (e.phase == platform::TouchPhase::Moved && stage().focusOf(e.id) == &p) {
        p.x = e.x - item.offset.x;
        p.y = e.y - item.offset.y;
      } else if (e.phase == platform::TouchPhase::Ended || e.phase == platform::TouchPhase::Cancelled) {
        stage().setFocus(nullptr, e.id);
      }
      clampCentre(p);
      return true;
    }));
    item.listeners.push_back(item.picture->onTap([this, &item](const platform::TapEvent& e) {
      if (e.numTaps == 1) {
        play("genericDoubleClick");
        // Put off like the closing of a window, because clearing the listeners destroys the
        // handler that is running. The item itself lives on and can open its picture again.
        after(Millis{0}, [&item] {
          item.listeners.clear();
          if (item.picture) item.picture->removeSelf();
          item.picture.reset();
        });
      }
      return true;
    }));
  }

  void startScreensaverCountdown(Millis time = Millis{30000}) {
    // The old countdown is cancelled first, so that there is one pending at a time and an earlier
    // one cannot bring the screensaver up too soon.
    countdown_.cancel();
    countdown_ = after(time, [this] { startScreensaver(); });
  }

  void restartCountdown() {
    cancelScreensaver();
    startScreensaverCountdown();
  }

  void cancelScreensaver() {
    saverTouch_.reset();
    bouncing_ = false;
    // The fade has to stop before the alpha is set to 0, or it would go on raising it.
    fade_.cancel();
    for (const char* name : {"screensaverBack", "screensaverText"}) {
      if (tandril::SceneElement* e = element(name)) e->alpha = 0;
    }
    countdown_.cancel();
  }

  void startScreensaver() {
    setFlag("Ep1_ScreensaverClueRevealed");
    auto& random = tandril().engine().random();
    // The list is walked, and element() is not used, because the transition is given the list's
    // own handle to the element.
    for (const auto& e : scene().getElements()) {
      if (!e) continue;
      if (e->name == "screensaverBack") {
        e->getVisual()->toFront();
        fade_ = tandril().transitionTo(e, {.alpha = 1.0}, {.time = Millis{500}});
        saverTouch_ = e->getVisual()->onTouch([this](const platform::TouchEvent&) {
          restartCountdown();
          return false;
        });
      }
    }
    tandril::SceneElement* text = element("screensaverText");
    if (text) {
      // Raised after the background, which was just brought to the front itself and would
      // otherwise cover the text. The text shows at once while the background takes half a second
      // to fade in.
      text->getVisual()->toFront();
      text->alpha = 1;
    }
    dx_ = random.range(1, 100) > 50 ? 1 : -1;
    dy_ = random.range(1, 100) > 50 ? 1 : -1;
    const double x = random.range(1, 480);
    const double y = random.range(1, 320);
    if (text) {
      text->x = x;
      text->y = y;
    }
    // Set last, so that update() starts moving the text once its place and direction are chosen.
    bouncing_ = true;
  }

  void leave() override {
    bouncing_ = false;
    screenTouches_.reset();
    saverTouch_.reset();
    for (auto& icon : icons_) {
      icon->listeners.clear();
      // Windows and pictures are taken down by hand here, with their listeners dropped first so
      // that none is called for an object on its way out.
      closeWindow(*icon);
      for (auto& item : icon->items) {
        item->listeners.clear();
        if (item->picture) item->picture->removeSelf();
      }
    }
  }

  // Filled once in load(); the listeners refer into these icons, so none is removed while the
  // screen runs.
  std::vector<std::unique_ptr<Icon>> icons_;
  platform::TimerHandle countdown_;
  platform::TweenHandle fade_;
  platform::Subscription screenTouches_, saverTouch_;
  bool bouncing_ = false;
  // Each is 1 or -1: right or left, and down or up.
  int dx_ = 1, dy_ = 1;
};

}  // namespace

void registerComputerDesk(tandril::SceneCodeRegistry& registry) {
  registry.add<ComputerDesk>("scenes.episode1.offices.computerDesk.main");
  registry.add<Desktop>("scenes.episode1.offices.computerDesk.computerScreen.desktop.main");
}

}  // namespace brimvale
