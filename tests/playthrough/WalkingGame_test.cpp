// The walking game's playthrough area on its own, from its map: the chain of
// tasks played to the chest and back by touches alone.
#include <gtest/gtest.h>

#include "playthrough/Player.h"

namespace playthrough {

namespace {

TEST(Playthrough, TheWalkingGameIsPlayedToTheChestAndBackByTouches) {
  harness::TempDir saves;
  Player player(saves);
  player.newGame();
  player.run("jump Ep1_ChainGame_Overview");
  try {
    walkingGame(player);
  } catch (const Stuck& stuck) {
    FAIL() << stuck.what();
  }
  EXPECT_TRUE(player.holds("ep1_TVRoom_iPad_Lantern")) << "the lantern stays after the game";
  EXPECT_TRUE(player.flag("ep1_ChainGame_Cave_Chest_Open"));
}

}  // namespace

}  // namespace playthrough
