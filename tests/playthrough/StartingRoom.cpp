// From the menu's New Game through the opening to the starting room, and out of
// it: knife, mattress, bathroom key, screwdriver, vent, main door key, door.
#include "playthrough/Player.h"

namespace playthrough {

void opening(Player& p) {
  p.newGame();
  EXPECT_EQ(p.scene(), "Ep1_Cutscene");
  // The opening plays by itself, then the chapter card, then the room wakes.
  p.arrive("Ep1_NewChapter", 60000);
  p.arrive("Ep1_StartingRoom", 20000);
  p.wait(1500);
  EXPECT_TRUE(p.sees("Where am I? My head... I can't remember anything."));
  p.wait(7000);
}

void startingRoom(Player& p) {
  p.go("rightDesk", "Ep1_StartingRoom_RightDesk");
  p.press("knife");
  p.wait(500);
  p.require(p.holds("ep1_StartingRoom_Knife"), "ep1_StartingRoom_Knife not taken");
  p.back("Ep1_StartingRoom");

  // The bathroom door is locked; its key is in the mattress.
  p.press("bathroomDoor");
  EXPECT_TRUE(p.sees("It's locked."));
  p.go("mattress", "Ep1_StartingRoom_Matress");
  p.select("ep1_StartingRoom_Knife");
  p.swipe("matressOverlay", 120, 30);
  EXPECT_FALSE(p.holds("ep1_StartingRoom_Knife")) << "the rip uses the knife up";
  p.wait(1500);
  p.press("key");
  p.wait(500);
  p.require(p.holds("ep1_StartingRoom_BathroomDoorKey"), "ep1_StartingRoom_BathroomDoorKey not taken");
  p.quitAndContinue();
  p.back("Ep1_StartingRoom");

  p.apply("ep1_StartingRoom_BathroomDoorKey", "bathroomDoor");
  p.go("bathroomDoor", "Ep1_StartingRoom_Bathroom");
  p.press("screwdriver");
  p.wait(500);
  p.require(p.holds("ep1_StartingRoom_Screwdriver"), "ep1_StartingRoom_Screwdriver not taken");
  p.back("Ep1_StartingRoom");
  p.quitAndContinue();

  // The main door's key lies behind the vent's grill.
  p.go("vent", "Ep1_StartingRoom_Vent2");
  p.apply("ep1_StartingRoom_Screwdriver", "grill");
  p.wait(1000);
  p.press("key");
  p.wait(500);
  p.require(p.holds("ep1_StartingRoom_MainDoorKey"), "ep1_StartingRoom_MainDoorKey not taken");
  p.back("Ep1_StartingRoom");

  p.apply("ep1_StartingRoom_MainDoorKey", "mainDoor");
  p.go("mainDoor", "Ep1_CorridorA");
}

}  // namespace playthrough
