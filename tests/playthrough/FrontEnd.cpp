// The menus in the middle of play: home to the main menu, a look at the hints,
// which know what is done, the music turned down in the options, and Continue
// back to the screen left.
#include "playthrough/Player.h"

namespace playthrough {

void menus(Player& p) {
  const std::string where = p.scene();
  p.go("homeButton", "FrontEnd_MainMenu");
  p.go("hintsButton", "FrontEnd_Hints");
  EXPECT_TRUE(p.sees("Show hint: The knife"));
  p.run("tap 120 70");  // the first bar opens its card
  p.wait(300);
  EXPECT_TRUE(p.sees("In the room where you wake, look at the desk on the right. Tap the knife to take it."));
  p.back("FrontEnd_MainMenu");
  p.go("optionsButton", "FrontEnd_Options");
  p.run("tap " + std::to_string(256 + 9.1 * 4) + " 175");  // music down to a fifth
  p.wait(300);
  EXPECT_EQ(p.state()["flags"]["Global_MusicVolume"], 0.2);
  p.back("FrontEnd_MainMenu");
  p.go("continueButton", where);
}

}  // namespace playthrough
