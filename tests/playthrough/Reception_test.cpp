// The reception's playthrough areas, each from the state the game is in when the
// player reaches it: nothing of them is a short cut but the set-up.
#include <gtest/gtest.h>

#include "playthrough/Player.h"

namespace playthrough {

namespace {

TEST(PlaythroughReception, TheCupboardTheRadioAndThePlan) {
  harness::TempDir saves;
  Player p(saves);
  p.newGame();
  p.run("give ep1_ReceptionCabinet_Key");
  p.run("give ep1_Reception_RadioKnob");
  p.run("jump Ep1_CorridorD");
  p.arrive("Ep1_CorridorD");
  reception(p);
  EXPECT_EQ(p.scene(), "Ep1_CorridorD");
  EXPECT_TRUE(p.holds("ep1_CorridorE_CircuitBoard"));
  EXPECT_TRUE(p.flag("Ep1_RadioClueRevealed"));
  EXPECT_FALSE(p.flags()["ep1_Reception_Radio_CurrentGlobalChannel"].is_null()) << "the tune plays on";
}

TEST(PlaythroughReception, TheSecretRoomsWriting) {
  harness::TempDir saves;
  Player p(saves);
  p.newGame();
  p.run("give uvTorch");
  p.run("flag Ep1_Reception_ElectronicDoor_Unlocked true");
  p.run("jump Ep1_Reception");
  p.arrive("Ep1_Reception");
  secretRoom(p);
  EXPECT_EQ(p.scene(), "Ep1_CorridorD");
  EXPECT_TRUE(p.flag("Ep1_UVClueRevealed"));
  EXPECT_TRUE(p.flag("Ep1_Reception_ElectronicDoor_Open"));
}

}  // namespace

}  // namespace playthrough
