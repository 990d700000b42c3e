// The light-stick room behind the waiting room's clock door, and its panel: two
// lamp buttons and two switches. Each switch picks which of its side's two light
// sticks a button lights; the sticks throw light through the cut stencil before
// them onto the far wall, and only one pairing lines the pieces up into the
// second pin lock's code.
#include <memory>
#include <optional>
#include <string>

#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "platform/display/Stage.h"

namespace brimvale {

namespace {

using platform::Millis;
using platform::TouchPhase;

constexpr auto roomKey = "Ep1_LightStickPuzzleRoom";
constexpr auto leftToggleFlag = "ep1_LightStickPuzzle_LeftToggle_IsToggled";
constexpr auto rightToggleFlag = "ep1_LightStickPuzzle_RightToggle_IsToggled";
constexpr auto shadowClue = "leftBRightA.jpg";

// Which of the nine pictures the lamps and switches make: "off", "left<L>",
// "right<R>" or "left<L>Right<R>", L and R the switches' positions A or B.
struct LightSticks {
  bool leftLit = false, rightLit = false;
  bool leftInB = false, rightInB = false;

  [[nodiscard]] std::string picture() const {
    const std::string l = leftInB ? "B" : "A", r = rightInB ? "B" : "A";
    if (leftLit && rightLit) return "left" + l + "Right" + r + ".jpg";
    if (leftLit) return "left" + l + ".jpg";
    if (rightLit) return "right" + r + ".jpg";
    return "off.jpg";
  }
};

class LightStickRoom final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;
  void load(const tandril::Value&) override { setBackTarget("Ep1_WaitingRoom"); }
};

class LightStickPuzzle final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget(roomKey);
    left_.toggle = {flag(leftToggleFlag), element("leftToggleLeft"), element("leftToggleRight")};
    right_.toggle = {flag(rightToggleFlag), element("rightToggleLeft"), element("rightToggleRight")};
    for (Side* side : {&left_, &right_}) {
      side->buttonDown = element(side == &left_ ? "leftButtonDown" : "rightButtonDown");
      drawToggle(side->toggle);
    }
    updateLightVisuals();
    if (callbacks().System_GetInfo("model").value_or("") == "iPhone") scene().getVisual().y -= 20;
  }

  void onSceneElementTouch(tandril::SceneElement& e, TouchPhase phase, double, double, std::int64_t id,
                           platform::DisplayObject*) override {
    if (e.name == "leftButton" || e.name == "rightButton") {
      touchButton(e, e.name == "leftButton" ? left_ : right_, phase, id);
    }
  }

  // A switch flips when the touch that began on it is let go on it.
  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name == "leftToggleLeft" || e.name == "leftToggleRight") {
      toggleToggle(left_.toggle);
    } else if (e.name == "rightToggleLeft" || e.name == "rightToggleRight") {
      toggleToggle(right_.toggle);
    }
  }

 private:
  struct Toggle {
    bool isToggled = false;                  // position B
    tandril::SceneElement* left = nullptr;   // shown in position A
    tandril::SceneElement* right = nullptr;  // shown in position B
  };
  struct Side {
    Toggle toggle;
    tandril::SceneElement* buttonDown = nullptr;
    bool lit = false;
    // The touch that holds the button down, while it is held.
    std::optional<std::int64_t> holder;
  };

  // A lamp lights while its button is held and for a while after it is let go,
  // so that one pointer can have both lamps lit: the button gives up the touch
  // at once, and the other button can be pressed meanwhile.
  static constexpr Millis resetTime{3000};

  void touchButton(tandril::SceneElement& button, Side& side, TouchPhase phase, std::int64_t id) {
    platform::Stage& stage = tandril().engine().stage();
    if (phase == TouchPhase::Began) {
      if (!side.lit) {
        side.lit = true;
        side.buttonDown->alpha = 1;
        play("lightStickPuzzleRoomButton");
        side.holder = id;
        stage.setFocus(button.getVisual(), id);
      }
      updateLightVisuals();
    } else if ((phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) && side.holder == id) {
      side.holder.reset();
      stage.setFocus(nullptr, id);
      after(resetTime, [this, &side] { releaseButton(side); });
    }
  }

  void releaseButton(Side& side) {
    side.lit = false;
    side.buttonDown->alpha = 0.01;
    play("lightStickPuzzleRoomButton");
    updateLightVisuals();
  }

  static void toggleToggleOn(Toggle& toggle) {
    toggle.left->alpha = 0;
    toggle.right->alpha = 1;
    toggle.isToggled = true;
  }
  static void toggleToggleOff(Toggle& toggle) {
    toggle.left->alpha = 1;
    toggle.right->alpha = 0;
    toggle.isToggled = false;
  }
  static void drawToggle(Toggle& toggle) {
    if (toggle.isToggled) {
      toggleToggleOn(toggle);
    } else {
      toggleToggleOff(toggle);
    }
  }

  void toggleToggle(Toggle& toggle) {
    if (toggle.isToggled) {
      toggleToggleOff(toggle);
    } else {
      toggleToggleOn(toggle);
    }
    play("lightStickPuzzleRoomSwitch");
    // Kept at once too, so that a game closed on this screen finds the switch as it was left.
    saveToggles();
    updateLightVisuals();
  }

  void saveToggles() const {
    setFlag(leftToggleFlag, left_.toggle.isToggled);
    setFlag(rightToggleFlag, right_.toggle.isToggled);
  }

  // The wall as the lamps and switches now light it, behind the panel.
  void updateLightVisuals() {
    const std::string file =
        LightSticks{left_.lit, right_.lit, left_.toggle.isToggled, right_.toggle.isToggled}.picture();
    if (file == currentImage_ && picture_) return;
    if (file == shadowClue) setFlag("Ep1_ShadowClueRevealed");
    if (picture_) picture_->removeSelf();
    currentImage_ = file;
    // Drawn 480 by 360 like every background, so that a taller screen is covered.
    picture_ = drawPictureAt("scenes/episode1/lightStickPuzzleRoom/puzzle/" + file, 480, 360, 240, 160);
    if (picture_) picture_->toBack();
  }

  void leave() override { saveToggles(); }

  Side left_, right_;
  std::string currentImage_;
  std::shared_ptr<platform::Picture> picture_;
};

}  // namespace

void registerLightStickPuzzleRoom(tandril::SceneCodeRegistry& registry) {
  registry.add<LightStickRoom>("scenes.episode1.lightStickPuzzleRoom.main");
  registry.add<LightStickPuzzle>("scenes.episode1.lightStickPuzzleRoom.puzzle.main");
}

}  // namespace brimvale
