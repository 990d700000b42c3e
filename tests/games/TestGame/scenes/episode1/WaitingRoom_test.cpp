// The waiting room, the hub of chapter 2: the first arrival from the chapter card,
// the laser door that burns until the three pin locks are open, and the clock door
// that the clock puzzle opens. Then the pin-lock room and its keypads, whose digits
// are never shown.
#include <gtest/gtest.h>

#include <string>

#include "Tandril/Scene.h"
#include "Tandril/SceneElement.h"
#include "Tandril/Tandril.h"
#include "games/TestGame/EpisodeSession.h"

namespace {

using episode::contains;
using episode::Session;

bool hudShown(Session& s) { return !s.element("homeButton")["point"].is_null(); }

struct WaitingRoom : ::testing::Test {
  void SetUp() override { s.newGame(); }
  void enter(const std::string& key = "Ep1_WaitingRoom") {
    s.run("jump " + key);
    s.wait(700);
  }
  void arrive() {
    s.run("flag ep1_WaitingRoom_IntroTextShown true");
    enter();
  }
  void unlock(const std::string& locks) {
    for (const char l : locks) s.run(std::string("flag ep1_PinlockRoom_pinLock") + l + "_Unlocked true");
    if (locks.size() == 3) s.run("flag ep1_PinlockRoom_AllPinUnlocked true");
  }
  // A lamp of the current room, or of an open overlay: lit at alpha 1.
  double lamp(char letter) {
    tandril::Scene* scene = s.framework().tandril().getCurrentScene();
    tandril::SceneElement* e = scene ? scene->getElement(std::string("greenlight") + letter) : nullptr;
    return e ? e->alpha : -1;
  }
  bool shows(const std::string& name) {
    tandril::SceneElement* e = s.framework().tandril().getCurrentScene()->getElement(name);
    return e && !e->components().empty() && e->components().front()->getVisual()->isVisible;
  }
  double alpha(const std::string& name) {
    tandril::SceneElement* e = s.framework().tandril().getCurrentScene()->getElement(name);
    return e && e->getVisual() ? e->getVisual()->alpha : -1;
  }

  harness::TempDir saves;
  Session s{saves};
};

// From the card: a second with no HUD and no input, then the HUD and the words.
// Afterwards neither a visit nor another card for the chapter hides it.
TEST_F(WaitingRoom, TheFirstArrivalHidesTheHudForASecondAndNoLaterOneDoes) {
  s.run("flag ep1_CurrentChapterIndex 2");
  s.run("jump Ep1_NewChapter");
  s.wait(9300);
  ASSERT_EQ(s.scene(), "Ep1_WaitingRoom");
  s.wait(400);
  EXPECT_FALSE(hudShown(s));
  s.wait(700);
  auto now = s.state();
  EXPECT_TRUE(hudShown(s));
  EXPECT_TRUE(now["inputOpen"]);
  EXPECT_TRUE(contains(now["texts"], "A waiting room. Everyone here was told to wait. So was I."));
  EXPECT_TRUE(now["flags"]["ep1_WaitingRoom_IntroTextShown"]);
  EXPECT_EQ(now["flags"]["previousScreen"]["name"], "Ep1_CorridorB_Middle");

  enter("Ep1_PinlockRoom");
  enter();
  EXPECT_TRUE(hudShown(s));
  EXPECT_FALSE(contains(s.state()["texts"], "A waiting room. Everyone here was told to wait. So was I."));

  s.run("jump Ep1_NewChapter");
  s.wait(10000);
  ASSERT_EQ(s.scene(), "Ep1_WaitingRoom");
  s.wait(1200);
  EXPECT_TRUE(hudShown(s)) << "a repeated card leaves the HUD on";
}

// Left during the dark second: the HUD comes back, and the words wait for the next visit.
TEST_F(WaitingRoom, LeftBeforeTheWordsTheHudReturnsAndTheWordsComeNextTime) {
  s.run("jump Ep1_WaitingRoom");
  s.wait(500);
  ASSERT_FALSE(hudShown(s));
  enter("Ep1_PinlockRoom");
  EXPECT_TRUE(hudShown(s));
  EXPECT_FALSE(s.flag("ep1_WaitingRoom_IntroTextShown"));
  enter();
  s.wait(600);
  EXPECT_TRUE(s.flag("ep1_WaitingRoom_IntroTextShown"));
  EXPECT_TRUE(hudShown(s));
}

// The beams burn every time; a burn on screen goes with the player.
TEST_F(WaitingRoom, TheLaserBurnsUntilTheLocksAreOpen) {
  arrive();
  s.state();
  ASSERT_TRUE(s.touch("laserDoorHotspot"));
  auto now = s.state();
  EXPECT_TRUE(contains(now["sounds"], "laserHurt"));
  EXPECT_TRUE(contains(now["texts"], "Ow! That burns. Not through there. Not yet."));
  EXPECT_TRUE(s.shown("hurt"));
  s.wait(600);
  EXPECT_TRUE(contains(s.state()["sounds"], "genericOuch"));
  EXPECT_EQ(s.scene(), "Ep1_WaitingRoom");

  ASSERT_TRUE(s.touch("laserDoorHotspot"));
  enter("Ep1_PinlockRoom");
  s.wait(1200);
  EXPECT_FALSE(s.shown("hurt")) << "the burn faded out after the player left";

  // The pin-lock door leads to its room while a lock is shut.
  enter();
  ASSERT_TRUE(s.touch("pinLockPuzzle"));
  s.wait(700);
  EXPECT_EQ(s.scene(), "Ep1_PinlockRoom");
}

// Three locks open: the lamps are lit, the laser dies a second in, and only then
// does its door lead on; the pin-lock door leads on at once.
TEST_F(WaitingRoom, WithAllLocksOpenTheLaserFadesOnceAndTheWayIsFree) {
  unlock("AB");
  arrive();
  EXPECT_EQ(lamp('A'), 1);
  EXPECT_EQ(lamp('B'), 1);
  EXPECT_EQ(lamp('C'), 0);
  unlock("ABC");
  enter();
  s.state();
  s.wait(200);
  EXPECT_FALSE(contains(s.state()["sounds"], "laserDeactivate"));
  s.wait(200);
  EXPECT_TRUE(contains(s.state()["sounds"], "laserDeactivate"));
  EXPECT_EQ(lamp('C'), 1);
  s.wait(500);
  EXPECT_FALSE(s.flag("ep1_WaitingRoom_LaserRemoved"));
  ASSERT_TRUE(s.touch("laserDoorHotspot"));
  EXPECT_TRUE(s.shown("hurt")) << "still burning while it fades";
  s.wait(700);
  EXPECT_TRUE(s.flag("ep1_WaitingRoom_LaserRemoved"));
  EXPECT_EQ(alpha("laserDoor"), 0);

  enter("Ep1_PinlockRoom");
  enter();
  s.state();
  s.wait(1500);
  EXPECT_FALSE(contains(s.state()["sounds"], "laserDeactivate")) << "faded once";
  EXPECT_EQ(alpha("laserDoor"), 0);
  ASSERT_TRUE(s.touch("laserDoorHotspot"));
  s.wait(700);
  EXPECT_EQ(s.scene(), "Ep1_CorridorF");

  enter();
  ASSERT_TRUE(s.touch("pinLockPuzzle"));
  s.wait(700);
  EXPECT_EQ(s.scene(), "Ep1_CorridorF");
}

TEST_F(WaitingRoom, TheClockDoorOpensWithTheClockPuzzleAndSaysSoOnce) {
  arrive();
  ASSERT_TRUE(s.touch("clockDoor"));
  EXPECT_TRUE(contains(s.state()["texts"], "It's locked."));
  EXPECT_TRUE(shows("clockDoorImage"));

  s.run("flag ep1_ClockPuzzle_Completed true");
  s.run("flag ep1_ClockPuzzle_JustCompleted true");
  enter();
  auto now = s.state();
  EXPECT_TRUE(contains(now["sounds"], "receptionDoorOpen"));
  EXPECT_FALSE(now["flags"]["ep1_ClockPuzzle_JustCompleted"]);
  EXPECT_FALSE(shows("clockDoorImage"));
  enter();
  EXPECT_FALSE(contains(s.state()["sounds"], "receptionDoorOpen"));
  ASSERT_TRUE(s.touch("clockDoor"));
  s.wait(700);
  EXPECT_EQ(s.scene(), "Ep1_LightStickPuzzleRoom");

  enter();
  ASSERT_TRUE(s.touch("egyptianRoom"));
  EXPECT_TRUE(contains(s.state()["sounds"], "librarySteps"));
  s.wait(700);
  EXPECT_EQ(s.scene(), "Ep1_HieroglyphicRoom");
}

TEST_F(WaitingRoom, TheClockAndTheKeysLeadToTheirCloseUps) {
  arrive();
  ASSERT_TRUE(s.touch("clock"));
  s.wait(700);
  EXPECT_EQ(s.scene(), "Ep1_RealClock");
  EXPECT_EQ(s.flags()["ep1_Clock_ActiveIndex"], 2);
  enter();
  EXPECT_EQ(s.element("specialGlassesRoom")["leadsTo"], "Ep1_SpecialGlassesRoom");
  ASSERT_TRUE(s.touch("keys"));
  s.wait(700);
  EXPECT_EQ(s.scene(), "Ep1_ClockPuzzle");
}

// ---- the pin-lock room

struct PinLocks : WaitingRoom {
  void SetUp() override {
    WaitingRoom::SetUp();
    enter("Ep1_PinlockRoom");
  }
  void open(const std::string& lock) {
    ASSERT_TRUE(s.touch(lock));
    s.wait(700);
    ASSERT_TRUE(contains(s.state()["overlays"], "Ep1_PinlockRoom_PinLock"));
  }
  bool keypadOpen() { return contains(s.state()["overlays"], "Ep1_PinlockRoom_PinLock"); }
  void press(const std::string& keys) {
    for (const char k : keys) {
      ASSERT_TRUE(s.touch(k == 'C' ? "clear" : k == 'S' ? "submit" : std::string(1, k))) << k;
      s.wait(50);
    }
  }
};

// The plate under the middle keypad answers on its letters, and the floor under it
// says nothing of it.
TEST_F(PinLocks, ThePlateAnswersWhereItIsDrawn) {
  constexpr auto plate = "CODE ENTRY ONLY. Each keypad has a letter, and a sign.";
  for (const double x : {195.0, 240.0, 285.0}) {
    s.run("tap " + std::to_string(x) + " 259");
    s.wait(300);
    EXPECT_TRUE(contains(s.state()["texts"], plate)) << "at " << x;
    s.wait(4000);
  }
  s.run("tap 240 280");
  s.wait(300);
  EXPECT_FALSE(contains(s.state()["texts"], plate)) << "the floor below";
  EXPECT_FALSE(keypadOpen());
}

// The right code: the lamp lights in the room behind, the keypad goes 1500 ms later.
TEST_F(PinLocks, LockAsCodeOpensItAndLightsItsLamp) {
  EXPECT_EQ(s.flags()["previousScreen"]["name"], "Ep1_WaitingRoom");
  open("pinLockA");
  EXPECT_TRUE(s.flags()["previousScreen"]["isOverlay"]);
  s.state();
  press("3961S");
  auto now = s.state();
  EXPECT_TRUE(contains(now["sounds"], "genericPuzzleComplete"));
  EXPECT_TRUE(contains(now["sounds"], "keypad"));
  EXPECT_TRUE(contains(now["texts"], "A green light. One lock open."));
  EXPECT_TRUE(now["flags"]["ep1_PinlockRoom_pinLockA_Unlocked"]);
  EXPECT_EQ(lamp('A'), 1);
  EXPECT_EQ(lamp('B'), 0);
  for (const std::string digit : {"3", "9", "6", "1"}) {
    EXPECT_FALSE(contains(now["texts"], digit)) << "the digits stay unseen";
  }
  s.wait(1200);
  EXPECT_TRUE(keypadOpen());
  s.wait(1000);
  EXPECT_FALSE(keypadOpen());
  EXPECT_EQ(s.flags()["previousScreen"]["name"], "Ep1_WaitingRoom");
  EXPECT_EQ(s.flags()["previousScreen"]["isOverlay"], nullptr);
}

// Only the first four digits count; fewer are wrong; a wrong code starts afresh;
// a clear forgets the presses before it.
TEST_F(PinLocks, OnlyTheFourDigitsInOrderOpenALock) {
  open("pinLockB");
  struct Attempt {
    const char* keys;
    bool opens;
  };
  for (const Attempt& a :
       {Attempt{"508S", false}, Attempt{"S", false}, Attempt{"1234S", false}, Attempt{"508712S", true}}) {
    SCOPED_TRACE(a.keys);
    s.state();
    press(a.keys);
    const auto now = s.state();
    EXPECT_EQ(s.flag("ep1_PinlockRoom_pinLockB_Unlocked"), a.opens);
    if (!a.opens) {
      EXPECT_TRUE(contains(now["sounds"], "receptionPasswordIncorrect"));
      EXPECT_TRUE(contains(now["texts"], "A short buzz. Wrong code."));
    }
  }
  s.wait(2000);
  open("pinLockC");
  press("111111C2694S");
  EXPECT_TRUE(s.flag("ep1_PinlockRoom_pinLockC_Unlocked"));
  EXPECT_FALSE(s.flag("ep1_PinlockRoom_pinLockA_Unlocked"));
}

// An open lock's keypad still opens and clicks, and takes nothing.
TEST_F(PinLocks, AnOpenLocksKeypadIgnoresEveryKey) {
  unlock("A");
  open("pinLockA");
  s.state();
  press("1111S");
  const auto now = s.state();
  EXPECT_TRUE(contains(now["sounds"], "keypad"));
  EXPECT_FALSE(contains(now["sounds"], "receptionPasswordIncorrect"));
  EXPECT_FALSE(contains(now["sounds"], "genericPuzzleComplete"));
  s.wait(3000);
  EXPECT_TRUE(keypadOpen());
}

// One lock's closing is its own: a keypad closed by hand and the next one opened
// within the 1500 ms stays open.
TEST_F(PinLocks, ALocksClosingLeavesTheNextKeypadOpen) {
  open("pinLockA");
  press("3961S");
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(600);
  ASSERT_FALSE(keypadOpen());
  open("pinLockB");
  s.wait(2000);
  EXPECT_TRUE(keypadOpen());
  press("5087S");
  EXPECT_TRUE(s.flag("ep1_PinlockRoom_pinLockB_Unlocked"));
}

// The third code closes the keypad at once and goes back to the waiting room, also
// when another keypad was opened in between: nothing of it stays over the room.
TEST_F(PinLocks, TheThirdCodeGoesBackToTheWaitingRoomWithNoKeypadLeft) {
  s.run("flag ep1_WaitingRoom_IntroTextShown true");
  unlock("AB");
  open("pinLockC");
  press("2694S");
  auto now = s.state();
  EXPECT_TRUE(now["flags"]["ep1_PinlockRoom_AllPinUnlocked"]);
  EXPECT_TRUE(contains(now["texts"], "The key turns. The door is open."));
  s.wait(600);
  EXPECT_FALSE(keypadOpen());
  open("pinLockA");  // within the 1500 ms
  s.wait(900);
  now = s.state();
  EXPECT_EQ(now["scene"], "Ep1_WaitingRoom");
  EXPECT_TRUE(now["overlays"].empty()) << now["overlays"];
  s.wait(1000);
  EXPECT_TRUE(contains(s.state()["sounds"], "laserDeactivate"));
  ASSERT_TRUE(s.touch("clock"));
  s.wait(700);
  EXPECT_EQ(s.scene(), "Ep1_RealClock");
}

// A keypad opened with no lock named is lock A's.
TEST_F(PinLocks, AKeypadWithNoLockNamedIsLockAs) {
  s.callbacks().Core_LoadOverlayScene("Ep1_PinlockRoom_PinLock", tandril::OverlayEffect::None, std::nullopt,
                                      "SceneCode", true);
  s.wait(100);
  EXPECT_EQ(s.flags()["ep1_PinlockRoom_CurrentPinlock"], "pinLockA");
  press("3961S");
  EXPECT_TRUE(s.flag("ep1_PinlockRoom_pinLockA_Unlocked"));
}

}  // namespace

namespace {

// The keypad's buttons sit over its picture on every display: raised 5 units, and
// on a tall phone's screen taken back from the framework's shift.
TEST(PinLockKeypad, TheButtonsLieOverTheKeypadOnEveryDisplay) {
  double x[2] = {0, 0};
  int i = 0;
  for (const char* device : {"desktop", "tall-phone"}) {
    SCOPED_TRACE(device);
    harness::TempDir saves;
    Session s(saves, "final", device);
    s.newGame();
    s.run("jump Ep1_PinlockRoom");
    s.wait(700);
    ASSERT_TRUE(s.touch("pinLockA"));
    s.wait(700);
    const auto five = s.element("5");
    ASSERT_FALSE(five.is_null());
    EXPECT_DOUBLE_EQ(five["y"].get<double>(), 155 - 20 - 21);
    x[i++] = five["x"].get<double>();
  }
  EXPECT_DOUBLE_EQ(x[0], 240 - 21.5);
  EXPECT_NEAR(x[1], x[0], 0.5);
}

}  // namespace
