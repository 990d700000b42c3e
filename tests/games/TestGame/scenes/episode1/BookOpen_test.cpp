// The book reader over a room, through the real game: leafing with the page
// corners, typing a page into its field, the stones' clue on pages 798 and 799,
// the single-picture books, the way back each book leaves, and stored or typed
// values that name no book or page.
#include <gtest/gtest.h>

#include <utility>

#include "games/TestGame/EpisodeSession.h"
#include "games/TestGame/scenes/photoAlbum/AlbumEvents.h"
#include "harness/Pictures.h"
#include "platform/display/Display.h"

namespace {

using episode::contains;
using episode::Session;

constexpr auto reader = "Ep1_PatientRoom3_BookOpen";

struct BookOpen : ::testing::Test {
  void SetUp() override {
    s.newGame();
    s.run("flag ep1_StartingRoom_IntroTextShown true");
    s.run("jump Ep1_StartingRoom_FarSide");
    s.wait(600);
  }
  // Opens the reader as a room's book does: the book's number, then the overlay.
  void open(const std::string& storedIndex) {
    s.run("flag Ep1_PatientRoom3_CurrentBookIndex " + storedIndex);
    s.callbacks().Core_LoadOverlayScene(reader, tandril::OverlayEffect::Crossfade, std::nullopt, "SceneCode",
                                        true);
    s.wait(700);
  }
  // The state, counting the page turns heard since the last look.
  episode::ordered_json look() {
    auto state = s.state();
    for (const auto& sound : state["sounds"]) turns += sound == "pageTurn";
    return state;
  }
  // The two page numbers shown.
  bool showing(int left) {
    const auto texts = look()["texts"];
    return contains(texts, std::to_string(left)) && contains(texts, std::to_string(left + 1));
  }
  void typePage(const std::string& typed) {
    const auto field = look()["field"];
    ASSERT_FALSE(field.is_null());
    s.run("tap " + std::to_string(field[0].get<double>()) + " " + std::to_string(field[1].get<double>()));
    for (int i = 0; i < 6; ++i) s.run("key backspace");
    if (!typed.empty()) s.run("type " + typed);
    s.run("key enter");
  }
  // A page corner pressed, and what it did heard.
  bool press(const std::string& corner) {
    look();
    const bool touched = s.touch(corner);
    look();
    return touched;
  }
  // The page turns heard since the last call.
  int pageTurns() {
    look();
    return std::exchange(turns, 0);
  }

  harness::TempDir saves;
  Session s{saves};
  int turns = 0;
};

TEST_F(BookOpen, TheCornersLeafTwoPagesAtATimeWithinTheBook) {
  open("1");
  EXPECT_TRUE(showing(1));
  pageTurns();
  ASSERT_TRUE(press("nextPageButton"));
  EXPECT_TRUE(showing(2));
  ASSERT_TRUE(press("nextPageButton"));  // within half a second: ignored
  EXPECT_TRUE(showing(2));
  EXPECT_EQ(pageTurns(), 1);
  s.wait(600);
  ASSERT_TRUE(press("nextPageButton"));
  EXPECT_TRUE(showing(4));
  s.wait(600);
  ASSERT_TRUE(press("previousPageButton"));
  s.wait(600);
  ASSERT_TRUE(press("previousPageButton"));
  EXPECT_TRUE(showing(1));
  EXPECT_EQ(pageTurns(), 3);
  s.wait(600);
  ASSERT_TRUE(press("previousPageButton"));  // the first spread: nothing to turn
  EXPECT_TRUE(showing(1));

  typePage("998");
  pageTurns();
  s.wait(600);
  ASSERT_TRUE(press("nextPageButton"));  // the last spread
  EXPECT_TRUE(showing(998));
  EXPECT_EQ(pageTurns(), 0);
}

// A typed page is a whole number held within the book; anything else changes
// nothing and the field shows the spread's page again.
TEST_F(BookOpen, ATypedPageOpensItsSpreadAndTheCluePagesShowTheStones) {
  open("1");
  const auto blank = s.rig->shot();
  const struct {
    const char* typed;
    int left;
    bool turns;
    bool revealed;  // the clue has been seen, now or before
  } cases[] = {
      {"797", 796, true, false}, {"799", 798, true, true},
      {"798", 798, false, true}, {"", 798, false, true},
      {"0", 1, true, true},      {"1000", 999, true, true},
      {"5", 4, true, true},      {"99999999999999999999999", 999, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    pageTurns();
    typePage(c.typed);
    EXPECT_TRUE(showing(c.left)) << look()["texts"].dump();
    EXPECT_EQ(pageTurns() > 0, c.turns);
    EXPECT_EQ(look()["flags"].value("Ep1_BookClueRevealed", false), c.revealed);
    if (c.left == 798) {
      EXPECT_GT(harness::meanDifference(*blank, *s.rig->shot(), platform::Box{120, 120, 420, 480}), 8)
          << "the stones are drawn on the left page";
    }
  }
}

// The single-picture books have no page numbers and no field, and their corners
// do nothing; closing each book points the back button where its room needs it.
// A stored value that names no book opens a long book.
TEST_F(BookOpen, EachBookLeavesItsOwnWayBack) {
  const struct {
    const char* stored;
    bool pages;
    const char* back;
    const char* door;
    bool backShown;
  } cases[] = {
      {"1", true, "Ep1_PatientRoom3", nullptr, true},
      {"3", true, "Ep1_PatientRoom3", nullptr, true},
      {"5", false, "Ep1_StartingRoom", nullptr, false},
      {"6", false, "Ep1_CloseUpDoor", "Ep1_PatientRoom2", true},
      {"7", false, "Ep1_CloseUpDoor", "Ep1_StorageRoom", true},
      {"8", false, "Ep1_CorridorD_ElectronicDoor", nullptr, true},
      {"12", true, "Ep1_PatientRoom3", nullptr, true},
      {"\"x\"", true, "Ep1_PatientRoom3", nullptr, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    open(c.stored);
    auto state = s.state();
    EXPECT_EQ(!state["field"].is_null(), c.pages);
    EXPECT_EQ(contains(state["texts"], "1") && contains(state["texts"], "2"), c.pages);
    pageTurns();
    ASSERT_TRUE(s.touch("backButton"));
    s.wait(700);
    state = s.state();
    EXPECT_TRUE(state["overlays"].empty());
    EXPECT_TRUE(contains(state["sounds"], "putDownBook"));
    const auto& target = state["flags"]["previousScreen"];
    EXPECT_EQ(target["name"], c.back);
    if (c.door) {
      EXPECT_EQ(target["door"]["destination"], c.door);
      EXPECT_EQ(target["door"]["source"], "Ep1_CorridorB_Middle");
    }
    EXPECT_EQ(!s.element("backButton")["point"].is_null(), c.backShown);
    EXPECT_TRUE(state["field"].is_null());
  }
}

// Only the first book, which an unset index also opens, holds the stones' clue;
// a stored value that names no book opens one of the plain long books.
TEST_F(BookOpen, OnlyTheFirstBookHoldsTheClue) {
  const struct {
    const char* stored;
    bool clue;
  } cases[] = {{"1", true}, {"null", true}, {"12", false}, {"0", false}, {"\"x\"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    s.run("flag Ep1_BookClueRevealed false");
    open(c.stored);
    const auto blank = s.rig->shot();
    typePage("798");
    EXPECT_TRUE(showing(798));
    EXPECT_EQ(look()["flags"].value("Ep1_BookClueRevealed", false), c.clue);
    EXPECT_EQ(harness::meanDifference(*blank, *s.rig->shot(), platform::Box{120, 120, 420, 480}) > 8, c.clue);
    ASSERT_TRUE(s.touch("backButton"));
    s.wait(700);
  }
}

TEST_F(BookOpen, TheStartingRoomsDiaryOpensAndClosesWithoutAWayBack) {
  s.run("jump Ep1_StartingRoom");
  s.wait(1200);
  const auto room = s.rig->shot();
  ASSERT_TRUE(s.touch("book"));
  s.wait(700);
  auto state = s.state();
  EXPECT_EQ(state["flags"]["Ep1_PatientRoom3_CurrentBookIndex"], 5);
  EXPECT_TRUE(contains(state["sounds"], "pageTurn"));
  EXPECT_TRUE(
      contains(state["texts"], "A diary. The handwriting is cramped and hurried, and it isn't mine. Is it?"));
  EXPECT_GT(harness::meanDifference(*room, *s.rig->shot()), 20) << "the diary covers the room";
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(700);
  EXPECT_EQ(s.scene(), "Ep1_StartingRoom");
  EXPECT_TRUE(s.state()["overlays"].empty());
  EXPECT_TRUE(s.element("backButton")["point"].is_null());
}

// The field is made half a second in on the HUD's page strip, both go while the
// album is open and come back, the field reading the page; a book closed sooner
// leaves neither behind.
TEST_F(BookOpen, ThePageFieldComesAndGoesWithoutStaying) {
  // Left of the field, on the strip's brass plate.
  const auto plate = [this] { return s.rig->pixel({172, 8}); };
  const auto stripReached = [this] { return !s.element("bookPageSelection")["point"].is_null(); };
  s.run("flag Ep1_PatientRoom3_CurrentBookIndex 2");
  s.callbacks().Core_LoadOverlayScene(reader, tandril::OverlayEffect::None, std::nullopt, "SceneCode", true);
  s.wait(300);
  s.callbacks().Core_RemoveOverlayScene(reader);
  s.wait(1000);
  EXPECT_TRUE(s.state()["field"].is_null());
  EXPECT_FALSE(stripReached());

  open("2");
  EXPECT_TRUE(stripReached());
  const platform::Color brass = plate();
  EXPECT_GT(brass.r, brass.b + 0.15);
  typePage("40");
  auto& events = s.rig->engine().events();
  events.dispatch(brimvale::PhotoAlbumOpenedEvent{});
  s.wait(100);
  EXPECT_TRUE(s.state()["field"].is_null());
  EXPECT_FALSE(stripReached());
  EXPECT_NE(plate(), brass) << "the book shows where the strip was";
  events.dispatch(brimvale::PhotoAlbumClosedEvent{});
  s.wait(100);
  const auto state = s.state();
  EXPECT_FALSE(state["field"].is_null());
  EXPECT_TRUE(contains(state["texts"], "40"));
  EXPECT_TRUE(stripReached());
  EXPECT_EQ(plate(), brass);
}

}  // namespace
