// Touches travel front to back, leaf then ancestors then what lies below, until one
// answers handled; focus holds a touch to one object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/PlatformRig.h"

using namespace platform;

namespace {

// The names heard on Began go into heard in order of arrival, and each test compares that list.
// The subscriptions sit in subs for as long as the scene lives. Being declared last, subs is
// destroyed first, while the rig and the list its handlers write to still exist.
struct Scene {
  harness::PlatformRig rig;
  std::vector<std::string> heard;
  std::vector<Subscription> subs;

  // The handler keeps a pointer to this scene, so a scene must stay where it is once it has
  // listened. Only Began is recorded, so a tap's press and release add a name once, while the same
  // answer goes back for both phases.
  template <class T>
  void listen(const std::shared_ptr<T>& o, const std::string& name, bool handles) {
    subs.push_back(o->onTouch([this, name, handles](const TouchEvent& e) {
      if (e.phase == TouchPhase::Began) heard.push_back(name);
      return handles;
    }));
  }
};

}  // namespace

// Later siblings lie in front, so the tap at 60,60 meets faint, then front inside its group, then
// back. The group draws nothing of its own and hears the touch as front's ancestor.
TEST(Input, TouchGoesLeafAncestorsThenBelowThenScreen) {
  Scene s;
  auto& d = s.rig.display();
  auto back = d.newRect(100, 100);
  back->x = back->y = 50;
  auto group = d.newGroup();
  auto front = d.newRect(100, 100, group.get());
  front->x = front->y = 60;
  auto hidden = d.newRect(100, 100);
  hidden->x = hidden->y = 60;
  // This one would answer handled, so if an invisible object were hit, the list would stop right
  // after "faint".
  hidden->isVisible = false;
  auto faint = d.newRect(100, 100);
  faint->x = faint->y = 60;
  // Nearly transparent is still visible to touches; isVisible is what takes an object out.
  faint->alpha = 0.01;
  s.listen(back, "back", false);
  s.listen(group, "group", false);
  s.listen(front, "front", false);
  s.listen(hidden, "hidden", true);
  s.listen(faint, "faint", false);
  s.subs.push_back(s.rig.engine.stage().onTouch([&](const TouchEvent& e) {
    if (e.phase == TouchPhase::Began) s.heard.push_back("screen");
    return false;
  }));
  s.rig.tap(60, 60);
  EXPECT_EQ(s.heard, (std::vector<std::string>{"faint", "front", "group", "back", "screen"}));

  s.heard.clear();
  // Two listeners now sit on front. Both hear the touch, the older one first, and the handled
  // answer then keeps it from the group, back and the screen.
  s.listen(front, "front-handles", true);
  s.rig.tap(60, 60);
  EXPECT_EQ(s.heard, (std::vector<std::string>{"faint", "front", "front-handles"}));
}

TEST(Input, HitTestsFollowRotationScaleAndCircles) {
  Scene s;
  auto& d = s.rig.display();
  auto bar = d.newRect(100, 10);
  bar->x = 200;
  bar->y = 200;
  bar->rotation = 90;  // now tall and thin
  auto disc = d.newCircle(20);
  disc->x = disc->y = 100;
  auto big = d.newRect(10, 10);
  big->x = big->y = 300;
  big->xScale = big->yScale = 4;
  s.listen(bar, "bar", true);
  s.listen(disc, "disc", true);
  s.listen(big, "big", true);
  // Each point tells the true outline from a simpler one. The turned bar covers x 195 to 205 and y
  // 150 to 250, so 200,240 hits and 240,200 misses. For the disc, 117,117 is about 24 from the
  // centre, outside the radius of 20 though inside its square. The scaled square reaches 20 from
  // its centre, so 318 hits, where unscaled it would end at 305.
  const struct {
    double x, y;
    const char* want;
  } cases[] = {{200, 240, "bar"}, {240, 200, ""}, {100, 118, "disc"}, {117, 117, ""}, {318, 318, "big"}};
  for (const auto& c : cases) {
    s.heard.clear();
    s.rig.tap(c.x, c.y);
    // A miss leaves the list empty, hence the guard before the first element. Since heard[0] is a
    // std::string, the whole expression is one, and the comparison is by text, not by pointer.
    EXPECT_EQ(s.heard.empty() ? "" : s.heard[0], c.want) << c.x << "," << c.y;
  }
}

TEST(Input, FocusKeepsATouchAndEndsWithItOrTheObject) {
  Scene s;
  auto& d = s.rig.display();
  auto knob = d.newRect(20, 20);
  knob->x = knob->y = 50;
  std::vector<TouchPhase> phases;
  s.subs.push_back(knob->onTouch([&](const TouchEvent& e) {
    phases.push_back(e.phase);
    // Focus is taken for this touch's id alone, from inside its own Began.
    if (e.phase == TouchPhase::Began) s.rig.engine.stage().setFocus(knob, e.id);
    return true;
  }));
  auto& p = s.rig.engine.pointer();
  p.press({50, 50});
  p.move({300, 300});  // far outside, still the knob's
  p.release({300, 300});
  EXPECT_EQ(phases, (std::vector{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
  phases.clear();
  p.press({300, 300});  // a new touch out there is not the knob's
  p.release({300, 300});
  EXPECT_TRUE(phases.empty());

  // Focus goes with the object.
  p.press({50, 50});
  // Removed while it holds the focus, the knob hears neither the move nor the release, even though
  // 60,60 is on the edge of where it was.
  knob->removeSelf();
  p.move({60, 60});
  p.release({60, 60});
  EXPECT_EQ(phases, (std::vector{TouchPhase::Began}));
}

TEST(Input, MouseMovesWithoutAButtonMakeNoTouchAndEachPressIsNew) {
  Scene s;
  std::vector<std::int64_t> ids;
  std::vector<TouchPhase> phases;
  s.subs.push_back(s.rig.engine.stage().onTouch([&](const TouchEvent& e) {
    ids.push_back(e.id);
    phases.push_back(e.phase);
    return false;
  }));
  auto& p = s.rig.engine.pointer();
  // No button is down yet, so this must add nothing. The four events expected below are Began and
  // Ended from each of the two presses.
  p.move({10, 10});
  p.press({10, 10});
  p.release({10, 10});
  p.press({10, 10});
  p.release({10, 10});
  // Stops the test here if events are missing, since the lines below index into the list.
  ASSERT_EQ(ids.size(), 4u);
  EXPECT_EQ(ids[0], ids[1]);
  EXPECT_NE(ids[1], ids[2]);
}

TEST(Input, TapsFollowEndedAndCountDoubles) {
  Scene s;
  std::vector<int> taps;
  s.subs.push_back(s.rig.engine.stage().onTap([&](const TapEvent& e) {
    taps.push_back(e.numTaps);
    return false;
  }));
  s.rig.tap(100, 100);
  s.rig.wait(Millis{100});
  // 100 ms later and a couple of units away still counts as a double, so numTaps is 2. After the
  // next wait, of 1000 ms, the count starts again at 1.
  s.rig.tap(102, 101);
  s.rig.wait(Millis{1000});
  s.rig.tap(100, 100);
  auto& p = s.rig.engine.pointer();
  p.press({10, 10});
  p.move({60, 10});  // a drag is no tap
  p.release({60, 10});
  EXPECT_EQ(taps, (std::vector{1, 2, 1}));
}

TEST(Input, SuspendingCancelsHeldTouchesAndNoTapFollows) {
  Scene s;
  std::vector<TouchPhase> phases;
  int taps = 0;
  s.subs.push_back(s.rig.engine.stage().onTouch([&](const TouchEvent& e) {
    phases.push_back(e.phase);
    return false;
  }));
  s.subs.push_back(s.rig.engine.stage().onTap([&](const TapEvent&) {
    ++taps;
    return false;
  }));
  auto& p = s.rig.engine.pointer();
  p.press({10, 10});
  // A second touch, held beside the first; suspending must cancel both, hence two Cancelled below.
  p.press({50, 50}, 1);
  s.rig.engine.suspend();
  s.rig.engine.resume();
  p.release({10, 10});  // the button comes up after the return: nothing is held
  p.release({50, 50}, 1);
  EXPECT_EQ(phases, (std::vector{TouchPhase::Began, TouchPhase::Began, TouchPhase::Cancelled,
                                 TouchPhase::Cancelled}));
  EXPECT_EQ(taps, 0);
  // A fresh press and release count as a tap again, so the cancelled touches leave nothing behind
  // that blocks later ones.
  p.press({10, 10});
  p.release({10, 10});
  EXPECT_EQ(taps, 1);
}

TEST(Input, AHandlerMayRemoveItselfAndOthersMidDelivery) {
  Scene s;
  auto& d = s.rig.display();
  auto below = d.newRect(50, 50);
  below->x = below->y = 100;
  auto above = d.newRect(50, 50);
  above->x = above->y = 100;
  // It answers false, so delivery would carry on to the object below; only the removal keeps that
  // one from hearing it.
  s.subs.push_back(above->onTouch([&](const TouchEvent&) {
    above->removeSelf();
    below->removeSelf();
    above->removeSelf();  // twice is harmless
    return false;
  }));
  bool belowHeard = false;
  // The assignment's value is also the handler's answer, true.
  s.subs.push_back(below->onTouch([&](const TouchEvent&) { return belowHeard = true; }));
  s.rig.tap(100, 100);
  EXPECT_FALSE(belowHeard);
  EXPECT_EQ(s.rig.stage().numChildren(), 0u);
}

namespace {
// Listeners are matched by the event's type, so a type local to this file serves as the event's
// name.
struct Ping {
  int n;
};
}  // namespace

TEST(Input, NamedEventsSkipLateListenersAndCountDoublesOnce) {
  Dispatcher events;
  std::vector<std::string> heard;
  // Both are declared ahead of the first listener because its handler captures them by reference
  // and changes them during delivery.
  Subscription late;
  Subscription second;
  int key = 0;
  auto first = events.listen<Ping>(
      [&](const Ping&) {
        heard.push_back("first");
        // Added during the first dispatch, this listener must wait for the second. The check for
        // active keeps the second dispatch from replacing it.
        if (!late.active()) late = events.listen<Ping>([&](const Ping&) { heard.push_back("late"); });
        // Ended before its turn comes, the second listener is skipped even in the dispatch already
        // under way.
        second.reset();
      },
      &key);
  // The same key for the same event type makes this a repeat: the subscription comes back inactive
  // and its handler is never called.
  auto again = events.listen<Ping>([&](const Ping&) { heard.push_back("again"); }, &key);
  second = events.listen<Ping>([&](const Ping&) { heard.push_back("second"); });
  events.dispatch(Ping{1});
  EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
  EXPECT_FALSE(again.active());
  heard.clear();
  events.dispatch(Ping{2});
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "late"}));
}

TEST(Input, EveryKeyListenerHearsAKeyUnlessACaptureKeepsIt) {
  harness::PlatformRig rig;
  auto& stage = rig.engine.stage();
  std::vector<std::string> heard;
  // The capture reads this by reference, so one listener serves both halves of the test.
  bool capturing = false;
  auto capture = stage.onKeyCapture([&](const KeyEvent&) {
    heard.push_back("capture");
    return capturing;
  });
  auto first = stage.onKey([&](const KeyEvent&) {
    heard.push_back("first");
    return true;  // handled, and the others still hear it
  });
  auto second = stage.onKey([&](const KeyEvent&) {
    heard.push_back("second");
    return false;
  });
  // The result is true because the first listener handled the key, although the one after it
  // answered false.
  EXPECT_TRUE(stage.dispatchKey({"back", KeyPhase::Up}));
  EXPECT_EQ(heard, (std::vector<std::string>{"capture", "first", "second"}));
  heard.clear();
  capturing = true;  // an open alert keeps every key
  EXPECT_TRUE(stage.dispatchKey({"back", KeyPhase::Up}));
  EXPECT_EQ(heard, (std::vector<std::string>{"capture"}));
}
