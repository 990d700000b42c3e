// Corridors F and G, either side of the rings room. Corridor F runs from the
// waiting room's laser door to the rings room's doorway; corridor G, beyond the
// raised door, leads on to the crazy zone.
#include <array>

#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/WayBack.h"

namespace brimvale {

namespace {

using platform::Millis;

class CorridorF final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_WaitingRoom");
    introAtOnce({"ep1_CorridorF_IntroText_Shown", "Ep1_CorridorF_IntroText", Millis{1500}});
  }

  // Nothing in the game sets the short cut; the doorway's view is the way on.
  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name != "concentricCirclePuzzle") return;
    changeScene(flag("ep1_CorridorF_ConcentricCirclePuzzle_Completed")
                    ? "Ep1_CorridorG"
                    : "Ep1_CorridorF_ConcentricCirclePuzzle");
  }
};

// The doorway's view leads on into the rings room by its layout.
constexpr std::array<WayBackRow, 2> waysBack{{
    {"scenes.episode1.corridorF.concentricCirclePuzzle.main", "Ep1_CorridorF"},
    {"scenes.episode1.corridorG.main", "Ep1_ConcentricCirclePuzzleRoom"},
}};

}  // namespace

void registerCorridorsFG(tandril::SceneCodeRegistry& registry) {
  registry.add<CorridorF>("scenes.episode1.corridorF.main");
  addWaysBack(registry, waysBack);
}

}  // namespace brimvale
