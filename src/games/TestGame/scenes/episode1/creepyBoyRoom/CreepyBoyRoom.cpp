// The creepy-boy room and its close-up of the boy: a light that flickers at
// random over a static hiss, the constellation room's key on the floor, and the
// fourth jigsaw piece in the boy's hands. The hiss carries on from the room to
// the close-up and back, and ends when the room is left another way.
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/TvStatic.h"

namespace brimvale {

namespace {

using platform::Millis;

constexpr auto pieceFour = "ep1_KidsRoom_JigsawPuzzle_PieceFour";

// What the room and the close-up share: the hiss and the flicker.
class FlickeringScreen : public EpisodeScreen {
 public:
  FlickeringScreen(tandril::Scene& scene, EpisodeServicesRef services)
      : EpisodeScreen(scene), services_(std::move(services)) {}

 protected:
  // Starts the hiss unless it plays already. A game closed while it played keeps
  // the flag and not the sound: then there is silence until the room clears it.
  void startHissUnlessPlaying() { hiss_.startIfNeeded(callbacks(), services_->framework); }
  void stopHiss() const { hiss_.stop(callbacks()); }

  void startFlicker() {
    flickerTime_ = Millis{1000};
    back1_ = element("back1");
    back2_ = element("back2");
    if (back2_) back2_->alpha = 0;
    phase(true);
  }

  // The overlays that darken with the room, beyond its second picture.
  virtual void darkenWith(bool /*dark*/, Millis /*time*/) {}

  void fadeTo(tandril::SceneElement* e, double alpha, Millis time, std::function<void()> done = {}) const {
    if (!e) return;
    tandril().transitionTo(e->shared_from_this(), {.alpha = alpha},
                           {.time = time, .onComplete = std::move(done)});
  }

 private:
  // Dark and light in turns, each phase a fresh 500 to 1500 ms after the first.
  void phase(bool dark) {
    const Millis time = flickerTime_;
    fadeTo(back1_, dark ? 0 : 1, time, [this, dark] {
      flickerTime_ = Millis{tandril().engine().random().range(500, 1500)};
      phase(!dark);
    });
    fadeTo(back2_, dark ? 1 : 0, time);
    darkenWith(dark, time);
  }

  EpisodeServicesRef services_;
  TvStatic hiss_{{"ep1_CreepyBoyRoom_StaticStreamCreated", "ep1_CreepyBoyRoom_StaticChannel"}};
  Millis flickerTime_{1000};
  tandril::SceneElement* back1_ = nullptr;
  tandril::SceneElement* back2_ = nullptr;
};

class CreepyBoyRoom final : public FlickeringScreen {
 public:
  using FlickeringScreen::FlickeringScreen;

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_CrazyZone");
    startHissUnlessPlaying();
    startFlicker();
    introDelayed({"ep1_CreepyBoyRoom_IntroTextShown", "Ep1_CreepyBoyRoom_IntroText", Millis{2000}});
    stopHissOnExit_ = true;
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name != "hotspotBoy") return;
    stopHissOnExit_ = false;
    changeScene("Ep1_CreepyBoyRoom_Boy");
  }

 private:
  void leave() override {
    if (stopHissOnExit_) stopHiss();
  }

  bool stopHissOnExit_ = false;
};

class Boy final : public FlickeringScreen {
 public:
  using FlickeringScreen::FlickeringScreen;

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_CreepyBoyRoom");
    tapeOverlay_ = element("tapeOverlay");
    pieceOverlay_ = element("puzzlePieceOverlay");
    for (const char* name : {"back2", "tape2", "tapeOverlay", "puzzlePieceOverlay"}) {
      if (tandril::SceneElement* e = element(name)) e->alpha = 0;
    }
    startFlicker();
    startHissUnlessPlaying();
    introDelayed({"ep1_CreepyBoyRoom_Boy_IntroTextShown", "Ep1_CreepyBoyRoom_Boy_IntroText", Millis{2000}});
  }

  void onItemPickup(const tandril::ItemRef&) override {
    pieceFade_.cancel();
    if (pieceOverlay_) pieceOverlay_->alpha = 0;
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name == "clock") {
      setFlag("ep1_Clock_ActiveIndex", 1);
      changeScene("Ep1_Clock");
    } else if (e.name == "clockPuzzle") {
      changeScene(flag("ep1_ClockPuzzle_Completed") ? "Ep1_LightStickPuzzleRoom" : "Ep1_ClockPuzzle");
    } else if (e.name == "pinLockPuzzle") {
      changeScene(flag("ep1_PinlockRoom_AllPinUnlocked") ? "Ep1_CorridorF" : "Ep1_PinlockRoom");
    }
  }

 private:
  void darkenWith(bool dark, Millis time) override {
    fadeTo(tapeOverlay_, dark ? 1 : 0, time);
    if (!pieceOverlay_) return;
    if (pickedUp(pieceFour)) {
      pieceOverlay_->alpha = 0;
    } else {
      pieceFade_ = tandril().transitionTo(pieceOverlay_->shared_from_this(), {.alpha = dark ? 1.0 : 0.0},
                                          {.time = time});
    }
  }

  tandril::SceneElement* tapeOverlay_ = nullptr;
  tandril::SceneElement* pieceOverlay_ = nullptr;
  platform::TweenHandle pieceFade_;
};

}  // namespace

void registerCreepyBoyRoom(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services) {
  registry.add("scenes.episode1.creepyBoyRoom.main", tandril::SceneCodeRegistry::defaultClass,
               [services](tandril::Scene& s) { return std::make_unique<CreepyBoyRoom>(s, services); });
  registry.add("scenes.episode1.creepyBoyRoom.boy.main", tandril::SceneCodeRegistry::defaultClass,
               [services](tandril::Scene& s) { return std::make_unique<Boy>(s, services); });
}

}  // namespace brimvale
