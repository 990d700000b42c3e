// Keys and pads in through the stage, button states and "input" events out, a
// frame at a time.
#include "wisket/systems/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Dispatcher.h"
#include "wisket/CoreRig.h"

namespace wisket {
namespace {

using platform::KeyPhase;

// Feeds keys and axes to the stage and collects the InputEvents that come back. Members are built
// in the order written: the core starts before the Input system is fetched, and the list of seen
// events exists before the subscription that fills it. They are destroyed in reverse, so the
// listener goes before its list.
class InputTest : public testing::Test {
 protected:
  void key(const std::string& name, KeyPhase phase, const std::string& device = "keyboard") {
    rig.rig.engine.stage().dispatchKey({name, phase, device});
  }
  void axis(int number, double value, const std::string& device = "Gamepad 1") {
    rig.rig.engine.stage().dispatchAxis({device, number, value});
  }
  // What each frame announced, as "button:state@controller" joined by spaces.
  std::string frame() {
    // Cleared right before the frame, so the result holds that one frame's events, in the order
    // they were announced.
    seen.clear();
    rig.rig.frame();
    std::string out;
    for (const auto& e : seen) {
      if (!out.empty()) out += ' ';
      out += e.button + ':' + std::string(toString(e.phase)) + '@' + std::to_string(e.index);
    }
    return out;
  }

  rigs::CoreRig rig;

  Core& core = rig.start();
  Input& input = rig.system<Input>();
  std::vector<InputEvent> seen;
  platform::Subscription listening =
      rig.rig.engine.events().listen<InputEvent>([this](const InputEvent& e) { seen.push_back(e); });
};

TEST_F(InputTest, AHeldKeyIsJustPressedForOneFrameAndJustReleasedForOne) {
  key("space", KeyPhase::Down);
  EXPECT_EQ(frame(), "space:justPressed@1");
  // The four states exclude one another: a button that was just pressed does not yet count as
  // pressed.
  EXPECT_FALSE(input.isButtonPressed("space"));
  EXPECT_TRUE(input.wasButtonJustPressed("space"));
  EXPECT_EQ(frame(), "space:pressed@1");
  EXPECT_EQ(frame(), "") << "no change, no event";
  EXPECT_TRUE(input.isButtonPressed("space"));
  key("space", KeyPhase::Up);
  EXPECT_EQ(frame(), "space:justReleased@1");
  EXPECT_EQ(frame(), "space:released@1");
  EXPECT_EQ(frame(), "");
  EXPECT_TRUE(input.isButtonReleased("space"));
  EXPECT_FALSE(input.getButtonState("enter")) << "a key nobody pressed has no state";
}

TEST_F(InputTest, PressesShorterThanAFrameStillMoveOn) {
  // Each step is the phases given between two frames, then what that frame announced.
  struct Step {
    std::vector<KeyPhase> phases;
    std::string announced;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  // A frame sees just the last phase given since the frame before. Down then Up on an unknown key
  // therefore reads as a release, while on a key already released it is no change at all. A new
  // phase also cuts a state short: justPressed can go straight to justReleased, and justReleased
  // straight to justPressed.
  const std::vector<Case> cases{
      {"released in the frame after the press",
       {{{KeyPhase::Down}, "a:justPressed@1"}, {{KeyPhase::Up}, "a:justReleased@1"}, {{}, "a:released@1"}}},
      {"pressed again in the frame after the release",
       {{{KeyPhase::Down}, "a:justPressed@1"},
        {{}, "a:pressed@1"},
        {{KeyPhase::Up}, "a:justReleased@1"},
        {{KeyPhase::Down}, "a:justPressed@1"},
        {{}, "a:pressed@1"}}},
      {"pressed and released between two frames, never seen before",
       {{{KeyPhase::Down, KeyPhase::Up}, "a:justReleased@1"}, {{}, "a:released@1"}}},
      {"pressed and released between two frames while released",
       {{{KeyPhase::Up}, "a:justReleased@1"}, {{}, "a:released@1"}, {{KeyPhase::Down, KeyPhase::Up}, ""}}},
  };
  for (const auto& c : cases) {
    // Makes "a" an unknown key again. Without it the third case would start from released, left by
    // an earlier case, and announce nothing.
    input.clearStates();
    for (const auto& step : c.steps) {
      for (const auto phase : step.phases) key("a", phase);
      EXPECT_EQ(frame(), step.announced) << c.what;
    }
  }
}

TEST_F(InputTest, ActionsTakeTheirKeysPhases) {
  input.registerAction("jump", std::vector<std::string>{"space", "w"});
  input.registerAction("confirm", "space");
  EXPECT_EQ(input.getActionFromKey("w"), std::vector<std::string>{"jump"});
  // A key bound to no action stands for itself.
  EXPECT_EQ(input.getActionFromKey("q"), std::vector<std::string>{"q"});

  // Space goes down for both actions, then w goes up and overrides jump alone. Jump was unknown
  // until now, so its Up is announced as justReleased.
  key("space", KeyPhase::Down);
  key("w", KeyPhase::Up);
  EXPECT_EQ(frame(), "confirm:justPressed@1 jump:justReleased@1")
      << "the later key event of either key sets the action";
  // Jump turns round from justReleased to justPressed, while confirm, whose key has not changed,
  // moves on to pressed.
  key("w", KeyPhase::Down);
  frame();
  EXPECT_TRUE(input.wasButtonJustPressed("jump"));
  EXPECT_TRUE(input.isButtonPressed("confirm"));
  EXPECT_FALSE(input.getButtonState("space")) << "a bound key is known only by its actions";
  EXPECT_FALSE(input.getButtonState("w"));
}

TEST_F(InputTest, ControllersAreNumberedFromTheirDeviceAndAllAreUpdated) {
  struct Case {
    const char* device;
    int controller;
  };
  // The number at the end of the device name is the controller, with more than one digit allowed.
  // A name without digits, or an empty one, falls back to 1.
  for (const Case& c : {Case{"Gamepad 9", 9}, Case{"Joystick 11", 11}, Case{"Gamepad 2", 2},
                        Case{"keyboard", 1}, Case{"Gamepad two", 1}, Case{"", 1}}) {
    EXPECT_EQ(Input::controllerOf(c.device), c.controller) << c.device;
  }
  // Controller 3 with no controller 2: its button moves on all the same.
  key("buttonA", KeyPhase::Down, "Gamepad 3");
  key("buttonA", KeyPhase::Down, "Gamepad 1");
  // Pad 3 was pressed first, yet controller 1 is announced first.
  EXPECT_EQ(frame(), "buttonA:justPressed@1 buttonA:justPressed@3");
  EXPECT_EQ(frame(), "buttonA:pressed@1 buttonA:pressed@3");
  EXPECT_TRUE(input.isButtonPressed("buttonA", 3));
  EXPECT_FALSE(input.getButtonState("buttonA", 2));
}

TEST_F(InputTest, AxesHaveADeadZoneAndAStickKeepsItsLastBearing) {
  struct Zone {
    double given, recorded;
  };
  // The dead zone includes its edge: 0.15 is recorded as 0, but 0.16 is kept as given, not
  // rescaled. Values can be read at once, with no frame in between.
  for (const Zone z : {Zone{0.15, 0}, Zone{-0.15, 0}, Zone{0.16, 0.16}, Zone{-1, -1}}) {
    axis(0, z.given);
    EXPECT_DOUBLE_EQ(input.getAxisValue(0), z.recorded) << z.given;
  }
  input.registerAxis("leftX", 0);
  input.registerAxis("leftY", 1);
  EXPECT_EQ(input.getAxisFromName("leftY"), AxisKey{1});
  // A name that was never registered comes back as the key itself.
  EXPECT_EQ(input.getAxisFromName("rightX"), AxisKey{"rightX"});

  // The loop above left axis 0 at -1, so both axes are centred before the first bearing is asked
  // for.
  axis(0, 0);
  axis(1, 0);
  EXPECT_FALSE(input.getAxisAngle("leftX", "leftY")) << "a centred stick that never moved points nowhere";
  struct Bearing {
    double x, y, degrees;
  };
  // Bearings run clockwise from straight up, and a negative y is up: right and up is 45, left and
  // up 315.
  for (const Bearing b :
       {Bearing{1, -1, 45}, Bearing{1, 1, 135}, Bearing{-1, 1, 225}, Bearing{-1, -1, 315}}) {
    axis(0, b.x);
    axis(1, b.y);
    EXPECT_NEAR(*input.getAxisAngle("leftX", "leftY"), b.degrees, 1e-9) << b.x << "," << b.y;
  }
  EXPECT_NEAR(input.getAxisDistance("leftX", "leftY"), std::sqrt(2.0), 1e-9);
  // 0.1 falls in the dead zone and counts as 0, so the stick is centred and the 315 of the last
  // bearing stays.
  axis(0, 0.1);
  axis(1, 0);
  EXPECT_NEAR(*input.getAxisAngle("leftX", "leftY"), 315, 1e-9) << "back at the centre";
  EXPECT_DOUBLE_EQ(input.getAxisValue(1, 2), 0) << "another pad's axis";
}

TEST_F(InputTest, KeysStillMoveOnWhileTheCoreIsPausedAndStopWithDestroy) {
  core.pause();
  key("p", KeyPhase::Down);
  EXPECT_EQ(frame(), "p:justPressed@1");
  core.resume();
  // After destroy the Up below goes unheard, but the press already recorded still takes its step
  // from justPressed to pressed.
  input.destroy();
  key("p", KeyPhase::Up);
  EXPECT_EQ(frame(), "p:pressed@1");
  EXPECT_EQ(frame(), "");
}

}  // namespace
}  // namespace wisket
