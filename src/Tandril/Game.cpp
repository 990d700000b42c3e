/*
 * Keeps the running game's state in memory and moves it to and from the save boxes. The
 * constructor reads flags and pick-ups, prepare() subscribes to the events that change the state,
 * and the start event brings up the inventory, the HUD and the autosave. Changes stay in memory
 * until save() refills the boxes and hands them over as one group. Objects replaced during a
 * dispatch pass through retire() and release() into a list that a timer empties later. Box
 * pointers, the hooks, the HUD and the inventory can all be null, so their users check first.
 */
#include "Tandril/Game.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

#include "Tandril/Callbacks.h"
#include "Tandril/Events.h"
#include "Tandril/Hud.h"
#include "Tandril/Inventory.h"
#include "Tandril/olnar/Olnar.h"
#include "platform/device/SystemInfo.h"
#include "platform/files/Directories.h"
#include "platform/files/Log.h"

namespace tandril {

namespace {

// Matched by exact scene name in getIsInFrontEnd(), which decides whether save() writes everything
// or just the front-end flags.
constexpr std::array<std::string_view, 6> silentFrontEnd{"FrontEnd_Splash",   "FrontEnd_TapAnywhere",
                                                         "FrontEnd_MainMenu", "FrontEnd_Options",
                                                         "FrontEnd_Credits",  "FrontEnd_Hints"};

// A box's stored items, key to value.
std::map<std::string, Value> itemsOf(const OlnarBox* box) {
  // A box that failed to open gives an empty map, so the game still starts, with nothing restored.
  std::map<std::string, Value> out;
  if (box == nullptr) return out;
  for (const auto& [key, value] : box->getItems().items()) out[key] = Value::fromJson(value);
  return out;
}

// Clearing first drops keys that were removed from memory since the last save. This changes the
// box object; saveTogether() does the writing.
void refill(OlnarBox& box, const std::map<std::string, Value>& values) {
  box.clear();
  for (const auto& [key, value] : values) box.store(key, value.toJson());
}

// The presence of a key is the mark, as in hasItemBeenPickedUp(), so true is stored for each.
void refill(OlnarBox& box, const std::map<std::string, bool>& marks) {
  box.clear();
  for (const auto& [key, mark] : marks) box.store(key, true);
}

}  // namespace

// Leaves the owner null at once while the object lives on in the retired list. The shared pointer
// remembers how to delete a T even after it becomes a pointer to void. A null owner is ignored by
// release().
template <class T>
void Game::retire(std::unique_ptr<T>& owned) {
  release(std::shared_ptr<T>(std::move(owned)));
}

Game::Game(Tandril& tandril, Olnar& olnar, std::string dataDirectory, std::string name, GameData data)
    : tandril_(tandril),
      olnar_(olnar),
      dataDirectory_(std::move(dataDirectory)),
      name_(std::move(name)),
      data_(std::move(data)),
      overlays_(tandril, data_.overlays, dataDirectory_) {
  gameBox_ = openBox("game");
  flagBox_ = openBox("flags");
  pickedUpItemsBox_ = openBox("pickedUpItems");
  visitedScenesBox_ = openBox("visitedScenes");
  flags_ = itemsOf(flagBox_);
  for (const auto& [id, mark] : itemsOf(pickedUpItemsBox_)) {
    // Presence alone counts as picked up later, so a stored value that does not test true must be
    // left out here.
    if (mark) pickedUpItems_[id] = true;
  }
  keys_ = tandril_.engine().stage().onKey([this](const platform::KeyEvent& e) {
    onKey(e);
    return false;  // the key goes on to the scenes
  });
}

// Timers and subscriptions go first because their callbacks hold this object. Destroying the HUD
// can still call release() through its message, which adds to the retired list and starts
// freeTimer_; hence the list is emptied after it and that timer is cancelled last.
Game::~Game() {
  autosaveTimer_.cancel();
  hudTimer_.cancel();
  listening_.clear();
  keys_.reset();
  hud_.reset();
  inventory_.reset();
  freeRetired();
  freeTimer_.cancel();
}

// The list is swapped out before it is cleared, so a destructor that calls release() appends to a
// fresh list and not to the one being destroyed. If freeing A retires B, the loop makes a second
// pass for B.
void Game::freeRetired() {
  // Freeing one may retire another.
  while (!retired_.empty()) std::exchange(retired_, {}).clear();
}

OlnarBox* Game::openBox(const std::string& name) {
  OlnarBox* box = olnar_.loadBox(name);
  if (box == nullptr) platform::log::error("Game: the save box \"{}\" could not be opened", name);
  return box;
}

// Without a maker eventCallbacks_ stays null, and the hooks are skipped wherever they would be
// called.
void Game::init() {
  for (const auto& [key, row] : data_.scenes) tandril_.registerScene(key, row);
  if (data_.makeEventCallbacks) eventCallbacks_ = data_.makeEventCallbacks(tandril_);
}

InventoryInterface* Game::getInventory() { return inventory_.get(); }

HudInterface* Game::getHud() { return hud_.get(); }

std::filesystem::path Game::gameFile(const std::string& path) const {
  return tandril_.services().directories.path(dataDirectory_ + "/" + path, platform::Directory::Resources);
}

// With '.' as separator, "games/TestGame" becomes "games.TestGame"; without one the path is
// returned as it is.
std::string Game::getDataDirectory(std::optional<char> separator) const {
  std::string dir = dataDirectory_;
  if (separator) std::replace(dir.begin(), dir.end(), '/', *separator);
  return dir;
}

void Game::setFlag(const std::string& name, Value value) {
  if (value.isNil()) {
    flags_.erase(name);
  } else {
    flags_[name] = std::move(value);
  }
}

Value Game::getFlag(const std::string& name) const {
  const auto it = flags_.find(name);
  return it == flags_.end() ? Value() : it->second;
}

// Each box has one shared record in memory, and later calls answer that same record. save() writes
// the records held in storageBoxes_, so one handed out before reset() is no longer saved
// afterwards.
RecordRef Game::dataBox(const std::string& name) {
  if (const auto it = storageBoxes_.find(name); it != storageBoxes_.end()) return it->second;
  OlnarBox* box = olnar_.loadBox(name);
  if (box == nullptr) return nullptr;  // refused name, logged by the boxes
  auto record = std::make_shared<Record>();
  for (auto& [key, value] : itemsOf(box)) (*record)[key] = std::move(value);
  storageBoxes_[name] = record;
  return record;
}

void Game::storeData(const std::string& box, const std::string& key, Value value) {
  if (const auto record = dataBox(box)) (*record)[key] = std::move(value);
}

Value Game::retrieveData(const std::string& box, const std::optional<std::string>& key) {
  const auto record = dataBox(box);
  if (!record) return {};
  // Changes the caller makes through this record reach the next full save without a call to
  // storeData().
  if (!key) return Value(record);
  const auto it = record->find(*key);
  return it == record->end() ? Value() : it->second;
}

void Game::removeData(const std::string& box, const std::string& key) {
  if (const auto it = storageBoxes_.find(box); it != storageBoxes_.end()) it->second->erase(key);
}

// Reads a flag, not visitedScenes_: the two are separate records. For "Beach" the flag is
// "SceneVisited_Beach".
Value Game::hasSceneBeenVisited(const std::string& scene) const { return getFlag("SceneVisited_" + scene); }

Value Game::hasPhotoBeenTaken(const std::string& scene) const { return getFlag("PhotoTaken_" + scene); }

// Having no current scene counts as being in play, so save() then writes all the boxes.
bool Game::getIsInFrontEnd() const {
  const auto scene = tandril_.getCurrentSceneName();
  return scene && std::find(silentFrontEnd.begin(), silentFrontEnd.end(), *scene) != silentFrontEnd.end();
}

void Game::save() {
  if (getIsInFrontEnd()) {
    saveFrontEndFlags();
    return;
  }
  std::vector<OlnarBox*> boxes;
  if (flagBox_) {
    refill(*flagBox_, flags_);
    boxes.push_back(flagBox_);
  }
  if (pickedUpItemsBox_) {
    refill(*pickedUpItemsBox_, pickedUpItems_);
    boxes.push_back(pickedUpItemsBox_);
  }
  if (visitedScenesBox_) {
    refill(*visitedScenesBox_, visitedScenes_);
    boxes.push_back(visitedScenesBox_);
  }
  for (const auto& [name, record] : storageBoxes_) {
    if (OlnarBox* box = olnar_.getBox(name)) {
      refill(*box, *record);
      boxes.push_back(box);
    }
  }
  // This box has no copy in memory to refill it from; it is written as it stands.
  if (gameBox_) boxes.push_back(gameBox_);
  // The inventory puts its items into its own box and returns that box, so they join the same
  // group as the flags and pick-ups.
  if (inventory_) boxes.push_back(inventory_->storeHeldItems());
  saveFailed_ = !olnar_.saveTogether(boxes);
}

// The rest of the stored flags stay as the last save in play left them.
void Game::saveFrontEndFlags() {
  if (!flagBox_ || data_.frontEndFlags.empty()) return;
  // Only the listed names are touched, since a refill would also write flags changed in memory
  // since the last full save. A listed flag that is unset is removed from the box too.
  for (const auto& name : data_.frontEndFlags) {
    const auto it = flags_.find(name);
    if (it == flags_.end()) {
      flagBox_->remove(name);
    } else {
      flagBox_->store(name, it->second.toJson());
    }
  }
  const std::array<OlnarBox*, 1> boxes{flagBox_};
  // Success does not clear the mark: an earlier full save that failed still counts as failed until
  // another full save succeeds.
  if (!olnar_.saveTogether(boxes)) saveFailed_ = true;
}

// A non-empty list means the events are already heard; a second set would handle each event twice.
// cleanUp() empties the list, after which this can subscribe again.
void Game::prepare() {
  if (!listening_.empty()) return;
  auto& events = tandril_.engine().events();
  listening_.push_back(events.listen<ItemPickupEvent>([this](const ItemPickupEvent& e) {
    if (e.item) pickedUpItems_[e.item->id] = true;
  }));
  listening_.push_back(events.listen<GameStartedEvent>([this](const GameStartedEvent&) { start(); }));
  listening_.push_back(events.listen<SceneChangeEvent>([this](const SceneChangeEvent& e) {
    visitedScenes_[e.scene] = true;
    if (inventory_) inventory_->hide(std::nullopt, false);
  }));
  listening_.push_back(events.listen<InventoryItemSelectedEvent>([this](const InventoryItemSelectedEvent& e) {
    if (eventCallbacks_) eventCallbacks_->onInventoryItemSelected(e.item, e.wasSelectedOnInventoryShow);
  }));
  listening_.push_back(
      events.listen<InventoryItemDeselectedEvent>([this](const InventoryItemDeselectedEvent&) {
        if (eventCallbacks_) eventCallbacks_->onInventoryItemDeselected();
      }));
}

void Game::start() {
  createInventory();
  // A second start within the 250 ms replaces the waiting timer, so the delay counts from the
  // latest start.
  hudTimer_.cancel();
  hudTimer_ =
      tandril_.engine().timers().start(hudDelay, [this](const platform::TimerEvent&) { createHud(); });
  if (eventCallbacks_) eventCallbacks_->onGameStart();
  enableAutosave();
}

// The old inventory is cleaned up at once, but its memory is kept for a while, because this may
// run inside an event that the old one is still handling.
void Game::createInventory() {
  if (inventory_) inventory_->cleanUp();
  retire(inventory_);
  inventory_ = std::make_unique<Inventory>(*this, olnar_, 1, data_.inventory);
  inventory_->init();
}

// An existing HUD is reused. With no current scene, or one that asks for the button to be hidden,
// the button is left as it is.
void Game::createHud() {
  if (!hud_) hud_ = std::make_unique<Hud>(*this);
  const Scene* scene = tandril_.getCurrentScene();
  if (scene && !scene->getHideBackButtonOnLoad()) tandril_.callbacks().HUD_ShowElement("backButton");
}

// Cancelling first keeps a single timer and begins a new period of 300000 ms, five minutes.
void Game::enableAutosave() {
  autosaveTimer_.cancel();
  autosaveTimer_ = tandril_.engine().timers().start(
      autosavePeriod, [this](const platform::TimerEvent&) { save(); }, 0);
}

void Game::disableAutosave() {
  autosaveTimer_.cancel();
  autosaveTimer_ = {};
}

// Subscriptions and the pending timer end before the HUD does, so neither can call on it or make
// another one afterwards.
void Game::cleanUp() {
  listening_.clear();
  hudTimer_.cancel();
  if (hud_) {
    hud_->cleanUp();
    retire(hud_);
  }
  disableAutosave();
}

void Game::deletePhotographs() {
  const std::string extension = tandril_.services().system.platform() == "html5" ? "png" : "jpg";
  const auto documents = [&](const std::string& file) {
    return tandril_.services().directories.path(file, platform::Directory::Documents);
  };
  std::error_code ignored;
  std::filesystem::remove(documents("mainMenuBack." + extension), ignored);
  const Value photos = retrieveData("photos");
  const RecordRef record = photos.asRecord();
  if (!record) return;
  for (auto it = record->begin(); it != record->end();) {
    const std::string& key = it->first;
    // On a phone the key "Beach" stands for Beach.jpg, Beach-notes.jpg, photoLines-Beach.dat and
    // photoPoints-Beach.dat. If one of the four names is refused, none of the files is deleted.
    const std::vector<std::string> files{
        fmt::format("{}.{}", key, extension), fmt::format("{}-notes.{}", key, extension),
        fmt::format("photoLines-{}.dat", key), fmt::format("photoPoints-{}.dat", key)};
    // A key is a name the album chose; one that would lead out of the folder is refused.
    if (std::all_of(files.begin(), files.end(), [](const std::string& f) { return isPlainFileName(f); })) {
      for (const auto& file : files) std::filesystem::remove(documents(file), ignored);
    } else {
      platform::log::warn("Game: the photograph \"{}\" is no plain file name; its files are left alone", key);
    }
    // The entry goes in either case. key refers into it and must not be used after this.
    it = record->erase(it);
  }
}

// The photographs come first, because their file names are built from the "photos" box that is
// cleared further down.
void Game::reset() {
  deletePhotographs();
  std::vector<OlnarBox*> boxes;
  for (auto* box : {flagBox_, pickedUpItemsBox_, visitedScenesBox_, gameBox_}) {
    if (box) {
      box->clear();
      boxes.push_back(box);
    }
  }
  flags_.clear();
  pickedUpItems_.clear();
  visitedScenes_.clear();
  if (inventory_) {
    // A live inventory clears itself and returns its box; without one the stored box is loaded and
    // cleared directly.
    boxes.push_back(inventory_->reset());
  } else if (OlnarBox* box = olnar_.loadBox("inventory1")) {
    box->clear();
    boxes.push_back(box);
  }
  for (const auto& [name, record] : storageBoxes_) {
    if (OlnarBox* box = olnar_.getBox(name)) {
      box->clear();
      boxes.push_back(box);
    }
  }
  storageBoxes_.clear();
  olnar_.saveTogether(boxes);
  // Listeners and the hook run after the state is emptied but before cleanUp() ends the
  // subscriptions and the HUD.
  tandril_.engine().events().dispatch(GameResetEvent{});
  if (eventCallbacks_) eventCallbacks_->onGameReset();
  // Only the constructor subscribes to keys, so this game object does not hear escape again, even
  // after another prepare().
  keys_.reset();
  cleanUp();
}

void Game::onKey(const platform::KeyEvent& e) {
  if (e.keyName != "escape" || e.phase != platform::KeyPhase::Up) return;
  Scene* scene = tandril_.getCurrentScene();
  if (!scene || getIsInFrontEnd()) return;
  // The main menu's backdrop, then the road back to it.
  tandril_.callbacks().Core_TakeScreenshot({.name = "mainMenuBack", .object = scene->visualRef()});
  tandril_.callbacks().Game_Exit();
}

// The order sets the layers: the overlays are raised first, the flash veil over them, and the HUD,
// updated last, raises itself over both.
void Game::update(const platform::FrameEvent& frame) {
  Scene* scene = tandril_.getCurrentScene();
  if (!scene) return;
  overlays_.toFront();
  if (platform::DisplayObject* flash = scene->getFlashVisual()) flash->toFront();
  if (inventory_) inventory_->update(frame);
  if (hud_) hud_->update(frame);
}

void Game::release(std::shared_ptr<void> object) {
  if (!object) return;
  retired_.push_back(std::move(object));
  // One pending timer serves everything retired before it fires.
  if (!freeTimer_.active()) {
    freeTimer_ = tandril_.engine().timers().start(platform::Millis{0},
                                                  [this](const platform::TimerEvent&) { freeRetired(); });
  }
}

}  // namespace tandril
