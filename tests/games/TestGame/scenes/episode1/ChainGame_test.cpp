// The tablet's walking game: the figure walks to a touch on its body and stops
// at what stands in its way, ways off carry it to the next screen's spawn point
// and wait for input to open, the chain from the oil to the chest, the chest's
// piece given once, and the game's music never above the player's setting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Tandril/Scene.h"
#include "Tandril/Tandril.h"
#include "games/TestGame/EpisodeSession.h"
#include "platform/display/Group.h"
#include "platform/display/Sprite.h"
#include "platform/display/Text.h"
#include "platform/physics/Physics.h"

namespace {

using episode::contains;
using episode::Session;

struct Place {
  double x, y, rotation;
};

struct ChainGame : ::testing::Test {
  void SetUp() override { s.newGame(); }

  void enter(const std::string& screen) {
    s.run("jump Ep1_ChainGame_" + screen);
    s.wait(700);
  }
  tandril::Tandril& tandril() { return s.framework().tandril(); }
  const tandril::SceneElement* player() { return tandril().getCurrentScene()->getElement("player"); }
  Place at() {
    const auto& group = player()->getVisual();
    return {group->x, group->y, group->rotation};
  }
  double distance(double x, double y) {
    const Place p = at();
    return std::hypot(p.x - x, p.y - y);
  }
  void tap(double x, double y) { s.run("tap " + std::to_string(x) + " " + std::to_string(y)); }
  // The state, with every sound heard on the way kept.
  episode::ordered_json now() {
    auto state = s.state();
    for (const auto& sound : state["sounds"]) heard.push_back(sound);
    return state;
  }
  bool wasHeard(const std::string& sound) {
    return std::find(heard.begin(), heard.end(), sound) != heard.end();
  }
  // Taps and waits until the figure has arrived or the screen has changed.
  void walkTo(double x, double y, int patience = 8000) {
    const std::string from = s.scene();
    tap(x, y);
    for (int waited = 0; waited < patience; waited += 100) {
      s.wait(100);
      if (now()["scene"] != from) {
        s.wait(700);
        return;
      }
      if (distance(x, y) < 5) return;
    }
  }
  // A text drawn on the stage, a row of a talk box, touched in its middle.
  void touchText(const std::string& text) {
    const platform::DisplayObject* found = findText(s.rig->engine().stage().root(), text);
    ASSERT_NE(found, nullptr) << text;
    const platform::Box b = found->contentBounds();
    tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
  }
  static const platform::DisplayObject* findText(const platform::Group& group, const std::string& text) {
    for (const auto& child : group.children()) {
      if (const auto* t = dynamic_cast<const platform::Text*>(child.get()); t && t->text() == text) return t;
      if (child->isGroup()) {
        if (const auto* found = findText(static_cast<const platform::Group&>(*child), text)) return found;
      }
    }
    return nullptr;
  }
  bool sees(const std::string& text) { return contains(now()["texts"], text); }
  void select(const std::string& item) {
    ASSERT_TRUE(s.touch("inventoryButton"));
    s.wait(600);
    const auto icons = s.state()["icons"];
    ASSERT_TRUE(icons.contains(item));
    tap(icons[item][0].get<double>(), icons[item][1].get<double>());
    s.wait(300);
  }
  bool picked(const std::string& item) {
    return s.callbacks().Game_HasItemBeenPickedUp(item).value_or(false);
  }
  double musicLevel() {
    return s.framework().audio().getVolume(tandril::Channels::BackgroundMusic).value_or(-1);
  }

  harness::TempDir saves;
  Session s{saves};
  std::vector<std::string> heard;
};

TEST_F(ChainGame, TheFigureWalksToATouchAndStopsThereOrAtWhatStandsInItsWay) {
  enter("Overview");
  EXPECT_EQ(s.state()["elements"][0]["name"], "background");
  const Place start = at();
  EXPECT_DOUBLE_EQ(start.x, 300);
  EXPECT_DOUBLE_EQ(start.y, 230);

  // 60 units a second: 100 units take under two seconds, and it stops within the 5-unit box.
  walkTo(400, 230, 2000);
  EXPECT_LT(distance(400, 230), 5);
  EXPECT_NEAR(at().rotation, 90, 0.5);
  const Place arrived = at();
  s.wait(1000);
  EXPECT_DOUBLE_EQ(at().x, arrived.x) << "standing still after arriving";

  // The lake is in the way of a walk straight across it: the figure ends at its shore.
  enter("Overview");
  walkTo(120, 130, 6000);
  for (const auto& [x, y, r] : {std::tuple{200.0, 150.0, 40.0}, {245.0, 160.0, 34.0}, {168.0, 172.0, 26.0}}) {
    EXPECT_GE(distance(x, y), r + 5) << "inside the lake";
  }
  EXPECT_GT(distance(120, 130), 40) << "the lake let the figure through";

  // A touch exactly on the figure gives no heading and changes nothing; a double tap stops it.
  enter("Overview");
  tap(300, 230);
  s.wait(500);
  EXPECT_DOUBLE_EQ(at().x, 300);
  tap(400, 230);
  s.wait(300);
  s.run("tap 400 300");
  s.run("tap 400 300");
  const Place stopped = at();
  s.wait(1000);
  EXPECT_NEAR(at().x, stopped.x, 0.01) << "a double tap stops the figure";
  EXPECT_GT(at().x, 300);
}

TEST_F(ChainGame, OnEveryScreenTheFigureStartsClearOfTheWaysOff) {
  // Continuing a saved game there puts the figure at its layout place; it must not leave at once.
  for (const char* screen : {"Overview", "House", "Forest_Entrance", "Forest_Left", "Forest_Right",
                             "Forest_Top", "Cave_1", "Cave_2", "Cave_3", "Cave_4"}) {
    SCOPED_TRACE(screen);
    enter(screen);
    s.wait(1500);
    EXPECT_EQ(s.scene(), std::string("Ep1_ChainGame_") + screen);
  }
}

TEST_F(ChainGame, AWayOffCarriesTheFigureToTheNextScreensSpawnPoint) {
  enter("Overview");
  walkTo(50, 265);
  ASSERT_EQ(s.scene(), "Ep1_ChainGame_Forest_Entrance");
  EXPECT_DOUBLE_EQ(at().x, 240);
  EXPECT_DOUBLE_EQ(at().y, 260);
  EXPECT_FALSE(s.flag("ep1_ChainGame_PlayerSpawn")) << "the spawn record is used up";

  // The north forest's spawn points lie exactly 20 units above its way back: the figure stays.
  walkTo(110, 20);
  ASSERT_EQ(s.scene(), "Ep1_ChainGame_Forest_Top");
  EXPECT_DOUBLE_EQ(at().x, 110);
  EXPECT_DOUBLE_EQ(at().y, 280);
  s.wait(1000);
  EXPECT_EQ(s.scene(), "Ep1_ChainGame_Forest_Top");
  // A step downward leads straight back, facing down where the way came in.
  walkTo(110, 310);
  ASSERT_EQ(s.scene(), "Ep1_ChainGame_Forest_Entrance");
  EXPECT_DOUBLE_EQ(at().x, 130);
  EXPECT_DOUBLE_EQ(at().y, 60);
  EXPECT_DOUBLE_EQ(at().rotation, 180);

  // Leaving the house arrives 25 units below its door, which does not fire again.
  enter("House");
  walkTo(240, 300);
  ASSERT_EQ(s.scene(), "Ep1_ChainGame_Overview");
  EXPECT_DOUBLE_EQ(at().y, 80);
  s.wait(1000);
  EXPECT_EQ(s.scene(), "Ep1_ChainGame_Overview");
}

TEST_F(ChainGame, AWayOffReachedWhileInputIsHeldIsTakenOnceInputOpens) {
  enter("Forest_Top");
  tap(240, 310);
  tandril().setInputOpen(false);
  s.wait(3000);
  EXPECT_EQ(s.scene(), "Ep1_ChainGame_Forest_Top");
  EXPECT_LT(distance(240, 310), 20) << "the figure walked into the way off";
  const platform::DisplayObject& group = *player()->getVisual();
  EXPECT_TRUE(tandril().services().physics->bodyOf(group)) << "the figure kept its body";

  tandril().setInputOpen(true);
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_ChainGame_Forest_Entrance");
  EXPECT_DOUBLE_EQ(at().x, 130);
  EXPECT_DOUBLE_EQ(at().y, 60);
}

TEST_F(ChainGame, TheOilFillsTheLanternWhichOpensTheCaveAndTheHousesKeyOpensTheChest) {
  // Without light the cave says so, and without oil the lantern does.
  enter("Overview");
  walkTo(300, 60);
  walkTo(150, 75);
  walkTo(65, 60);
  EXPECT_EQ(s.scene(), "Ep1_ChainGame_Overview");
  EXPECT_TRUE(sees("It's pitch black in there. I need a light."));
  walkTo(150, 75);
  walkTo(300, 60);
  walkTo(292, 125);
  EXPECT_TRUE(sees("An empty lantern. It needs oil."));
  EXPECT_FALSE(picked("ep1_TVRoom_iPad_Lantern"));

  enter("Forest_Top");
  walkTo(250, 102);
  EXPECT_TRUE(s.flags().contains("ep1_TVRoom_iPad_LanternFuel") || picked("ep1_TVRoom_iPad_LanternFuel"));
  EXPECT_TRUE(contains(s.state()["inventory"], "ep1_TVRoom_iPad_LanternFuel"));
  EXPECT_TRUE(sees("You found lantern oil!"));
  EXPECT_TRUE(wasHeard("chainGameCollectItem"));
  // The banner holds the figure until it is touched; then the figure goes where it was touched.
  tap(300, 260);
  s.wait(500);
  EXPECT_FALSE(sees("You found lantern oil!"));
  EXPECT_GT(distance(250, 102), 10);

  enter("Overview");
  walkTo(292, 125);
  EXPECT_TRUE(sees("You filled the lantern. It burns!"));
  auto inventory = s.state()["inventory"];
  EXPECT_TRUE(contains(inventory, "ep1_TVRoom_iPad_Lantern"));
  EXPECT_FALSE(contains(inventory, "ep1_TVRoom_iPad_LanternFuel")) << "the oil went into the lantern";
  tap(320, 170);
  s.wait(1500);
  walkTo(300, 60);
  walkTo(150, 75);
  walkTo(65, 55);
  ASSERT_EQ(s.scene(), "Ep1_ChainGame_Cave_1") << "the cave opens once the lantern burns";

  // The chest is locked without the house's key; with it, it opens and gives the piece.
  enter("Cave_4");
  walkTo(330, 190);
  walkTo(130, 266);
  EXPECT_TRUE(sees("A locked chest. It needs a key."));
  enter("House");
  walkTo(100, 150);
  EXPECT_TRUE(sees("You found a little key!"));
  EXPECT_TRUE(contains(s.state()["inventory"], "ep1_TVRoom_iPad_Key"));
  enter("Cave_4");
  walkTo(330, 190);
  walkTo(130, 266);
  s.wait(200);
  EXPECT_TRUE(s.flag("ep1_ChainGame_Cave_Chest_Open"));
  inventory = s.state()["inventory"];
  EXPECT_FALSE(contains(inventory, "ep1_TVRoom_iPad_Key"));
  EXPECT_TRUE(contains(inventory, "ep1_KidsRoom_JigsawPuzzle_PieceThree"));
  EXPECT_TRUE(sees("Tap to leave the game"));
  tap(240, 280);
  s.wait(1000);
  EXPECT_EQ(s.scene(), "Ep1_TvRoom_iPad_Desktop");
}

TEST_F(ChainGame, TheOpenChestGivesItsPieceOnlyOnce) {
  s.run("flag ep1_ChainGame_Cave_Chest_Open true");
  enter("Cave_4");
  walkTo(330, 190);
  walkTo(130, 266);
  ASSERT_TRUE(contains(s.state()["inventory"], "ep1_KidsRoom_JigsawPuzzle_PieceThree"));
  // Laid in the jigsaw, the piece leaves the inventory; the chest stays empty after.
  s.callbacks().Inventory_RemoveItem("ep1_KidsRoom_JigsawPuzzle_PieceThree");
  walkTo(330, 190);
  walkTo(130, 266);
  s.wait(500);
  EXPECT_FALSE(contains(s.state()["inventory"], "ep1_KidsRoom_JigsawPuzzle_PieceThree"));
}

TEST_F(ChainGame, TheGamesMusicNeverPlaysAboveThePlayersSetting) {
  for (const double setting : {0.3, 0.1, 0.0}) {
    SCOPED_TRACE(setting);
    s.run("flag ep1_ChainGame_MusicPlaying false");
    s.run("flag Global_MusicVolume " + std::to_string(setting));
    enter("Overview");
    s.wait(5500);
    EXPECT_EQ(s.framework().music().backgroundTracks(), std::vector<std::string>{"song-theSearch"});
    EXPECT_NEAR(musicLevel(), std::min(0.2, setting), 0.001);
    EXPECT_TRUE(s.flag("ep1_ChainGame_MusicPlaying"));
    // Further screens of the game leave the music alone.
    s.framework().audio().setVolume(tandril::Channels::BackgroundMusic, 0.05);
    enter("House");
    EXPECT_NEAR(musicLevel(), 0.05, 0.001);
  }
}

TEST_F(ChainGame, TheStrangerGreetsAfterAMomentAndTalksWhenTheFigureComesClose) {
  enter("Forest_Right");
  s.wait(2000);
  EXPECT_FALSE(sees("Lost, are you? Everyone who comes here is."));
  s.wait(1500);
  const auto texts = s.state()["texts"];
  ASSERT_FALSE(texts.empty());
  EXPECT_NE(texts[0].get<std::string>().find("Another one walking my paths"), std::string::npos);
  // The box answers a touch after a second, and lets the figure go.
  s.wait(1000);
  tap(240, 160);
  s.wait(300);
  walkTo(280, 160);
  s.wait(300);
  EXPECT_TRUE(sees("Lost, are you? Everyone who comes here is."));
  EXPECT_TRUE(wasHeard("chainGameTextPopup"));
  // "How do I get into the cave?" tells where the oil and the key are; then the first question again.
  touchText("How do I get into the cave?");
  s.wait(300);
  now();
  EXPECT_TRUE(wasHeard("chainGameTextChoice"));
  const auto answer = s.state()["texts"];
  ASSERT_FALSE(answer.empty());
  EXPECT_NE(answer[0].get<std::string>().find("oil by the old well"), std::string::npos);
  touchText("Thank you.");
  s.wait(300);
  EXPECT_TRUE(sees("Lost, are you? Everyone who comes here is."));
  touchText("Goodbye.");
  s.wait(300);
  EXPECT_FALSE(sees("Lost, are you? Everyone who comes here is."));
  // Talk starts again only after the figure has been more than 100 units away.
  walkTo(250, 160);
  s.wait(300);
  EXPECT_FALSE(sees("Lost, are you? Everyone who comes here is."));
  walkTo(150, 160);
  walkTo(280, 160);
  s.wait(300);
  EXPECT_TRUE(sees("Lost, are you? Everyone who comes here is."));
}

TEST_F(ChainGame, LeavingTheStrangerWithinThreeSecondsShowsNoGreeting) {
  enter("Forest_Right");
  walkTo(20, 160);
  ASSERT_EQ(s.scene(), "Ep1_ChainGame_Forest_Entrance");
  s.wait(3000);
  EXPECT_TRUE(s.state()["texts"].empty());
}

TEST_F(ChainGame, TheUvTorchWaitsOutsideTheGameAndTheWestStoneShowsItsSignThroughTheGlasses) {
  s.run("give uvTorch");
  enter("Overview");
  EXPECT_FALSE(contains(s.state()["inventory"], "uvTorch"));
  EXPECT_TRUE(s.flag("ep1_TvRoom_HasTorch"));

  enter("Forest_Left");
  const tandril::SceneElement* sign = tandril().getCurrentScene()->getElement("sign");
  ASSERT_NE(sign, nullptr);
  EXPECT_FALSE(sign->getComponent("secret")->getVisual()->isVisible);
  s.run("give ep1_SpecialGlassesRoom_Glasses");
  select("ep1_SpecialGlassesRoom_Glasses");
  EXPECT_TRUE(sign->getComponent("secret")->getVisual()->isVisible);
  EXPECT_TRUE(s.flag("Ep1_ZodiacClueCRevealed"));
}

TEST_F(ChainGame, AnOverlayHidesTheFigureAndLeavingTakesItsBannerAlong) {
  enter("Forest_Top");
  const auto figureShown = [this] {
    for (const auto& child : s.rig->engine().stage().root().children()) {
      if (dynamic_cast<const platform::Sprite*>(child.get())) return child->isVisible;
    }
    return false;
  };
  EXPECT_TRUE(figureShown());
  s.callbacks().Core_LoadOverlayScene("Ep1_PatientRoom3_BookOpen", tandril::OverlayEffect::None);
  s.wait(300);
  EXPECT_FALSE(figureShown());
  s.callbacks().Core_RemoveOverlayScene("Ep1_PatientRoom3_BookOpen");
  s.wait(300);
  EXPECT_TRUE(figureShown());

  walkTo(250, 102);
  ASSERT_TRUE(sees("You found lantern oil!"));
  enter("Forest_Entrance");
  EXPECT_FALSE(sees("You found lantern oil!"));
  EXPECT_FALSE(sees("Tap to carry on"));
}

// On a tall phone every screen stands 43 units further right, and so do its ways
// off and the places the figure arrives at.
TEST(ChainGameTall, WaysOffAndSpawnPointsMoveWithTheScreen) {
  harness::TempDir saves;
  Session s(saves, "final", "tall-phone");
  s.newGame();
  s.run("jump Ep1_ChainGame_Forest_Entrance");
  s.wait(700);
  s.run("tap 193.5 10");
  s.wait(6000);
  ASSERT_EQ(s.scene(), "Ep1_ChainGame_Forest_Top");
  const auto& figure = s.framework().tandril().getCurrentScene()->getElement("player")->getVisual();
  EXPECT_DOUBLE_EQ(figure->x, 150 + 43.5);
  EXPECT_DOUBLE_EQ(figure->y, 280);
  s.wait(1000);
  EXPECT_EQ(s.scene(), "Ep1_ChainGame_Forest_Top") << "20 units from the shifted way back";
}

}  // namespace
