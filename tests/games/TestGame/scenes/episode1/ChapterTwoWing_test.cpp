// The wing behind the laser door: the rings lock and its door, the crazy zone's
// book and the door that waits for its key, the creepy-boy room's hiss, the
// constellation room's lamp, and the rock wall that is tested only when a slide
// ends, through the glasses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "Tandril/SceneElement.h"
#include "games/TestGame/EpisodeSession.h"
#include "harness/Pictures.h"

namespace {

using episode::contains;
using episode::Session;

constexpr auto ringsSolved = "ep1_ConcentricCirclePuzzle_Completed";
constexpr auto glasses = "ep1_SpecialGlassesRoom_Glasses";

std::string ringFlag(int i) { return "ep1_ConcentricCirclePuzzle_Circle" + std::to_string(i) + "_Rotation"; }

struct Wing : ::testing::Test {
  void SetUp() override { s.newGame(); }
  void enter(const std::string& key) {
    s.run("jump " + key);
    s.wait(800);
  }
  void at(const char* verb, double x, double y, const char* finger = nullptr) {
    s.run(std::string(verb) + " " + std::to_string(x) + " " + std::to_string(y) +
          (finger ? std::string(" ") + finger : std::string()));
  }
  // A point at a bearing (degrees clockwise from up) and distance from the centre.
  static std::pair<double, double> polar(double bearing, double distance) {
    const double r = bearing * M_PI / 180;
    return {240 + std::sin(r) * distance, 160 - std::cos(r) * distance};
  }
  // Drags along a circle about the centre from one bearing to another.
  void turn(double from, double to, double distance, bool release = true) {
    auto [x, y] = polar(from, distance);
    at("down", x, y);
    for (int step = 1; step <= 8; ++step) {
      std::tie(x, y) = polar(from + (to - from) * step / 8, distance);
      at("move", x, y);
    }
    if (release) at("up", x, y);
  }
  double rotation(const std::string& ring) { return s.element(ring)["rotation"].get<double>(); }
  void openRings() {
    enter("Ep1_ConcentricCirclePuzzleRoom");
    ASSERT_TRUE(s.touch("concentricCirclePuzzle"));
    s.wait(800);
  }
  void wearGlasses() {
    s.run(std::string("give ") + glasses);
    auto icons = s.state()["icons"];
    if (!icons.contains(glasses)) {
      ASSERT_TRUE(s.touch("inventoryButton"));
      s.wait(600);
      icons = s.state()["icons"];
    }
    ASSERT_TRUE(icons.contains(glasses));
    at("tap", icons[glasses][0].get<double>(), icons[glasses][1].get<double>());
    s.wait(300);
    ASSERT_TRUE(s.flag("Ep1_SpecialGlasses_On"));
  }

  harness::TempDir saves;
  Session s{saves};
};

TEST_F(Wing, CorridorFLeadsThroughTheDoorwayIntoTheRingsRoom) {
  enter("Ep1_CorridorF");
  EXPECT_TRUE(contains(s.state()["texts"], "Behind the lasers. Cold air, and a red sun at the end."));
  ASSERT_TRUE(s.touch("concentricCirclePuzzle"));
  s.wait(800);
  ASSERT_EQ(s.scene(), "Ep1_CorridorF_ConcentricCirclePuzzle");
  ASSERT_TRUE(s.touch("doorway"));
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_ConcentricCirclePuzzleRoom");
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_CorridorF");
}

TEST_F(Wing, RingsStartAwayFromUprightAndAreStoredWhenTheLockCloses) {
  openRings();
  for (int i = 1; i <= 4; ++i) {
    const double r = rotation("circle" + std::to_string(i));
    EXPECT_GE(r, 21);
    EXPECT_LE(r, 338);
    EXPECT_FALSE(s.flags().contains(ringFlag(i))) << "nothing stored while the lock is open";
  }
  const double outer = rotation("circle1");
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(800);
  EXPECT_EQ(s.flags()[ringFlag(1)].get<double>(), outer);
  EXPECT_FALSE(s.flag(ringsSolved));

  // Reopened, a stored turn above a whole one comes back within it.
  s.run("flag " + ringFlag(2) + " 400");
  ASSERT_TRUE(s.touch("concentricCirclePuzzle"));
  s.wait(800);
  EXPECT_EQ(rotation("circle1"), outer);
  EXPECT_EQ(rotation("circle2"), 40);
}

TEST_F(Wing, ARingIsTakenOnItsOwnDiscAndTheSetOpensOnlyAtTheRelease) {
  for (int i = 1; i <= 3; ++i) s.run("flag " + ringFlag(i) + " 0");
  s.run("flag " + ringFlag(4) + " 60");
  openRings();
  // The corner of the middle disc's picture lies on the third ring: that one turns.
  turn(45, 75, 55);
  EXPECT_NEAR(rotation("circle3"), 30, 0.5);
  EXPECT_EQ(rotation("circle4"), 60);
  turn(75, 45, 55);

  // The middle disc turned upright and held there: nothing yet.
  s.state();
  turn(60, 3, 30, false);
  auto state = s.state();
  EXPECT_TRUE(contains(state["sounds"], "concentricCirclePuzzleTurn"));
  EXPECT_FALSE(s.flag(ringsSolved));
  auto [x, y] = polar(3, 30);
  at("up", x, y);
  state = s.state();
  EXPECT_TRUE(s.flag(ringsSolved));
  EXPECT_TRUE(contains(state["texts"], "That's it. Something gave way."));

  // The lock closes, the door rises a second later over three, and leads on.
  s.wait(2600);
  EXPECT_EQ(s.state()["overlays"].size(), 0U);
  s.wait(1000);
  EXPECT_TRUE(contains(s.state()["sounds"], "concentricCirclePuzzleDoorOpening"));
  ASSERT_TRUE(s.touch("concentricCirclePuzzle"));
  s.wait(300);
  EXPECT_EQ(s.scene(), "Ep1_ConcentricCirclePuzzleRoom") << "the rising door takes no press";
  s.wait(3000);
  EXPECT_NEAR(s.element("door")["y"].get<double>(), 60, 0.01);
  ASSERT_TRUE(s.touch("concentricCirclePuzzle"));
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_CorridorG");
}

TEST_F(Wing, TheMiddleDiscsStudPointsAtTheMarkWhenItsHouseStandsUpright) {
  // The stud is what a player lines up with the mark over the rings; upright is where
  // the lock opens, so upright must put the stud under the mark, not opposite it.
  const auto brass = [&](double y) {
    const auto c = s.rig->pixel({242.5, y});
    return c.r - c.b > 0.3 && c.g - c.b > 0.15;
  };
  for (const auto& [turned, stud, opposite] :
       {std::tuple{0.0, 134.0, 186.0}, std::tuple{180.0, 186.0, 134.0}}) {
    s.run("flag " + ringFlag(4) + " " + std::to_string(turned));
    openRings();
    EXPECT_TRUE(brass(stud)) << "turned " << turned;
    EXPECT_FALSE(brass(opposite)) << "turned " << turned;
    ASSERT_TRUE(s.touch("backButton"));
    s.wait(800);
  }
}

TEST_F(Wing, BackRightAfterTheSolveRaisesTheDoorOnceFromThatMoment) {
  for (int i = 1; i <= 4; ++i) s.run("flag " + ringFlag(i) + (i == 4 ? " 60" : " 0"));
  openRings();
  turn(60, 3, 30);
  ASSERT_TRUE(s.flag(ringsSolved));
  s.wait(500);
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(600);
  ASSERT_EQ(s.state()["overlays"].size(), 0U);
  s.state();
  s.wait(500);
  EXPECT_TRUE(contains(s.state()["sounds"], "concentricCirclePuzzleDoorOpening"))
      << "a second after the lock closed, not after the solve's own delay";
  // The lock's own closing, due at two seconds, finds it closed and starts nothing.
  s.wait(4000);
  EXPECT_FALSE(contains(s.state()["sounds"], "concentricCirclePuzzleDoorOpening"));
  EXPECT_TRUE(s.flag("ep1_ConcentricCirclePuzzleRoom_DoorRaised"));
  EXPECT_NEAR(s.element("door")["y"].get<double>(), 60, 0.01);
}

TEST_F(Wing, ADoorLeftHalfRisenRisesAgainFromTheBottomOnTheNextVisit) {
  s.run(std::string("flag ") + ringsSolved + " true");
  enter("Ep1_ConcentricCirclePuzzleRoom");
  const double down = s.element("door")["y"].get<double>();
  s.wait(1400);
  EXPECT_TRUE(contains(s.state()["sounds"], "concentricCirclePuzzleDoorOpening"));
  enter("Ep1_CorridorF");
  EXPECT_FALSE(s.flag("ep1_ConcentricCirclePuzzleRoom_DoorRaised"));
  enter("Ep1_ConcentricCirclePuzzleRoom");
  EXPECT_EQ(s.element("door")["y"].get<double>(), down);
  s.state();
  s.wait(400);
  EXPECT_TRUE(contains(s.state()["sounds"], "concentricCirclePuzzleDoorOpening"));
  s.wait(3100);
  EXPECT_TRUE(s.flag("ep1_ConcentricCirclePuzzleRoom_DoorRaised"));
  EXPECT_FALSE(s.flag("ep1_ConcentricCirclePuzzleRoom_DoorRaising"));
  enter("Ep1_CorridorF");
  enter("Ep1_ConcentricCirclePuzzleRoom");
  EXPECT_EQ(s.element("door")["y"].get<double>(), 60) << "up for good";
}

TEST_F(Wing, ClosingTheRingsInMidDragEndsTheGrinding) {
  openRings();
  const double before = rotation("circle1");
  turn(before + 10, before + 40, 130, false);
  EXPECT_TRUE(contains(s.state()["sounds"], "concentricCirclePuzzleTurn"));
  // A second finger presses back while the first still holds the ring.
  const auto back = s.element("backButton")["point"];
  at("down", back[0].get<double>(), back[1].get<double>(), "2");
  at("up", back[0].get<double>(), back[1].get<double>(), "2");
  s.wait(800);
  ASSERT_EQ(s.state()["overlays"].size(), 0U);
  s.wait(6000);
  EXPECT_FALSE(contains(s.state()["sounds"], "concentricCirclePuzzleTurn"));
  at("up", 240, 30);
}

TEST_F(Wing, TheBookIsTakenAndReadAndTheDoorWaitsForItsKey) {
  enter("Ep1_CrazyZone");
  ASSERT_TRUE(s.touch("book"));
  auto state = s.state();
  EXPECT_TRUE(contains(state["inventory"], "ep1_Book"));
  EXPECT_TRUE(contains(state["sounds"], "pageTurn"));
  s.run("tap 240 160");
  s.wait(300);
  EXPECT_EQ(s.flags()["previousScreen"]["name"], "Ep1_CorridorG");
  enter("Ep1_CrazyZone");
  EXPECT_TRUE(s.element("book")["point"].is_null()) << "taken, the book is gone";

  ASSERT_TRUE(s.touch("constellationRoomDoor"));
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_CrazyZone");
  EXPECT_TRUE(contains(s.state()["texts"], "Locked. A plate of stars on it, and a keyhole."));
  s.run("give ep1_CrazyZone_ConstellationRoomKey");
  ASSERT_TRUE(s.use("ep1_CrazyZone_ConstellationRoomKey", "constellationRoomDoor"));
  state = s.state();
  EXPECT_TRUE(contains(state["texts"], "The key turns. The door is open."));
  EXPECT_FALSE(contains(state["inventory"], "ep1_CrazyZone_ConstellationRoomKey"));
  s.wait(1200);
  ASSERT_TRUE(s.touch("constellationRoomDoor"));
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_ConstellationRoom");
}

// The nest answers wherever the picture shows it, the pallet, the mattress and the
// papers strewn in front, and gives way to the door and the book around it.
TEST_F(Wing, TheNestAnswersOverWhatThePictureShowsAndTheDoorAndBookKeepTheirs) {
  constexpr auto nest = "A mattress and a nest of papers. Someone lived here.";
  const struct {
    double x, y;
    const char* line;
  } touches[] = {
      {135, 207, nest},                                              // the pallet
      {222, 232, nest},                                              // the mattress's far end
      {95, 255, nest},                                               // the papers
      {229, 156, "Locked. A plate of stars on it, and a keyhole."},  // the door
      {225, 277, "A book. It's heavier than it looks."},             // the book, last: it is taken
  };
  for (const auto& t : touches) {
    enter("Ep1_CrazyZone");
    at("tap", t.x, t.y);
    s.wait(300);
    EXPECT_TRUE(contains(s.state()["texts"], t.line)) << t.x << ", " << t.y << " should say: " << t.line;
  }
}

TEST_F(Wing, BackWhileTheBookIsOpenReloadsTheZoneWithTheBookClosed) {
  enter("Ep1_CrazyZone");
  const auto before = s.rig->shot();
  ASSERT_TRUE(s.touch("book"));
  s.wait(100);
  const double open = harness::meanDifference(*before, *s.rig->shot());
  EXPECT_EQ(s.flags()["previousScreen"]["name"], "Ep1_CrazyZone");
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(300);
  EXPECT_EQ(s.scene(), "Ep1_CrazyZone");
  EXPECT_EQ(s.flags()["previousScreen"]["name"], "Ep1_CorridorG");
  EXPECT_TRUE(contains(s.state()["inventory"], "ep1_Book"));
  EXPECT_LT(harness::meanDifference(*before, *s.rig->shot()), open / 3)
      << "the close-up went with the old screen";
}

TEST_F(Wing, TheHissGoesFromTheRoomToTheBoyAndStopsOnlyWhenTheRoomIsLeft) {
  enter("Ep1_CreepyBoyRoom");
  EXPECT_TRUE(s.flag("ep1_CreepyBoyRoom_StaticStreamCreated"));
  const auto channel = s.flags()["ep1_CreepyBoyRoom_StaticChannel"];
  ASSERT_TRUE(s.touch("constellationRoomKey"));
  s.wait(1200);
  EXPECT_TRUE(contains(s.state()["inventory"], "ep1_CrazyZone_ConstellationRoomKey"));
  ASSERT_TRUE(s.touch("hotspotBoy"));
  s.wait(800);
  ASSERT_EQ(s.scene(), "Ep1_CreepyBoyRoom_Boy");
  EXPECT_TRUE(s.flag("ep1_CreepyBoyRoom_StaticStreamCreated"));
  EXPECT_EQ(s.flags()["ep1_CreepyBoyRoom_StaticChannel"], channel) << "the same hiss, not a new one";
  ASSERT_TRUE(s.touch("puzzlePiece"));
  s.wait(1200);
  EXPECT_TRUE(contains(s.state()["inventory"], "ep1_KidsRoom_JigsawPuzzle_PieceFour"));
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(800);
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_CrazyZone");
  EXPECT_FALSE(s.flag("ep1_CreepyBoyRoom_StaticStreamCreated"));
}

// A game closed while the hiss played keeps its flags and not its sound.
TEST_F(Wing, AHissSavedAsPlayingStaysSilentUntilTheRoomIsLeftAndThenStartsAfresh) {
  s.run("flag ep1_CreepyBoyRoom_StaticStreamCreated true");
  s.run("flag ep1_CreepyBoyRoom_StaticChannel 7");
  enter("Ep1_CreepyBoyRoom");
  EXPECT_EQ(s.flags()["ep1_CreepyBoyRoom_StaticChannel"], 7) << "no second hiss is started";
  EXPECT_FALSE(s.framework().audio().isChannelPlaying(7));
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(800);
  ASSERT_EQ(s.scene(), "Ep1_CrazyZone");
  EXPECT_FALSE(s.flag("ep1_CreepyBoyRoom_StaticStreamCreated"));
  enter("Ep1_CreepyBoyRoom");
  EXPECT_TRUE(s.flag("ep1_CreepyBoyRoom_StaticStreamCreated"));
  const auto channel = s.flags()["ep1_CreepyBoyRoom_StaticChannel"];
  ASSERT_TRUE(channel.is_number());
  EXPECT_TRUE(s.framework().audio().isChannelPlaying(channel.get<int>()));
}

TEST_F(Wing, TheBoysRoomDarkensAndTheTakenPieceNoLongerShowsInTheDark) {
  enter("Ep1_CreepyBoyRoom_Boy");
  const auto alpha = [&](const char* name) {
    return s.framework().tandril().getCurrentScene()->getElement(name)->alpha;
  };
  // Entered 800 ms ago: the first darkening takes 1000.
  EXPECT_GT(alpha("back2"), 0.6);
  EXPECT_LT(alpha("back2"), 0.95);
  EXPECT_NEAR(alpha("puzzlePieceOverlay"), alpha("back2"), 0.01);
  EXPECT_NEAR(alpha("tapeOverlay"), alpha("back2"), 0.01);
  ASSERT_TRUE(s.touch("puzzlePiece"));
  s.wait(100);
  EXPECT_EQ(alpha("puzzlePieceOverlay"), 0);
  for (int i = 0; i < 8; ++i) {
    s.wait(700);
    EXPECT_EQ(alpha("puzzlePieceOverlay"), 0);
  }
}

TEST_F(Wing, TheConstellationRoomsWallsShowOnlyInTheDark) {
  enter("Ep1_ConstellationRoom");
  ASSERT_TRUE(s.touch("hotspotLeftWall"));
  EXPECT_TRUE(contains(s.state()["texts"], "Nothing of interest."));
  s.wait(1200);
  ASSERT_TRUE(s.touch("lampHotspot"));
  EXPECT_TRUE(contains(s.state()["sounds"], "lightSwitch"));
  s.wait(2100);
  EXPECT_TRUE(contains(s.state()["texts"], "The walls are glowing."));
  for (const char* wall : {"hotspotLeftWall", "hotspotRightWall", "hotspotCeiling"}) {
    SCOPED_TRACE(wall);
    s.wait(1600);
    ASSERT_TRUE(s.touch(wall));
    s.wait(800);
    EXPECT_NE(s.scene(), "Ep1_ConstellationRoom");
    ASSERT_TRUE(s.touch("backButton"));
    s.wait(800);
    EXPECT_EQ(s.scene(), "Ep1_ConstellationRoom") << "found dark again, the remark not repeated";
    EXPECT_FALSE(contains(s.state()["texts"], "The walls are glowing."));
  }
}

struct RockWall : Wing {
  // Column-major: row 2 holds 2, 4, 5, 12, one left slide from the opening row.
  static constexpr auto order = "[1,2,3, 6,4,7, 8,5,9, 10,12,11]";
  void SetUp() override {
    Wing::SetUp();
    s.run("flag Ep1_RockSlidePuzzle_Visited true");
    s.run(std::string("flag Ep1_RockSlidePuzzle_TilePositions ") + order);
    enter("Ep1_RockSlidePuzzle");
  }
  // The arrows of the middle row, where the screen shows them.
  void slideMiddleRow(bool left) {
    at("tap", left ? 45 : 365, 142);
    s.wait(1700);
  }
  tandril::SceneElement* hudCamera() { return s.callbacks().HUD_GetElement("cameraButton"); }
};

TEST_F(RockWall, TheOpeningRowWithoutTheGlassesDoesNothingAndPuttingThemOnDoesNotTest) {
  slideMiddleRow(true);
  EXPECT_FALSE(s.flag("Ep1_RockSlidePuzzle_Completed")) << "bare stones: no test";
  wearGlasses();
  s.wait(500);
  EXPECT_FALSE(s.flag("Ep1_RockSlidePuzzle_Completed")) << "the glasses alone test nothing";
  // The row slid back and forth, glasses on, ends in the opening order.
  slideMiddleRow(false);
  EXPECT_FALSE(s.flag("Ep1_RockSlidePuzzle_Completed"));
  s.state();
  slideMiddleRow(true);
  const auto state = s.state();
  EXPECT_TRUE(s.flag("Ep1_RockSlidePuzzle_Completed"));
  EXPECT_TRUE(contains(state["sounds"], "genericPuzzleComplete"));
}

// The up arrows stand on the frame's top edge, under the rim of the glasses:
// each one seen through them looks as it does bare, only tinted.
TEST_F(RockWall, EveryUpArrowShowsThroughTheGlasses) {
  const auto bare = s.rig->shot();
  wearGlasses();
  ASSERT_TRUE(s.touch("inventoryButton"));
  s.wait(5000);
  ASSERT_TRUE(s.state()["texts"].empty()) << "nothing written over the arrows";
  const auto worn = s.rig->shot();
  const double sx = bare->width() / 480.0, sy = bare->height() / 320.0;
  for (const double x : {97.0, 169.0, 241.0, 313.0}) {
    SCOPED_TRACE(x);
    const platform::Box stud{(x - 7) * sx, 11 * sy, (x + 7) * sx, 25 * sy};
    EXPECT_LT(harness::meanDifference(*bare, *worn, stud), 40);
  }
}

TEST_F(RockWall, ASlideLeftHalfwayIsForgottenAndTheOrderIsKept) {
  slideMiddleRow(false);
  at("tap", 45, 142);
  s.wait(400);
  enter("Ep1_CrazyZone");
  // Right: 12, 2, 4, 5 in row 2; the interrupted left slide never arrived.
  EXPECT_EQ(s.flags()["Ep1_RockSlidePuzzle_TilePositions"],
            nlohmann::ordered_json::parse("[1,12,3, 6,2,7, 8,4,9, 10,5,11]"));
}

TEST_F(RockWall, LeavingWhileTheColumnsFallGivesTheCameraBack) {
  wearGlasses();
  slideMiddleRow(true);
  ASSERT_TRUE(s.flag("Ep1_RockSlidePuzzle_Completed"));
  s.wait(1500);
  ASSERT_NE(hudCamera(), nullptr);
  EXPECT_FALSE(hudCamera()->isEnabled()) << "the camera rests while the columns fall";
  enter("Ep1_CrazyZone");
  EXPECT_TRUE(hudCamera()->isEnabled());
  // The fallen tiles kept their cells: the solved arrangement is stored.
  EXPECT_EQ(s.flags()["Ep1_RockSlidePuzzle_TilePositions"],
            nlohmann::ordered_json::parse("[1,4,3, 6,5,7, 8,12,9, 10,2,11]"));
}

}  // namespace
