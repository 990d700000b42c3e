// The hieroglyphic room off the waiting room: a wall of sixteen stones that press
// in and spring back. Pressed into the one pattern of the book's page, they call up
// a hologram in the room, and the hologram shows the first pin lock's code.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"

namespace brimvale {

namespace {

using platform::Millis;

constexpr auto roomKey = "Ep1_HieroglyphicRoom";
constexpr auto clueKey = "Ep1_HieroglyphicRoom_Clue";
constexpr auto solved = "Ep1_HieroglyphicRoom_Puzzle_Completed";
constexpr auto hologramShown = "Ep1_HieroglyphicRoom_HologramShown";

std::string pressedFlag(const std::string& tile) {
  return "Ep1_HieroglyphicRoom_Puzzle_" + tile + "_Pressed";
}

// The stones that stand pressed in the solution, four to a row as the stones are
// numbered: 1, 2, 6, 9, 11, 12, 14 and 16.
struct StonePattern {
  static constexpr std::array<std::array<bool, 4>, 4> rows{{
      {true, true, false, false},
      {false, true, false, false},
      {true, false, true, true},
      {false, true, false, true},
  }};

  // The state the tile must stand in; nothing for a name that is no tile.
  static std::optional<bool> required(const std::string& name) {
    for (std::size_t i = 0; i < 16; ++i) {
      if (name == "piece" + std::to_string(i + 1)) return rows.at(i / 4).at(i % 4);
    }
    return std::nullopt;
  }
};

class HieroglyphicRoom final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_WaitingRoom");
    showHologram();
    introDelayed({"ep1_HieroglyphicRoom_IntroTextShown", "Ep1_HieroglyphicRoom_IntroText", Millis{2000}});
    // The wall shows the stones as the close-up left them, solved or not.
    int number = 1;
    for (tandril::SceneElement* overlay : scene().getElementsWithComponent("tileOverlay")) {
      overlay->alpha = flag(pressedFlag("piece" + std::to_string(number++))) ? 1 : 0;
    }
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name == "hologram" && flag(solved)) showClue();
  }

 private:
  void showHologram() const {
    tandril::SceneElement* hologram = element("hologram");
    if (!flag(solved) || !hologram) return;
    if (flag(hologramShown)) {
      hologram->alpha = 1;
      return;
    }
    setFlag(hologramShown);
    tandril().transitionTo(hologram->shared_from_this(), {.alpha = 1.0}, {.time = Millis{2000}});
    play("hieroglyphHologram");
  }

  void showClue() const { callbacks().Core_LoadOverlayScene(clueKey, tandril::OverlayEffect::Crossfade); }
};

// The hologram's message, over the room; the back button closes it.
class HieroglyphicClue final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;
  void load(const tandril::Value&) override { setOverlayBackTarget("Ep1_WaitingRoom"); }

 private:
  void leave() override { setBackTarget("Ep1_WaitingRoom"); }
};

class StonePuzzle final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget(roomKey);
    tiles_ = scene().getElementsWithComponent("piece");
    updateTileStates();
  }

  // A stone moves when the touch that began on it is let go on it.
  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (flag(solved) || !e.hasComponent("piece")) return;
    toggleTile(e);
  }

 private:
  void updateTileStates() const {
    for (tandril::SceneElement* tile : tiles_) {
      if (flag(pressedFlag(tile->name))) {
        pressTile(*tile);
      } else {
        releaseTile(*tile);
      }
    }
  }

  void pressTile(tandril::SceneElement& tile) const {
    setFlag(pressedFlag(tile.name), true);
    tile.alpha = 1;
  }

  void releaseTile(tandril::SceneElement& tile) const {
    setFlag(pressedFlag(tile.name), false);
    // Invisible, and still there to be pressed.
    tile.alpha = 0.01;
  }

  void toggleTile(tandril::SceneElement& tile) const {
    if (flag(pressedFlag(tile.name))) {
      releaseTile(tile);
      play("hieroglyphStone1");
    } else {
      pressTile(tile);
      play("hieroglyphStone2");
    }
    if (checkTileStates()) onAllCorrectTiles();
  }

  [[nodiscard]] bool checkTileStates() const {
    for (const tandril::SceneElement* tile : tiles_) {
      const std::optional<bool> required = StonePattern::required(tile->name);
      if (!required || *required != flag(pressedFlag(tile->name))) return false;
    }
    return true;
  }

  void onAllCorrectTiles() const {
    completePuzzle(
        {.flags = {solved}, .afterwards = [this] { changeScene(roomKey, tandril::SceneEffect::None); }});
  }

  std::vector<tandril::SceneElement*> tiles_;
};

}  // namespace

void registerHieroglyphicRoom(tandril::SceneCodeRegistry& registry) {
  registry.add<HieroglyphicRoom>("scenes.episode1.hieroglyphicRoom.main");
  registry.add<HieroglyphicClue>("scenes.episode1.hieroglyphicRoom.clue.main");
  registry.add<StonePuzzle>("scenes.episode1.hieroglyphicRoom.puzzle.main");
}

}  // namespace brimvale
