// Frame time on the virtual clock, and timers and tweens kept under names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "wisket/CoreRig.h"
#include "wisket/systems/Random.h"
#include "wisket/systems/Time.h"
#include "wisket/systems/Timer.h"
#include "wisket/systems/Transition.h"

namespace wisket {
namespace {

using platform::Millis;

TEST(FrameTime, DeltaIsInFramesAtTheDisplayRateAndTheRateIsAWholeSecondsAverage) {
  platform::VirtualClock clock;
  Time time(clock, 30);
  EXPECT_FALSE(time.fps()) << "no rate before the first frame";
  struct Frame {
    double ms, delta;
  };
  // The first delta counts from the clock's start.
  for (const Frame f : {Frame{50, 1.5}, Frame{1000.0 / 30, 1}, Frame{2000.0 / 30, 2}}) {
    clock.advance(Millis{f.ms});
    time.enterFrame({});
    EXPECT_NEAR(time.delta(), f.delta, 1e-9) << f.ms;
  }
  // Empty has turned into zero: frames have come, but no whole second is complete.
  EXPECT_EQ(time.fps(), 0) << "during the first whole second";
  // These 27 frames and the three before make thirty. The clock goes from 150 to 1050 ms, one
  // second after the first frame at 50 ms.
  for (int i = 0; i < 27; ++i) {
    clock.advance(Millis{1000.0 / 30});
    time.enterFrame({});
  }
  EXPECT_DOUBLE_EQ(*time.fps(), 30) << "thirty frames in one whole second";
}

class NamedTimers : public testing::Test {
 protected:
  // Starts a timer that repeats until cancelled, since its count is 0. Each firing notes the
  // timer's delay, so the list tells which timer fired.
  Timer::Started every(Millis delay, std::optional<std::string> name = std::nullopt) {
    return timer.performWithDelay(
        delay, [this, delay](const platform::TimerEvent&) { fired.push_back(delay); }, 0, std::move(name));
  }

  rigs::CoreRig rig;

  // The core starts inside this initialiser, so it has to stay above the references, which look up
  // systems of the started core.
  Core& core = rig.start();
  Timer& timer = rig.system<Timer>();
  Random& random = rig.system<Random>();
  std::vector<Millis> fired;
};

TEST_F(NamedTimers, PausedByNameOrAllTogetherAndTheCoresResumeReachesEveryOne) {
  every(Millis{100}, "a");
  every(Millis{100}, "b");
  timer.pause("a");
  rig.rig.wait(Millis{110});
  EXPECT_EQ(fired.size(), 1U);

  // Paused by name before the core pauses, resumed with all the others.
  core.pause();
  rig.rig.wait(Millis{200});
  EXPECT_EQ(fired.size(), 1U);
  // "a" still has its full 100 ms to go and "b" about 90, so both fire in the next wait: 1 + 2 =
  // 3.
  core.resume();
  rig.rig.wait(Millis{100});
  EXPECT_EQ(fired.size(), 3U);

  // Cancelling an unknown name does nothing, and the other timers stay.
  timer.cancel("never registered");
  timer.cancel("a");
  EXPECT_FALSE(timer.get("a"));
  ASSERT_TRUE(timer.get("b"));
  timer.cancel();
  rig.rig.wait(Millis{300});
  EXPECT_EQ(fired.size(), 3U);
}

TEST_F(NamedTimers, ASecondCallUnderOneNameLeavesTheFirstOutOfReach) {
  every(Millis{100}, "tick");
  every(Millis{150}, "tick");
  // The name now belongs to the 150 ms timer, so only that one is cancelled. The first goes on
  // firing at 100, 200 and 300 ms.
  timer.cancel("tick");
  rig.rig.wait(Millis{310});
  EXPECT_EQ(fired, (std::vector<Millis>{Millis{100}, Millis{100}, Millis{100}}));
}

// An unnamed timer gets a made-up name of twelve printable characters, one draw each. Starting one
// therefore shifts every later draw from the same seed by twelve.
TEST_F(NamedTimers, AStartWithoutANameTakesTwelveDrawsOfTheSequence) {
  const auto drawsAfter = [&](bool startUnnamed) {
    random.seed(1);
    std::string name;
    if (startUnnamed) name = every(Millis{100}).name;
    EXPECT_EQ(name.size(), startUnnamed ? 12U : 0U);
    for (const char c : name) EXPECT_TRUE(c >= 32 && c <= 126);
    // Values in a braced list are evaluated from left to right, so these are the next three draws
    // in order.
    return std::vector<std::int64_t>{random.inRange(), random.inRange(), random.inRange()};
  };
  const auto plain = drawsAfter(false);
  random.seed(1);
  for (int i = 0; i < 12; ++i) random.inRange();
  const auto skipped = std::vector<std::int64_t>{random.inRange(), random.inRange(), random.inRange()};
  EXPECT_EQ(drawsAfter(true), skipped);
  EXPECT_NE(skipped, plain);
}

TEST(NamedTweens, FromStartsAtTheValuesGivenAndReturnsAndTweensPauseByName) {
  rigs::CoreRig rig;
  rig.start();
  auto& transition = rig.system<Transition>();
  auto box = rig.rig.display().newRect(10, 10);
  box->x = 100;
  box->alpha = 0.5;
  // The box jumps to the given values at once and moves back to those it had, 100 and 0.5.
  transition.from(box, {.x = 0, .alpha = 1}, {.time = Millis{300}}, "slide");
  EXPECT_DOUBLE_EQ(box->x, 0);
  EXPECT_DOUBLE_EQ(box->alpha, 1);
  rig.rig.wait(Millis{100});
  transition.pause("slide");
  const double held = box->x;
  rig.rig.wait(Millis{500});
  EXPECT_DOUBLE_EQ(box->x, held);
  transition.resume("slide");
  // About 200 of the 300 ms were left at the pause, so this wait reaches the end.
  rig.rig.wait(Millis{300});
  EXPECT_DOUBLE_EQ(box->x, 100);
  EXPECT_DOUBLE_EQ(box->alpha, 0.5);

  bool done = false;
  transition.to(box, {.y = 50}, {.time = Millis{100}, .onComplete = [&] { done = true; }}, "drop");
  // Cancelled before a frame has passed: y never moves, and cancelling does not count as
  // completing.
  transition.cancel("drop");
  rig.rig.wait(Millis{200});
  EXPECT_FALSE(done);
  EXPECT_DOUBLE_EQ(box->y, 0);
}

}  // namespace
}  // namespace wisket
