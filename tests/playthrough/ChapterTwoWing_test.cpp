// The wing behind the laser door played on its own, from a game set up as the
// waiting room leaves it: the three pins open, the laser gone, the glasses held.
#include <gtest/gtest.h>

#include <algorithm>

#include "playthrough/Player.h"

namespace playthrough {

namespace {

TEST(Playthrough, TheWingBehindTheLaserDoor) {
  harness::TempDir saves;
  Player player(saves);
  player.newGame();
  for (const char* f :
       {"ep1_Game_HasBeenStarted", "ep1_PinlockRoom_AllPinUnlocked", "ep1_WaitingRoom_LaserRemoved"})
    player.run(std::string("flag ") + f + " true");
  player.run("give ep1_SpecialGlassesRoom_Glasses");
  player.run("jump Ep1_WaitingRoom");
  player.wait(2500);
  try {
    if (player.element("laserDoorHotspot").is_null()) {
      // Without the waiting room's screen the wing is entered at corridor F.
      player.run("jump Ep1_CorridorF");
      player.arrive("Ep1_CorridorF");
      behindTheLaser(player);
    } else {
      chapterTwoWing(player);
    }
  } catch (const Stuck& stuck) {
    FAIL() << stuck.what();
  }
  const auto state = player.state();
  EXPECT_TRUE(state["flags"]["Ep1_RockSlidePuzzle_Completed"] == true);
  EXPECT_TRUE(episode::contains(state["inventory"], "ep1_KidsRoom_JigsawPuzzle_PieceFour"));
  EXPECT_TRUE(episode::contains(state["inventory"], "ep1_Book"));
  const auto done = player.doneHints();
  for (const char* hint : {"The rings", "The crazy zone", "The boy", "The stars", "The rock wall"}) {
    EXPECT_TRUE(std::ranges::count(done, hint)) << hint << " not shown as done";
  }
  EXPECT_TRUE(state["missing"].empty()) << state["missing"];
}

}  // namespace

}  // namespace playthrough
