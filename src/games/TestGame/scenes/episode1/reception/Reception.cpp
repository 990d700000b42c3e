// The reception off corridor D: its desk with the staff cupboard, the wall with the
// floor plan, the wall clock, and the steel door that the terminal releases to the
// secret room, where the UV torch finds writing on the wall.
#include <memory>
#include <vector>

#include "Tandril/Components/Image.h"
#include "Tandril/Events.h"
#include "games/TestGame/Events.h"
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"

namespace brimvale {

namespace {

using platform::Millis;

constexpr auto receptionKey = "Ep1_Reception";
constexpr auto deskKey = "Ep1_Reception_Desk";
constexpr auto doorUnlocked = "Ep1_Reception_ElectronicDoor_Unlocked";
constexpr auto doorOpen = "Ep1_Reception_ElectronicDoor_Open";
constexpr auto cabinetUnlocked = "ep1_Reception_Desk_Cabinet_Unlocked";
constexpr auto cabinetOpen = "ep1_Reception_Desk_Cabinet_Open";
constexpr auto cabinetKey = "ep1_ReceptionCabinet_Key";
constexpr auto circuitBoard = "ep1_CorridorE_CircuitBoard";
constexpr auto radioItem = "ep1_Reception_Radio";

// The radio left playing is heard at this fraction in the reception's views.
constexpr double radioFactor = 0.9;

// A view of the reception: its way back and the radio's loudness; items used on it
// have no effect.
class ReceptionView : public EpisodeScreen {
 public:
  ReceptionView(tandril::Scene& scene, const char* back) : EpisodeScreen(scene), back_(back) {}

  void load(const tandril::Value&) override {
    setBackTarget(back_);
    applyRadioFactor(radioFactor);
  }

  tandril::ItemUse onItemUse(const tandril::ItemRef&, tandril::SceneElement&, double, double) override {
    return tandril::ItemUse::NoEffect;
  }

 private:
  const char* back_;
};

class Reception final : public ReceptionView {
 public:
  explicit Reception(tandril::Scene& scene) : ReceptionView(scene, "Ep1_CorridorD") {}

  void load(const tandril::Value& param) override {
    ReceptionView::load(param);
    if (pickedUp(radioItem)) {
      if (tandril::SceneElement* radio = element("radio")) radio->hide();
    }
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name == "hotspotElectronicDoor") {
      pressDoor();
    } else if (e.name == "clock") {
      setFlag("ep1_Clock_ActiveIndex", 1);
      changeScene("Ep1_RealClock");
    }
  }

 private:
  // Locked until the terminal releases it; the first passage is announced and
  // holds input for a second, every later one goes straight through.
  void pressDoor() {
    if (!flag(doorUnlocked)) {
      info("Ep1_Reception_ElectronicDoorLocked", Millis{2000});
    } else if (flag(doorOpen)) {
      passDoor();
    } else if (!overriding_) {
      overriding_ = true;
      info("Ep1_Reception_ElectronicDoorOverridden", Millis{1000});
      callbacks().Core_DisableInput();
      after(Millis{1000}, [this] { passDoor(); });
    }
  }

  // The input lock opens before the change, which a closed lock would refuse.
  void passDoor() {
    overriding_ = false;
    play("receptionDoorOpen");
    setFlag(doorOpen);
    callbacks().Core_EnableInput();
    changeScene("Ep1_SecretRoom");
  }

  // A reception left while the door's second runs gives the input back.
  void leave() override {
    if (overriding_) callbacks().Core_EnableInput();
  }

  bool overriding_ = false;
};

class Desk final : public ReceptionView {
 public:
  explicit Desk(tandril::Scene& scene) : ReceptionView(scene, receptionKey) {}

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name != "radio") return;
    setFlag("ep1_Radio_PreviousScreen", deskKey);
    changeScene("Ep1_Reception_Radio");
  }
};

// The wall and its floor plan: all layout but the way back.
class Wall final : public ReceptionView {
 public:
  explicit Wall(tandril::Scene& scene) : ReceptionView(scene, receptionKey) {}
};

class WallMap final : public ReceptionView {
 public:
  explicit WallMap(tandril::Scene& scene) : ReceptionView(scene, "Ep1_Reception_Wall") {}
};

// The staff cupboard: locked, opened for good by its key, the circuit board on its
// shelf. Its picture is swapped whole, shut or open.
class DeskCabinet final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget(deskKey);
    updateDoorVisual();
    if (flag(cabinetUnlocked)) play("receptionUnlockCabinet");
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name != "back") return;
    if (!flag(cabinetUnlocked)) {
      play("receptionLockedCabinet");
      info("Ep1_Reception_CabinetLocked", Millis{1500});
    } else if (!flag(cabinetOpen)) {
      setFlag(cabinetOpen);
      updateDoorVisual();
    }
  }

  tandril::ItemUse onItemUse(const tandril::ItemRef& item, tandril::SceneElement& target, double,
                             double) override {
    if (!item || item->id != cabinetKey || target.name != "back" || flag(cabinetUnlocked))
      return tandril::ItemUse::NoEffect;
    info("Ep1_Reception_CabinetUnlocked", Millis{1500});
    callbacks().Inventory_RemoveItem(cabinetKey);
    setFlag(cabinetUnlocked);
    setFlag(cabinetOpen);
    play("receptionUnlockCabinet");
    updateDoorVisual();
    return tandril::ItemUse::Used;
  }

 private:
  void leave() override {
    if (flag(cabinetOpen)) play("receptionCloseCabinet");
  }

  void updateDoorVisual() const {
    tandril::SceneElement* back = element("back");
    if (!back) return;
    back->removeComponent("door");
    const bool open = flag(cabinetOpen);
    auto picture =
        std::make_unique<tandril::Image>(tandril(),
                                         open ? "scenes/episode1/reception/desk/cabinet/open.jpg"
                                              : "scenes/episode1/reception/desk/cabinet/closed.jpg",
                                         std::nullopt, 480, 360);
    picture->name = "door";
    back->addComponent(std::move(picture));
    if (tandril::SceneElement* board = element("circuitBoard"))
      board->alpha = open && !pickedUp(circuitBoard) ? 1 : 0;
  }
};

// Behind the steel door. The torch's light shows the writing and tints the room
// while it is on, and only while this room is the screen.
class SecretRoom final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget(receptionKey);
    light(false);
    auto& events = tandril().engine().events();
    listeners_.push_back(events.listen<UvTorchActivatedEvent>([this](const auto&) {
      light(true);
      setFlag("Ep1_UVClueRevealed");
    }));
    listeners_.push_back(events.listen<UvTorchDeactivatedEvent>([this](const auto&) { light(false); }));
  }

  void onInventoryItemDeselected() override { light(false); }

 private:
  void leave() override { listeners_.clear(); }

  void light(bool on) const {
    if (tandril::SceneElement* wall = element("uvWall")) wall->alpha = on ? 1 : 0;
    if (tandril::SceneElement* tint = element("uvBlue")) tint->alpha = on ? 0.2 : 0;
  }

  std::vector<platform::Subscription> listeners_;
};

}  // namespace

void registerReception(tandril::SceneCodeRegistry& registry) {
  registry.add<Reception>("scenes.episode1.reception.main");
  registry.add<Desk>("scenes.episode1.reception.desk.main");
  registry.add<DeskCabinet>("scenes.episode1.reception.desk.cabinet.main");
  registry.add<Wall>("scenes.episode1.reception.wall.main");
  registry.add<WallMap>("scenes.episode1.reception.wall.map.main");
  registry.add<SecretRoom>("scenes.episode1.secretRoom.main");
}

}  // namespace brimvale
