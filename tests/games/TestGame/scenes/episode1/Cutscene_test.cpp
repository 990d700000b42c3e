// The story's screens played through the real game: a new game's opening, the
// chapter card and the first room; the flashbacks, their timing and where they
// lead; cutscenes seen before, or whose pictures are not there; and stored
// indexes that name no cutscene.
#include <gtest/gtest.h>

#include "games/TestGame/EpisodeSession.h"
#include "harness/Pictures.h"

namespace {

using episode::contains;
using episode::Session;

// Where the player sees it, and could touch it.
bool hudButtonShown(Session& s, const char* name) { return !s.element(name)["point"].is_null(); }

// The backbone: New Game plays the opening with the HUD's buttons away, then the
// first chapter's card, then wakes the player in the starting room to the music.
TEST(Cutscene, NewGameOpensOnTheWakingThenChapterOneThenTheRoom) {
  harness::TempDir saves;
  Session s{saves};
  s.newGame();
  auto state = s.state();
  ASSERT_EQ(state["scene"], "Ep1_Cutscene");
  EXPECT_TRUE(contains(state["sounds"], "newGame"));
  s.wait(1000);  // the HUD exists now, and a stage is on the way to showing it again
  EXPECT_FALSE(hudButtonShown(s, "homeButton"));
  EXPECT_FALSE(hudButtonShown(s, "inventoryButton"));
  s.wait(2500);
  const auto early = s.rig->shot();
  s.wait(5000);
  EXPECT_GT(harness::meanDifference(*early, *s.rig->shot()), 4) << "the frames change";
  EXPECT_FALSE(hudButtonShown(s, "homeButton"));

  // 27,730 ms of stages from the press, with a frame's step for each of them.
  s.wait(27730 - 1500 - 8500 - 400);
  EXPECT_EQ(s.scene(), "Ep1_Cutscene");
  s.wait(2000);
  auto flags = s.flags();
  ASSERT_EQ(s.scene(), "Ep1_NewChapter");
  EXPECT_EQ(flags["ep1_Cutscene_1_Shown"], true);
  EXPECT_EQ(flags["ep1_Cutscene_1_JustShown"], true);
  EXPECT_EQ(flags["ep1_CurrentChapterIndex"], 1);

  s.wait(3000);
  EXPECT_TRUE(contains(s.state()["texts"], "Waking"));
  s.wait(7000);
  EXPECT_EQ(s.scene(), "Ep1_StartingRoom");
  EXPECT_TRUE(s.rig->app().audio().isChannelPlaying(1)) << "the in-game music";
  s.wait(1500);
  EXPECT_TRUE(contains(s.state()["texts"], "Where am I? My head... I can't remember anything."));
  EXPECT_TRUE(hudButtonShown(s, "homeButton"));
}

// Each flashback runs its stages' time, striking with its sound, and returns to
// the screen that led to it, marked as shown.
TEST(Cutscene, FlashbacksTakeTheirTimeAndReturnWhereTheyBegan) {
  const struct {
    int n;
    int time;  // the sum of the stages' fade-ins and holds
    const char* page;
    const char* followUp;
    const char* line;  // what the screen that follows says, where it is built
  } cases[] = {
      {3, 2955, "3", "Ep1_Offices_Cabinet_Files_Page3", nullptr},
      {4, 3756, nullptr, "Ep1_StartingRoom_LeftDesk", "A boy, lost at the weir. Why do I know his face?"},
      {5, 7955, nullptr, "Ep1_PatientRoom2_MirrorWall", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    harness::TempDir saves;
    Session s{saves};
    s.newGame();
    s.run("jump Ep1_StartingRoom_FarSide");
    s.wait(600);
    s.run("flag hasCamera true");
    s.run("flag ep1_CurrentCutsceneIndex " + std::to_string(c.n));
    if (c.page) s.run(std::string("flag Ep1_Offices_Cabinet_Files_CurrentPage ") + c.page);
    s.run("jump Ep1_Cutscene");
    s.wait(c.time - 200);
    auto state = s.state();
    EXPECT_EQ(state["scene"], "Ep1_Cutscene");
    EXPECT_TRUE(contains(state["sounds"], "observationRoomFlashback4"));
    s.wait(600);
    state = s.state();
    EXPECT_EQ(state["scene"], c.followUp);
    const std::string n = std::to_string(c.n);
    EXPECT_EQ(state["flags"]["ep1_Cutscene_" + n + "_Shown"], true);
    if (c.line) {
      EXPECT_TRUE(contains(state["texts"], c.line)) << "it has just been shown";
    }
    s.wait(100);
    // The bar's button, below the line that may be spoken at the top.
    EXPECT_TRUE(hudButtonShown(s, "inventoryButton")) << "the buttons come back";
    s.wait(1500);
    for (const char* button : {"homeButton", "cameraButton", "photoAlbumButton"}) {
      EXPECT_TRUE(hudButtonShown(s, button)) << button << " comes back";
    }
  }
}

// What plays is checked: a stored index that is no cutscene plays the first; a
// stored page that is not one of the three that lead here returns to the first
// of them. A cutscene seen before passes straight on, marked as shown so that no
// screen sends the player back into it.
TEST(Cutscene, StoredChoicesAreCheckedAndNothingPlaysTwice) {
  const struct {
    const char* index;
    const char* page;
    const char* followUp;
  } cases[] = {
      {nullptr, nullptr, "Ep1_NewChapter"},
      {"9", nullptr, "Ep1_NewChapter"},
      {"2.5", nullptr, "Ep1_NewChapter"},
      {"\"../4\"", nullptr, "Ep1_NewChapter"},
      {"\"4\"", nullptr, "Ep1_StartingRoom_LeftDesk"},
      {"3", "\"../../x\"", "Ep1_Offices_Cabinet_Files_Page2"},
      {"3", "1", "Ep1_Offices_Cabinet_Files_Page2"},
      {"3", "4", "Ep1_Offices_Cabinet_Files_Page4"},
      {"2", nullptr, "Ep1_ObservationRoom"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.index ? c.index : "unset") + " " + (c.page ? c.page : ""));
    harness::TempDir saves;
    Session s{saves};
    s.newGame();
    s.run("jump Ep1_StartingRoom_FarSide");
    s.wait(600);
    for (const char* shown : {"1", "2", "3", "4"})
      s.run(std::string("flag ep1_Cutscene_") + shown + "_Shown true");
    s.run(c.index ? std::string("flag ep1_CurrentCutsceneIndex ") + c.index
                  : std::string("flag ep1_CurrentCutsceneIndex null"));
    if (c.page) s.run(std::string("flag Ep1_Offices_Cabinet_Files_CurrentPage ") + c.page);
    const auto missingBefore = s.state()["missing"].size();
    s.run("jump Ep1_Cutscene");
    s.wait(200);
    const auto state = s.state();
    EXPECT_EQ(state["scene"], c.followUp);
    for (std::size_t i = missingBefore; i < state["missing"].size(); ++i) {
      EXPECT_EQ(state["missing"][i].get<std::string>().find("cutscene"), std::string::npos)
          << state["missing"][i] << ": no frame was asked for";
    }
  }
}

TEST(Cutscene, LeavingMidwayBringsTheButtonsBack) {
  harness::TempDir saves;
  Session s{saves};
  s.newGame();
  s.wait(1000);
  ASSERT_FALSE(hudButtonShown(s, "homeButton"));
  s.run("jump Ep1_StartingRoom_FarSide");
  s.wait(600);
  EXPECT_TRUE(hudButtonShown(s, "homeButton"));
  EXPECT_TRUE(hudButtonShown(s, "inventoryButton"));
  EXPECT_FALSE(s.flag("ep1_Cutscene_1_Shown")) << "it plays again next time";
}

}  // namespace
