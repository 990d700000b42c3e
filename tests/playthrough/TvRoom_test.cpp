// The TV room's playthrough steps, each started where the game leaves the player.
#include <gtest/gtest.h>

#include "playthrough/Player.h"

namespace playthrough {

namespace {

struct TvRoomSteps : ::testing::Test {
  void SetUp() override { p.newGame(); }
  harness::TempDir saves;
  Player p{saves};
};

TEST_F(TvRoomSteps, FromCorridorCIntoTheWalkingGame) {
  p.run("jump Ep1_CorridorC");
  p.arrive("Ep1_CorridorC");
  tvRoom(p);
}

TEST_F(TvRoomSteps, FromTheTabletBackToCorridorC) {
  p.run("jump Ep1_TvRoom_iPad_Desktop");
  leaveTvRoom(p);
  EXPECT_FALSE(p.flag("ep1_TvRoom_StaticStreamCreated"));
}

}  // namespace

}  // namespace playthrough
