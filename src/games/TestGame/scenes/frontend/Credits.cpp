// The credits: the lines of the layout roll up the screen, a line about what
// comes next pulses under the last of them, and the roll starts again.
#include "games/TestGame/scenes/frontend/FrontEndScreen.h"
#include "platform/Engine.h"
#include "platform/display/Display.h"
#include "platform/display/Picture.h"
#include "platform/display/Screen.h"

namespace brimvale {

namespace {

using platform::Millis;
using platform::TouchPhase;

constexpr Millis firstWait{2000};
constexpr Millis speed{30000};  // the main scroll of each pass
constexpr Millis hold{10000};   // the pulsing line shows this long

class Credits final : public FrontEndScreen {
 public:
  using FrontEndScreen::FrontEndScreen;

  void load(const tandril::Value& param) override {
    FrontEndScreen::load(param);
    prepareBackButton();
    group_ = tandril().engine().display().newGroup(&scene().getVisual());
    for (auto* e : scene().getElementsWithComponent("credits")) {
      if (e->getVisual()) group_->insert(e->getVisual());
    }
    if (auto* back = element("backButton"); back && back->getVisual()) back->getVisual()->toFront();
    tandril().performWithDelay(firstWait, [this](const platform::TimerEvent&) { rollCredits(); });
  }

  void onSceneElementTouch(tandril::SceneElement& e, TouchPhase phase, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    backButtonTouch(e, phase, "menuButton");
  }

  // The scene's timers and tweens have gone with it; the picture goes here.
  void cleanUp() override { removeComingSoon(); }

 private:
  // Elements move inside the group: an element's own update sets its position in
  // its parent, so the lines keep their layout places and the group carries them.
  void rollCredits() {
    transition_.cancel();
    const double height = group_->contentBounds().height();
    transition_ = tandril().transitionTo(
        group_, {.y = -height + 355},
        {.time = speed, .onComplete = [this, height] {
           showComingSoon(height);
           tandril().performWithDelay(hold, [this, height](const platform::TimerEvent&) {
             transition_ =
                 tandril().transitionTo(group_, {.y = -height}, {.time = speed / 5, .onComplete = [this] {
                                                                   group_->y = 280;
                                                                   removeComingSoon();
                                                                   rollCredits();
                                                                 }});
           });
         }});
  }

  void showComingSoon(double height) {
    comingSoon_ = tandril().engine().display().newImage(dataFile("scenes/frontend/credits/soon.jpg"), 175, 32,
                                                        group_.get());
    comingSoon_->x = platform::Screen::contentWidth / 2;
    comingSoon_->y = height - platform::Screen::contentHeight / 2 + 70;
    comingSoon_->alpha = 0;
    pulseUp();
  }

  void pulseUp() {
    pulse_ = tandril().transitionTo(comingSoon_, {.alpha = 1},
                                    {.time = Millis{1000}, .onComplete = [this] { pulseDown(); }});
  }
  void pulseDown() {
    pulse_ = tandril().transitionTo(comingSoon_, {.alpha = 0.2},
                                    {.time = Millis{1000}, .onComplete = [this] { pulseUp(); }});
  }

  void removeComingSoon() {
    pulse_.cancel();
    if (comingSoon_) comingSoon_->removeSelf();
    comingSoon_.reset();
  }

  platform::GroupRef group_;
  platform::TweenHandle transition_, pulse_;
  std::shared_ptr<platform::Picture> comingSoon_;
};

}  // namespace

void registerCredits(tandril::SceneCodeRegistry& registry, const SwitchesRef& switches) {
  addScreen<Credits>(registry, "scenes.frontend.credits.main", switches);
}

}  // namespace brimvale
