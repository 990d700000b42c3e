// The area of the three rooms off the waiting room, played by touches from a game
// set up as the earlier areas leave it.
#include <gtest/gtest.h>

#include "games/TestGame/config/Items.h"
#include "playthrough/ChapterTwoRooms.h"

namespace playthrough {

namespace {

struct ChapterTwoRoomsArea : ::testing::Test {
  void SetUp() override {
    p.newGame();
    p.run("flag ep1_StartingRoom_IntroTextShown true");
    p.run("flag ep1_Game_HasBeenStarted true");
    // The clocks have been set, which opens the clock door.
    p.run("flag ep1_ClockPuzzle_Completed true");
  }
  void enter(const std::string& key) {
    p.run("jump " + key);
    p.arrive(key);
  }

  harness::TempDir saves;
  Player p{saves};
};

TEST_F(ChapterTwoRoomsArea, EachRoomIsPlayedFromItsDoorBackToTheWaitingRoom) {
  enter("Ep1_HieroglyphicRoom");
  hieroglyphicRoom(p);
  EXPECT_TRUE(p.flag("Ep1_HieroglyphicRoom_Puzzle_Completed"));

  enter("Ep1_SpecialGlassesRoom");
  specialGlassesRoom(p);
  EXPECT_TRUE(p.holds(brimvale::items::specialGlasses));

  enter("Ep1_LightStickPuzzleRoom");
  // Closed and continued here: the wall's stones, the hologram and the glasses are kept.
  p.quitAndContinue();
  lightStickRoom(p);
  EXPECT_TRUE(p.flag("Ep1_ShadowClueRevealed"));
  EXPECT_EQ(p.scene(), "Ep1_WaitingRoom");
}

// The whole area, through the waiting room's own ways in.
TEST_F(ChapterTwoRoomsArea, TheThreeRoomsFromTheWaitingRoom) {
  enter("Ep1_WaitingRoom");
  if (p.element("egyptianRoom").is_null()) GTEST_SKIP() << "the waiting room has no layout in this tree";
  chapterTwoRooms(p);
  EXPECT_EQ(p.scene(), "Ep1_WaitingRoom");
  EXPECT_TRUE(p.flag("Ep1_ZodiacClueARevealed"));
}

}  // namespace

}  // namespace playthrough
