// The storage room: its lock box of turning tiles that gives the UV torch, and the
// power box's sliding blocks, where no block passes another and the red one must
// leave by the right edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "games/TestGame/EpisodeSession.h"

namespace {

using episode::contains;
using episode::Session;

struct StorageRoom : ::testing::Test {
  void SetUp() override {
    s.newGame();
    s.run("flag ep1_StartingRoom_IntroTextShown true");
    s.run("jump Ep1_StorageRoom");
    s.wait(700);
  }
  void openLockBox() {
    ASSERT_TRUE(s.touch("lockBox"));
    s.wait(700);
    ASSERT_TRUE(contains(s.state()["overlays"], "Ep1_StorageRoom_LockBoxPuzzle"));
  }
  int turn(const std::string& tile) { return s.element(tile)["rotation"].get<int>(); }
  void tapTile(const std::string& tile) {
    ASSERT_TRUE(s.touch(tile));
    s.wait(50);
  }
  void line(const std::string& phase, double x, double y, const char* finger = "") {
    s.run(phase + " " + std::to_string(x) + " " + std::to_string(y) + finger);
  }
  void enterPowerBox() {
    ASSERT_TRUE(s.touch("powerBoxHotspot"));
    s.wait(700);
    ASSERT_EQ(s.scene(), "Ep1_StorageRoom_PowerBoxPuzzle");
  }
  // Block 4, upright at x 400, slid down out of the red block's row.
  void freeTheWay() {
    line("down", 400, 100);
    for (double y : {130, 160, 190, 220, 250}) line("move", 400, y);
    line("up", 400, 250);
  }
  bool solved() { return s.flag("ep1_StorageRoom_PowerBoxPuzzle_Complete"); }

  harness::TempDir saves;
  Session s{saves};
};

TEST_F(StorageRoom, TheLockBoxTilesTurnByQuartersAndUprightTheyGiveTheTorch) {
  openLockBox();
  for (int t = 1; t <= 9; ++t) EXPECT_NE(turn("tile" + std::to_string(t)), 0) << "no tile starts upright";

  // Four turns bring a tile round to where it was.
  const int start = turn("tile1");
  for (int i = 0; i < 4; ++i) tapTile("tile1");
  const auto sounds = s.state()["sounds"];
  EXPECT_TRUE(contains(sounds, "storageRoomPuzzleRotate1") || contains(sounds, "storageRoomPuzzleRotate2"));
  EXPECT_EQ(turn("tile1"), start);

  for (int t = 1; t <= 9; ++t) {
    const std::string tile = "tile" + std::to_string(t);
    while (turn(tile) != 0) {
      const int before = turn(tile);
      tapTile(tile);
      ASSERT_EQ(turn(tile), (before + 90) % 360) << tile;
      if (t < 9 || turn(tile) != 0) {
        EXPECT_FALSE(s.flag("ep1_StorageRoom_LockBoxPuzzle_Completed")) << "solved before the last tile";
      }
    }
  }
  auto state = s.state();
  EXPECT_TRUE(contains(state["texts"], "Every tile stands upright. The lock gives."));
  EXPECT_TRUE(state["flags"]["ep1_StorageRoom_LockBoxPuzzle_Completed"]);
  tapTile("tile5");
  EXPECT_EQ(turn("tile5"), 0) << "a solved box takes no more turns";
  s.wait(600);
  EXPECT_TRUE(contains(s.state()["sounds"], "storageRoomLockBoxUnlocked"));
  s.wait(1600);
  EXPECT_TRUE(contains(s.state()["sounds"], "storageRoomLockBoxOpen"));
  EXPECT_TRUE(s.element("tile5")["point"].is_null()) << "the tiles give way to the open box";
  ASSERT_TRUE(s.touch("uvTorch"));
  s.wait(500);
  EXPECT_TRUE(contains(s.state()["inventory"], "uvTorch"));

  // Closed and opened again: open at once, and empty.
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(700);
  EXPECT_FALSE(contains(s.state()["overlays"], "Ep1_StorageRoom_LockBoxPuzzle"));
  EXPECT_EQ(s.flags()["previousScreen"]["name"], "Ep1_CloseUpDoor") << "the room's way back is its door";
  openLockBox();
  EXPECT_FALSE(s.element("back")["point"].is_null());
  EXPECT_TRUE(s.element("uvTorch")["point"].is_null());
}

// The red block is stopped where block 4 stands in its row, however far the finger
// runs ahead; pushed from just short of it, it still cannot jump through.
TEST_F(StorageRoom, TheRedBlockCannotPassBlockFour) {
  enterPowerBox();
  line("down", 175, 160);  // the red block's left end
  for (double x : {235, 300, 370, 376}) {
    line("move", x, 160);
    s.wait(50);
  }
  line("up", 376, 160);
  s.wait(3000);
  EXPECT_FALSE(solved());
  EXPECT_EQ(s.scene(), "Ep1_StorageRoom_PowerBoxPuzzle");
}

// A drag ends when the finger is lifted off the block too: another finger passing
// over the block later does not carry it.
TEST_F(StorageRoom, ALiftOffTheBlockEndsItsDrag) {
  enterPowerBox();
  freeTheWay();
  line("down", 240, 160);
  line("move", 250, 160);
  line("move", 250, 260);
  line("up", 250, 260);
  line("down", 460, 300, " 2");
  for (double x : {260, 320, 380, 440, 479}) line("move", x, 160, " 2");
  line("up", 479, 160, " 2");
  s.wait(500);
  EXPECT_FALSE(solved());
}

TEST_F(StorageRoom, WithTheWayFreeTheRedBlockOpensThePowerBox) {
  enterPowerBox();
  freeTheWay();
  line("down", 200, 160);
  for (double x : {260, 320, 380, 440, 470}) line("move", x, 160);
  line("up", 470, 160);
  auto state = s.state();
  EXPECT_TRUE(contains(state["texts"], "You unlocked the box."));
  EXPECT_TRUE(state["flags"]["ep1_StorageRoom_PowerBoxPuzzle_Complete"]);
  s.wait(2700);
  ASSERT_EQ(s.scene(), "Ep1_StorageRoom_PowerBox");

  // The opened box holds the wrench and the goggles and goes back to the room,
  // whose power box now leads straight here.
  for (const char* item : {"wrench", "goggles"}) ASSERT_TRUE(s.touch(item)) << item;
  s.wait(500);
  state = s.state();
  EXPECT_TRUE(contains(state["inventory"], "ep1_StorageRoom_Wrench"));
  EXPECT_TRUE(contains(state["inventory"], "ep1_StorageRoom_NightVisionGoggles"));
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(700);
  ASSERT_EQ(s.scene(), "Ep1_StorageRoom");
  ASSERT_TRUE(s.touch("powerBoxHotspot"));
  s.wait(700);
  EXPECT_EQ(s.scene(), "Ep1_StorageRoom_PowerBox");
}

// The bar lists the newest item first, and after a save and Continue it still
// does: the goggles, taken first, stay behind the wrench, although the item table
// lists the wrench first.
TEST_F(StorageRoom, AfterContinueTheBarKeepsTheOrderInWhichTheItemsWereTaken) {
  s.run("flag ep1_Game_HasBeenStarted true");
  s.run("jump Ep1_StorageRoom_PowerBox");
  s.wait(700);
  for (const char* item : {"goggles", "wrench"}) {
    ASSERT_TRUE(s.touch(item)) << item;
    s.wait(500);
  }
  const auto leftToRight = [&] {
    EXPECT_TRUE(s.touch("inventoryButton"));
    s.wait(600);
    const auto icons = s.state()["icons"];
    std::vector<std::pair<double, std::string>> placed;
    for (const auto& [id, at] : icons.items()) placed.emplace_back(at[0].get<double>(), id);
    std::sort(placed.begin(), placed.end());
    std::vector<std::string> ids;
    ids.reserve(placed.size());
    for (const auto& [x, id] : placed) ids.push_back(id);
    return ids;
  };
  const std::vector<std::string> taken{"ep1_StorageRoom_Wrench", "ep1_StorageRoom_NightVisionGoggles"};
  ASSERT_EQ(leftToRight(), taken);

  s.continueGame();
  ASSERT_EQ(s.scene(), "Ep1_StorageRoom_PowerBox");
  EXPECT_EQ(leftToRight(), taken);
}

}  // namespace
