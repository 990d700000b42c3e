// The lift between corridor K and corridor L, and its panel of two buttons. The
// floor it stands at is a saved flag: unset before the first ride, which counts
// as the bottom. A ride shakes the cabin for six seconds with every touch held
// out, then the doors are back in view.
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "platform/display/Stage.h"

namespace brimvale {

namespace {

using platform::Millis;

constexpr auto floorFlag = "Ep1_Lift_FloorStatus";

class LiftScreen : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

 protected:
  [[nodiscard]] std::string floorStatus() const {
    const tandril::Value v = callbacks().Game_GetFlag(floorFlag);
    return v.isString() ? v.asString() : std::string{};
  }
  [[nodiscard]] bool atTop() const { return floorStatus() == "top"; }
};

class Lift final : public LiftScreen {
 public:
  using LiftScreen::LiftScreen;

  void load(const tandril::Value&) override {
    if (atTop()) {
      setBackTarget("Ep1_Lift_Controls");
      if (tandril::SceneElement* open = element("liftOpen")) open->alpha = 1;
    } else {
      setBackTarget("Ep1_CorridorK");
    }
  }

  void onSceneElementTouch(tandril::SceneElement& e, platform::TouchPhase, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    // Going to the panel is not leaving the lift: no doors sound.
    if (e.name == "button") playDoorSound_ = false;
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name == "door") changeScene(atTop() ? "Ep1_CorridorL" : "Ep1_CorridorK");
  }

 private:
  void leave() override {
    // Before the first ride the doors have never closed, so they make no sound.
    if (floorStatus() == "bottom" && playDoorSound_) play("liftDoors");
  }

  bool playDoorSound_ = true;
};

class LiftControls final : public LiftScreen {
 public:
  using LiftScreen::LiftScreen;

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_Lift");
    play("genericClick");
  }

  // The buttons act on release, lit while held.
  void onSceneElementTouch(tandril::SceneElement& e, platform::TouchPhase phase, double, double,
                           std::int64_t id, platform::DisplayObject*) override {
    if (e.name != "up" && e.name != "down") return;
    platform::Stage& stage = tandril().engine().stage();
    switch (phase) {
      case platform::TouchPhase::Began:
        stage.setFocus(e.getVisual(), id);
        focused_ = e.name;
        e.alpha = 1;
        break;
      case platform::TouchPhase::Ended:
        if (focused_ != e.name) break;
        [[fallthrough]];
      case platform::TouchPhase::Cancelled:
        stage.setFocus(nullptr, id);
        focused_.clear();
        e.alpha = 0.01;
        play("liftButtonPress");
        if (e.name == "up") {
          goUp();
        } else {
          goDown();
        }
        break;
      default:
        break;
    }
  }

  void goUp() {
    if (!atTop()) ride("top");
  }
  void goDown() {
    if (atTop()) ride("bottom");
  }

 private:
  void ride(const char* to) {
    tandril().setInputOpen(false);
    play("liftJourney");
    scene().startShaking(Millis{100}, 5);
    after(journey_, [this, to] {
      play("liftDing");
      scene().stopShaking();
      setFlag(floorFlag, to);
      tandril().setInputOpen(true);
      after(Millis{500}, [this] { callbacks().Core_PreviousScreen(); });
    });
  }

  void leave() override {
    play("genericClick");
    if (atTop()) play("liftDoors");
  }

  Millis journey_{6000};
  std::string focused_;
};

}  // namespace

void registerLift(tandril::SceneCodeRegistry& registry) {
  registry.add<Lift>("scenes.episode1.lift.main");
  registry.add<LiftControls>("scenes.episode1.lift.controls.main");
}

}  // namespace brimvale
