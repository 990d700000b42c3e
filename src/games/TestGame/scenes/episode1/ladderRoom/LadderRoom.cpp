// Chapter 3 begins: the ladder room under patient room 3, and the corridors I to
// K that climb from it to the lift. Each corridor is a place of its own; the way
// on is a hotspot of its layout, the way back a row of a table.
#include <array>

#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/WayBack.h"

namespace brimvale {

namespace {

using platform::Millis;

constexpr auto introShown = "ep1_LadderRoom_IntroTextShown";

class LadderRoom final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_PatientRoom3");
    // The chapter card before this room hid the HUD; whenever the card is seen
    // again the room still shows it.
    if (flag(introShown)) {
      showHud();
    } else {
      introLocked({introShown, "Ep1_LadderRoom_IntroText", Millis{2000}});
    }
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name != "ladder") return;
    play("librarySteps");
    after(Millis{200}, [this] { changeScene("Ep1_CorridorI"); });
  }
};

// The last corridor before the lift: its doors open on a press.
class CorridorK final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;
  void load(const tandril::Value&) override { setBackTarget("Ep1_CorridorJ2"); }
  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name != "hotspotCentre") return;
    play("liftDoors");
    changeScene("Ep1_Lift");
  }
};

// The corridors on the way up, whose code only points the back button.
constexpr std::array<WayBackRow, 3> waysBack{{
    {"scenes.episode1.corridorI.main", "Ep1_LadderRoom"},
    {"scenes.episode1.corridorJ.main", "Ep1_CorridorI"},
    {"scenes.episode1.corridorJ2.main", "Ep1_CorridorJ"},
}};

}  // namespace

void registerLadderRoom(tandril::SceneCodeRegistry& registry) {
  registry.add<LadderRoom>("scenes.episode1.ladderRoom.main");
  addWaysBack(registry, waysBack);
  registry.add<CorridorK>("scenes.episode1.corridorK.main");
}

}  // namespace brimvale
