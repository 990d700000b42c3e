// The camera box: the lid's tiles are dealt so that none starts at home, swapped
// by touches until the picture is whole; then the box opens and the camera is
// taken.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>

#include "games/TestGame/EpisodeSession.h"
#include "games/TestGame/scenes/episode1/startingRoom/cameraPuzzle/TileBoard.h"
#include "harness/Pictures.h"

namespace {

using brimvale::TileBoard;
using episode::contains;
using episode::Session;
using harness::meanDifference;

std::vector<platform::Point> grid(int tiles) {
  std::vector<platform::Point> homes(tiles);
  for (int i = 0; i < tiles; ++i) homes[i] = {double(i % 4), std::floor(i / 4.0)};
  return homes;
}

// Every deal ends, in one draw a tile, with no tile at home: with random draws,
// and with draws that always take the first or the last choice, which leave the
// last tile only its own home.
TEST(TileBoard, EveryDealEndsWithNoTileAtHome) {
  std::mt19937 engine(7);
  int draws = 0;
  const TileBoard::Draw random = [&](int from, int to) {
    ++draws;
    return std::uniform_int_distribution<int>(from, to)(engine);
  };
  const TileBoard::Draw first = [&](int from, int) {
    ++draws;
    return from;
  };
  const TileBoard::Draw last = [&](int, int to) {
    ++draws;
    return to;
  };
  for (const int tiles : {2, 3, 5, 12}) {
    for (const auto* draw : {&random, &first, &last}) {
      for (int round = 0; round < 50; ++round) {
        TileBoard board(grid(tiles));
        ASSERT_TRUE(board.solved());
        draws = 0;
        board.shuffle(*draw);
        EXPECT_EQ(draws, tiles);
        for (int i = 0; i < tiles; ++i) EXPECT_FALSE(board.home(i)) << tiles << " tiles, tile " << i;
        // Still a deal of the homes: swapping back solves it.
        std::map<std::pair<double, double>, int> seen;
        for (int i = 0; i < tiles; ++i) ++seen[{board.at(i).x, board.at(i).y}];
        EXPECT_EQ(int(seen.size()), tiles);
      }
    }
  }
}

constexpr auto completed = "ep1_StartingRoom_CameraPuzzle_Completed";

struct CameraPuzzle : ::testing::Test {
  void SetUp() override {
    s.newGame();
    s.run("flag ep1_StartingRoom_IntroTextShown true");
    s.run("jump Ep1_StartingRoom");
    s.wait(600);
    ASSERT_TRUE(s.touch("hotspotCamera"));
    s.wait(800);
    ASSERT_EQ(s.scene(), "Ep1_StartingRoom_CameraPuzzle");
  }

  // Where each tile lies now.
  std::map<std::string, platform::Point> tiles() {
    std::map<std::string, platform::Point> out;
    const auto state = s.state();
    for (const auto& e : state["elements"]) {
      const std::string name = e["name"];
      if (name.starts_with("tile")) out[name] = {e["x"].get<double>(), e["y"].get<double>()};
    }
    return out;
  }
  void press(platform::Point p) {
    s.run("tap " + std::to_string(p.x) + " " + std::to_string(p.y));
    s.wait(100);
  }
  static bool moved(const episode::ordered_json& sounds) {
    return contains(sounds, "lampMove1") || contains(sounds, "lampMove2");
  }

  // Each tile's home: four across and three down, from the top left.
  std::map<std::string, platform::Point> homes = [] {
    std::map<std::string, platform::Point> h;
    for (int k = 0; k < 12; ++k)
      h["tile" + std::to_string(k + 1)] = {120.0 + 80 * (k % 4), 80.5 + 81 * std::floor(k / 4.0)};
    return h;
  }();

  harness::TempDir saves;
  Session s{saves};
};

TEST_F(CameraPuzzle, ATouchSelectsATileAndASecondTouchOnItLetsGo) {
  const auto start = tiles();
  for (const auto& [name, at] : start) EXPECT_NE(at, homes[name]) << name << " starts at home";

  const auto before = s.rig->shot();
  const platform::Point p = start.at("tile1");
  const platform::Box box{2 * p.x - 80, 2 * p.y - 81, 2 * p.x + 80, 2 * p.y + 81};
  press(p);
  EXPECT_TRUE(moved(s.state()["sounds"]));
  EXPECT_GT(meanDifference(*before, *s.rig->shot(), box), 3) << "the selected tile is lit";
  press(p);
  EXPECT_TRUE(moved(s.state()["sounds"])) << "every press sounds";
  EXPECT_EQ(tiles(), start) << "no swap";
  EXPECT_LT(meanDifference(*before, *s.rig->shot(), box), 0.5) << "the light is gone";
}

TEST_F(CameraPuzzle, SwappingEveryTileHomeOpensTheBoxAndTheCameraIsTaken) {
  // Each tile in turn swapped with the one on its home; a swap may bring both
  // home, and only the last makes the picture whole.
  episode::ordered_json state;
  for (const auto& [name, home] : homes) {
    if (tiles()[name] == home) continue;
    ASSERT_FALSE(s.flag(completed));
    s.run("tap " + std::to_string(tiles()[name].x) + " " + std::to_string(tiles()[name].y));
    s.run("tap " + std::to_string(home.x) + " " + std::to_string(home.y));
    state = s.state();
    EXPECT_EQ(tiles()[name], home);
  }
  EXPECT_TRUE(state["flags"][completed]);
  EXPECT_TRUE(contains(state["texts"], "That's it. Something gave way."));
  EXPECT_TRUE(contains(state["sounds"], "genericPuzzleComplete"));

  press(homes["tile1"]);
  EXPECT_FALSE(moved(s.state()["sounds"])) << "a solved lid takes no presses";
  EXPECT_EQ(tiles(), homes);
  s.wait(1600);
  EXPECT_EQ(s.scene(), "Ep1_StartingRoom_CameraPuzzle") << "two seconds first";
  s.wait(400);
  state = s.state();
  ASSERT_EQ(state["scene"], "Ep1_StartingRoom_CameraPuzzle_Box");
  EXPECT_TRUE(contains(state["sounds"], "rockSlidePuzzleSlide"));
  EXPECT_TRUE(s.element("cameraAndPhotoAlbum")["point"].is_null()) << "the lid is still shut";
  const auto shut = s.rig->shot();

  // The halves run clear of the box before they are taken away: the last
  // picture of the slide shows the bed the camera lies in as the open box does.
  auto sliding = shut;
  for (int t = 0; t < 4000 && !s.element("lidLeft")["point"].is_null(); t += 25) {
    sliding = s.rig->shot();
    s.wait(25);
  }
  const auto open = s.rig->shot();
  EXPECT_GT(meanDifference(*shut, *open), 10) << "the lid has slid apart";
  const double k = open->width() / 480.0;
  EXPECT_LT(meanDifference(*sliding, *open, platform::Box{53 * k, 34 * k, 427 * k, 290 * k}), 2)
      << "the halves stop over the box";
  ASSERT_TRUE(s.touch("cameraAndPhotoAlbum"));
  s.wait(1000);
  state = s.state();
  EXPECT_TRUE(contains(state["inventory"], "cameraAndPhotoAlbum"));
  EXPECT_TRUE(state["flags"]["hasCamera"]);
  EXPECT_FALSE(contains(state["texts"], "A box lined with green baize, made to hold one thing."))
      << "the touch ends at the camera";
  EXPECT_FALSE(s.element("cameraButton")["point"].is_null()) << "the HUD has its camera";

  // Leaving ends the camera's lesson; later visits find the box open and empty.
  s.run("flag ep1_CameraTutorial_Active true");
  s.run("key back");
  s.wait(800);
  EXPECT_FALSE(s.flag("ep1_CameraTutorial_Active"));
  ASSERT_TRUE(s.touch("hotspotCamera"));
  s.wait(800);
  state = s.state();
  EXPECT_EQ(state["scene"], "Ep1_StartingRoom_CameraPuzzle_Box");
  EXPECT_FALSE(contains(state["sounds"], "rockSlidePuzzleSlide"));
  EXPECT_TRUE(s.element("cameraAndPhotoAlbum")["point"].is_null());
  const auto entered = s.rig->shot();
  s.wait(3000);
  EXPECT_LT(meanDifference(*entered, *s.rig->shot()), 0.5) << "open at once";

  // And the lid, looked at again, is whole.
  s.run("jump Ep1_StartingRoom_CameraPuzzle");
  s.wait(800);
  EXPECT_EQ(tiles(), homes);
}

}  // namespace
