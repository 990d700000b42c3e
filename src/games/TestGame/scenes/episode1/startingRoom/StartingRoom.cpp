// The room where a new game begins, and its simple close-ups: the far side with
// the writing on the wall, the two desks and the vent. The room's two doors open
// only with their keys; on the first visit the player wakes, blurred and
// flickering, and speaks for the first time.
#include <array>
#include <memory>
#include <string>

#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/WayBack.h"

namespace brimvale {

namespace {

using platform::Millis;

constexpr auto roomKey = "Ep1_StartingRoom";

// A door of the room: its element, the picture of it open, its key, its two flags
// and where it leads.
struct Door {
  const char* element;
  const char* openPicture;
  const char* key;
  const char* unlocked;
  const char* open;
  const char* destination;
};

constexpr Door mainDoor{"mainDoor",
                        "rightDoor",
                        "ep1_StartingRoom_MainDoorKey",
                        "ep1_StartingRoom_MainDoor_Unlocked",
                        "ep1_StartingRoom_MainDoor_Open",
                        "Ep1_CorridorA"};
constexpr Door bathroomDoor{"bathroomDoor",
                            "leftDoor",
                            "ep1_StartingRoom_BathroomDoorKey",
                            "ep1_StartingRoom_BathroomDoor_Unlocked",
                            "ep1_StartingRoom_BathroomDoor_Open",
                            "Ep1_StartingRoom_Bathroom"};

class StartingRoom final : public EpisodeScreen {
 public:
  explicit StartingRoom(tandril::Scene& scene) : EpisodeScreen(scene) {
    scene.setName("StartingRoom");
    scene.setHideBackButtonOnLoad(true);
  }

  void load(const tandril::Value&) override {
    applyRadioFactor(0.1);
    setFlag("ep1_Game_HasBeenStarted");
    tandril().setInputOpen(false);
    for (const Door& door : {mainDoor, bathroomDoor}) {
      if (flag(door.open)) showOpen(door);
    }
    // The vent's grill is a picture of its own, so that the room shows it gone
    // once the vent's close-up has taken it off.
    if (flag("ep1_StartingRoom_Vent2_GrillRemoved")) {
      if (tandril::SceneElement* grill = element("grill")) grill->hide();
    }
    if (!flag("ep1_StartingRoom_IntroTextShown")) wakeUp();
    if (flag("Global_GameFinished")) after(Millis{5}, [this] { restoreHudForFreePlay(); });
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name == "book") {
      setFlag("Ep1_PatientRoom3_CurrentBookIndex", 5);
      callbacks().Core_LoadOverlayScene("Ep1_PatientRoom3_BookOpen", tandril::OverlayEffect::Crossfade,
                                        std::nullopt, "SceneCode", true);
    } else if (e.name == "hotspotCamera") {
      changeScene(flag("ep1_StartingRoom_CameraPuzzle_Completed") ? "Ep1_StartingRoom_CameraPuzzle_Box"
                                                                  : "Ep1_StartingRoom_CameraPuzzle");
    } else if (e.name == mainDoor.element) {
      walkThrough(mainDoor);
    } else if (e.name == bathroomDoor.element) {
      walkThrough(bathroomDoor);
    }
  }

  tandril::ItemUse onItemUse(const tandril::ItemRef& item, tandril::SceneElement& e, double,
                             double) override {
    for (const Door& door : {mainDoor, bathroomDoor}) {
      if (item->id == door.key && e.name == door.element) {
        callbacks().Inventory_RemoveItem(door.key);
        play("genericDoorUnlock");
        info("Ep1_Generic_YouUnlockedTheDoor", Millis{1000});
        setFlag(door.unlocked);
        setFlag(door.open);
        showOpen(door);
        return tandril::ItemUse::Used;
      }
    }
    return tandril::ItemUse::NoEffect;
  }

 private:
  void showOpen(const Door& door) const {
    if (tandril::SceneElement* open = element(door.openPicture)) open->alpha = 1;
  }

  // Through an open door, else the locked door's answer.
  void walkThrough(const Door& door) const {
    if (callbacks().Game_HasItemBeenPickedUp(door.key).value_or(false) && flag(door.unlocked) &&
        flag(door.open)) {
      changeScene(door.destination);
      return;
    }
    play("genericDoorLocked");
    info("Ep1_Generic_LockedDoor", Millis{1000});
  }

  // The first waking: the room blurred and flickering, the HUD away for a second,
  // then the first words; six seconds later the room comes clear for good.
  void wakeUp() {
    hideHud();
    blur_ = drawPicture("scenes/episode1/startingRoom/back-blur.jpg", 480, 360);
    play("startingRoomWhereAmI");
    after(Millis{1000}, [this] {
      flickerOut();
      showHud();
      speech("Ep1_StartingRoom_IntroText", Millis{6000});
      setFlag("ep1_StartingRoom_IntroTextShown");
      tandril().setInputOpen(true);
      after(Millis{6000}, [this] { comeClear(); });
    });
  }

  [[nodiscard]] Millis randomWait() const { return Millis{tandril().engine().random().range(50, 2000)}; }
  [[nodiscard]] Millis randomFade() const { return Millis{tandril().engine().random().range(250, 350)}; }

  void stopFlicker() {
    flickerTimer_.cancel();
    flickerTween_.cancel();
  }

  void flickerOut() {
    flickerTo(0, [this] { flickerIn(); });
  }
  void flickerIn() {
    flickerTo(1, [this] { flickerOut(); });
  }

  void flickerTo(double alpha, std::function<void()> next) {
    stopFlicker();
    if (!blur_) return;
    flickerTimer_ = after(randomWait(), [this, alpha, next = std::move(next)] {
      stopFlicker();
      flickerTween_ =
          tandril().transitionTo(blur_, {.alpha = alpha}, {.time = randomFade(), .onComplete = next});
    });
  }

  void comeClear() {
    stopFlicker();
    tandril().setInputOpen(true);
    if (!blur_) return;
    flickerTween_ = tandril().transitionTo(
        blur_, {.alpha = 0.0}, {.time = randomFade(), .onComplete = [this] { blur_->removeSelf(); }});
  }

  void restoreHudForFreePlay() const {
    restoreHudButtons(callbacks());
    callbacks().HUD_HideElement("backButton");
  }

  void leave() override {
    if (blur_) blur_->removeSelf();
  }

  std::shared_ptr<platform::Picture> blur_;
  platform::TimerHandle flickerTimer_;
  platform::TweenHandle flickerTween_;
};

// The close-ups whose code only points the back button.
constexpr std::array<WayBackRow, 3> waysBack{{
    {"scenes.episode1.startingRoom.rightDesk.main", roomKey},
    {"scenes.episode1.startingRoom.farSide.main", roomKey},
    {"scenes.episode1.startingRoom.farSide.writing.main", "Ep1_StartingRoom_FarSide"},
}};

// The newspaper on the left desk brings back the first memory, once.
class LeftDesk final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget(roomKey);
    if (!flag("ep1_Cutscene_4_Shown")) {
      after(Millis{1000}, [this] {
        setFlag("ep1_CurrentCutsceneIndex", 4);
        changeScene("Ep1_Cutscene");
      });
    }
    if (flag("ep1_Cutscene_4_JustShown")) {
      setFlag("ep1_Cutscene_4_JustShown", false);
      speech("Ep1_Flashback_Newspaper", Millis{1000});
    }
  }
};

// The main door's key lies behind the grill, which the screwdriver takes off.
class Vent final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget(roomKey);
    if (flag("ep1_StartingRoom_Vent2_GrillRemoved")) hideGrill();
  }

  tandril::ItemUse onItemUse(const tandril::ItemRef& item, tandril::SceneElement& e, double,
                             double) override {
    if (item->id != "ep1_StartingRoom_Screwdriver" || e.name != "grill") return tandril::ItemUse::NoEffect;
    callbacks().Inventory_RemoveItem(item->id);
    callbacks().Inventory_DeselectItem();
    info("Ep1_StartingRoom_Vent_GrillRemoved", Millis{1000});
    setFlag("ep1_StartingRoom_Vent2_GrillRemoved");
    hideGrill();
    play("removeVent");
    return tandril::ItemUse::Used;
  }

 private:
  void hideGrill() const {
    if (tandril::SceneElement* grill = element("grill")) grill->hide();
  }
};

}  // namespace

void registerStartingRoom(tandril::SceneCodeRegistry& registry) {
  registry.add<StartingRoom>("scenes.episode1.startingRoom.main");
  registry.add<LeftDesk>("scenes.episode1.startingRoom.leftDesk.main");
  addWaysBack(registry, waysBack);
  registry.add<Vent>("scenes.episode1.startingRoom.vent2.main");
}

}  // namespace brimvale
