// The starting room and its simple close-ups, played through touches: the first
// waking, the two doors and their keys, the vent's grill, the camera box's way,
// and the newspaper's flashback on the left desk.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "games/TestGame/EpisodeSession.h"
#include "harness/Pictures.h"

namespace {

using episode::contains;
using episode::Session;

using harness::meanDifference;

struct StartingRoom : ::testing::Test {
  void SetUp() override {
    s.newGame();
    s.run("jump Ep1_StartingRoom");
  }
  // Past the waking, with the room clear.
  void awake() {
    s.wait(8000);
    ASSERT_TRUE(s.flag("ep1_StartingRoom_IntroTextShown"));
  }
  bool hudShown() { return !s.element("homeButton")["point"].is_null(); }

  harness::TempDir saves;
  Session s{saves};
};

TEST_F(StartingRoom, WakesBlurredWithoutTheHudThenSpeaksAndComesClear) {
  s.wait(300);
  auto state = s.state();
  EXPECT_TRUE(contains(state["sounds"], "startingRoomWhereAmI"));
  EXPECT_FALSE(hudShown());
  EXPECT_TRUE(state["texts"].empty());
  const auto blurred = s.rig->shot();

  s.wait(1000);
  state = s.state();
  EXPECT_TRUE(hudShown());
  EXPECT_TRUE(contains(state["texts"], "Where am I? My head... I can't remember anything."));
  EXPECT_TRUE(state["flags"]["ep1_StartingRoom_IntroTextShown"]);
  EXPECT_TRUE(state["inputOpen"]);

  s.wait(9000);  // the speech has gone too
  const auto clear = s.rig->shot();
  EXPECT_GT(meanDifference(*blurred, *clear), 4) << "the blurred picture lay over the room";
  s.wait(3000);
  EXPECT_LT(meanDifference(*clear, *s.rig->shot()), 0.5) << "no flicker once the room is clear";

  // A later visit wakes no more.
  s.run("jump Ep1_StartingRoom_FarSide");
  s.wait(600);
  s.run("jump Ep1_StartingRoom");
  s.wait(300);
  EXPECT_TRUE(hudShown());
  EXPECT_FALSE(contains(s.state()["sounds"], "startingRoomWhereAmI"));
}

TEST_F(StartingRoom, LeavingBeforeTheFirstWordsLeavesTheHudShown) {
  s.wait(400);
  ASSERT_FALSE(hudShown());
  s.run("jump Ep1_StartingRoom_FarSide");
  s.wait(1500);
  EXPECT_TRUE(hudShown());
  EXPECT_FALSE(s.flag("ep1_StartingRoom_IntroTextShown")) << "the waking comes again on the next visit";
}

// Each door: locked to a touch even with its key in hand, unlocked and opened in
// one step by the key, then a way through.
TEST_F(StartingRoom, EachDoorOpensWithItsOwnKeyAlone) {
  const struct {
    const char* door;
    const char* key;
    const char* otherKey;
    const char* open;
    const char* destination;
  } doors[] = {
      {"mainDoor", "ep1_StartingRoom_MainDoorKey", "ep1_StartingRoom_BathroomDoorKey",
       "ep1_StartingRoom_MainDoor_Open", "Ep1_CorridorA"},
      {"bathroomDoor", "ep1_StartingRoom_BathroomDoorKey", "ep1_StartingRoom_MainDoorKey",
       "ep1_StartingRoom_BathroomDoor_Open", "Ep1_StartingRoom_Bathroom"},
  };
  awake();
  for (const auto& d : doors) {
    SCOPED_TRACE(d.door);
    s.run("jump Ep1_StartingRoom");
    s.wait(600);
    s.run(std::string("give ") + d.key);
    s.run(std::string("give ") + d.otherKey);
    ASSERT_TRUE(s.touch(d.door));
    auto state = s.state();
    EXPECT_TRUE(contains(state["sounds"], "genericDoorLocked"));
    EXPECT_TRUE(contains(state["texts"], "It's locked."));

    ASSERT_TRUE(s.use(d.otherKey, d.door));
    EXPECT_TRUE(contains(s.state()["sounds"], "genericItemHasNoEffect"));
    const auto closed = s.rig->shot();

    ASSERT_TRUE(s.use(d.key, d.door));
    state = s.state();
    EXPECT_TRUE(contains(state["sounds"], "genericDoorUnlock"));
    EXPECT_TRUE(contains(state["texts"], "The key turns. The door is open."));
    EXPECT_TRUE(state["flags"][d.open]);
    EXPECT_FALSE(contains(state["inventory"], d.key)) << "the key is used up";
    s.wait(1500);
    EXPECT_GT(meanDifference(*closed, *s.rig->shot()), 0.3) << "the open door is drawn";

    ASSERT_TRUE(s.touch(d.door));
    s.wait(800);
    EXPECT_EQ(s.scene(), d.destination);
    s.run(std::string("jump Ep1_StartingRoom"));
    s.wait(600);
    s.run(std::string("state"));
  }
}

TEST_F(StartingRoom, TheCameraBoxLeadsToThePuzzleUntilItIsSolved) {
  awake();
  ASSERT_TRUE(s.touch("hotspotCamera"));
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_StartingRoom_CameraPuzzle");
  s.run("flag ep1_StartingRoom_CameraPuzzle_Completed true");
  s.run("jump Ep1_StartingRoom");
  s.wait(600);
  ASSERT_TRUE(s.touch("hotspotCamera"));
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_StartingRoom_CameraPuzzle_Box");
}

// The desk with the lamp stands before the bathroom door: a touch on its top or its
// drawers is for the desk, where the knife lies, not for the door behind it.
TEST_F(StartingRoom, TheDeskBeforeTheBathroomDoorTakesItsOwnTouches) {
  awake();
  for (const auto& [x, y] :
       {std::pair{390, 235}, std::pair{430, 223}, std::pair{440, 265}, std::pair{470, 300}}) {
    s.run("tap " + std::to_string(x) + " " + std::to_string(y));
    s.wait(800);
    EXPECT_EQ(s.scene(), "Ep1_StartingRoom_RightDesk") << x << "," << y;
    s.run("jump Ep1_StartingRoom");
    s.wait(600);
  }
  s.run("tap 406 150");  // the door above the desk is still the door
  s.wait(300);
  const auto state = s.state();
  EXPECT_EQ(state["scene"], "Ep1_StartingRoom");
  EXPECT_TRUE(contains(state["sounds"], "genericDoorLocked"));
}

TEST_F(StartingRoom, TheScrewdriverTakesTheGrillOffTheKey) {
  awake();
  const platform::Box vent{608, 212, 692, 270};  // on the room's wall, in the shot's pixels
  const auto covered = s.rig->shot();
  ASSERT_TRUE(s.touch("vent"));
  s.wait(800);
  ASSERT_EQ(s.scene(), "Ep1_StartingRoom_Vent2");
  EXPECT_TRUE(s.element("key")["point"].is_null()) << "the grill covers the key";
  s.run("give ep1_StartingRoom_Screwdriver");
  ASSERT_TRUE(s.use("ep1_StartingRoom_Screwdriver", "grill"));
  auto state = s.state();
  EXPECT_TRUE(contains(state["sounds"], "removeVent"));
  EXPECT_TRUE(state["flags"]["ep1_StartingRoom_Vent2_GrillRemoved"]);
  EXPECT_FALSE(contains(state["inventory"], "ep1_StartingRoom_Screwdriver"));
  s.wait(1000);
  ASSERT_TRUE(s.touch("key"));
  s.wait(300);
  EXPECT_TRUE(contains(s.state()["inventory"], "ep1_StartingRoom_MainDoorKey"));

  // The grill stays off, in the room's view as in the close-up.
  s.run("jump Ep1_StartingRoom");
  s.wait(600);
  EXPECT_GT(meanDifference(*covered, *s.rig->shot(), vent), 8) << "the room still draws the grill";
  s.run("jump Ep1_StartingRoom_Vent2");
  s.wait(600);
  EXPECT_TRUE(s.element("grill")["point"].is_null());
}

TEST_F(StartingRoom, TheNewspaperBringsBackTheFlashbackOnce) {
  awake();
  // Gone again within the second: no flashback yet.
  ASSERT_TRUE(s.touch("leftDesk"));
  s.wait(700);
  ASSERT_EQ(s.scene(), "Ep1_StartingRoom_LeftDesk");
  s.run("key back");
  s.wait(1500);
  ASSERT_EQ(s.scene(), "Ep1_StartingRoom");

  ASSERT_TRUE(s.touch("leftDesk"));
  s.wait(2200);
  EXPECT_EQ(s.scene(), "Ep1_Cutscene");
  EXPECT_EQ(s.flags()["ep1_CurrentCutsceneIndex"], 4);

  // Back from the flashback: its line, once.
  s.run("flag ep1_Cutscene_4_Shown true");
  s.run("flag ep1_Cutscene_4_JustShown true");
  s.run("jump Ep1_StartingRoom_LeftDesk");
  s.wait(300);
  EXPECT_TRUE(contains(s.state()["texts"], "A boy, lost at the weir. Why do I know his face?"));
  EXPECT_EQ(s.flags()["ep1_CurrentCutsceneIndex"], 4);
  EXPECT_FALSE(s.flag("ep1_Cutscene_4_JustShown"));
  s.wait(3000);
  EXPECT_EQ(s.scene(), "Ep1_StartingRoom_LeftDesk") << "no second flashback";
}

}  // namespace

namespace {

// A station left playing at the reception is heard in the room at its fraction of
// the effects volume and of the radio's own.
TEST(StartingRoomRadio, TheRoomTurnsALeftRadioDown) {
  const struct {
    const char* radioVolume;
    double heard;
  } cases[] = {{nullptr, 0.8 * 0.1}, {"0.5", 0.8 * 0.1 * 0.5}};
  for (const auto& c : cases) {
    harness::TempDir saves;
    Session s{saves};
    s.newGame();
    auto& audio = s.rig->app().audio();
    s.run("flag ep1_Reception_Radio_CurrentGlobalChannel 20");
    if (c.radioVolume) s.run(std::string("flag ep1_Reception_Radio_CurrentVolume ") + c.radioVolume);
    audio.setVolume(20, 1.0);
    s.run("jump Ep1_StartingRoom");
    EXPECT_NEAR(audio.volume(20), c.heard, 1e-9);
  }
}

}  // namespace
