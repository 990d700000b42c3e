// From the waiting room into the three rooms off it and back each time: the stone
// wall that the first book's page 798 opens, with the hologram that shows the
// first pin's code; the glasses on the eye room's desk and the sign they find in
// its book; and the light sticks, whose one right pairing throws the second pin's
// code onto the wall. The light-stick room lies behind the clock door, which the
// clock puzzle has opened before this.
#include "playthrough/ChapterTwoRooms.h"

#include "games/TestGame/config/Items.h"

namespace playthrough {

void hieroglyphicRoom(Player& p) {
  p.go("stones", "Ep1_HieroglyphicRoom_Puzzle");
  // Counted along the rows, as the page rings them.
  for (const int stone : {1, 2, 6, 9, 11, 12, 14, 16}) p.press("piece" + std::to_string(stone));
  p.require(p.sees("That's it. Something gave way."), "the stones stay shut");
  p.arrive("Ep1_HieroglyphicRoom");
  p.press("hologram");
  p.wait(700);
  p.require(episode::contains(p.state()["overlays"], "Ep1_HieroglyphicRoom_Clue"),
            "the hologram shows nothing");
  p.press("clue");
  p.require(p.sees("Four numbers in the light, and a pyramid over an A."), "the code cannot be read");
  p.press("backButton");
  p.wait(700);
  p.back("Ep1_WaitingRoom");
}

void specialGlassesRoom(Player& p) {
  p.press("specialGlassesHotspot");
  p.wait(300);
  p.require(p.holds(brimvale::items::specialGlasses), "the glasses stay on the desk");
  p.go("book", "Ep1_SpecialGlassesRoom_Book");
  p.wait(1200);
  p.select(brimvale::items::specialGlasses);
  p.require(p.flag("Ep1_ZodiacClueARevealed"), "the glasses find nothing in the book");
  // Off again before leaving, or the change of view hurts: a touch on their icon once they have settled.
  p.wait(600);
  p.select(brimvale::items::specialGlasses);
  p.require(!p.flag("Ep1_SpecialGlasses_On"), "the glasses stay on");
  p.back("Ep1_SpecialGlassesRoom");
  p.back("Ep1_WaitingRoom");
}

void lightStickRoom(Player& p) {
  p.go("console", "Ep1_LightStickPuzzleRoom_Puzzle");
  // The left switch to B, the right one to A; then both buttons, one after the other.
  if (!p.element("leftToggleLeft")["point"].is_null()) p.press("leftToggleLeft");
  if (!p.element("rightToggleRight")["point"].is_null()) p.press("rightToggleRight");
  p.press("leftButton");
  p.press("rightButton");
  p.require(p.flag("Ep1_ShadowClueRevealed"), "the wall shows no code");
  p.back("Ep1_LightStickPuzzleRoom");
  p.back("Ep1_WaitingRoom");
}

void chapterTwoRooms(Player& p) {
  p.require(p.scene() == "Ep1_WaitingRoom", "the rooms are entered from the waiting room");
  p.go("egyptianRoom", "Ep1_HieroglyphicRoom");
  hieroglyphicRoom(p);
  p.go("specialGlassesRoom", "Ep1_SpecialGlassesRoom");
  specialGlassesRoom(p);
  p.go("clockDoor", "Ep1_LightStickPuzzleRoom");
  lightStickRoom(p);
}

}  // namespace playthrough
