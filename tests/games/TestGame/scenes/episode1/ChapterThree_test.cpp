// Chapter 3 through the real game: the ladder room's first look and the HUD it
// never leaves hidden, the lift's three floor states with their sounds, corridor
// L's cutscene, the observation room that offers no way back, the report behind
// the mirror, corridor N's lost inventory and the ending that reaches the credits
// on a fresh game.
#include <gtest/gtest.h>

#include <string>

#include "games/TestGame/EpisodeSession.h"
#include "harness/Pictures.h"

namespace {

using episode::contains;
using episode::Session;

// The key is absent from the flags until the first ride has ended; after that it holds "top" or
// "bottom".
constexpr auto floorFlag = "Ep1_Lift_FloorStatus";

// The HUD is judged by its home button: an element with nothing to touch on screen has a null
// point.
bool hudShown(Session& s) { return !s.element("homeButton")["point"].is_null(); }

struct ChapterThree : ::testing::Test {
  void SetUp() override { s.newGame(); }
  // The 800 ms carry the jump through to a room that has settled. Tests that look at a room's
  // first moments call jump themselves and count their own waits. Arrival is not checked here, so
  // a test that depends on it must ask for the scene.
  void enter(const std::string& key) {
    s.run("jump " + key);
    s.wait(800);
  }
  bool heard(const std::string& sound) { return contains(s.state()["sounds"], sound); }
  harness::TempDir saves;
  // Declared after saves because it is built from that directory: members are built in this order
  // and destroyed in reverse, so the session goes before its folder does.
  Session s{saves};
};

TEST_F(ChapterThree, TheLadderRoomHoldsItsFirstWordsForASecondAndLeadsUp) {
  s.run("jump Ep1_LadderRoom");
  // The two waits of 600 ms stand either side of the one-second mark: at 600 the HUD is still
  // away, at 1200 it is back, the words are up and input is open.
  s.wait(600);
  EXPECT_FALSE(hudShown(s)) << "the first look is without the HUD";
  s.wait(600);
  auto state = s.state();
  EXPECT_TRUE(hudShown(s));
  EXPECT_TRUE(contains(state["texts"], "Down here the air is cold. A ladder goes up."));
  EXPECT_TRUE(state["inputOpen"]);
  EXPECT_EQ(state["flags"]["previousScreen"]["name"], "Ep1_PatientRoom3");

  s.wait(2500);
  // The result is dropped on purpose: sounds from before this point are read off here, so the
  // steps checked next belong to the touch on the ladder.
  s.state();
  ASSERT_TRUE(s.touch("ladder"));
  EXPECT_TRUE(heard("librarySteps"));
  s.wait(150);
  EXPECT_EQ(s.scene(), "Ep1_LadderRoom") << "the steps are heard first";
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_CorridorI");
}

// Left during its first second, the room says its words on the next visit; and
// however often the chapter card comes before it, the room shows the HUD.
TEST_F(ChapterThree, TheLadderRoomNeverLeavesTheHudHidden) {
  s.run("jump Ep1_LadderRoom");
  s.wait(500);
  // The room is left 500 ms in, before its second is up, so the flag must still be unset. The next
  // visit then has 800 + 600 = 1400 ms, enough for the words to come and the flag to be written.
  enter("Ep1_CorridorI");
  EXPECT_TRUE(hudShown(s));
  EXPECT_FALSE(s.flag("ep1_LadderRoom_IntroTextShown"));
  enter("Ep1_LadderRoom");
  s.wait(600);
  EXPECT_TRUE(s.flag("ep1_LadderRoom_IntroTextShown"));

  // With the chapter index at 3 the card leads to the ladder room. The intro flag is already set
  // by now, so both passes test the room as a return visit, where no first words are there to
  // bring the HUD back.
  s.run("flag ep1_CurrentChapterIndex 3");
  for (int card = 0; card < 2; ++card) {
    SCOPED_TRACE(card);
    s.run("jump Ep1_NewChapter");
    s.wait(1000);
    // The card must really have hidden the HUD, or finding it shown in the room afterwards would
    // prove nothing.
    ASSERT_FALSE(hudShown(s));
    s.wait(9500);
    ASSERT_EQ(s.scene(), "Ep1_LadderRoom");
    s.wait(600);
    EXPECT_TRUE(hudShown(s));
  }
}

TEST_F(ChapterThree, TheCorridorsLeadOneToTheNextAndBack) {
  // Each row names the room, the element to touch, the room that touch leads to, and the name the
  // room must hold in previousScreen. A room with two ways on has two rows.
  const struct {
    const char* room;
    const char* forward;
    const char* next;
    const char* back;
  } ways[] = {
      {"Ep1_CorridorI", "forward", "Ep1_CorridorJ", "Ep1_LadderRoom"},
      {"Ep1_CorridorJ", "forward", "Ep1_CorridorJ2", "Ep1_CorridorI"},
      {"Ep1_CorridorJ2", "forward", "Ep1_CorridorK", "Ep1_CorridorJ"},
      {"Ep1_CorridorK", "hotspotCentre", "Ep1_Lift", "Ep1_CorridorJ2"},
      {"Ep1_ObservationRoom", "sideDoor", "Ep1_ScientistRoom", "Ep1_CorridorL"},
      {"Ep1_ObservationRoom", "mirror", "Ep1_ObservationRoom_Mirror", "Ep1_CorridorL"},
      {"Ep1_ObservationRoom_Mirror", "report", "Ep1_ObservationRoom_Mirror_Report", "Ep1_ObservationRoom"},
      {"Ep1_ScientistRoom", "doorM", "Ep1_CorridorM", "Ep1_ObservationRoom"},
      {"Ep1_CorridorM", "forward", "Ep1_CorridorN", "Ep1_ScientistRoom"},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.room);
    enter(w.room);
    // The room sets this itself, whatever was on screen before. The observation room, for example,
    // is entered straight after the row that ends in the lift, and must still name corridor L.
    EXPECT_EQ(s.flags()["previousScreen"]["name"], w.back);
    ASSERT_TRUE(s.touch(w.forward));
    s.wait(800);
    EXPECT_EQ(s.scene(), w.next);
  }
  // The loop reads where back would lead; here the button is pressed to see that it goes there.
  enter("Ep1_CorridorJ");
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_CorridorI");
}

TEST_F(ChapterThree, TheLiftRidesUpAndDownAndKnowsItsFloor) {
  enter("Ep1_CorridorK");
  ASSERT_TRUE(s.touch("hotspotCentre"));
  EXPECT_TRUE(heard("liftDoors"));
  s.wait(800);
  ASSERT_EQ(s.scene(), "Ep1_Lift");
  EXPECT_EQ(s.flags()["previousScreen"]["name"], "Ep1_CorridorK");
  EXPECT_EQ(s.element("liftOpen")["point"], nullptr) << "the doors are shut";
  // Kept for the pixel comparison after the ride, so it has to be taken while the doors are still
  // shut.
  const auto shut = s.rig->shot();
  const platform::Box doorway{248, 16, 660, 640};  // in the shot's pixels

  // Before the first ride: down does nothing but click; leaving makes no door sound.
  ASSERT_TRUE(s.touch("button"));
  s.wait(800);
  auto state = s.state();
  ASSERT_EQ(state["scene"], "Ep1_Lift_Controls");
  EXPECT_TRUE(contains(state["sounds"], "genericClick"));
  ASSERT_TRUE(s.touch("down"));
  state = s.state();
  EXPECT_TRUE(contains(state["sounds"], "liftButtonPress"));
  EXPECT_FALSE(contains(state["sounds"], "liftJourney"));
  // With no floor stored the lift counts as being at the bottom: pressing down gives the button's
  // sound, starts no journey and writes no flag.
  EXPECT_FALSE(s.flags().contains(floorFlag));

  // Up: six seconds of shaking with every touch held out, then the doors.
  ASSERT_TRUE(s.touch("up"));
  state = s.state();
  EXPECT_TRUE(contains(state["sounds"], "liftJourney"));
  EXPECT_FALSE(state["inputOpen"]);
  s.wait(5900);
  EXPECT_FALSE(s.state()["inputOpen"]);
  // This touch falls inside the ride and must be lost, so its result is not asserted; the scene
  // check below shows that the panel was not left.
  s.touch("backButton");
  s.wait(200);
  state = s.state();
  EXPECT_TRUE(contains(state["sounds"], "liftDing"));
  EXPECT_EQ(state["flags"][floorFlag], "top");
  EXPECT_EQ(state["scene"], "Ep1_Lift_Controls");
  s.wait(1200);
  state = s.state();
  ASSERT_EQ(state["scene"], "Ep1_Lift");
  EXPECT_TRUE(contains(state["sounds"], "liftDoors")) << "leaving the panel at the top";
  EXPECT_EQ(state["flags"]["previousScreen"]["name"], "Ep1_Lift_Controls");
  // The open doors' picture lies under the doorway's hotspot, so it shows in the pixels alone.
  EXPECT_GT(harness::meanDifference(*shut, *s.rig->shot(), doorway), 10) << "the doors stand open";

  // The door at the top leads out to corridor L; up there up does nothing.
  ASSERT_TRUE(s.touch("door"));
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_CorridorL");
  enter("Ep1_Lift_Controls");
  ASSERT_TRUE(s.touch("up"));
  s.wait(100);
  // A ride shuts input as soon as it begins, so open input shortly after the press means that none
  // started.
  EXPECT_TRUE(s.state()["inputOpen"]);

  // Down, then leaving the lift by its back button plays the doors, unless the
  // panel was touched on the visit.
  ASSERT_TRUE(s.touch("down"));
  // One wait for the whole ride down: the ride up took 5900 + 200 + 1200 = 7300 ms to be back in
  // the lift.
  s.wait(7500);
  ASSERT_EQ(s.scene(), "Ep1_Lift");
  EXPECT_EQ(s.flags()[floorFlag], "bottom");
  s.state();
  ASSERT_TRUE(s.touch("backButton"));
  EXPECT_TRUE(heard("liftDoors"));
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_CorridorK");
  enter("Ep1_Lift");
  ASSERT_TRUE(s.touch("button"));
  EXPECT_FALSE(heard("liftDoors"));
}

TEST_F(ChapterThree, TheButtonsLightWhileHeldAndActOnRelease) {
  enter("Ep1_Lift_Controls");
  const auto up = s.element("up");
  const std::string at =
      std::to_string(up["point"][0].get<double>()) + " " + std::to_string(up["point"][1].get<double>());
  // Press and release are sent apart so that the held state can be seen between them. The point is
  // read beforehand and used for both.
  s.run("down " + at);
  EXPECT_EQ(s.framework().tandril().getCurrentScene()->getElement("up")->alpha, 1);
  EXPECT_FALSE(contains(s.state()["sounds"], "liftButtonPress"));
  s.run("up " + at);
  // At rest the picture keeps an alpha of 0.01, not 0: too faint to see, yet still open to touch.
  EXPECT_EQ(s.framework().tandril().getCurrentScene()->getElement("up")->alpha, 0.01);
  EXPECT_TRUE(heard("liftButtonPress"));
}

TEST_F(ChapterThree, CorridorLPutsTheLiftAtTheTopAndPlaysTheSecondCutscene) {
  // The flag starts at the wrong floor, so that "top" can come from nothing but entering the
  // corridor.
  s.run("flag Ep1_Lift_FloorStatus \"bottom\"");
  enter("Ep1_CorridorL");
  EXPECT_EQ(s.flags()[floorFlag], "top");
  ASSERT_TRUE(s.touch("hotspotCentre"));
  s.wait(800);
  ASSERT_EQ(s.scene(), "Ep1_Cutscene");
  EXPECT_EQ(s.flags()["ep1_CurrentCutsceneIndex"], 2);
  s.wait(3000);
  EXPECT_EQ(s.scene(), "Ep1_Cutscene") << "its pictures are all there, so it plays";
  bool spoke = false;
  // The line is on screen for part of the cutscene, so the texts are sampled every 500 ms. The
  // loop ends when the scene changes, or after 90 samples if it never does, and the scene check
  // below then fails.
  for (int waited = 0; waited < 45000 && s.scene() == "Ep1_Cutscene"; waited += 500) {
    spoke = spoke || contains(s.state()["texts"], "I have stood here before.");
    s.wait(500);
  }
  EXPECT_TRUE(spoke);
  ASSERT_EQ(s.scene(), "Ep1_ObservationRoom");
  s.wait(800);
  EXPECT_EQ(s.element("backButton")["point"], nullptr) << "no way back down";
  EXPECT_EQ(s.flags()["previousScreen"]["name"], "Ep1_CorridorL");
}

TEST_F(ChapterThree, TheReportBehindTheMirrorNamesItsSubject) {
  enter("Ep1_ObservationRoom_Mirror_Report");
  const auto texts = s.state()["texts"];
  // Fragments are sought across all the texts, so the three may stand in different paragraphs and
  // the wording around them may change.
  bool director = false, attempt = false, handwriting = false;
  for (const auto& t : texts) {
    const std::string text = t;
    director = director || text.find("Dr Q. Z. P. Went") != std::string::npos;
    attempt = attempt || text.find("Attempt nine") != std::string::npos;
    handwriting = handwriting || text.find("handwriting on the walls") != std::string::npos;
  }
  EXPECT_TRUE(director);
  EXPECT_TRUE(attempt);
  EXPECT_TRUE(handwriting);
  EXPECT_EQ(s.flags()["previousScreen"]["name"], "Ep1_ObservationRoom_Mirror");
}

TEST_F(ChapterThree, TheMonitorsSpeakASecondAfterTheFirstLook) {
  constexpr auto words = "Every room I woke in. Someone watched it all.";
  s.run("jump Ep1_ScientistRoom_Monitors");
  // 700 ms is short of the second and 1100 ms past it, which pins the words between the two.
  s.wait(700);
  EXPECT_FALSE(contains(s.state()["texts"], words));
  s.wait(400);
  auto state = s.state();
  EXPECT_TRUE(state["inputOpen"]);
  EXPECT_TRUE(contains(state["texts"], words));
  EXPECT_EQ(state["flags"]["previousScreen"]["name"], "Ep1_ScientistRoom");
  enter("Ep1_ScientistRoom");
  enter("Ep1_ScientistRoom_Monitors");
  EXPECT_FALSE(contains(s.state()["texts"], words)) << "once is enough";
}

TEST_F(ChapterThree, CorridorNLeavesEverythingBehind) {
  // The inventory must hold something first, or finding it empty after the press would show
  // nothing.
  s.run("give ep1_StartingRoom_Knife");
  s.run("give ep1_Banana");
  enter("Ep1_CorridorN");
  s.wait(400);
  EXPECT_TRUE(contains(s.state()["texts"], "The light is stronger here. Nearly there."));
  ASSERT_TRUE(s.touch("hotspotCentre"));
  auto state = s.state();
  EXPECT_TRUE(state["inventory"].empty());
  EXPECT_TRUE(contains(state["texts"], "I don't need any of this. I leave it all on the table."));
  s.wait(1000);
  // Were this press to restart the five seconds, the way on would open 6000 ms after the first
  // one. The checks fall at 1000 + 2100 + 1500 = 4600 ms, still in corridor N, and at 5600 ms,
  // already in corridor O.
  ASSERT_TRUE(s.touch("hotspotCentre"));  // a second press changes nothing
  s.wait(2100);
  EXPECT_TRUE(contains(s.state()["texts"], "Everything you carried is left behind."));
  s.wait(1500);
  EXPECT_EQ(s.scene(), "Ep1_CorridorN");
  s.wait(1000);
  EXPECT_EQ(s.scene(), "Ep1_CorridorO");

  // Left before the five seconds are up, the way on is dropped, and a press on a
  // later visit runs it all again.
  enter("Ep1_CorridorN");
  ASSERT_TRUE(s.touch("hotspotCentre"));
  s.wait(1000);
  enter("Ep1_CorridorM");
  // By now 1000 + 800 + 5000 = 6800 ms have passed since the press, well beyond the moment the
  // dropped change of room would have come.
  s.wait(5000);
  EXPECT_EQ(s.scene(), "Ep1_CorridorM");
  enter("Ep1_CorridorN");
  ASSERT_TRUE(s.touch("hotspotCentre"));
  s.wait(5800);
  EXPECT_EQ(s.scene(), "Ep1_CorridorO");
}

TEST_F(ChapterThree, TheEndingZoomsIntoWhiteGoesBlackAndStartsAfresh) {
  // Set as a marker: a fresh game does not have it, so its loss further down shows when the reset
  // happens.
  s.run("flag ep1_LadderRoom_IntroTextShown true");
  enter("Ep1_CorridorO");
  auto state = s.state();
  EXPECT_TRUE(contains(state["sounds"], "ladder"));
  EXPECT_EQ(s.element("backButton")["point"], nullptr);
  EXPECT_EQ(state["flags"]["previousScreen"]["name"], "Ep1_CorridorN");

  ASSERT_TRUE(s.touch("hotspotCentre"));
  EXPECT_TRUE(heard("ladder"));
  s.wait(1000);
  s.touch("hotspotCentre");  // a second press changes nothing
  auto* scene = s.framework().tandril().getCurrentScene();
  EXPECT_GT(scene->getVisual().xScale, 1.2) << "zooming in";
  EXPECT_FALSE(hudShown(s));
  s.wait(1100);
  EXPECT_EQ(s.framework().tandril().getCurrentScene()->getElement("white")->alpha, 1);
  EXPECT_TRUE(s.rig->app().audio().isChannelPlaying(1)) << "the menu's music comes back";
  // Counted from the first press, this reaches 1000 + 1100 + 1800 = 3900 ms with the flag still
  // set; 300 ms later it is gone. The reset therefore falls between 3900 and 4200 ms, behind the
  // finished fade and not while the corridor is still in view.
  s.wait(1800);
  EXPECT_EQ(s.scene(), "Ep1_CorridorO");
  EXPECT_TRUE(s.flag("ep1_LadderRoom_IntroTextShown"));
  s.wait(300);
  EXPECT_FALSE(s.flag("ep1_LadderRoom_IntroTextShown")) << "the game is reset as the credits come";
  s.wait(1500);
  EXPECT_EQ(s.scene(), "FrontEnd_Credits");
  EXPECT_TRUE(s.state()["inventory"].empty());
}

}  // namespace
