// The storage room off corridor B: its book, its power box and its lock box, a
// grid of picture tiles that each turn a quarter at a tap and open the box when
// all stand upright.
#include <algorithm>
#include <vector>

#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/WayBack.h"

namespace brimvale {

namespace {

using platform::Millis;

constexpr auto roomKey = "Ep1_StorageRoom";
constexpr auto lockBoxSolved = "ep1_StorageRoom_LockBoxPuzzle_Completed";

// The room's way back passes its door, seen from the corridor.
const DoorRecord storageDoor{"storageRoom.jpg", roomKey, "Ep1_CorridorB_Middle"};

class StorageRoom final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override { setBackTargetThroughDoor(storageDoor); }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name == "book") {
      setFlag("Ep1_PatientRoom3_CurrentBookIndex", 7);
      callbacks().Core_LoadOverlayScene("Ep1_PatientRoom3_BookOpen", tandril::OverlayEffect::Crossfade,
                                        std::nullopt, "SceneCode", true);
    } else if (e.name == "powerBoxHotspot") {
      changeScene(flag("ep1_StorageRoom_PowerBoxPuzzle_Complete") ? "Ep1_StorageRoom_PowerBox"
                                                                  : "Ep1_StorageRoom_PowerBoxPuzzle");
    }
  }
};

class LockBox final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setOverlayBackTarget(roomKey);
    cells_ = scene().getElementsWithComponent("piece");
    completed_ = flag(lockBoxSolved);
    if (completed_) {
      open();
    } else {
      scramble();
    }
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (completed_ || !e.hasComponent("piece")) return;
    // A tile of another open screen with a piece of its own is no tile of this box.
    if (std::find(cells_.begin(), cells_.end(), &e) == cells_.end()) return;
    turn(e);
  }

  void onOverlaySceneRemoved(const std::string&) override { callbacks().HUD_ShowElement("backButton"); }

 private:
  void leave() override {
    play("storageRoomLockBoxOpen");
    setBackTargetThroughDoor(storageDoor);
  }

  // No tile starts upright.
  void scramble() const {
    auto& random = tandril().engine().random();
    for (tandril::SceneElement* cell : cells_) cell->setRotation(90.0 * random.range(1, 3));
  }

  void turn(tandril::SceneElement& cell) {
    play(tandril().engine().random().range(1, 100) > 50 ? "storageRoomPuzzleRotate2"
                                                        : "storageRoomPuzzleRotate1");
    cell.setRotation(std::fmod(cell.rotation + 90, 360));
    if (std::all_of(cells_.begin(), cells_.end(), [](auto* c) { return c->rotation == 0; })) solved();
  }

  void solved() {
    completed_ = true;
    completePuzzle({.text = "Ep1_StorageRoom_LockBoxPuzzleComplete",
                    .sound = "storageRoomLockBoxUnlocked",
                    .soundDelay = Millis{500},
                    .flags = {lockBoxSolved},
                    .afterwards = [this] { open(); }});
  }

  void open() const {
    play("storageRoomLockBoxOpen");
    for (tandril::SceneElement* cell : cells_) cell->alpha = 0;
    for (const char* name : {"back", "uvTorch"}) {
      if (tandril::SceneElement* e = element(name)) e->alpha = 1;
    }
  }

  std::vector<tandril::SceneElement*> cells_;
  bool completed_ = false;
};

}  // namespace

void registerStorageRoom(tandril::SceneCodeRegistry& registry) {
  registry.add<StorageRoom>("scenes.episode1.storageRoom.main");
  registry.add<LockBox>("scenes.episode1.storageRoom.lockBoxPuzzle.main");
  // The opened power box: its content is all layout; only its way back is code.
  addWayBack(registry, "scenes.episode1.storageRoom.powerBox.main", roomKey);
  registerPowerBoxPuzzle(registry);
}

}  // namespace brimvale
