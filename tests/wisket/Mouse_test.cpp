// The platform's mouse events in through the stage; button states and the core's
// own "mouse" events out, a frame at a time.
#include "wisket/systems/Mouse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Dispatcher.h"
#include "wisket/CoreRig.h"

namespace wisket {
namespace {

// Sends mouse events through the stage and gathers the button events of one frame. The list of
// seen events is declared before the subscription, so it is there for the first event and outlives
// the listener.
class MouseTest : public testing::Test {
 protected:
  void mouse(double x, double y, bool primary = false, bool secondary = false) {
    rig.rig.engine.stage().dispatchMouse({x, y, primary, secondary, false});
  }
  // What the frame announced, as "button:state(x,y)" joined by spaces.
  std::string frame() {
    seen.clear();
    rig.rig.frame();
    std::string out;
    for (const auto& e : seen) {
      if (!out.empty()) out += ' ';
      // Coordinates are cut to whole numbers for the text, so a fraction would not show up in a
      // comparison.
      out += e.button + ':' + std::string(toString(e.phase)) + '(' + std::to_string(int(e.x)) + ',' +
             std::to_string(int(e.y)) + ')';
    }
    return out;
  }

  rigs::CoreRig rig;

  Core& core = rig.start();
  Mouse& mice = rig.system<Mouse>();
  std::vector<MouseButtonEvent> seen;
  platform::Subscription listening = rig.rig.engine.events().listen<MouseButtonEvent>(
      [this](const MouseButtonEvent& e) { seen.push_back(e); });
};

TEST_F(MouseTest, AClickPassesThroughFourStatesWithThePositionOfEachFrame) {
  // Until the first mouse event there is no position at all, though getX still answers with 0.
  EXPECT_FALSE(mice.getPosition());
  EXPECT_DOUBLE_EQ(mice.getX(), 0);
  mouse(10, 20);
  EXPECT_EQ(frame(), "") << "moving with no button held changes no state";
  mouse(30, 40, true);
  EXPECT_EQ(frame(), "primary:justPressed(30,40)");
  mouse(35, 45, true);
  EXPECT_EQ(frame(), "primary:pressed(35,45)");
  mouse(50, 60);
  EXPECT_EQ(frame(), "primary:justReleased(50,60)");
  // No new event came in, so the last known position is announced again.
  EXPECT_EQ(frame(), "primary:released(50,60)");
  EXPECT_EQ(frame(), "");
  // A mouse button nobody has touched counts as released, whereas an untouched key has no state.
  EXPECT_TRUE(mice.isButtonReleased("secondary"));
}

TEST_F(MouseTest, AClickShorterThanAFrameIsReleasedInTheNext) {
  mouse(5, 5, true);
  EXPECT_EQ(frame(), "primary:justPressed(5,5)");
  mouse(5, 5);
  // The release skips the pressed state, and the press that follows skips released.
  EXPECT_EQ(frame(), "primary:justReleased(5,5)");
  mouse(5, 5, true);
  EXPECT_EQ(frame(), "primary:justPressed(5,5)");
}

TEST_F(MouseTest, AnActionFollowsTheLastOfItsButtons) {
  mice.registerAction("fire", std::vector<std::string>{"primary", "secondary"});
  EXPECT_EQ(mice.getActionFromButton("secondary"), std::vector<std::string>{"fire"});
  EXPECT_FALSE(mice.getButtonState("fire")) << "registered after start: no state yet";
  // One event carries both buttons, and primary is applied before secondary. Primary sets the
  // action down, then the idle secondary sets it up again, so fire ends as Up. The phase is
  // readable before the frame turns it into a state.
  mouse(1, 1, true);
  EXPECT_EQ(mice.getButtonPhase("fire"), ButtonPhase::Up);
  // Bound buttons keep their own states beside the action's, unlike bound keys.
  EXPECT_EQ(frame(), "fire:justReleased(1,1) primary:justPressed(1,1)");
  EXPECT_EQ(frame(), "fire:released(1,1) primary:pressed(1,1)");
  mouse(1, 1, false, true);
  EXPECT_EQ(frame(), "fire:justPressed(1,1) primary:justReleased(1,1) secondary:justPressed(1,1)");
}

TEST_F(MouseTest, StatesStandStillWhileTheCoreIsPausedAndCatchUpAfter) {
  core.pause();
  // The press arrives during the pause and is kept: the paused frame announces nothing, and the
  // first frame after resuming reports it as justPressed.
  mouse(7, 8, true);
  EXPECT_EQ(frame(), "");
  EXPECT_EQ(mice.getPosition()->x, 7) << "the position follows the events all the same";
  core.resume();
  EXPECT_EQ(frame(), "primary:justPressed(7,8)");
}

}  // namespace
}  // namespace wisket
