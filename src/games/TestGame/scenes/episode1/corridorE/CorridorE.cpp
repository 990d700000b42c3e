// Corridor E: the token slot that lets the player into the dark theatre room, and
// the wall picture that is the rings' clue.
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"

namespace brimvale {

namespace {

using platform::Millis;

// Links a corridor, a close-up of its token slot and a picture clue. Using the token on the
// close-up's background sets a flag and leads to the dark room. From then on, a press on the slot
// in the corridor reads that flag and goes straight there, past the close-up.
constexpr auto tokenUsed = "ep1_CorridorE_TokenHasBeenUsed";
constexpr auto token = "ep1_Token";

class CorridorE final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;
  void load(const tandril::Value&) override {
    setBackTarget("Ep1_CorridorD");
    applyRadioFactor(0.6);
  }
  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name == "coinInsert")
      changeScene(flag(tokenUsed) ? "Ep1_Reception_DarkRoom" : "Ep1_CorridorE_CoinInsert");
  }
};

class CoinInsert final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_CorridorE");
    applyRadioFactor(0.6);
    introAtOnce({"ep1_CorridorE_TokenSlot_IntoTextShown", "Ep1_CorrirorE_TokenSlot_IntroText", Millis{1500}});
  }

  tandril::ItemUse onItemUse(const tandril::ItemRef& item, tandril::SceneElement& e, double,
                             double) override {
    // Any other item, or the token used elsewhere, returns before a flag or the inventory is
    // touched, so a misplaced token is not used up.
    if (item->id != token || e.name != "back") return tandril::ItemUse::NoEffect;
    setFlag("ep1_CorridorE_TokenHasBeenTried");
    setFlag(tokenUsed);
    // The calls below still use this screen, so they rely on it being alive when changeScene
    // returns.
    changeScene("Ep1_Reception_DarkRoom");
    callbacks().Inventory_RemoveItem(token);
    play("theatreToken");
    return tandril::ItemUse::Used;
  }
};

// Handles no presses or items itself; it only sets the way back and the radio factor.
class RingsClue final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;
  void load(const tandril::Value&) override {
    setBackTarget("Ep1_CorridorE");
    applyRadioFactor(0.6);
  }
};

}  // namespace

void registerCorridorE(tandril::SceneCodeRegistry& registry) {
  registry.add<CorridorE>("scenes.episode1.corridorE.main");
  registry.add<CoinInsert>("scenes.episode1.corridorE.coinInsert.main");
  registry.add<RingsClue>("scenes.episode1.corridorE.concentricCircleClue.main");
}

}  // namespace brimvale
