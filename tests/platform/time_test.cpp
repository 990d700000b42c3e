// Timers and tweens on the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/PlatformRig.h"

using namespace platform;
using namespace std::chrono_literals;

// Checks timers and tweens without real waiting, by moving time in exact steps. The timer tests
// hold their own clock and need two calls in order: advance() makes a timer due, and only the next
// update() runs its callback. The tween tests build a whole rig instead, and its wait() carries
// the engine's tweens forward. Callbacks record into locals, which the tests then compare.
TEST(Timers, FireInDueOrderAndNeverInsideTheirStart) {
  VirtualClock clock;
  Timers timers(clock);
  std::vector<std::string> fired;
  timers.start(Millis{30}, [&](const TimerEvent&) { fired.push_back("late"); });
  timers.start(Millis{10}, [&](const TimerEvent&) {
    fired.push_back("early");
    // Already due when started, yet it has to wait for the next update(). Otherwise a callback
    // that restarts itself with no delay could hold one update() forever.
    timers.start(Millis{0}, [&](const TimerEvent&) { fired.push_back("started-inside"); });
  });
  timers.start(Millis{0}, [&](const TimerEvent&) { fired.push_back("zero"); });
  EXPECT_TRUE(fired.empty());
  clock.advance(Millis{40});
  timers.update();
  EXPECT_EQ(fired, (std::vector<std::string>{"zero", "early", "late"}));
  timers.update();
  EXPECT_EQ(fired.back(), "started-inside");
}

TEST(Timers, RepeatCancelPauseAndStaleHandles) {
  VirtualClock clock;
  Timers timers(clock);
  int count = 0;
  auto repeat = timers.start(
      Millis{100},
      [&](const TimerEvent& e) {
        count = e.count;
        if (e.count == 3) e.handle->cancel();
      },
      0);
  // Ten periods pass, but the callback cancels its own timer at the third, so the seven later
  // updates must leave count at 3.
  for (int i = 0; i < 10; ++i) {
    clock.advance(Millis{100});
    timers.update();
  }
  EXPECT_EQ(count, 3);
  EXPECT_FALSE(repeat.active());
  repeat.cancel();  // harmless

  bool fired = false;
  auto paused = timers.start(Millis{100}, [&](const TimerEvent&) { fired = true; });
  clock.advance(Millis{60});
  paused.pause();
  clock.advance(Millis{500});
  timers.update();
  EXPECT_FALSE(fired);
  // 60 of the 100 ms ran before the pause, which leaves 40; the 500 ms spent paused count for
  // nothing.
  EXPECT_DOUBLE_EQ(paused.remaining().count(), 40);
  paused.resume();
  clock.advance(Millis{40});
  timers.update();
  EXPECT_TRUE(fired);
}

TEST(Tweens, EaseMoveThenCompleteInStartingOrder) {
  harness::PlatformRig rig;
  auto a = rig.display().newRect(10, 10);
  auto b = rig.display().newRect(10, 10);
  std::vector<std::string> done;
  // b starts first although a was created first, so with equal durations the order of completion
  // can only come from the order of starting.
  rig.engine.tweens().to(b, {.x = 100}, {.time = 300ms, .onComplete = [&] { done.push_back("b"); }});
  rig.engine.tweens().to(a, {.x = 100}, {.time = 300ms, .onComplete = [&] { done.push_back("a"); }});
  rig.wait(150ms);
  EXPECT_NEAR(a->x, 50, 6);
  rig.wait(200ms);
  EXPECT_EQ(a->x, 100);
  EXPECT_EQ(done, (std::vector<std::string>{"b", "a"}));
}

TEST(Tweens, LaterWinsCancelKeepsValueAndGoneTargetsAreHarmless) {
  harness::PlatformRig rig;
  auto& tweens = rig.engine.tweens();
  auto o = rig.display().newRect(10, 10);
  bool firstDone = false, cancelledDone = false;
  tweens.to(o, {.x = 100, .y = 50}, {.time = 500ms, .onComplete = [&] { firstDone = true; }});
  tweens.to(o, {.x = -100}, {.time = 1000ms});
  // Alone, the first tween would have x at 100 by now. It loses x to the second but still drives y
  // and still completes.
  rig.wait(500ms);
  EXPECT_EQ(o->y, 50);
  EXPECT_LT(o->x, 0);  // the later tween owns x
  EXPECT_TRUE(firstDone);

  auto h = tweens.to(o, {.alpha = 0}, {.time = 1000ms, .onComplete = [&] { cancelledDone = true; }});
  rig.wait(500ms);
  h.cancel();
  const double reached = o->alpha;
  rig.wait(1000ms);
  EXPECT_EQ(o->alpha, reached);
  EXPECT_FALSE(cancelledDone);

  // A tween whose target has gone ends quietly.
  bool goneDone = false;
  tweens.to(o, {.x = 0}, {.time = 100ms, .onComplete = [&] { goneDone = true; }});
  o->removeSelf();
  o.reset();
  // Outlasts the 100 ms tween, so a completion would have shown by now.
  rig.wait(200ms);
  EXPECT_FALSE(goneDone);
  EXPECT_EQ(tweens.running(), 0u);
}

TEST(Tweens, EasingsReachTheirEnds) {
  for (Easing e : {Easing::Linear, Easing::InQuad, Easing::OutQuad, Easing::InOutQuad, Easing::OutExpo,
                   Easing::InExpo, Easing::OutBounce}) {
    // The usual exponential curve misses its end by 2^-10, about 0.00098, which this tolerance
    // just admits.
    EXPECT_NEAR(ease(e, 0), 0, 1e-3);
    EXPECT_NEAR(ease(e, 1), 1, 1e-3);
  }
  EXPECT_GT(ease(Easing::OutQuad, 0.5), 0.5);
  EXPECT_LT(ease(Easing::InQuad, 0.5), 0.5);
}
