// The options: brightness, sound effects and music on sliders of twenty bars, a
// reset of the saved game that asks first, the way to the credits and the build's
// version. A setting changes the moment a bar is touched.
#include <array>
#include <cmath>

#include "Tandril/AudioManager.h"
#include "games/TestGame/scenes/frontend/FrontEndPopup.h"
#include "games/TestGame/scenes/frontend/FrontEndScreen.h"
#include "platform/Engine.h"
#include "platform/display/Display.h"
#include "platform/display/Picture.h"
#include "platform/display/Screen.h"
#include "platform/display/Text.h"

namespace brimvale {

namespace {

using platform::Millis;
using platform::TouchPhase;

constexpr int barCount = 20;
constexpr double barWidth = 7, barHeight = 18;
// Bar i (from 1) is centred 9.1 × i right of the slider's origin; a touch less
// than this far right of it sets the setting to nothing.
constexpr double barStep = barWidth * 1.3;
constexpr double zeroZone = 9;
constexpr double sliderX = 256;

// A row of bars, shown from the left up to the setting. It lies on the stage,
// above the screen, and goes with its owner.
class Slider {
 public:
  Slider(platform::Display& display, const std::filesystem::path& barImage, double y, double value,
         std::function<void(double)> onValueChange)
      : group_(display.newGroup()), onValueChange_(std::move(onValueChange)) {
    group_->x = sliderX;
    group_->y = y;
    for (int index = 1; index <= barCount; ++index) {
      auto bar = display.newImage(barImage, barWidth, barHeight, group_.get());
      bar->x = barStep * index;
      bar->alpha = 0.01;
      // A bar hands the touch on, so that the row sees it too.
      touches_.push_back(bar->onTouch([this, index](const platform::TouchEvent& e) {
        if (e.phase != TouchPhase::Cancelled) onBarShow(index);
        return false;
      }));
      bars_.push_back(std::move(bar));
    }
    touches_.push_back(group_->onTouch([this](const platform::TouchEvent& e) {
      if (e.phase != TouchPhase::Cancelled && e.x < group_->x + zeroZone) onBarShow(0);
      return true;
    }));
    setValue(value);
    showUpTo(static_cast<int>(std::floor(value * barCount + 1e-9)));
  }
  Slider(const Slider&) = delete;
  Slider& operator=(const Slider&) = delete;
  ~Slider() { cleanUp(); }

  void setValue(double value) { value_ = value; }

  void cleanUp() {
    touches_.clear();
    if (group_) group_->removeSelf();
  }

 private:
  void onBarShow(int index) {
    showUpTo(index);
    value_ = static_cast<double>(index) / barCount;
    if (onValueChange_) onValueChange_(value_);
  }

  void showUpTo(int index) {
    for (int i = 0; i < barCount; ++i) bars_[i]->alpha = i < index ? 1 : 0.01;
  }

  platform::GroupRef group_;
  std::vector<std::shared_ptr<platform::Picture>> bars_;
  std::vector<platform::Subscription> touches_;
  std::function<void(double)> onValueChange_;
  double value_ = 0.5;
};

class Options final : public FrontEndScreen {
 public:
  using FrontEndScreen::FrontEndScreen;

  void load(const tandril::Value& param) override {
    FrontEndScreen::load(param);
    prepareBackButton();
    for (const char* over : {"resetGameButtonOver", "creditsButtonOver"}) {
      if (auto* e = element(over)) e->alpha = 0.01;
    }
    brightness_ = createSlider(35.5, "Global_BrightnessLevel",
                               [this](double value) { callbacks().Core_SetBrightness(value); });
    sfx_ = createSlider(105, "Global_SFXVolume", [](double) {});
    music_ = createSlider(175, "Global_MusicVolume", [this](double value) { setMusicVolume(value); });
    createVersionText();
  }

  void onSceneElementTouch(tandril::SceneElement& e, TouchPhase phase, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (backButtonTouch(e, phase, "")) return;
    if (e.name == "resetGameButton") {
      pressable(e, phase, "resetGameButtonOver", [this] { askToReset(); });
    } else if (e.name == "creditsButton") {
      pressable(e, phase, "creditsButtonOver", [this] { changeScene("FrontEnd_Credits"); });
    }
  }

  void update() override {
    if (popup_) popup_->toFront();
  }

  // The save writes only the settings here, which is what a quit from the menus keeps.
  void cleanUp() override {
    popup_.reset();
    callbacks().Game_Save();
    brightness_.reset();
    sfx_.reset();
    music_.reset();
    if (version_) version_->removeSelf();
    version_.reset();
  }

 private:
  std::unique_ptr<Slider> createSlider(double y, const std::string& flag,
                                       std::function<void(double)> effect) {
    const tandril::Value stored = callbacks().Game_GetFlag(flag);
    const double value = stored.isNumber() ? std::clamp(stored.asNumber(), 0.0, 1.0) : 0.5;
    return std::make_unique<Slider>(tandril().engine().display(), dataFile("scenes/frontend/options/bar.png"),
                                    y, value, [this, flag, effect = std::move(effect)](double v) {
                                      callbacks().Game_SetFlag(flag, v);
                                      effect(v);
                                      play("button2");
                                    });
  }

  // The channel's level now, and the level the music returns to after a scene
  // track or the radio has ducked it.
  void setMusicVolume(double value) {
    callbacks().Audio_SetVolume(tandril::Channels::BackgroundMusic, value);
    callbacks().Music_SetBackgroundMusicVolume(value);
  }

  void createVersionText() {
    std::string version = callbacks().Game_GetFlag("Build_Version").asString();
    version.insert(0, 1, 'v');
    version_ =
        tandril().newText(version, "Silkscreen", 10, 0, 0, platform::TextAlign::Center, &scene().getVisual());
    version_->setColor(platform::Color::bytes(0, 255, 0));
    const platform::Box bounds = version_->contentBounds();
    version_->x = platform::Screen::contentWidth - 40;
    version_->y = platform::Screen::contentHeight - bounds.height();
  }

  // A button with a pressed look of its own: the look shows while held, and the
  // action comes on release.
  void pressable(tandril::SceneElement& e, TouchPhase phase, const std::string& over,
                 const std::function<void()>& action) {
    auto* look = element(over);
    if (phase == TouchPhase::Began) {
      held_ = &e;
      if (look) look->alpha = 1;
    } else if ((phase == TouchPhase::Ended && held_ == &e) || phase == TouchPhase::Cancelled) {
      held_ = nullptr;
      if (look) look->alpha = 0.01;
      play("menuButton");
      action();
    }
  }

  void askToReset() {
    if (popup_) return;
    popup_ = std::make_shared<FrontEndPopup>(
        tandril(),
        PopupTexts{"Ep1_FrontEnd_Options_ResetGameMessage_Title",
                   "Ep1_FrontEnd_Options_ResetGameMessage_Message", "Ep1_Generic_Yes", "Ep1_Generic_No"},
        [this] {
          play("menuButton");
          closePopup(tandril(), popup_);
          reset();
        },
        [this] {
          play("menuButton");
          closePopup(tandril(), popup_);
        });
  }

  // Everything saved goes, the photos and the menu's picture too; the reset hook
  // puts the settings back to their defaults, which are applied here. The language
  // on screen stays the player's.
  void reset() {
    const auto language = callbacks().Language_GetLanguage();
    callbacks().Game_Reset();
    tandril().setInputOpen(true);
    if (language) callbacks().Language_SetLanguage(*language);
    callbacks().Core_SetBrightness(callbacks().Game_GetFlag("Global_BrightnessLevel").asNumber(1));
    setMusicVolume(callbacks().Game_GetFlag("Global_MusicVolume").asNumber(0.3));
    changeScene("FrontEnd_MainMenu");
  }

  std::unique_ptr<Slider> brightness_, sfx_, music_;
  std::shared_ptr<platform::Text> version_;
  std::shared_ptr<FrontEndPopup> popup_;
  tandril::SceneElement* held_ = nullptr;
};

}  // namespace

void registerOptions(tandril::SceneCodeRegistry& registry, const SwitchesRef& switches) {
  addScreen<Options>(registry, "scenes.frontend.options.main", switches);
}

}  // namespace brimvale
