// The top of the lift: corridor L, where the memory of the observation room comes
// back; the observation room itself, its mirror and the report behind it; and the
// scientist room beside it with its wall of monitors. Once inside the
// observation room there is no way back down.
#include <array>

#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/WayBack.h"

namespace brimvale {

namespace {

using platform::Millis;

class CorridorL final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_Lift");
    // Whatever way the player came, the lift now stands up here.
    setFlag("Ep1_Lift_FloorStatus", "top");
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name != "hotspotCentre") return;
    setFlag("ep1_CurrentCutsceneIndex", 2);
    changeScene("Ep1_Cutscene");
  }
};

// The door shut behind the player: the back button stays hidden.
class ObservationRoom final : public EpisodeScreen {
 public:
  explicit ObservationRoom(tandril::Scene& scene) : EpisodeScreen(scene) {
    scene.setHideBackButtonOnLoad(true);
  }
  void load(const tandril::Value&) override { setBackTarget("Ep1_CorridorL"); }
  void update() override { callbacks().HUD_HideElement("backButton"); }
};

// The monitors: the first look holds every touch for a second before the words.
class Monitors final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_ScientistRoom");
    introLocked({"ep1_ScientistRoom_IntroTextShown", "Ep1_ScientistRoom_IntroText", Millis{1500}}, false);
  }
};

// The mirror, the report behind it and the scientist room, whose code only points
// the back button. The scientist room's content is all layout; it is entered from
// the observation room's side door, and its way back leads there.
constexpr std::array<WayBackRow, 3> waysBack{{
    {"scenes.episode1.observationRoom.mirror.main", "Ep1_ObservationRoom"},
    {"scenes.episode1.observationRoom.mirror.report.main", "Ep1_ObservationRoom_Mirror"},
    {"scenes.episode1.scientistRoom.main", "Ep1_ObservationRoom"},
}};

}  // namespace

void registerObservationRoom(tandril::SceneCodeRegistry& registry) {
  registry.add<CorridorL>("scenes.episode1.corridorL.main");
  registry.add<ObservationRoom>("scenes.episode1.observationRoom.main");
  addWaysBack(registry, waysBack);
  registry.add<Monitors>("scenes.episode1.scientistRoom.monitors.main");
}

}  // namespace brimvale
