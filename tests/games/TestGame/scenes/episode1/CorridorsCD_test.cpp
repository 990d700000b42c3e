// Corridors C and D through touches: the thumb held on the office scanner, the
// office door, and the electronic door with its circuit board and wiring panel.
#include <gtest/gtest.h>

#include "games/TestGame/EpisodeSession.h"

namespace {

using episode::contains;
using episode::Session;

// Drives the two corridors' locks by finger, telling a short press from a long hold. The fixture's
// hold puts a finger down and remembers where; lift raises it at that same point, so a lift needs
// a hold before it. Entering a scene also empties the list of sounds, because each reading of the
// state takes those gathered since the last; the checks for a single beep or for silence rest on
// that. An element whose point is null cannot be touched, which is how the tests tell a hidden
// door leaf or an empty socket.
struct Corridors : ::testing::Test {
  void SetUp() override { s.newGame(); }
  void enter(const std::string& key) {
    s.run("jump " + key);
    s.wait(800);
    s.state();  // the sounds so far
  }
  // Puts a finger on the element and keeps it there.
  void hold(const std::string& name) {
    // The point is null for an element that cannot be reached, so it is checked before its
    // coordinates are converted. The assertion works here because the function returns nothing,
    // which the test library requires.
    const auto e = s.element(name);
    ASSERT_FALSE(e["point"].is_null());
    s.run("down " + std::to_string(e["point"][0].get<double>()) + " " +
          std::to_string(e["point"][1].get<double>()));
    // Kept so that the finger rises where it went down, even if the element has since moved or
    // gone.
    point = e["point"];
  }
  void lift() {
    s.run("up " + std::to_string(point[0].get<double>()) + " " + std::to_string(point[1].get<double>()));
  }
  double barY() { return s.element("bar")["y"]; }

  harness::TempDir saves;
  Session s{saves};
  episode::ordered_json point;
};

TEST_F(Corridors, TheScannerWantsAThumbHeldForThreeSeconds) {
  enter("Ep1_CorridorC_ThumbprintScanner");
  hold("scanner");
  // Two of the three seconds needed: long enough for the scan to sound and the line to travel, too
  // short to be accepted.
  s.wait(2000);
  EXPECT_TRUE(contains(s.state()["sounds"], "thumbScannerScan"));
  EXPECT_GT(barY(), 150) << "the scan line runs down while the thumb is held";
  lift();
  auto state = s.state();
  EXPECT_TRUE(contains(state["sounds"], "genericPuzzleFail"));
  EXPECT_FALSE(s.flag("ep1_CorridorC_ThumbprintScanner_Unlocked"));
  // Lifting early puts the line back at its start above the picture, so no part of the broken hold
  // counts towards the next.
  EXPECT_DOUBLE_EQ(barY(), -3);
  EXPECT_EQ(s.scene(), "Ep1_CorridorC_ThumbprintScanner");

  // From frame 0 again: the full hold beeps once and waits for the thumb to lift.
  hold("scanner");
  // If the earlier 2 seconds were carried over, the lock would open after 1 more. The hold is
  // therefore made in full again, with 200 ms to spare.
  s.wait(3200);
  state = s.state();
  EXPECT_TRUE(contains(state["sounds"], "thumbScannerBeep"));
  EXPECT_TRUE(state["flags"]["ep1_CorridorC_ThumbprintScanner_Unlocked"]);
  // The state read above took the first beep, so any beep found after these two seconds would be a
  // second one. The scene must also stay put while the thumb is down.
  s.wait(2000);
  state = s.state();
  EXPECT_FALSE(contains(state["sounds"], "thumbScannerBeep")) << "one beep only";
  EXPECT_EQ(state["scene"], "Ep1_CorridorC_ThumbprintScanner");
  // This lift comes after acceptance, so it leads to the offices where the early one sounded a
  // failure.
  lift();
  EXPECT_FALSE(contains(s.state()["sounds"], "genericPuzzleFail"));
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_Offices");
}

TEST_F(Corridors, TheOfficeDoorOpensOnlyForAnAcceptedThumb) {
  enter("Ep1_CorridorC");
  ASSERT_TRUE(s.touch("hotspotScanner"));
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_CorridorC_OfficeDoor");
  // Pressed twice to show that the refusal is repeated and that trying again does not wear the
  // lock down.
  for (int press = 0; press < 2; ++press) {
    ASSERT_TRUE(s.touch("hotspotDoor"));
    EXPECT_TRUE(contains(s.state()["texts"], "\"Staff only.\" The scanner wants a thumb."));
    s.wait(1600);
  }
  EXPECT_EQ(s.scene(), "Ep1_CorridorC_OfficeDoor");
  s.run("flag ep1_CorridorC_ThumbprintScanner_Unlocked true");
  ASSERT_TRUE(s.touch("hotspotDoor"));
  EXPECT_TRUE(contains(s.state()["sounds"], "genericDoorOpen"));
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_Offices");
}

TEST_F(Corridors, WithoutPowerTheScannerOnlySaysSo) {
  s.run("flag Ep1_MainPower_Off true");
  enter("Ep1_CorridorC");
  // With the power on, the same hotspot leads to the office door; with it off, it goes to the
  // scanner itself.
  ASSERT_TRUE(s.touch("hotspotScanner"));
  s.wait(800);
  ASSERT_EQ(s.scene(), "Ep1_CorridorC_ThumbprintScanner");
  s.state();
  hold("scanner");
  EXPECT_TRUE(contains(s.state()["texts"], "The scanner doesn't work without power"));
  // Longer than the three seconds that would open it, so the failure is due to the power and not
  // to a short hold.
  s.wait(3500);
  lift();
  EXPECT_FALSE(contains(s.state()["sounds"], "thumbScannerScan"));
  EXPECT_FALSE(s.flag("ep1_CorridorC_ThumbprintScanner_Unlocked"));
}

TEST_F(Corridors, TheChainedDoorOfCorridorDStaysShut) {
  enter("Ep1_CorridorD");
  ASSERT_TRUE(s.touch("lockedDoor"));
  const auto state = s.state();
  EXPECT_TRUE(contains(state["sounds"], "receptionLockedDoor"));
  EXPECT_TRUE(contains(state["texts"], "This door is locked, and I can't see a keyhole."));
}

TEST_F(Corridors, TheCircuitBoardWakesTheWiringPanelAndComesOutAgain) {
  enter("Ep1_CorridorD_ElectronicDoor");
  EXPECT_TRUE(s.element("circuitBoard")["point"].is_null()) << "the socket is empty";
  s.run("give ep1_CorridorE_CircuitBoard");
  ASSERT_TRUE(s.touch("wiringPuzzle"));
  EXPECT_TRUE(contains(s.state()["texts"], "The panel is dead. A circuit board is missing."));
  ASSERT_TRUE(s.touch("door"));
  EXPECT_TRUE(contains(s.state()["texts"], "It's locked."));
  s.wait(2100);

  // The right item on the wrong target: it is refused and stays in the inventory, so the player
  // cannot lose the board here.
  ASSERT_TRUE(s.use("ep1_CorridorE_CircuitBoard", "door"));
  EXPECT_TRUE(contains(s.state()["sounds"], "genericItemHasNoEffect"));
  EXPECT_TRUE(contains(s.state()["inventory"], "ep1_CorridorE_CircuitBoard"));

  ASSERT_TRUE(s.use("ep1_CorridorE_CircuitBoard", "wiringPuzzle"));
  auto state = s.state();
  EXPECT_TRUE(contains(state["sounds"], "putDownBook"));
  EXPECT_TRUE(contains(state["texts"], "The board clicks into the panel. Something hums."));
  EXPECT_FALSE(contains(state["inventory"], "ep1_CorridorE_CircuitBoard"));
  s.wait(2300);
  EXPECT_EQ(s.scene(), "Ep1_CorridorD_WiringPuzzle");

  // Solved, the door opens onto the library; taking the board leaves it open.
  s.run("flag Ep1_CorridorD_WiringPuzzle_Completed true");
  enter("Ep1_CorridorD_ElectronicDoor");
  EXPECT_TRUE(s.element("doorImage")["point"].is_null()) << "the closed leaf is gone";
  EXPECT_FALSE(s.element("circuitBoard")["point"].is_null()) << "the board stands in its socket";
  ASSERT_TRUE(s.touch("circuitBoard"));
  // The board leaves the socket at once, while its arrival in the inventory is checked only after
  // the wait.
  EXPECT_TRUE(s.element("circuitBoard")["point"].is_null());
  s.wait(1500);
  EXPECT_TRUE(contains(s.state()["inventory"], "ep1_CorridorE_CircuitBoard"));
  EXPECT_FALSE(s.flag("ep1_CorridorD_CircuitBoard_InPlace"));
  // Board and solution are kept apart: without the board the panel is dead again, yet the door
  // still opens because the puzzle stays solved.
  ASSERT_TRUE(s.touch("wiringPuzzle"));
  EXPECT_TRUE(contains(s.state()["texts"], "The panel is dead. A circuit board is missing."));
  ASSERT_TRUE(s.touch("door"));
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_Library");
}

}  // namespace
