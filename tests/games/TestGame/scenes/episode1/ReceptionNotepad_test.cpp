// The reception notepad through touches: the pencil's marks and their shapes, the
// writing they bring up, what a later visit draws again, and the back button that
// waits for the end of a stroke.
#include <gtest/gtest.h>

#include "games/TestGame/EpisodeSession.h"
#include "harness/Pictures.h"

namespace {

using episode::contains;
using episode::Session;

constexpr auto notepadKey = "Ep1_Reception_Desk_Notepad";
constexpr auto marksFlag = "Ep1_Reception_Desk_Notepad_ChalkImageData";
constexpr auto alphaFlag = "Ep1_Reception_Desk_Notepad_Text_Alpha";
constexpr auto pencil = "ep1_PatientRoom2_Pencil";

struct Notepad : ::testing::Test {
  void SetUp() override {
    s.newGame();
    s.run(std::string("give ") + pencil);
    enter();
  }
  void enter() {
    s.run(std::string("jump ") + notepadKey);
    s.wait(800);
    s.state();
  }
  // Leaves, so that the screen stores what it drew.
  void leave() {
    s.run("jump Ep1_Offices");
    s.wait(800);
  }
  void selectPencil() { ASSERT_TRUE(s.select(pencil)); }
  void stroke(double x, double y, double dx, double dy) {
    s.run("down " + std::to_string(x) + " " + std::to_string(y));
    s.run("move " + std::to_string(x + dx) + " " + std::to_string(y + dy));
    s.run("up " + std::to_string(x + dx) + " " + std::to_string(y + dy));
  }
  nlohmann::ordered_json marks() { return s.flags()[marksFlag]; }
  bool backWorks() { return s.callbacks().Core_CanGoToPreviousScreen(); }

  harness::TempDir saves;
  Session s{saves};
};

TEST_F(Notepad, WithoutThePencilNothingIsDrawnButTheWritingAnswersATouch) {
  const auto blank = s.rig->shot();
  s.run("tap 200 260");
  s.wait(100);
  // The sheet around the touch, in the shot's pixels.
  EXPECT_LT(harness::meanDifference(*blank, *s.rig->shot(), platform::Box{340, 460, 460, 580}), 0.5);
  EXPECT_TRUE(
      contains(s.state()["texts"], "The top sheet is blank. Someone pressed hard on the one above it."));
  leave();
  EXPECT_TRUE(marks().empty());
  EXPECT_DOUBLE_EQ(s.flags()[alphaFlag].get<double>(), 0.01);
  EXPECT_FALSE(s.flag("Ep1_NotepadClueRevealed"));

  // A touch on the writing itself brings it up to half, and it stays there.
  enter();
  s.run("tap 250 150");
  leave();
  EXPECT_DOUBLE_EQ(s.flags()[alphaFlag].get<double>(), 0.5);
  EXPECT_TRUE(marks().empty());
}

// Rubbing is a stroke across the sheet: one begun beside the writing brings it up
// when it passes over it.
TEST_F(Notepad, AStrokeBegunBesideTheWritingBringsItUpWhenItPassesOver) {
  selectPencil();
  s.run("down 110 230");
  s.run("move 150 250");
  s.run("up 150 250");
  leave();
  EXPECT_DOUBLE_EQ(s.flags()[alphaFlag].get<double>(), 0.01) << "not yet over the writing";
  enter();
  s.run("down 110 230");
  s.run("move 150 200");
  s.run("move 250 150");
  s.run("up 250 150");
  leave();
  EXPECT_DOUBLE_EQ(s.flags()[alphaFlag].get<double>(), 0.5);
}

TEST_F(Notepad, EveryTouchLeavesAMarkShapedByTheStroke) {
  selectPencil();
  s.run("tap 200 250");
  EXPECT_TRUE(contains(s.state()["sounds"], "pencilScratch"));
  EXPECT_TRUE(s.flag("Ep1_NotepadClueRevealed"));
  const struct {
    double dx, dy;
    double xScale, yScale, rotation;
  } strokes[] = {
      {30, 0, 0.4, 0.1, 90},     // capped at 2 tenths, then a fifth
      {-30, 0, -0.6, 0.1, -90},  // not capped below
      {0, 50, 0.02, 2, -180},
      {0, -50, 0.02, -5, 0},
  };
  for (const auto& st : strokes) stroke(200, 250, st.dx, st.dy);
  leave();
  const auto m = marks();
  ASSERT_EQ(m.size(), 2 + 3 * std::size(strokes));
  // A tap is two still marks.
  for (int i : {0, 1}) {
    EXPECT_EQ(m[i]["x"], 200);
    EXPECT_EQ(m[i]["y"], 250);
    EXPECT_DOUBLE_EQ(m[i]["xScale"].get<double>(), 0.02);
    EXPECT_DOUBLE_EQ(m[i]["yScale"].get<double>(), 0.1);
    EXPECT_EQ(m[i]["rotation"], 0);
    EXPECT_EQ(m[i]["fillColour"], nlohmann::ordered_json({60, 60, 60}));
  }
  for (std::size_t k = 0; k < std::size(strokes); ++k) {
    SCOPED_TRACE(k);
    const auto& moved = m[2 + 3 * k + 1];
    EXPECT_DOUBLE_EQ(moved["xScale"].get<double>(), strokes[k].xScale);
    EXPECT_DOUBLE_EQ(moved["yScale"].get<double>(), strokes[k].yScale);
    EXPECT_DOUBLE_EQ(moved["rotation"].get<double>(), strokes[k].rotation);
  }
}

TEST_F(Notepad, TheRubbingAndTheWritingComeBackOnTheNextVisit) {
  const auto blank = s.rig->shot();
  selectPencil();
  for (int row = 0; row < 8; ++row) {
    s.run("down 175 " + std::to_string(125 + row * 6));
    for (int step = 1; step <= 10; ++step) {
      s.run("move " + std::to_string(175 + step * 15) + " " + std::to_string(125 + row * 6));
    }
    s.run("up 325 " + std::to_string(125 + row * 6));
  }
  s.wait(100);
  const auto rubbed = s.rig->shot();
  EXPECT_GT(harness::meanDifference(*blank, *rubbed), 2);
  leave();
  const auto stored = marks().size();
  EXPECT_DOUBLE_EQ(s.flags()[alphaFlag].get<double>(), 0.5);

  // After a restart, from the saves.
  s.reopen();
  s.wait(3000);
  enter();
  // The writing fades in from almost nothing over half a second.
  s.wait(700);
  // The sheet between the HUD's texts, in the shot's pixels.
  const platform::Box sheet{300, 240, 700, 460};
  EXPECT_LT(harness::meanDifference(*rubbed, *s.rig->shot(), sheet), 1)
      << "the same marks, in the same places";
  leave();
  EXPECT_EQ(marks().size(), stored);
}

TEST_F(Notepad, TheBackButtonWaitsForTheEndOfAStrokeAndNeverLonger) {
  selectPencil();
  // One finger rubs while another reaches for the back button.
  s.run("down 200 250 1");
  EXPECT_FALSE(backWorks());
  s.run("move 220 250 1");
  ASSERT_TRUE(s.touch("backButton"));
  EXPECT_EQ(s.scene(), notepadKey);
  s.run("up 220 250 1");
  EXPECT_TRUE(backWorks());

  // A stroke cut short by leaving the screen opens the way back too.
  s.run("down 200 250");
  EXPECT_FALSE(backWorks());
  leave();
  EXPECT_TRUE(backWorks());
}

// On a tall display the sheet's picture stands further right with the rest of the
// layout, and the pencil rubs where the sheet is drawn: on its far side, not on the
// desk beside it.
TEST(NotepadOnATallPhone, ThePencilRubsTheSheetWhereItIsDrawn) {
  harness::TempDir saves;
  Session s{saves, "final", "tall-phone"};
  s.newGame();
  s.run(std::string("give ") + pencil);
  s.run(std::string("jump ") + notepadKey);
  s.wait(800);
  ASSERT_TRUE(s.select(pencil));
  s.run("tap 375 160");  // the sheet's right-hand edge
  s.run("tap 135 160");  // the desk left of the sheet
  s.run("jump Ep1_Offices");
  s.wait(800);
  const auto m = s.flags()[marksFlag];
  ASSERT_EQ(m.size(), 2U);
  for (const auto& mark : m) EXPECT_EQ(mark["x"], 375);
}

}  // namespace
