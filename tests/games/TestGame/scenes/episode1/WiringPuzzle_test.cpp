// The wiring panel: the board that seed 1 draws, its glow and lamps, and a solution
// played by touches on the tiles.
#include <gtest/gtest.h>

#include <map>

#include "games/TestGame/EpisodeSession.h"
#include "games/TestGame/scenes/episode1/corridorD/WiringBoard.h"
#include "platform/display/Display.h"
#include "platform/time/Clock.h"
#include "wisket/systems/Random.h"

namespace {

using episode::contains;
using episode::Session;

// Kinds by row, columns 1 to 8: 1 straight, 2 corner, 3 T-piece.
constexpr int drawn[6][8] = {
    {1, 1, 2, 2, 3, 1, 1, 1}, {2, 1, 3, 1, 3, 1, 3, 3}, {3, 3, 1, 3, 3, 3, 2, 1},
    {3, 2, 2, 3, 3, 2, 3, 3}, {1, 2, 1, 1, 1, 2, 3, 2}, {1, 2, 1, 1, 3, 1, 3, 1},
};
// Entry n - 1 holds the exits of kind n, so the T-piece, kind 3, has {2, 3, 4}. They are compared
// as whole vectors with what the board returns, so the order inside each list counts too.
const std::vector<int> kindExits[] = {{1, 3}, {1, 2}, {2, 3, 4}};

// The quarter turns that join the battery to both lamps.
const std::map<std::pair<int, int>, int> solution{
    {{1, 2}, 2}, {{1, 3}, 3}, {{1, 4}, 2}, {{2, 4}, 2}, {{3, 3}, 1}, {{3, 5}, 1},
    {{4, 5}, 1}, {{5, 3}, 1}, {{5, 5}, 1}, {{6, 2}, 1}, {{6, 4}, 1}, {{6, 5}, 3},
};

// Searches depth first and returns the first match: a child's own name is tried before anything
// inside it, and the group passed in is not tried itself. No match gives nullptr.
platform::DisplayObject* find(const platform::Group& group, const std::string& name) {
  for (const auto& child : group.children()) {
    if (child->name == name) return child.get();
    if (child->isGroup()) {
      if (auto* found = find(static_cast<const platform::Group&>(*child), name)) return found;
    }
  }
  return nullptr;
}

struct WiringPuzzle : ::testing::Test {
  void SetUp() override {
    s.newGame();
    s.run("jump Ep1_CorridorD_WiringPuzzle");
    s.wait(800);
  }
  // Looks the name up afresh in the current scene at each call, so no pointer is kept across the
  // jumps between scenes.
  platform::DisplayObject* object(const std::string& name) {
    return find(s.framework().tandril().getCurrentScene()->getVisual(), name);
  }
  platform::DisplayObject& block(int x, int y) {
    auto* b = object("block" + std::to_string(x) + "_" + std::to_string(y));
    EXPECT_NE(b, nullptr);
    return *b;
  }
  void turn(int x, int y) {
    // The tap goes to the middle of the tile's bounds, which are read again for every turn.
    const platform::Box box = block(x, y).contentBounds();
    s.run("tap " + std::to_string((box.left + box.right) / 2) + " " +
          std::to_string((box.top + box.bottom) / 2));
  }
  // A lamp is green when its green picture shows.
  bool green(int lamp) {
    auto* point = static_cast<platform::Group*>(object("lamp" + std::to_string(lamp)));
    for (const auto& part : point->children()) {
      if (part->name == "greenLight") return part->alpha == 1;
    }
    return false;
  }

  // Declared before the session that is built from it, so the folder exists first and is destroyed
  // last.
  harness::TempDir saves;
  Session s{saves};
};

// Nothing glows on entry, nothing sparks, and turns are forgotten between visits.
TEST_F(WiringPuzzle, EveryVisitStartsFromTheDrawnBoard) {
  // The second pass is what proves the forgetting: it starts after the first has left tile (3, 3)
  // at 90 degrees.
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    EXPECT_EQ(block(3, 3).rotation, 0);
    EXPECT_FALSE(green(1));
    EXPECT_FALSE(green(2));
    for (const auto& sound : s.state()["sounds"]) {
      EXPECT_EQ(sound.get<std::string>().find("wiringPuzzle"), std::string::npos) << sound;
    }
    turn(3, 3);
    EXPECT_EQ(block(3, 3).rotation, 90);
    const auto sounds = s.state()["sounds"];
    // The whole list is compared, so one more sound of any name would fail here.
    EXPECT_EQ(sounds, episode::ordered_json::array({"patientRoom2PuzzleRotate"}))
        << "no spark without a chain";
    s.run("jump Ep1_CorridorD_ElectronicDoor");
    s.wait(800);
    s.run("jump Ep1_CorridorD_WiringPuzzle");
    s.wait(800);
  }
}

TEST_F(WiringPuzzle, TouchesJoinTheBatteryToBothLampsAndOpenTheDoor) {
  // Facing the battery, the first tile glows alone, with its first spark.
  turn(1, 2);
  turn(1, 2);
  auto state = s.state();
  EXPECT_TRUE(contains(state["sounds"], "patientRoom2PuzzleRotate"));
  for (const auto& [cell, turns] : solution) {
    // Tile (1, 2) has had its two turns above, so its loop starts at 2 and adds none. The others
    // start at 0: (1, 3) gets three taps.
    for (int i = cell == std::pair{1, 2} ? 2 : 0; i < turns; ++i) turn(cell.first, cell.second);
  }
  state = s.state();
  EXPECT_TRUE(green(1));
  EXPECT_TRUE(green(2));
  EXPECT_TRUE(state["flags"]["Ep1_CorridorD_WiringPuzzle_Completed"]);
  EXPECT_TRUE(contains(state["sounds"], "genericPuzzleComplete"));
  EXPECT_TRUE(contains(state["sounds"], "wiringPuzzleLight"));
  // Nothing is touched from here on, so the change of scene has to follow from the finished
  // puzzle.
  s.wait(3200);
  EXPECT_EQ(s.scene(), "Ep1_CorridorD_ElectronicDoor");
}

// The kinds of seed 1, read straight from a board.
TEST(WiringBoard, TheKindsOfSeedOneAreTheTable) {
  platform::VirtualClock clock;
  platform::Random general(7);
  wisket::Random random(general, clock);
  platform::Display display({}, {});
  auto scene = display.newGroup();
  auto sheet = std::make_shared<platform::ImageSheet>(std::nullopt, 1, 48, 48, 4);
  brimvale::WiringBoard board(
      {.display = &display,
       .sceneVisual = scene.get(),
       .sheet = sheet,
       .blockWidth = 48,
       .blockHeight = 48,
       .random = &random,
       .hooks = {.play = [](const char*) {},
                 .file = [](const std::string& name) { return std::filesystem::path(name); }}});
  for (int y = 1; y <= 6; ++y) {
    for (int x = 1; x <= 8; ++x) {
      // The board counts from 1 and the table from 0. For x 5, y 1 this reads drawn[0][4], which
      // is 3, and so expects kindExits[2], {2, 3, 4}.
      EXPECT_EQ(board.getBlock({x, y})->getExits(), kindExits[drawn[y - 1][x - 1] - 1]) << x << "," << y;
    }
  }
  // The columns end at 8, and a place off the board gives nullptr.
  EXPECT_EQ(board.getBlock({9, 1}), nullptr);
}

}  // namespace
