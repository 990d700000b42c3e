// The choice of language: a touch on a language switches every text of the game
// at once; the current one is lit yellow and the screen retitles itself in it.
#include "Tandril/Components/Label.h"
#include "games/TestGame/scenes/frontend/FrontEndScreen.h"

namespace brimvale {

namespace {

using platform::TouchPhase;

class LanguageSelection final : public FrontEndScreen {
 public:
  using FrontEndScreen::FrontEndScreen;

  void load(const tandril::Value& param) override {
    FrontEndScreen::load(param);
    updateLanguageHighlight();
    for (auto* e : scene().getElementsWithComponent("glow")) e->hideComponent("glow");
    auto* back = element("backButton");
    auto* next = element("continueButton");
    if (back) back->hide();
    // The switch is set by the main menu just before it comes here and is cleared on reading, so
    // it counts for one visit. Coming from the menu the player gets the back button and no
    // continue button; on any other way in, back stays hidden and continue pulses as the way on.
    if (switches().justLeftMainMenu) {
      switches().justLeftMainMenu = false;
      if (back) {
        back->show();
        back->hideComponent("over");
      }
      if (next) next->hide();
    } else {
      randomPulse(next);
    }
  }

  void onSceneElementTouch(tandril::SceneElement& e, TouchPhase phase, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (backButtonTouch(e, phase, "menuButton")) return;
    if (!tandril().inputOpen()) return;
    if (e.name == "continueButton") {
      if (phase == TouchPhase::Began) {
        continueHeld_ = true;
        e.showComponent("glow");
      } else if ((phase == TouchPhase::Ended && continueHeld_) || phase == TouchPhase::Cancelled) {
        continueHeld_ = false;
        e.hideComponent("glow");
        play("menuButton");
        changeScene("FrontEnd_MainMenu");
      }
    } else if (e.name == "language") {
      // This runs on every phase of a touch, not just the first. Once the first call has changed
      // the language, the later ones find it already current and stay silent, so one touch gives
      // one click.
      choose(e, true);
    }
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name == "continueButton") {
      play("menuButton");
      changeScene("FrontEnd_MainMenu");
    } else if (e.name == "language") {
      choose(e, false);
    }
  }

 private:
  // A language the tables lack changes nothing; the click is heard all the same.
  void choose(const tandril::SceneElement& e, bool withSound) {
    const std::string language = e.field("id").asString();
    // The comparison has to come before the language is set, since afterwards the two would match
    // and no click would play.
    if (withSound && language != callbacks().Language_GetLanguage().value_or("")) play("genericClick");
    callbacks().Language_SetLanguage(language);
    updateLanguageHighlight();
  }

  // Besides colouring the languages, this looks up the title and both layers of the continue
  // button again. It must therefore run after the language is set, or the screen would keep the
  // old wording.
  void updateLanguageHighlight() {
    const std::string current = callbacks().Language_GetLanguage().value_or("");
    for (auto* e : scene().getElementsWithComponent("languageBack")) {
      auto* back = e->getComponent("languageBack");
      if (e->field("id").asString() == current) {
        back->setFillColour(255, 255, 0);
      } else {
        back->setFillColour(128, 128, 128);
      }
    }
    relabel("title", "title", "Ep1_FrontEnd_Languages_SelectLanguage");
    relabel("continueButton", "button", "Ep1_FrontEnd_MainMenu_Continue");
    // The glow is a label of its own over the button, so it needs the new text too, or holding the
    // button would show the former language.
    relabel("continueButton", "glow", "Ep1_FrontEnd_MainMenu_Continue");
  }

  // An element or label the scene does not have is passed over without a word.
  void relabel(const std::string& name, const std::string& component, const std::string& key) {
    auto* e = element(name);
    auto* label = e ? e->getComponent<tandril::Label>(component) : nullptr;
    if (label) label->setText(tandril().localise(key));
  }

  bool continueHeld_ = false;
};

}  // namespace

void registerLanguageSelection(tandril::SceneCodeRegistry& registry, const SwitchesRef& switches) {
  addScreen<LanguageSelection>(registry, "scenes.frontend.languageSelection.main", switches);
}

}  // namespace brimvale
