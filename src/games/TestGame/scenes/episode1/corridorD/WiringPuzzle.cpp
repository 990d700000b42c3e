// The wiring panel beside the electronic door, up close: its board of wire tiles
// and, once both lamps are green, the door's lock released.
#include "Tandril/Framework.h"
#include "Tandril/ResourceManager.h"
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/corridorD/WiringBoard.h"
#include "wisket/Core.h"
#include "wisket/systems/Random.h"

namespace brimvale {

namespace {

using platform::Millis;

// Builds a wire board when the scene loads and leaves for the electronic door once the board
// reports its lamps lit. The board gets its sound, image files and tweens from this screen through
// callbacks, and calls back into onPuzzleComplete. Those callbacks capture this, so the board must
// not outlive the screen; leave drops it.
class WiringPuzzle final : public EpisodeScreen {
 public:
  WiringPuzzle(tandril::Scene& scene, EpisodeServicesRef services)
      : EpisodeScreen(scene), services_(std::move(services)) {}

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_CorridorD_ElectronicDoor");
    tandril::Framework* framework = services_->framework;
    auto* random = framework ? framework->core().find<wisket::Random>() : nullptr;
    const auto sheet =
        framework ? framework->resources().getImageSheet("ep1_CorridorD_WiringPuzzle") : std::nullopt;
    // Without a framework, random source or image sheet, board_ stays null and the scene loads
    // without tiles; the reset in leave is harmless then.
    if (random && sheet) {
      board_ = std::make_unique<WiringBoard>(WiringBoard::Params{
          .display = &tandril().engine().display(),
          .sceneVisual = &scene().getVisual(),
          .sheet = sheet->sheet,
          .blockWidth = sheet->width,
          .blockHeight = sheet->height,
          .random = random,
          .hooks = {.play = [this](const char* sound) { play(sound); },
                    .onAllPowerPointsLit = [this] { onPuzzleComplete(); },
                    .file =
                        [this](const std::string& name) {
                          return gameFile("scenes/episode1/corridorD/wiringPuzzle/" + name);
                        }},
          .shift = drawnOffset(),
          .fadeIn =
              [this](const platform::DisplayRef& lamp) {
                // A lamp reaches full alpha 600 ms after the call: 100 ms of waiting, then 500 ms
                // of fading.
                tandril().transitionTo(lamp, {.alpha = 1.0}, {.time = Millis{500}, .delay = Millis{100}});
              },
      });
      scene().getVisual().insert(board_->getVisual());
    }
    applyRadioFactor(0.7);
  }

  tandril::ItemUse onItemUse(const tandril::ItemRef&, tandril::SceneElement&, double, double) override {
    return tandril::ItemUse::NoEffect;
  }

 private:
  // Runs again whenever a check finds both lamps green.
  void onPuzzleComplete() {
    // Set at once, not in the timers below, so the solved state is recorded before the scene
    // change is asked for.
    setFlag("Ep1_CorridorD_WiringPuzzle_Completed");
    play("genericPuzzleComplete");
    // The timers nest, so their delays add up: the message comes at 1000 ms and the scene change
    // at 3000 ms after completion.
    after(Millis{1000}, [this] {
      info("Ep1_Generic_PuzzleCompleted", Millis{1000});
      after(Millis{2000},
            [this] { changeScene("Ep1_CorridorD_ElectronicDoor", tandril::SceneEffect::Fade); });
    });
  }

  void leave() override { board_.reset(); }

  EpisodeServicesRef services_;
  std::unique_ptr<WiringBoard> board_;
};

}  // namespace

void registerWiringPuzzle(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services) {
  // The lambda holds its own copy of services, because the factory can run after the reference
  // parameter has gone.
  registry.add("scenes.episode1.corridorD.wiringPuzzle.main", tandril::SceneCodeRegistry::defaultClass,
               [services](tandril::Scene& scene) { return std::make_unique<WiringPuzzle>(scene, services); });
}

}  // namespace brimvale
