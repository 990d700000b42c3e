// What the framework calls of the parts built beside it: the running game with its
// flags, inventory and HUD, the game-wide hooks, sounds, image sheets and the
// string tables. The framework reaches them only through these, so that it can be
// run and tested with small stand-ins, and every call is guarded: nothing happens
// without a game, an inventory or a HUD.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tandril/Item.h"
#include "Tandril/Value.h"
#include "platform/display/Geometry.h"
#include "platform/time/Clock.h"

namespace platform {
struct FrameEvent;
class Group;
class ImageSheet;
class Picture;
}  // namespace platform

namespace tandril {

class Scene;
class SceneElement;
class HudMessage;

// How an image overlay comes and goes: at once, over a fade, or (a name that is
// neither) not at all when it goes.
enum class ImageOverlayEffect { None, Fade, Unknown };

// The bars' modes: the horizontal bar, the vertical bar, and two larger ways of
// showing the horizontal one.
enum class ViewMode { Small, SmallVertical, Large, FullScreen };

// The game-wide hooks. Each does nothing unless the game overrides it.
class EventCallbacks {
 public:
  virtual ~EventCallbacks() = default;
  virtual void onGameStart() {}
  virtual void onGameEnd() {}
  virtual void onGameReset() {}
  virtual void onGameExit() {}
  virtual void onGameSuspend() {}
  virtual void onGameResume() {}
  virtual void onSceneChange(const std::string& /*key*/) {}
  virtual void onSceneLoad() {}
  virtual void onOverlaySceneLoaded(const std::string& /*key*/) {}
  virtual void onOverlaySceneRemoved(const std::string& /*key*/) {}
  virtual void onItemPickup(const ItemRef& /*item*/, bool /*wasOnLoad*/) {}
  virtual void onItemUse(const ItemRef& /*item*/, SceneElement& /*element*/, double /*x*/, double /*y*/) {}
  virtual void onInventoryItemSelected(const ItemRef& /*item*/, bool /*wasSelectedOnInventoryShow*/) {}
  virtual void onInventoryItemDeselected() {}
};

class InventoryInterface {
 public:
  virtual ~InventoryInterface() = default;
  virtual void enableForceToFront() = 0;
  virtual void disableForceToFront() = 0;
  [[nodiscard]] virtual bool isOpen() const = 0;
  virtual void toggleShowHide(ViewMode mode) = 0;
  virtual void show(std::optional<ViewMode> mode, std::optional<platform::Millis> time,
                    std::optional<platform::Millis> hideAfter) = 0;
  virtual void hide(std::optional<platform::Millis> time, bool instant) = 0;
  virtual void setVisible(bool visible) = 0;
  // The held record of an id, or nothing.
  [[nodiscard]] virtual ItemRef getItem(const std::string& id) const = 0;
  [[nodiscard]] virtual bool hasItem(const std::string& id) const = 0;
  // The inventory table's record of an id, held or not.
  [[nodiscard]] virtual ItemRef getItemData(const std::string& id) const = 0;
  // Adds the item; not a restore: announces "itemPickup" and saves the game.
  virtual void addItem(const std::string& id, bool onLoad) = 0;
  virtual void removeItem(const std::string& id) = 0;
  virtual void addAllItemsToInventory() = 0;
  virtual void removeAllItemsFromInventory() = 0;
  virtual void deselectItem(bool force) = 0;
  // Selects in the bar shown; nothing without one.
  virtual void selectItem(const std::string& id) = 0;
  virtual void selectItemAt(int iconIndex) = 0;
  [[nodiscard]] virtual ItemRef getCurrentlySelectedItem() const = 0;
  // The bar's answer, or nothing without a bar.
  [[nodiscard]] virtual std::optional<bool> canDeselectItem() const = 0;
  virtual void setItemToSelectOnNextShow(ItemRef item) = 0;
  virtual void hideItemDescription() = 0;
};

class HudInterface {
 public:
  virtual ~HudInterface() = default;
  // The HUD scene, or nothing when the game has none.
  [[nodiscard]] virtual Scene* getScene() = 0;
  // A banner; with no time it stays until replaced or removed.
  virtual std::shared_ptr<HudMessage> showText(const std::string& text, const std::string& font, double size,
                                               platform::Color colour,
                                               std::optional<platform::Millis> time) = 0;
  virtual void showInventoryItemIcon(const std::string& itemId, std::optional<platform::Millis> delay,
                                     std::optional<platform::Millis> fadeTime) = 0;
  virtual void removeCurrentMessage() = 0;
  virtual void sendCurrentMessageToFront() = 0;
  virtual void removeCurrentInventoryIcon() = 0;
  virtual void toFront() = 0;
  virtual void hide() = 0;
  virtual void show() = 0;
  virtual void cleanUp() = 0;
};

// The running game: flags, picked-up items, saving, and what it owns.
class GameInterface {
 public:
  virtual ~GameInterface() = default;
  // Registers the scene table's scenes and makes the game-wide hooks.
  virtual void init() {}
  [[nodiscard]] virtual const std::string& getName() const = 0;
  // "games/<name>", with every "/" replaced by the separator when one is given.
  [[nodiscard]] virtual std::string getDataDirectory(std::optional<char> separator = std::nullopt) const = 0;
  [[nodiscard]] virtual InventoryInterface* getInventory() = 0;
  [[nodiscard]] virtual HudInterface* getHud() = 0;
  [[nodiscard]] virtual EventCallbacks* getEventCallbacks() = 0;
  [[nodiscard]] virtual Value getFlag(const std::string& name) const = 0;
  virtual void setFlag(const std::string& name, Value value) = 0;
  [[nodiscard]] virtual bool hasItemBeenPickedUp(const std::string& id) const = 0;
  virtual void save() = 0;
  // Whether the last save that had something to write failed: what is stored is
  // then older than the game in play.
  [[nodiscard]] virtual bool lastSaveFailed() const { return false; }
  virtual void update(const platform::FrameEvent& frame) = 0;
  // Leaving for the main menu: listeners gone, the HUD dropped, no autosave.
  virtual void cleanUp() = 0;

  // What the game calls reach besides. A game that lacks one does nothing and
  // answers nothing.
  //
  // Starts hearing the game's events; called before "gameStarted" is announced.
  virtual void prepare() {}
  // The inventory from the inventory table, the saved items restored.
  virtual void createInventory() {}
  // The HUD, once.
  virtual void createHud() {}
  // Empties every save box, announces "gameReset" and runs the reset hook.
  virtual void reset() {}
  // Named data boxes, brought in from their save box on first use and written
  // with the next save. Without a key, retrieveData answers the box's live record.
  virtual void storeData(const std::string& /*box*/, const std::string& /*key*/, Value /*value*/) {}
  [[nodiscard]] virtual Value retrieveData(const std::string& /*box*/,
                                           const std::optional<std::string>& /*key*/ = std::nullopt) {
    return {};
  }
  virtual void removeData(const std::string& /*box*/, const std::string& /*key*/) {}
  // The full-screen image overlays, by name.
  virtual void loadOverlay(const std::string& /*name*/, ImageOverlayEffect /*effect*/) {}
  virtual void removeOverlay(const std::string& /*name*/, ImageOverlayEffect /*effect*/) {}
  [[nodiscard]] virtual std::shared_ptr<platform::Picture> getOverlay(const std::string& /*name*/) const {
    return nullptr;
  }
  virtual void addAllOverlaysToGroup(platform::Group& /*group*/) {}
  virtual void removeAllOverlaysFromGroup() {}
};

// Sound effects by name; "-" in a name reads as "_".
class SoundEffects {
 public:
  virtual ~SoundEffects() = default;
  virtual void playSFX(const std::string& name) = 0;
};

// The resource table's image sheets.
struct SheetData {
  std::shared_ptr<const platform::ImageSheet> sheet;
  double frameWidth = 0, frameHeight = 0;
};
class ImageSheets {
 public:
  virtual ~ImageSheets() = default;
  [[nodiscard]] virtual std::optional<SheetData> getImageSheet(const std::string& name) = 0;
};

// The string tables in the current language.
class Strings {
 public:
  virtual ~Strings() = default;
  // The key's text; nothing, or "NO STRING", when the tables have none.
  [[nodiscard]] virtual std::optional<std::string> getString(std::string_view key) const = 0;
  virtual bool setCurrentLanguage(std::string_view language) = 0;
};

}  // namespace tandril
