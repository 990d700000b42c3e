// The waiting room, the hub of the second chapter: its wall clock and the little
// case of two keys beside it, the clock door to the light-stick room, the ways to
// the hieroglyphic and glasses rooms, the door of the pin-lock room with its three
// green lamps, and the laser door to corridor F, which burns until all three pin
// locks are open and then fades away.
#include <array>
#include <string>

#include "Tandril/Tandril.h"
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"

namespace brimvale {

namespace {

using platform::Millis;

constexpr auto laserRemoved = "ep1_WaitingRoom_LaserRemoved";
constexpr std::array<const char*, 3> letters{"A", "B", "C"};

class WaitingRoom final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_CorridorB_Middle");
    if (flag("ep1_ClockPuzzle_Completed")) {
      if (tandril::SceneElement* door = element("clockDoorImage")) door->hide();
      if (flag("ep1_ClockPuzzle_JustCompleted")) {
        setFlag("ep1_ClockPuzzle_JustCompleted", false);
        play("receptionDoorOpen");
      }
    }
    laser_ = element("laserDoor");
    if (flag("ep1_PinlockRoom_AllPinUnlocked") && laser_) {
      if (flag(laserRemoved)) {
        laser_->alpha = 0;
      } else {
        after(Millis{1000}, [this] { fadeLaser(); });
      }
    }
    updateLightVisuals();
    introLocked({"ep1_WaitingRoom_IntroTextShown", "Ep1_WaitingRoom_IntroText", Millis{2000}});
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    const std::string& name = e.name;
    if (name == "clock") {
      setFlag("ep1_Clock_ActiveIndex", 2);
      changeScene("Ep1_RealClock");
    } else if (name == "keys") {
      changeScene("Ep1_ClockPuzzle");
    } else if (name == "clockDoor") {
      if (flag("ep1_ClockPuzzle_Completed")) {
        changeScene("Ep1_LightStickPuzzleRoom");
      } else {
        info("Ep1_Generic_LockedDoor", Millis{1000});
      }
    } else if (name == "laserDoorHotspot") {
      if (flag(laserRemoved)) {
        changeScene("Ep1_CorridorF");
      } else {
        hurt();
      }
    } else if (name == "pinLockPuzzle") {
      changeScene(flag("ep1_PinlockRoom_AllPinUnlocked") ? "Ep1_CorridorF" : "Ep1_PinlockRoom");
    } else if (name == "egyptianRoom") {
      play("librarySteps");
      changeScene("Ep1_HieroglyphicRoom");
    }
  }

 private:
  // Each lamp by its lock, read once per visit: nothing opens a lock from here.
  void updateLightVisuals() const {
    if (!element("greenlightA")) return;
    for (const char* letter : letters) {
      if (tandril::SceneElement* lamp = element(std::string("greenlight") + letter)) {
        lamp->alpha = flag(std::string("ep1_PinlockRoom_pinLock") + letter + "_Unlocked") ? 1 : 0;
      }
    }
  }

  // The beams die away; a player who leaves before the end sees it again next time.
  void fadeLaser() {
    play("laserDeactivate");
    tandril().transitionTo(laser_->shared_from_this(), {.alpha = 0.0},
                           {.time = Millis{1000}, .onComplete = [this] { setFlag(laserRemoved); }});
  }

  void hurt() const {
    speech("Ep1_WaitingRoom_LaserHurt", Millis{2000});
    play("laserHurt");
    after(Millis{500}, [this] { play("genericOuch"); });
    callbacks().Game_LoadOverlay("hurt");
    callbacks().System_Vibrate();
    after(Millis{2000},
          [this] { callbacks().Game_RemoveOverlay("hurt", tandril::ImageOverlayEffect::Fade); });
  }

  // The burn never stays on the screen after the player has gone.
  void leave() override { callbacks().Game_RemoveOverlay("hurt", tandril::ImageOverlayEffect::Fade); }

  tandril::SceneElement* laser_ = nullptr;
};

}  // namespace

void registerWaitingRoom(tandril::SceneCodeRegistry& registry) {
  registry.add<WaitingRoom>("scenes.episode1.waitingRoom.main");
}

}  // namespace brimvale
