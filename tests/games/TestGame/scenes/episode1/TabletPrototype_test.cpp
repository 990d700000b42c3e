// The tablet's top-down prototype, run by a small harness as a game would run it:
// the figure walks 1.5 units a frame and stops 3 short or on a double tap, the
// first zone in list order takes it on and the area it leaves goes from the lists,
// message boxes hold it, its looks keep their place, and the game lets go of all.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "Tandril/Tandril.h"
#include "games/TestGame/EpisodeSession.h"
#include "games/TestGame/scenes/episode1/tvRoom/ipad/RetroGame.h"
#include "platform/files/Directories.h"

namespace {

using brimvale::chainGame::ImageRecord;
using brimvale::chainGame::Size;
using brimvale::chainGame::Spawn;
using brimvale::retro::RetroGame;
using brimvale::retro::RetroPlayer;
using brimvale::retro::RetroZone;
using episode::Session;

struct TabletPrototype : ::testing::Test {
  void SetUp() override {
    s.newGame();
    s.run("jump Ep1_TvRoom_Projector");
    s.wait(700);
    game = std::make_unique<RetroGame>(s.framework());
    player().setVisual(Size::Small);
    player().setPosition(240, 160);
    frames = s.rig->engine().onFrame([this](const platform::FrameEvent&) {
      if (game) game->update();
      ++updates;
      return false;
    });
  }

  RetroPlayer& player() { return *game->getPlayer(); }
  platform::Point at() { return *player().getPosition(); }
  std::string sequence() { return player().sprite()->sequence(); }
  void act(const std::string& what, double x, double y) {
    s.run(what + " " + std::to_string(x) + " " + std::to_string(y));
  }
  RetroZone zone(double x, double y, double range, const std::string& level, const std::string& area) {
    RetroZone z;
    z.x = x;
    z.y = y;
    z.range = range;
    z.level = level;
    z.name = area;
    return z;
  }

  harness::TempDir saves;
  Session s{saves};
  std::unique_ptr<RetroGame> game;
  platform::Subscription frames;
  int updates = 0;
};

TEST_F(TabletPrototype, WalksOneAndAHalfUnitsAFrameAndStopsShortOfTheTouch) {
  // The frame that delivers the touch walks the first step.
  const int from = updates;
  act("down", 400, 160);
  s.wait(300);
  EXPECT_NEAR(at().x, 240 + 1.5 * (updates - from), 1e-9);
  EXPECT_DOUBLE_EQ(at().y, 160);
  EXPECT_DOUBLE_EQ(*player().getRotation(), 90);
  EXPECT_EQ(sequence(), "walking");
  act("up", 400, 160);
  s.wait(5000);
  EXPECT_LT(std::hypot(at().x - 400, at().y - 160), 3);
  EXPECT_FALSE(player().isWalking());
  EXPECT_EQ(sequence(), "idle");

  // A touch nearer than 3 units turns the figure, takes one step and stops it.
  const platform::Point here = at();
  act("down", here.x, here.y + 2);
  s.wait(300);
  EXPECT_DOUBLE_EQ(*player().getRotation(), 180);
  EXPECT_NEAR(at().y, here.y + 1.5, 1e-9);
  EXPECT_FALSE(player().isWalking());
  act("up", here.x, here.y + 2);

  // A double tap stops a walk where it is.
  player().setPosition(100, 100);
  act("tap", 400, 300);
  act("tap", 400, 300);
  s.wait(100);
  const platform::Point stopped = at();
  EXPECT_FALSE(player().isWalking());
  EXPECT_EQ(sequence(), "idle");
  s.wait(500);
  EXPECT_DOUBLE_EQ(at().x, stopped.x);
  EXPECT_DOUBLE_EQ(at().y, stopped.y);
}

TEST_F(TabletPrototype, TheFirstZoneInRangeTakesTheFigureOnAndTheAreaLeftGoesFromTheLists) {
  game->areaName = "meadow";
  game->addPhysicsObject(60, 60, 20, 20, 45, "meadow");
  game->addPhysicsObject(60, 260, 20, 20, std::nullopt, "cave");
  RetroZone first = zone(300, 160, 20, "Ep1_TvRoom_Table", "meadow");
  first.spawnPosition = Spawn{50, 60, 90};
  game->addZone(first);
  game->addZone(zone(300, 160, 40, "Ep1_TvRoom_Whiteboard", "meadow"));
  RetroZone out = zone(20, 20, 5, "Ep1_TvRoom", "cave");
  out.isExit = true;
  game->addZone(out);
  s.wait(300);
  EXPECT_EQ(s.scene(), "Ep1_TvRoom_Projector");

  player().setPosition(300, 165);
  s.wait(1000);
  EXPECT_EQ(s.scene(), "Ep1_TvRoom_Table");
  ASSERT_TRUE(player().spawnPosition());
  EXPECT_DOUBLE_EQ(player().spawnPosition()->x, 50);
  ASSERT_EQ(player().zones().size(), 1U);
  EXPECT_EQ(player().zones()[0].name, "cave");
  ASSERT_EQ(game->physicsObjects().size(), 1U);
  EXPECT_EQ(game->physicsObjects()[0]->name, "cave");
  EXPECT_EQ(sequence(), "idle");

  // The game runs on in the next area, whose zones are armed; a way out takes
  // the figure out of the screen it leaves, which would otherwise take it along.
  game->areaName = "cave";
  player().insertInGroup();
  player().setPosition(20, 22);
  s.wait(1000);
  EXPECT_EQ(s.scene(), "Ep1_TvRoom");
  EXPECT_FALSE(player().sprite()->removed());
  EXPECT_EQ(player().sprite()->parent(), &s.rig->engine().stage().root());
  EXPECT_TRUE(player().zones().empty());
  EXPECT_TRUE(game->physicsObjects().empty());
}

TEST_F(TabletPrototype, MessageBoxesHoldTheFigureUntilAnswered) {
  std::vector<std::optional<int>> answers;
  const auto answer = [&](std::optional<int> index) {
    answers.push_back(index);
    game->destroyTextMessage();
    player().enableMovement();
  };
  const ImageRecord text{"forest/right/yellow.png", 200, 40};
  game->createTextMessage(text, std::nullopt, 0, answer);
  act("tap", 240, 160);
  s.wait(500);
  EXPECT_TRUE(answers.empty()) << "a box without choices waits a moment";
  EXPECT_DOUBLE_EQ(at().x, 240);
  s.wait(600);
  act("tap", 300, 160);
  s.wait(100);
  ASSERT_EQ(answers.size(), 1U);
  EXPECT_EQ(answers[0], std::nullopt);
  EXPECT_FALSE(game->hasTextMessage());
  EXPECT_DOUBLE_EQ(at().x, 240) << "the answering touch began while the figure was held";

  // Choices are bands of one picture, 10 below the text: 20 high each from y 121.5.
  game->createTextMessage(text, ImageRecord{"forest/right/yellow.png", 200, 60}, 3, answer);
  act("tap", 240, 151);
  s.wait(100);
  ASSERT_EQ(answers.size(), 2U);
  EXPECT_EQ(answers[1], 2);

  // A banner with the way on only: the whole picture lets the figure go again.
  game->createPickupMessage("forest/right/yellow.png", false, true);
  EXPECT_FALSE(player().canMove());
  act("tap", 240, 290);
  s.wait(100);
  EXPECT_FALSE(game->hasPickupMessage());
  EXPECT_TRUE(player().canMove());

  // With the way out only, it is the left button, which goes back.
  s.run(R"(flag previousScreen {"name":"Ep1_TvRoom","effect":"crossfade"})");
  game->createPickupMessage("forest/right/yellow.png", true, false);
  act("tap", 400, 280);
  s.wait(100);
  EXPECT_TRUE(game->hasPickupMessage());
  act("tap", 100, 280);
  s.wait(1000);
  EXPECT_FALSE(game->hasPickupMessage());
  EXPECT_EQ(s.scene(), "Ep1_TvRoom");
  EXPECT_TRUE(s.state()["missing"].empty()) << s.state()["missing"];
}

TEST_F(TabletPrototype, TheLanternShowsFromTheNextChangeAndALookKeepsItsPlace) {
  player().pickUpLantern();
  EXPECT_EQ(sequence(), "idle");
  act("down", 400, 300);
  s.wait(200);
  EXPECT_EQ(sequence(), "walkingWithLantern");
  const platform::Point before = at();
  const double rotation = *player().getRotation();
  ASSERT_DOUBLE_EQ(player().shadow()->radius(), 8);

  player().setVisual(Size::Large);
  EXPECT_DOUBLE_EQ(at().x, before.x);
  EXPECT_DOUBLE_EQ(at().y, before.y);
  EXPECT_DOUBLE_EQ(*player().getRotation(), rotation);
  EXPECT_EQ(sequence(), "walkingWithLantern");
  EXPECT_TRUE(player().sprite()->isPlaying());
  EXPECT_DOUBLE_EQ(player().shadow()->radius(), 16);
  s.wait(200);
  EXPECT_GT(at().x, before.x) << "the walk goes on";
  act("up", 400, 300);
}

TEST_F(TabletPrototype, EndingLetsGoOfEverythingAndTheFakeExitCleansUpItsPicture) {
  const auto file = s.framework().tandril().services().directories.path("previousSceneFAKE.jpg",
                                                                        platform::Directory::Documents);
  game->fakeExitTransition(s.framework().tandril().getCurrentScene()->getVisual());
  EXPECT_TRUE(std::filesystem::exists(file));
  s.wait(700);
  EXPECT_FALSE(std::filesystem::exists(file));

  const auto sprite = player().sprite()->shared_from_this();
  game->areaName = "meadow";
  game->addPhysicsObject(60, 60, 20, 20, 0, "meadow");
  game->cleanUp();
  EXPECT_TRUE(game->isRunning());
  s.wait(100);
  EXPECT_FALSE(game->isRunning());
  EXPECT_EQ(game->getPlayer(), nullptr);
  EXPECT_TRUE(game->physicsObjects().empty());
  EXPECT_TRUE(sprite->removed());
  EXPECT_TRUE(game->getVisual().removed());
  game->addPhysicsObject(60, 60, 20, 20, 0, "meadow");
  EXPECT_TRUE(game->physicsObjects().empty());
}

}  // namespace
