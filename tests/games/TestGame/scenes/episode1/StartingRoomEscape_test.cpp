// The way out of the starting room, played from a new game by touches alone: the
// knife, the mattress and its key, the bathroom and its screwdriver, the vent and
// the main door's key, and out into the corridor.
#include <gtest/gtest.h>

#include <string>

#include "games/TestGame/EpisodeSession.h"

namespace {

using episode::contains;
using episode::Session;

struct Escape : ::testing::Test {
  // Touches the element and waits for the screen it leads to.
  void go(const std::string& element, const std::string& scene) {
    ASSERT_TRUE(s.touch(element)) << element;
    s.wait(900);
    ASSERT_EQ(s.scene(), scene);
  }
  void back(const std::string& scene) {
    ASSERT_TRUE(s.touch("backButton"));
    s.wait(900);
    ASSERT_EQ(s.scene(), scene);
  }
  void take(const std::string& element, const std::string& item) {
    ASSERT_TRUE(s.touch(element)) << element;
    s.wait(600);
    ASSERT_TRUE(contains(s.state()["inventory"], item)) << item;
  }

  harness::TempDir saves;
  Session s{saves};
};

TEST_F(Escape, FromWakingToTheCorridor) {
  s.newGame();
  // Past the opening memory and the chapter's title, into the room.
  s.run("jump Ep1_StartingRoom");
  s.wait(8000);  // awake

  go("rightDesk", "Ep1_StartingRoom_RightDesk");
  take("knife", "ep1_StartingRoom_Knife");
  back("Ep1_StartingRoom");

  go("mattress", "Ep1_StartingRoom_Matress");
  ASSERT_TRUE(s.touch("inventoryButton"));
  s.wait(600);
  const auto knife = s.state()["icons"]["ep1_StartingRoom_Knife"];
  s.run("tap " + std::to_string(knife[0].get<double>()) + " " + std::to_string(knife[1].get<double>()));
  s.wait(100);
  s.run("down 150 150");
  s.run("move 250 160");
  s.run("up 350 170");
  s.wait(1000);
  take("key", "ep1_StartingRoom_BathroomDoorKey");
  back("Ep1_StartingRoom");

  ASSERT_TRUE(s.use("ep1_StartingRoom_BathroomDoorKey", "bathroomDoor"));
  s.wait(1500);
  go("bathroomDoor", "Ep1_StartingRoom_Bathroom");
  take("screwdriver", "ep1_StartingRoom_Screwdriver");
  back("Ep1_StartingRoom");

  go("vent", "Ep1_StartingRoom_Vent2");
  ASSERT_TRUE(s.use("ep1_StartingRoom_Screwdriver", "grill"));
  s.wait(1500);
  take("key", "ep1_StartingRoom_MainDoorKey");
  back("Ep1_StartingRoom");

  ASSERT_TRUE(s.use("ep1_StartingRoom_MainDoorKey", "mainDoor"));
  s.wait(1500);
  go("mainDoor", "Ep1_CorridorA");
}

}  // namespace
