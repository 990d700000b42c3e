// The wall clocks: hands dragged round the dial rest on whole hours and minutes
// and keep their time; the case of two keys opens only for exactly the same time
// on both clocks, or for nine quick taps. Then the older close-up of a clock.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "games/TestGame/EpisodeSession.h"

namespace {

using episode::contains;
using episode::Session;

int count(const episode::ordered_json& list, const std::string& what) {
  int n = 0;
  for (const auto& v : list) n += v == what ? 1 : 0;
  return n;
}

struct Clocks : ::testing::Test {
  void SetUp() override {
    s.newGame();
    s.run("flag ep1_WaitingRoom_IntroTextShown true");
  }
  void enter(const std::string& key, int index = 2) {
    s.run("flag ep1_Clock_ActiveIndex " + std::to_string(index));
    s.run("jump " + key);
    s.wait(700);
  }
  void setClock(int index, int hour, int minute) {
    s.run("flag ep1_Clock" + std::to_string(index) + "_Hour " + std::to_string(hour));
    s.run("flag ep1_Clock" + std::to_string(index) + "_Minute " + std::to_string(minute));
  }
  // A point `radius` from the dial's centre, `angle` degrees clockwise from up.
  static std::string at(double angle, double radius) {
    const double a = angle * std::numbers::pi / 180;
    return std::to_string(240 + radius * std::sin(a)) + " " + std::to_string(160 - radius * std::cos(a));
  }
  // A finger on the dial from one direction to another, a frame at every step.
  void drag(double from, double to, double radius, double step = 2) {
    s.run("down " + at(from, radius));
    const double dir = to > from ? step : -step;
    for (double a = from + dir; dir > 0 ? a < to : a > to; a += dir) {
      s.run("move " + at(a, radius));
      s.wait(20);
    }
    s.run("move " + at(to, radius));
    s.wait(20);
    s.run("up " + at(to, radius));
    s.wait(20);
  }
  double rotation(const std::string& hand) { return s.element(hand)["rotation"].get<double>(); }
  int minuteShown() { return static_cast<int>(std::lround((rotation("minuteHand") + 180) / 6)) % 60; }
  void leave() {
    s.run("jump Ep1_WaitingRoom");
    s.wait(700);
  }
  void turn(int key) {
    ASSERT_TRUE(s.touch("key" + std::to_string(key) + "Hotspot"));
    s.wait(50);
  }

  harness::TempDir saves;
  Session s{saves};
};

// Unset, the waiting room's clock shows half past four and says so in its flags;
// entering clicks twice, and each minute mark passed clicks once more.
TEST_F(Clocks, TheWaitingRoomClockStartsAtHalfPastFourAndClicksMarkByMark) {
  enter("Ep1_RealClock");
  auto now = s.state();
  EXPECT_EQ(count(now["sounds"], "genericClick"), 2);
  EXPECT_EQ(now["flags"]["ep1_Clock2_Hour"], 4);
  EXPECT_EQ(now["flags"]["ep1_Clock2_Minute"], 30);
  EXPECT_EQ(now["flags"]["previousScreen"]["name"], "Ep1_WaitingRoom");
  EXPECT_DOUBLE_EQ(rotation("minuteHand"), 0);
  EXPECT_DOUBLE_EQ(rotation("hourHand"), -60);

  // The minute hand points down: grabbed near its tip and turned five marks on.
  drag(180, 210, 100, 1);
  now = s.state();
  EXPECT_EQ(count(now["sounds"], "genericClick"), 5);
  EXPECT_EQ(minuteShown(), 35);
  leave();
  EXPECT_EQ(s.flags()["ep1_Clock2_Minute"], 35);
  EXPECT_EQ(s.flags()["ep1_Clock2_Hour"], 4);

  enter("Ep1_RealClock", 1);
  EXPECT_EQ(s.flags()["ep1_Clock1_Hour"], 10);
  EXPECT_EQ(s.flags()["ep1_Clock1_Minute"], 10);
  EXPECT_EQ(s.flags()["previousScreen"]["name"], "Ep1_Reception");
}

// The hands' time is kept at their release: a game closed in the close-up goes on
// with the clock as it was left.
TEST_F(Clocks, AGameClosedInTheCloseUpKeepsTheHandsWhereTheyWere) {
  s.run("flag ep1_Game_HasBeenStarted true");
  enter("Ep1_RealClock");
  drag(180, 210, 100, 1);
  ASSERT_EQ(minuteShown(), 35);
  s.continueGame();
  s.wait(500);
  ASSERT_EQ(s.scene(), "Ep1_RealClock");
  EXPECT_EQ(minuteShown(), 35);
  EXPECT_EQ(s.flags()["ep1_Clock2_Minute"], 35);
}

// The hour hand rests on the mark at or behind it: 29 degrees on stays, 30 moves
// on, and any way back drops an hour.
TEST_F(Clocks, TheHourHandMovesOnAtTheNextMarkAndBackAtOnce) {
  setClock(2, 6, 0);  // the hour hand straight down, the minute hand straight up
  enter("Ep1_RealClock");
  ASSERT_DOUBLE_EQ(rotation("hourHand"), 0);
  drag(180, 209, 60, 1);
  EXPECT_DOUBLE_EQ(rotation("hourHand"), 0);
  drag(180, 210.5, 60, 1);
  EXPECT_DOUBLE_EQ(rotation("hourHand"), 30);
  drag(210, 208, 60, 1);
  EXPECT_DOUBLE_EQ(rotation("hourHand"), 0);
  leave();
  EXPECT_EQ(s.flags()["ep1_Clock2_Hour"], 6);
}

// Grabbed by its short end beyond the pivot and taken round past the top, a hand
// goes the way the finger goes and never shows a minute past 59; a minute stored
// past 59 by an older game reads as the mark it stands at.
TEST_F(Clocks, AHandTakenRoundByItsShortEndKeepsToTheDial) {
  setClock(2, 4, 0);  // the minute hand up, its short end down past the pivot
  enter("Ep1_RealClock");
  ASSERT_DOUBLE_EQ(rotation("minuteHand"), -180);
  drag(180, 220, 9, 2);  // the short end, clockwise
  EXPECT_EQ(minuteShown(), 7);
  EXPECT_GE(rotation("minuteHand"), -180);
  EXPECT_LT(rotation("minuteHand"), 180);
  drag(220, 130, 9, 2);  // back, counter-clockwise past the top
  EXPECT_EQ(minuteShown(), 52);
  leave();
  EXPECT_EQ(s.flags()["ep1_Clock2_Minute"], 52);
  EXPECT_EQ(s.flags()["ep1_Clock2_Hour"], 4) << "the hour hand stood untouched";

  setClock(2, 10, 70);
  enter("Ep1_RealClock");
  EXPECT_EQ(minuteShown(), 10);
  leave();
  EXPECT_EQ(s.flags()["ep1_Clock2_Minute"], 10);
}

TEST_F(Clocks, BothKeysOpenTheDoorWhenTheClocksShowExactlyTheSameTime) {
  setClock(2, 10, 10);
  enter("Ep1_ClockPuzzle");
  EXPECT_EQ(s.flags()["previousScreen"]["name"], "Ep1_WaitingRoom");
  EXPECT_EQ(s.flags()["ep1_Clock1_Hour"], 10) << "the unset clock takes its own time";
  turn(1);
  EXPECT_EQ(s.element("1")["rotation"], -90);
  EXPECT_FALSE(s.flag("ep1_ClockPuzzle_Completed"));
  s.state();
  turn(2);
  auto now = s.state();
  EXPECT_EQ(s.element("2")["rotation"], 90);
  EXPECT_TRUE(contains(now["sounds"], "keyTurn"));
  EXPECT_TRUE(contains(now["sounds"], "genericPuzzleComplete"));
  EXPECT_TRUE(contains(now["texts"], "Both keys turn. Two clocks, one time. A door opens."));
  EXPECT_TRUE(now["flags"]["ep1_ClockPuzzle_Completed"]);
  s.wait(1700);
  now = s.state();
  EXPECT_EQ(now["scene"], "Ep1_WaitingRoom");
  EXPECT_TRUE(contains(now["sounds"], "receptionDoorOpen"));

  // Solved: the hands stay put, and the keys stay turned.
  enter("Ep1_RealClock");
  drag(60, 120, 100);
  EXPECT_DOUBLE_EQ(rotation("minuteHand"), -120);
  enter("Ep1_ClockPuzzle");
  EXPECT_EQ(s.element("1")["rotation"], -90);
  turn(1);
  EXPECT_EQ(s.element("1")["rotation"], -90);
}

// Two minutes apart counts as agreeing on the dial's release, never at the keys.
TEST_F(Clocks, TwoMinutesApartTheKeysSpringBack) {
  setClock(1, 10, 10);
  setClock(2, 10, 12);
  enter("Ep1_RealClock");
  drag(72, 72.5, 100, 1);  // a touch and release on the minute hand, at 12 past
  EXPECT_TRUE(s.flag("Ep1_ClockTimesCorrect"));
  enter("Ep1_ClockPuzzle");
  EXPECT_FALSE(s.flag("Ep1_ClockTimesCorrect"));
  turn(1);
  turn(2);
  EXPECT_TRUE(contains(s.state()["texts"], "The keys spring back. The clocks don't agree."));
  turn(1);  // ignored while they spring back
  EXPECT_EQ(s.element("1")["rotation"], -90);
  s.wait(1100);
  EXPECT_EQ(s.element("1")["rotation"], 0);
  EXPECT_EQ(s.element("2")["rotation"], 0);
  EXPECT_FALSE(s.flag("ep1_ClockPuzzle_Completed"));

  // A turned key turns back, silently; one turned key is forgotten on leaving.
  turn(2);
  s.state();
  turn(2);
  EXPECT_FALSE(contains(s.state()["sounds"], "keyTurn"));
  EXPECT_EQ(s.element("2")["rotation"], 0);
  turn(1);
  leave();
  enter("Ep1_ClockPuzzle");
  EXPECT_EQ(s.element("1")["rotation"], 0);
  EXPECT_FALSE(s.flag("ep1_ClockPuzzle_Key1_Pressed"));
}

// Nine taps on the case, each within 250 ms of the last, open it; eight do not, nor
// nine with a pause among them.
TEST_F(Clocks, NineQuickTapsOnTheCaseOpenIt) {
  enter("Ep1_ClockPuzzle");
  const auto tapCase = [&](int n) {
    for (int i = 0; i < n; ++i) {
      s.run("tap 240 255");
      s.wait(100);
    }
  };
  tapCase(8);
  s.wait(300);
  tapCase(4);
  s.wait(300);
  EXPECT_FALSE(s.flag("ep1_ClockPuzzle_Completed"));
  tapCase(9);
  EXPECT_TRUE(s.flag("ep1_ClockPuzzle_Completed"));
  s.wait(1200);
  EXPECT_EQ(s.scene(), "Ep1_WaitingRoom");
}

// The older close-up: as an overlay over its room it closes back to it and gives
// the room its own way back; opened as a screen of its own it has an ordinary way
// back. Its release keeps the five-minute margin.
TEST_F(Clocks, TheOlderCloseUpFindsItsWayBack) {
  setClock(1, 10, 12);
  setClock(2, 10, 10);
  enter("Ep1_Clock", 1);
  auto back = s.flags()["previousScreen"];
  EXPECT_EQ(back["name"], "Ep1_CreepyBoyRoom_Boy");
  EXPECT_EQ(back["isOverlay"], nullptr);
  drag(72, 72.5, 100, 1);
  EXPECT_TRUE(s.flag("Ep1_ClockTimesCorrect"));
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(700);
  EXPECT_EQ(s.scene(), "Ep1_CreepyBoyRoom_Boy");

  enter("Ep1_Reception");
  s.run("flag ep1_Clock_ActiveIndex 1");
  s.callbacks().Core_LoadOverlayScene("Ep1_Clock", tandril::OverlayEffect::None, std::nullopt, "SceneCode",
                                      true);
  s.wait(100);
  back = s.flags()["previousScreen"];
  EXPECT_EQ(back["overlayName"], "Ep1_Clock");
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(700);
  EXPECT_FALSE(contains(s.state()["overlays"], "Ep1_Clock"));
  EXPECT_EQ(s.scene(), "Ep1_Reception");
  EXPECT_EQ(s.flags()["previousScreen"]["name"], "Ep1_CorridorD");
}

}  // namespace

namespace {

using episode::Session;

// The revised close-up, which no screen opens: it fills in every unset time, shows
// a minute stored past the hour as the mark it stands at, and asks for exactly the
// same time at every release.
TEST(RevisedClock, HoldsToTheExactTimeAndToTheDial) {
  harness::TempDir saves;
  Session s(saves);
  s.newGame();
  s.run("flag ep1_Clock_ActiveIndex 1");
  s.run("flag ep1_Clock1_Hour 10");
  s.run("flag ep1_Clock1_Minute 72");
  s.run("jump Ep1_ClockRedux");
  s.wait(700);
  auto flags = s.flags();
  EXPECT_EQ(flags["ep1_Clock2_Hour"], 4);
  EXPECT_EQ(flags["ep1_Clock2_Minute"], 30);
  EXPECT_DOUBLE_EQ(s.element("minuteHand")["rotation"].get<double>(), 6 * 12 - 180);

  s.run("flag ep1_Clock2_Hour 10");
  s.run("flag ep1_Clock2_Minute 10");
  // A touch and release on the minute hand at twelve past: two minutes out.
  const double a = 72 * 3.14159265358979 / 180;
  const std::string at =
      std::to_string(240 + 100 * std::sin(a)) + " " + std::to_string(160 - 100 * std::cos(a));
  s.run("down " + at);
  s.run("up " + at);
  s.wait(50);
  EXPECT_FALSE(s.flag("Ep1_ClockTimesCorrect"));
  s.run("jump Ep1_WaitingRoom");
  s.wait(700);
  flags = s.flags();
  EXPECT_EQ(flags["ep1_Clock1_Minute"], 12);
  EXPECT_EQ(flags["previousScreen"]["name"], "Ep1_CorridorB_Middle");
}

}  // namespace
