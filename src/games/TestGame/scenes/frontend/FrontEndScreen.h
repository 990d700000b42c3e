// What every front-end screen does when it is made and loaded, and the pieces
// several of them build alike: the slow two-step pulse and the restless random
// pulse of the menu's buttons.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Tandril/Callbacks.h"
#include "Tandril/Scene.h"
#include "Tandril/SceneCode.h"
#include "Tandril/SceneElement.h"
#include "Tandril/Tandril.h"

namespace platform {
class Engine;
class Group;
class ScrollView;
}  // namespace platform

namespace brimvale {

// Switches of the front end that live for one run of the application, never saved.
struct FrontEndSwitches {
  // The promotion screen may offer its cancel: set by the splash from the third showing.
  bool allowAppGratisCancel = false;
  // Nothing sets it: the menu's promotion banner stays transparent without it.
  bool displayAppGratisBanner = false;
  // The language screen was entered from the main menu.
  bool justLeftMainMenu = false;
};

using SwitchesRef = std::shared_ptr<FrontEndSwitches>;

class FrontEndScreen : public tandril::SceneCode {
 public:
  // Front-end screens are never recorded as the screen to continue from, take no
  // device back button and skip the tall-display shift of game screens.
  FrontEndScreen(tandril::Scene& scene, SwitchesRef switches);

  // Marks the front end and hides the HUD; screens call it first in their load.
  void load(const tandril::Value& param) override;

 protected:
  [[nodiscard]] FrontEndSwitches& switches() const { return *switches_; }
  [[nodiscard]] tandril::SceneElement* element(const std::string& name) const {
    return scene().getElement(name);
  }
  [[nodiscard]] bool isIPad() const;
  [[nodiscard]] std::filesystem::path documents(std::string_view file) const;
  [[nodiscard]] std::filesystem::path temporary(std::string_view file) const;

  // A picture of the game's data by its path there ("scenes/frontend/hints/bar.png").
  [[nodiscard]] std::filesystem::path dataFile(std::string_view path) const;

  // The way back of the screens behind the menu: its "over" look is hidden at load,
  // shows while the button is held, and a release (or a cancelled touch) plays the
  // sound, if any, and crossfades to the main menu. True when the touch was the
  // back button's.
  void prepareBackButton();
  bool backButtonTouch(tandril::SceneElement& e, platform::TouchPhase phase, std::string_view sound);

  void changeScene(const std::string& key, tandril::SceneEffect effect = tandril::SceneEffect::Crossfade,
                   std::optional<platform::Millis> time = std::nullopt);
  void play(std::string_view sound) { callbacks().Audio_PlaySFX(sound); }

  // Alpha down to 0.2 over a second and back up to 1 over a second, for as long
  // as the screen lasts. Nothing for a missing element.
  void twoStepPulse(tandril::SceneElement* target);
  // Alpha at 1, then down to 0.5 and back up, each wait and each fade a fresh
  // 500 to 1500 ms. Nothing for a missing element.
  void randomPulse(tandril::SceneElement* target);

 private:
  void pulseDown(const tandril::SceneElementRef& target);
  void pulseUp(const tandril::SceneElementRef& target);
  void randomFade(const tandril::SceneElementRef& target, double to);
  [[nodiscard]] platform::Millis randomSpan() const;

  SwitchesRef switches_;
  bool backHeld_ = false;
};

// The list of the screens that scroll over the whole screen, put into `parent`:
// `dragged` hears true when a drag moves it and false when the drag lets go, so
// that a touch that scrolled presses nothing; a nearly clear plate as high as
// `height` catches a drag anywhere on the list, between its rows too.
std::shared_ptr<platform::ScrollView> newScrollingList(platform::Engine& engine, platform::Group& parent,
                                                       double height, std::function<void(bool)> dragged);

void registerSplash(tandril::SceneCodeRegistry& registry, const SwitchesRef& switches);
void registerAppGratis(tandril::SceneCodeRegistry& registry, const SwitchesRef& switches);
void registerTapAnywhere(tandril::SceneCodeRegistry& registry, const SwitchesRef& switches);
void registerMainMenu(tandril::SceneCodeRegistry& registry, const SwitchesRef& switches);
void registerOptions(tandril::SceneCodeRegistry& registry, const SwitchesRef& switches);
void registerLanguageSelection(tandril::SceneCodeRegistry& registry, const SwitchesRef& switches);
void registerCredits(tandril::SceneCodeRegistry& registry, const SwitchesRef& switches);
void registerHints(tandril::SceneCodeRegistry& registry, const SwitchesRef& switches);
void registerOtherGames(tandril::SceneCodeRegistry& registry, const SwitchesRef& switches);
void registerSceneJump(tandril::SceneCodeRegistry& registry);

// A factory that hands the run's switches to each new code object.
template <class Screen>
void addScreen(tandril::SceneCodeRegistry& registry, const std::string& modulePath,
               const SwitchesRef& switches) {
  registry.add(modulePath, tandril::SceneCodeRegistry::defaultClass,
               [switches](tandril::Scene& scene) { return std::make_unique<Screen>(scene, switches); });
}

}  // namespace brimvale
