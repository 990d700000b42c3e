// The constellation room, behind the crazy zone's locked door: a lamp switches it
// between a lit and a dark picture, and only in the dark do its walls and ceiling
// show what is painted on them in glowing paint.
#include <array>

#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/WayBack.h"

namespace brimvale {

namespace {

using platform::Millis;

constexpr auto lightOnFlag = "ep1_ConstellationRoom_LightIsOn";

class ConstellationRoom final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_CrazyZone");
    backLight_ = element("backLight");
    backDark_ = element("backDark");
    if (!backLight_ || !backDark_) return;
    backLight_->alpha = 0;
    backDark_->alpha = 0;
    if (lightIsOn()) {
      backLight_->alpha = 1;
      switchLightOn(Millis{1});
    } else {
      switchLightOff(Millis{1});
    }
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name == "lampHotspot") {
      toggleLight();
      return;
    }
    const char* view = e.name == "hotspotLeftWall"    ? "Ep1_ConstellationRoom_LeftWall"
                       : e.name == "hotspotRightWall" ? "Ep1_ConstellationRoom_RightWall"
                       : e.name == "hotspotCeiling"   ? "Ep1_ConstellationRoom_Ceiling"
                                                      : nullptr;
    if (!view) return;
    if (lightIsOn()) {
      speech("Ep1_Generic_NothingOfInterest", Millis{1000});
    } else {
      changeScene(view);
    }
  }

 private:
  // Unset is the first visit: the lamp is on.
  [[nodiscard]] bool lightIsOn() const {
    const tandril::Value on = callbacks().Game_GetFlag(lightOnFlag);
    return on.isNil() || on.truthy();
  }

  // Each fade runs to its end; a later switch starts its own beside it, and as
  // every switch takes as long the last one's values remain.
  void fade(double lit, Millis time) const {
    if (!backLight_ || !backDark_) return;
    tandril().transitionTo(backLight_->shared_from_this(), {.alpha = lit}, {.time = time});
    tandril().transitionTo(backDark_->shared_from_this(), {.alpha = 1 - lit}, {.time = time});
  }

  void switchLightOn(Millis time = Millis{1000}) const {
    setFlag(lightOnFlag, true);
    fade(1, time);
  }

  void switchLightOff(Millis time = Millis{1000}) const {
    setFlag("ep1_ConstellationRoom_LightHasBeenTurnedOff");
    setFlag(lightOnFlag, false);
    fade(0, time);
    after(Millis{2000}, [this] {
      if (flag("ep1_ConstellationRoom_LightOffText_Shown")) return;
      setFlag("ep1_ConstellationRoom_LightOffText_Shown");
      speech("Ep1_ConstellationRoom_LightOff", Millis{1500});
    });
  }

  void toggleLight() const {
    play("lightSwitch");
    lightIsOn() ? switchLightOff() : switchLightOn();
  }

  tandril::SceneElement* backLight_ = nullptr;
  tandril::SceneElement* backDark_ = nullptr;
};

// What the dark shows close up: the walls and the ceiling.
constexpr std::array<WayBackRow, 3> waysBack{{
    {"scenes.episode1.constellationRoom.ceiling.main", "Ep1_ConstellationRoom"},
    {"scenes.episode1.constellationRoom.leftWall.main", "Ep1_ConstellationRoom"},
    {"scenes.episode1.constellationRoom.rightWall.main", "Ep1_ConstellationRoom"},
}};

}  // namespace

void registerConstellationRoom(tandril::SceneCodeRegistry& registry) {
  registry.add<ConstellationRoom>("scenes.episode1.constellationRoom.main");
  addWaysBack(registry, waysBack);
}

}  // namespace brimvale
