// The waiting room's area of the playthrough, from the state that the first
// chapter leaves: its card shown for chapter 2, then touches alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "playthrough/Player.h"

namespace playthrough {

namespace {

TEST(PlaythroughArea, TheWaitingRoomFromTheChapterCard) {
  harness::TempDir saves;
  Player player(saves);
  player.newGame();
  player.run("flag ep1_StartingRoom_IntroTextShown true");
  player.run("flag ep1_CurrentChapterIndex 2");
  player.run("jump Ep1_NewChapter");
  try {
    waitingRoom(player);
  } catch (const Stuck& stuck) {
    FAIL() << stuck.what();
  }
  EXPECT_TRUE(player.flag("ep1_PinlockRoom_AllPinUnlocked"));
  EXPECT_EQ(player.flags()["ep1_Clock2_Hour"], 10);
  EXPECT_EQ(player.flags()["ep1_Clock2_Minute"], 10);
  // The hints know each step done here from what the rooms themselves record.
  const auto done = player.doneHints();
  for (const char* hint : {"Three pins", "Pin A", "The clocks", "Pin B", "Pin C", "The laser"}) {
    EXPECT_TRUE(std::ranges::count(done, hint)) << hint << " not shown as done";
  }
}

}  // namespace

}  // namespace playthrough
