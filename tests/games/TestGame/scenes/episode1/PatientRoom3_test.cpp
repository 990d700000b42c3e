// Patient room 3, the library: the argument book's thirty lines, and the special
// bookcase, whose shelves keep their books pressed in, whose missing book stays
// unseen until it is put back, and which opens as a passage once every shelf is right.
#include <gtest/gtest.h>

#include "games/TestGame/EpisodeSession.h"
#include "harness/Pictures.h"

namespace {

using episode::contains;
using episode::Session;
using harness::meanDifference;

std::string selectedFlag(int shelf, int book) {
  return "ep1_PatientRoom3_SpecialBookcase_Shelf" + std::to_string(shelf) + "_Book" + std::to_string(book) +
         "_Selected";
}

struct PatientRoom3 : ::testing::Test {
  void SetUp() override {
    s.newGame();
    s.run("flag ep1_StartingRoom_IntroTextShown true");
  }
  void enter(const std::string& key) {
    s.run("jump " + key);
    s.wait(700);
  }
  void enterShelf(const std::string& stored) {
    s.run("flag ep1_PatientRoom3_SpecialBookcase_CurrentShelf " + stored);
    enter("Ep1_PatientRoom3_SpecialBookcase_Shelf");
  }
  // The books stand 67 apart from x 39, their middles at y 125.
  void touchBook(int book) {
    s.run("tap " + std::to_string(39 + 67 * (book - 1)) + " 125");
    s.wait(400);
  }
  // The lower part of book b of a shelf, below any message, in the shot's pixels.
  platform::Box bookBox(const platform::Bitmap& shot, int book) {
    const double sx = shot.width() / 480.0, sy = shot.height() / 320.0;
    const double x = 39 + 67 * (book - 1);
    return {(x - 25) * sx, 130 * sy, (x + 25) * sx, 225 * sy};
  }

  harness::TempDir saves;
  Session s{saves};
};

TEST_F(PatientRoom3, TheArgumentBookRunsThroughThirtyLinesAndStartsAgainOnReturn) {
  enter("Ep1_PatientRoom3_BookPile");
  for (int press = 1; press <= 31; ++press) {
    ASSERT_TRUE(s.touch("argueBook"));
    s.wait(100);
    const auto texts = s.state()["texts"];
    if (press == 1 || press == 31) {
      EXPECT_TRUE(contains(texts, "\"You wanted to forget,\" says the first voice.")) << press;
    }
    if (press == 30) {
      EXPECT_TRUE(contains(texts, "The book falls open at the first page again."));
    }
  }
  ASSERT_TRUE(s.touch("argueBook"));
  s.wait(100);
  EXPECT_TRUE(contains(s.state()["texts"], "\"I wanted to rest,\" says the second."));
  enter("Ep1_PatientRoom3");
  enter("Ep1_PatientRoom3_BookPile");
  ASSERT_TRUE(s.touch("argueBook"));
  s.wait(100);
  EXPECT_TRUE(contains(s.state()["texts"], "\"You wanted to forget,\" says the first voice."));
}

// A stored shelf number that names no shelf shows shelf 1, and asks for no file
// other than shelf 1's.
TEST_F(PatientRoom3, AStoredShelfOutsideTheBookcaseIsShelfOne) {
  for (const char* stored : {"\"7\"", "\"0\"", "\"-2\"", "\"../shelf2\"", "\"abc\""}) {
    SCOPED_TRACE(stored);
    enterShelf(stored);
    const auto state = s.state();
    EXPECT_TRUE(state["missing"].empty()) << state["missing"].dump();
    EXPECT_EQ(state["flags"][selectedFlag(1, 1)], false) << "the books of shelf 1 are set out";
    EXPECT_FALSE(state["flags"].contains(selectedFlag(7, 1)));
    EXPECT_EQ(state["flags"]["previousScreen"]["name"], "Ep1_PatientRoom3");
  }
}

TEST_F(PatientRoom3, BooksStayPressedInAndTheFirstPressSaysSo) {
  enterShelf("\"2\"");
  for (int b = 1; b <= 7; ++b) EXPECT_EQ(s.flags()[selectedFlag(2, b)], false);
  touchBook(4);
  auto state = s.state();
  EXPECT_TRUE(contains(state["sounds"], "bookPressed"));
  EXPECT_TRUE(contains(state["texts"], "The book slides in with a click. Some of them move."));
  EXPECT_EQ(state["flags"][selectedFlag(2, 4)], true);
  touchBook(6);
  EXPECT_TRUE(s.flag("ep1_PatientRoom3_SpecialBookcase_Shelf2_Completed"));
  touchBook(6);
  EXPECT_FALSE(s.flag("ep1_PatientRoom3_SpecialBookcase_Shelf2_Completed"));

  // No later press says it again, on any shelf.
  enterShelf("\"1\"");
  touchBook(1);
  state = s.state();
  EXPECT_EQ(state["flags"][selectedFlag(1, 1)], true);
  EXPECT_FALSE(contains(state["texts"], "The book slides in with a click. Some of them move."));

  enter("Ep1_PatientRoom3");
  enterShelf("\"2\"");
  EXPECT_EQ(s.flags()[selectedFlag(2, 4)], true) << "the shelf keeps its books";
}

// The gap on shelf 3 shows nothing until the book is put back; only the book puts
// it back, pressed in for good.
TEST_F(PatientRoom3, TheMissingBookIsUnseenUntilPutBack) {
  s.run("give ep1_Token");
  s.run("give ep1_Book");
  enterShelf("\"3\"");
  const auto gap = s.rig->shot();
  touchBook(3);
  ASSERT_TRUE(s.select("ep1_Token"));
  touchBook(3);
  EXPECT_FALSE(s.flag("ep1_PatientRoom3_SpecialBookcase_BookReplaced"));
  EXPECT_LT(meanDifference(*gap, *s.rig->shot(), bookBox(*gap, 3)), 1) << "still a gap";

  enter("Ep1_PatientRoom3");
  enterShelf("\"3\"");
  EXPECT_LT(meanDifference(*gap, *s.rig->shot(), bookBox(*gap, 3)), 1) << "unseen on a later visit too";
  ASSERT_TRUE(s.select("ep1_Book"));
  touchBook(3);
  auto state = s.state();
  EXPECT_TRUE(state["flags"]["ep1_PatientRoom3_SpecialBookcase_BookReplaced"]);
  EXPECT_EQ(state["flags"][selectedFlag(3, 3)], true);
  EXPECT_FALSE(contains(state["inventory"], "ep1_Book"));
  EXPECT_GT(meanDifference(*gap, *s.rig->shot(), bookBox(*gap, 3)), 10) << "the book stands in the gap";

  touchBook(3);
  EXPECT_TRUE(contains(s.state()["texts"], "This one is in for good now."));
  EXPECT_EQ(s.flags()[selectedFlag(3, 3)], true);
}

TEST_F(PatientRoom3, TheLastRightShelfOpensTheBookcaseAsAPassage) {
  s.run("flag ep1_PatientRoom3_SpecialBookcase_Shelf1_Completed true");
  s.run("flag ep1_PatientRoom3_SpecialBookcase_Shelf2_Completed true");
  s.run("flag " + selectedFlag(3, 1) + " true");
  s.run("flag " + selectedFlag(3, 4) + " true");
  s.run("give ep1_Book");
  enterShelf("\"3\"");
  EXPECT_FALSE(s.flag("ep1_PatientRoom3_SpecialBookcase_Completed"));
  ASSERT_TRUE(s.select("ep1_Book"));
  touchBook(3);
  auto state = s.state();
  EXPECT_TRUE(contains(state["texts"], "That's it. Something gave way."));
  EXPECT_TRUE(contains(state["sounds"], "genericPuzzleComplete"));
  EXPECT_TRUE(state["flags"]["ep1_PatientRoom3_SpecialBookcase_Completed"]);
  s.wait(1800);
  state = s.state();
  ASSERT_EQ(state["scene"], "Ep1_PatientRoom3");
  EXPECT_TRUE(contains(state["sounds"], "libraryDoorOpen"));

  // A shelf changed afterwards leaves the passage open, silently on later visits.
  enterShelf("\"3\"");
  touchBook(1);
  enter("Ep1_PatientRoom3");
  EXPECT_FALSE(contains(s.state()["sounds"], "libraryDoorOpen"));
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_TRUE(s.touch("backOpen"));
    s.wait(700);
    EXPECT_EQ(s.scene(), "Ep1_NewChapter");
    EXPECT_EQ(s.flags()["ep1_CurrentChapterIndex"], "3");
    s.run("flag ep1_CurrentChapterIndex 1");
    enter("Ep1_PatientRoom3");
  }
}

// Opened, the bookcase swings out over the wall behind it, but the end of the
// reading table and the cup on it, which stand before it, stay as they were.
TEST_F(PatientRoom3, TheOpenedBookcaseLeavesTheTableWhereItStands) {
  enter("Ep1_PatientRoom3");
  const auto shut = s.rig->shot();
  s.run("flag ep1_PatientRoom3_SpecialBookcase_Completed true");
  enter("Ep1_PatientRoom3");
  const auto open = s.rig->shot();
  const double sx = shut->width() / 480.0, sy = shut->height() / 320.0;
  const platform::Box table{277 * sx, 215 * sy, 304 * sx, 300 * sy};
  const platform::Box bookcase{180 * sx, 100 * sy, 260 * sx, 240 * sy};
  EXPECT_GT(meanDifference(*shut, *open, bookcase), 10) << "the bookcase has moved";
  EXPECT_LT(meanDifference(*shut, *open, table), 3) << "the table has not";
}

TEST_F(PatientRoom3, TheShutBookcaseLeadsToItsShelves) {
  enter("Ep1_PatientRoom3");
  EXPECT_TRUE(s.element("backOpen")["point"].is_null()) << "no passage while shut";
  ASSERT_TRUE(s.touch("3"));
  s.wait(700);
  EXPECT_EQ(s.scene(), "Ep1_PatientRoom3_SpecialBookcase_Shelf");
  EXPECT_EQ(s.flags()["ep1_PatientRoom3_SpecialBookcase_CurrentShelf"], "3");
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(700);
  ASSERT_EQ(s.scene(), "Ep1_PatientRoom3") << "a shelf goes back to the room";
  ASSERT_TRUE(s.touch("specialBookcase"));
  s.wait(700);
  ASSERT_EQ(s.scene(), "Ep1_PatientRoom3_SpecialBookcase");
  ASSERT_TRUE(s.touch("1"));
  s.wait(700);
  EXPECT_EQ(s.flags()["ep1_PatientRoom3_SpecialBookcase_CurrentShelf"], "1");
}

}  // namespace
