// The title: the house at night, the game's name, and a slowly pulsing
// invitation. A tap anywhere leads on to the main menu.
#include "games/TestGame/scenes/frontend/FrontEndScreen.h"

namespace brimvale {

namespace {

class TapAnywhere final : public FrontEndScreen {
 public:
  using FrontEndScreen::FrontEndScreen;

  void load(const tandril::Value& param) override {
    FrontEndScreen::load(param);
    if (auto* invitation = element("tapAnywhere")) {
      if (isIPad()) invitation->y += 5;
      twoStepPulse(invitation);
    }
  }

  // `back` covers the whole screen.
  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name != "back") return;
    play("genericClick");
    changeScene("FrontEnd_MainMenu");
  }
};

}  // namespace

void registerTapAnywhere(tandril::SceneCodeRegistry& registry, const SwitchesRef& switches) {
  addScreen<TapAnywhere>(registry, "scenes.frontend.tapAnywhere.main", switches);
}

}  // namespace brimvale
