// The tablet's walking game, from its map to the chest and back to the tablet:
// oil by the north forest's well, the lantern by the lake, the key in the house,
// and down through four dark caves to the chest with the jigsaw's third piece;
// and, once the special glasses are found, back for the sign on a stone in the west forest.
// The figure is walked by touching the screen where it should go.
#include <cmath>
#include <string>

#include "Tandril/Scene.h"
#include "Tandril/Tandril.h"
#include "playthrough/Player.h"

namespace playthrough {

namespace {

// The places below are those of the game's 480-unit map; a tall screen draws the
// map further right.
std::string at(Player& p, double x, double y) {
  return std::to_string(x + p.shift()) + " " + std::to_string(y);
}

// Where the figure stands now, on the map.
std::optional<platform::Point> figure(Player& p) {
  const tandril::Scene* scene = p.framework().tandril().getCurrentScene();
  const tandril::SceneElement* e = scene ? scene->getElement("player") : nullptr;
  if (!e || !e->getVisual()) return std::nullopt;
  return platform::Point{e->getVisual()->x - p.shift(), e->getVisual()->y};
}

// Touches a place and waits until the figure stands there; the walk must stay on this screen.
void walk(Player& p, double x, double y) {
  const std::string here = p.scene();
  p.run("tap " + at(p, x, y));
  for (int waited = 0;; waited += 100) {
    p.wait(100);
    p.require(p.scene() == here,
              "walking to " + std::to_string(x) + "," + std::to_string(y) + " left the screen");
    const auto at = figure(p);
    if (at && std::hypot(at->x - x, at->y - y) < 5) return;
    p.require(waited < 8000, "the figure never reached " + std::to_string(x) + "," + std::to_string(y));
  }
}

// Touches a way off and waits for the screen it leads to.
void leave(Player& p, double x, double y, const std::string& next) {
  p.run("tap " + at(p, x, y));
  p.arrive(next, 8000);
}

// Walks up to a thing and waits for its banner; touching the banner sends the
// figure on towards where it was touched.
void find(Player& p, double x, double y, const std::string& banner) {
  p.run("tap " + at(p, x, y));
  for (int waited = 0; !p.sees(banner); waited += 100) {
    p.require(waited < 8000, "no banner \"" + banner + "\"");
    p.wait(100);
  }
}

void touchBanner(Player& p, double x, double y) {
  p.run("tap " + at(p, x, y));
  p.wait(300);
}

}  // namespace

void walkingGame(Player& p) {
  p.arrive("Ep1_ChainGame_Overview");

  // South-west into the forest, then north to the well.
  leave(p, 50, 265, "Ep1_ChainGame_Forest_Entrance");
  leave(p, 150, 20, "Ep1_ChainGame_Forest_Top");
  find(p, 250, 102, "You found lantern oil!");
  p.require(p.holds("ep1_TVRoom_iPad_LanternFuel"), "no oil");
  touchBanner(p, 150, 300);
  p.arrive("Ep1_ChainGame_Forest_Entrance", 8000);
  walk(p, 240, 160);
  leave(p, 240, 300, "Ep1_ChainGame_Overview");

  // The lantern by the lake takes the oil, and the cave can be entered.
  walk(p, 300, 230);
  find(p, 292, 118, "You filled the lantern. It burns!");
  p.require(p.holds("ep1_TVRoom_iPad_Lantern") && !p.holds("ep1_TVRoom_iPad_LanternFuel"), "the lantern");
  touchBanner(p, 340, 170);
  p.wait(1500);

  // The key on the house's table.
  leave(p, 370, 55, "Ep1_ChainGame_House");
  find(p, 100, 150, "You found a little key!");
  touchBanner(p, 240, 285);
  p.arrive("Ep1_ChainGame_Overview", 8000);

  // Round the lake to the cave, and down through the dark.
  walk(p, 150, 75);
  leave(p, 65, 55, "Ep1_ChainGame_Cave_1");
  leave(p, 100, 20, "Ep1_ChainGame_Cave_2");
  walk(p, figure(p)->x, 80);
  leave(p, 460, 65, "Ep1_ChainGame_Cave_3");
  walk(p, 240, 210);
  leave(p, 410, 300, "Ep1_ChainGame_Cave_4");
  walk(p, 330, 190);
  find(p, 130, 266, "Inside the chest: a piece of a jigsaw.");
  p.wait(300);
  p.require(p.holds("ep1_KidsRoom_JigsawPuzzle_PieceThree"), "the chest gave no piece");
  p.require(!p.holds("ep1_TVRoom_iPad_Key"), "the key stayed after opening the chest");
  touchBanner(p, 240, 280);
  p.arrive("Ep1_TvRoom_iPad_Desktop");
}

void signInTheForest(Player& p) {
  p.arrive("Ep1_ChainGame_Overview");
  leave(p, 50, 265, "Ep1_ChainGame_Forest_Entrance");
  walk(p, 80, 160);
  leave(p, 20, 150, "Ep1_ChainGame_Forest_Left");
  p.lookThroughTheGlasses("Ep1_ZodiacClueCRevealed");
  leave(p, 460, 150, "Ep1_ChainGame_Forest_Entrance");
  walk(p, 240, 160);
  leave(p, 240, 300, "Ep1_ChainGame_Overview");
  // The road east leads back to the tablet.
  leave(p, 460, 200, "Ep1_TvRoom_iPad_Desktop");
}

}  // namespace playthrough
