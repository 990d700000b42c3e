// The state of the running game: the flags that every screen shares, the items
// ever picked up, the scenes entered, the named data boxes, and the save boxes that
// keep them between runs. It owns the inventory, the HUD, the image overlays, the
// autosave and the game-wide hooks. One save of the game writes all of its boxes
// as one: a crash at any moment leaves the whole last save or the whole new one.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tandril/ImageOverlays.h"
#include "Tandril/Neighbours.h"
#include "Tandril/Tandril.h"
#include "Tandril/Value.h"

namespace tandril {

class Hud;
class Inventory;
class Olnar;
class OlnarBox;

// What the game shell hands the game state: its scene table, its inventory table,
// its image overlays and its hooks.
struct GameData {
  std::map<std::string, SceneRow> scenes;
  Value inventory;
  OverlayLookup overlays;
  std::function<std::unique_ptr<EventCallbacks>(Tandril&)> makeEventCallbacks;
  // Flags that the front-end screens change and that a save writes even there,
  // where nothing else is written: the settings chosen in the menus.
  std::vector<std::string> frontEndFlags;
};

class Game final : public GameInterface {
 public:
  static constexpr platform::Millis autosavePeriod{300000};
  static constexpr platform::Millis hudDelay{250};

  // Opens the boxes "game", "flags", "pickedUpItems" and "visitedScenes", takes the
  // flags and picked-up items from them, and starts hearing the escape key.
  Game(Tandril& tandril, Olnar& olnar, std::string dataDirectory, std::string name, GameData data);
  ~Game() override;
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Registers every scene of the table and makes the game-wide hooks.
  void init() override;

  [[nodiscard]] const std::string& getName() const override { return name_; }
  [[nodiscard]] std::string getDataDirectory(std::optional<char> separator = std::nullopt) const override;

  // Flags hold any value unconverted; storing nothing removes one.
  void setFlag(const std::string& name, Value value) override;
  [[nodiscard]] Value getFlag(const std::string& name) const override;
  // Every flag, for tools that show the game's state.
  [[nodiscard]] const std::map<std::string, Value>& flags() const { return flags_; }

  // Data boxes: brought into memory from their save box on first use. Without a
  // key, retrieve answers the live record itself. A box name that is not a plain
  // file name is refused: nothing is kept or answered.
  void storeData(const std::string& box, const std::string& key, Value value) override;
  [[nodiscard]] Value retrieveData(const std::string& box,
                                   const std::optional<std::string>& key = {}) override;
  void removeData(const std::string& box, const std::string& key) override;

  [[nodiscard]] bool hasItemBeenPickedUp(const std::string& id) const override {
    return pickedUpItems_.contains(id);
  }
  [[nodiscard]] Value hasSceneBeenVisited(const std::string& scene) const;
  [[nodiscard]] Value hasPhotoBeenTaken(const std::string& scene) const;
  [[nodiscard]] const std::map<std::string, bool>& getVisitedScenes() const { return visitedScenes_; }

  // Whether one of the six front-end screens that never save is current.
  [[nodiscard]] bool getIsInFrontEnd() const;
  // Writes every box as one save; in the front end only the front-end flags. A
  // failed write is logged, and the last good save stays.
  void save() override;
  [[nodiscard]] bool lastSaveFailed() const override { return saveFailed_; }

  // Starts hearing the game's events: pick-ups, game start, scene changes and the
  // inventory's selection. A second call changes nothing.
  void prepare() override;
  // What "gameStarted" does: a new inventory restored from its box, the HUD 250 ms
  // later, the start hook, the autosave (re)started.
  void start();
  void createInventory() override;
  void createHud() override;
  void enableAutosave();
  void disableAutosave();

  // Stops hearing the game's events, retires the HUD and stops the autosave and a
  // pending HUD creation. Flags, data boxes, overlays and the inventory stay.
  void cleanUp() override;
  // Clears every saved state and the photographs the earliest album named, the
  // backdrop picture too; announces "gameReset", stops hearing keys, cleans up.
  void reset() override;

  // Every frame while a scene is current: overlays, flash veil, inventory, HUD.
  void update(const platform::FrameEvent& frame) override;

  [[nodiscard]] InventoryInterface* getInventory() override;
  [[nodiscard]] HudInterface* getHud() override;
  [[nodiscard]] EventCallbacks* getEventCallbacks() override { return eventCallbacks_.get(); }
  [[nodiscard]] Inventory* inventory() const { return inventory_.get(); }
  [[nodiscard]] Hud* hud() const { return hud_.get(); }
  [[nodiscard]] ImageOverlays& overlays() { return overlays_; }
  void loadOverlay(const std::string& name, ImageOverlayEffect effect) override {
    overlays_.load(name, effect);
  }
  void removeOverlay(const std::string& name, ImageOverlayEffect effect) override {
    overlays_.remove(name, effect);
  }
  [[nodiscard]] std::shared_ptr<platform::Picture> getOverlay(const std::string& name) const override {
    return overlays_.get(name);
  }
  void addAllOverlaysToGroup(platform::Group& group) override { overlays_.addAllToGroup(group); }
  void removeAllOverlaysFromGroup() override { overlays_.removeAllFromGroup(); }
  [[nodiscard]] Tandril& tandril() { return tandril_; }
  // A file under the game's data directory.
  [[nodiscard]] std::filesystem::path gameFile(const std::string& path) const;

  // Keeps an object that was replaced or retired during a dispatch until that
  // dispatch is over: clean-up runs at once, the memory goes at the next frame.
  void release(std::shared_ptr<void> object);

 private:
  OlnarBox* openBox(const std::string& name);
  void saveFrontEndFlags();
  RecordRef dataBox(const std::string& name);
  void onKey(const platform::KeyEvent& e);
  void deletePhotographs();
  template <class T>
  void retire(std::unique_ptr<T>& owned);
  void freeRetired();

  Tandril& tandril_;
  Olnar& olnar_;
  bool saveFailed_ = false;
  std::string dataDirectory_;
  std::string name_;
  GameData data_;

  OlnarBox* gameBox_ = nullptr;
  OlnarBox* flagBox_ = nullptr;
  OlnarBox* pickedUpItemsBox_ = nullptr;
  OlnarBox* visitedScenesBox_ = nullptr;

  std::map<std::string, Value> flags_;
  std::map<std::string, bool> pickedUpItems_;
  std::map<std::string, bool> visitedScenes_;
  std::map<std::string, RecordRef> storageBoxes_;
  ImageOverlays overlays_;

  platform::TimerHandle autosaveTimer_;
  platform::TimerHandle hudTimer_;
  std::unique_ptr<EventCallbacks> eventCallbacks_;
  std::unique_ptr<Inventory> inventory_;
  std::unique_ptr<Hud> hud_;
  std::vector<std::shared_ptr<void>> retired_;
  platform::TimerHandle freeTimer_;

  platform::Subscription keys_;
  std::vector<platform::Subscription> listening_;
};

}  // namespace tandril
