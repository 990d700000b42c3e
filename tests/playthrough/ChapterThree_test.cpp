// Chapter 3 played by touches alone from the third chapter card, on a game that
// holds a few things, to the credits; the game is then fresh.
#include <gtest/gtest.h>

#include "playthrough/Player.h"

namespace playthrough {

namespace {

TEST(PlaythroughChapterThree, FromTheThirdCardToTheCredits) {
  harness::TempDir saves;
  Player player(saves);
  player.newGame();
  player.run("give ep1_StartingRoom_Knife");
  player.run("give ep1_Banana");
  player.run("flag ep1_CurrentChapterIndex 3");
  player.run("jump Ep1_NewChapter");
  try {
    chapterThree(player);
  } catch (const Stuck& stuck) {
    FAIL() << stuck.what();
  }
  const auto state = player.state();
  EXPECT_TRUE(state["inventory"].empty());
  EXPECT_FALSE(state["flags"].contains("ep1_LadderRoom_IntroTextShown")) << "the saved game starts afresh";
}

}  // namespace

}  // namespace playthrough
