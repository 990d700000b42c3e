/*
 * Gives the front end's screens their common setup, way back and pulses. The constructor sets up
 * the scene before a load can run, and load then tells the rest of the game through the callbacks.
 * The pulses have no loop of their own: each tween's completion starts the next one, so they run
 * until the scene drops its tweens. The scrolling list at the end stands apart from the class and
 * reports drags to whoever built it.
 */
#include "games/TestGame/scenes/frontend/FrontEndScreen.h"

#include "platform/Engine.h"
#include "platform/display/Display.h"
#include "platform/display/Screen.h"
#include "platform/display/Shapes.h"
#include "platform/files/Directories.h"
#include "platform/widgets/ScrollView.h"

namespace brimvale {

using platform::Millis;

FrontEndScreen::FrontEndScreen(tandril::Scene& scene, SwitchesRef switches)
    : SceneCode(scene), switches_(std::move(switches)) {
  // Set while the object is made, so saving is already off when the scene's load comes.
  scene.setAutoSaveOnLoad(false);
  scene.disableAndroidButtons();
  scene.isInFrontEnd = true;
}

void FrontEndScreen::load(const tandril::Value& /*param*/) {
  callbacks().Game_SetIsInFrontEnd(true);
  callbacks().HUD_Hide();
}

bool FrontEndScreen::isIPad() const { return callbacks().System_GetInfo("model") == "iPad"; }

std::filesystem::path FrontEndScreen::documents(std::string_view file) const {
  return tandril().services().directories.path(file, platform::Directory::Documents);
}

std::filesystem::path FrontEndScreen::temporary(std::string_view file) const {
  return tandril().services().directories.path(file, platform::Directory::Temporary);
}

std::filesystem::path FrontEndScreen::dataFile(std::string_view path) const {
  return tandril().gameFile(std::string(path));
}

void FrontEndScreen::prepareBackButton() {
  if (auto* back = element("backButton")) back->hideComponent("over");
}

// A release counts only after a press that began on the button, which backHeld_ remembers; a
// finger that came down elsewhere and lifts here changes nothing. The result is true in every
// phase, moves included, so a caller can stop there even when nothing happened.
bool FrontEndScreen::backButtonTouch(tandril::SceneElement& e, platform::TouchPhase phase,
                                     std::string_view sound) {
  if (e.name != "backButton") return false;
  if (phase == platform::TouchPhase::Began) {
    backHeld_ = true;
    e.showComponent("over");
  } else if ((phase == platform::TouchPhase::Ended && backHeld_) ||
             phase == platform::TouchPhase::Cancelled) {
    backHeld_ = false;
    e.hideComponent("over");
    if (!sound.empty()) play(sound);
    changeScene("FrontEnd_MainMenu");
  }
  return true;
}

void FrontEndScreen::changeScene(const std::string& key, tandril::SceneEffect effect,
                                 std::optional<Millis> time) {
  callbacks().Core_ChangeScene(key, effect, time);
}

// The shared reference taken here travels through each callback, so the element outlives the tween
// working on it.
void FrontEndScreen::twoStepPulse(tandril::SceneElement* target) {
  if (target != nullptr) pulseDown(target->shared_from_this());
}

// Down and up call each other from their completions, a second each way, so a full pulse takes two
// seconds and the call stack does not grow.
void FrontEndScreen::pulseDown(const tandril::SceneElementRef& target) {
  tandril().transitionTo(target, {.alpha = 0.2},
                         {.time = Millis{1000}, .onComplete = [this, target] { pulseUp(target); }});
}

void FrontEndScreen::pulseUp(const tandril::SceneElementRef& target) {
  tandril().transitionTo(target, {.alpha = 1},
                         {.time = Millis{1000}, .onComplete = [this, target] { pulseDown(target); }});
}

void FrontEndScreen::randomPulse(tandril::SceneElement* target) {
  if (target == nullptr) return;
  // Starts from full, so that the first fade to 0.5 shows whatever alpha the layout gave.
  target->alpha = 1;
  randomFade(target->shared_from_this(), 0.5);
}

// Waits, fades to `to`, then turns round: the scene owns both timer and tween,
// so the pulse ends with the screen.
void FrontEndScreen::randomFade(const tandril::SceneElementRef& target, double to) {
  tandril().performWithDelay(randomSpan(), [this, target, to](const platform::TimerEvent&) {
    tandril().transitionTo(target, {.alpha = to}, {.time = randomSpan(), .onComplete = [this, target, to] {
                                                     // The target tells the direction: after a fade to
                                                     // 0.5 the next goes to 1, and after 1 back to 0.5.
                                                     // With a fresh span for each wait and each fade, one
                                                     // full round takes between 2 and 6 seconds.
                                                     randomFade(target, to < 1 ? 1 : 0.5);
                                                   }});
  });
}

Millis FrontEndScreen::randomSpan() const { return Millis{tandril().engine().random().range(500, 1500)}; }

// The listener calls `dragged` without testing it, so it must not be empty.
std::shared_ptr<platform::ScrollView> newScrollingList(platform::Engine& engine, platform::Group& parent,
                                                       double height, std::function<void(bool)> dragged) {
  auto scroll = std::make_shared<platform::ScrollView>(
      engine,
      platform::ScrollViewOptions{.left = 0,
                                  .top = 0,
                                  .width = platform::Screen::contentWidth,
                                  .height = platform::Screen::contentHeight,
                                  .listener = [dragged = std::move(dragged)](const platform::ScrollEvent& e) {
                                    if (e.phase == platform::ScrollPhase::Moved) dragged(true);
                                    if (e.phase == platform::ScrollPhase::Released) dragged(false);
                                  }});
  parent.insert(scroll);
  // The plate goes into the scrolled content, not the parent, so it moves with the rows. It is
  // placed by its centre: a height of 900 puts it at 450, covering 0 to 900.
  auto plate = engine.display().newRect(platform::Screen::contentWidth, height, &scroll->content());
  plate->x = platform::Screen::contentWidth / 2;
  plate->y = height / 2;
  plate->setFillColor(platform::Color::bytes(255, 255, 255));
  plate->alpha = 0.01;
  return scroll;
}

}  // namespace brimvale
