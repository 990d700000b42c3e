// The TV room: in from corridor C, the whiteboard's two clocks read, the photograph
// looked at, and the tablet's walking game started; then, once the walking game has
// brought the player back to the tablet, out again to corridor C.
#include "playthrough/Player.h"

namespace playthrough {

void tvRoom(Player& p) {
  p.enterRoom("tvRoomDoor", "Ep1_TvRoom");
  p.require(p.flag("ep1_TvRoom_StaticStreamCreated"), "the television is silent");

  // The clocks' clue: two clocks that agree.
  p.go("hotspotWhiteBoard", "Ep1_TvRoom_Whiteboard");
  p.press("whiteboard");
  EXPECT_TRUE(p.sees("Two clocks drawn in red, the same time on both. Someone wanted them to agree."));
  p.back("Ep1_TvRoom");

  p.go("hotspotTable", "Ep1_TvRoom_Table");
  p.go("hotspotPhoto", "Ep1_TvRoom_Table_Photo");
  p.press("photo");
  EXPECT_TRUE(p.sees("A man and a small boy at the weir. I can't see his face. I know the hand, though."));
  p.back("Ep1_TvRoom_Table");

  p.go("hotspotTablet", "Ep1_TvRoom_iPad_Desktop");
  p.go("chain", "Ep1_ChainGame_Overview");
  p.require(!p.flag("ep1_TvRoom_StaticStreamCreated"), "the television hisses on in the walking game");
}

void backToTheTablet(Player& p) {
  p.enterRoom("tvRoomDoor", "Ep1_TvRoom");
  p.go("hotspotTable", "Ep1_TvRoom_Table");
  p.go("hotspotTablet", "Ep1_TvRoom_iPad_Desktop");
  p.go("chain", "Ep1_ChainGame_Overview");
}

void leaveTvRoom(Player& p) {
  p.arrive("Ep1_TvRoom_iPad_Desktop");
  p.back("Ep1_TvRoom_Table");
  p.back("Ep1_TvRoom");
  p.leaveRoom("Ep1_CorridorC");
}

}  // namespace playthrough
