// The nursery through touches: the cabinet's drawer and the music box's tune that
// unlocks it, the picture book, and the jigsaw with its clue.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "Tandril/Scene.h"
#include "Tandril/Tandril.h"
#include "games/TestGame/EpisodeSession.h"
#include "harness/Pictures.h"

namespace {

using episode::contains;
using episode::Session;

// Plays the nursery's puzzles by touch and checks them by flags, inventory and differences between
// screenshots. The base fixture starts a game on a chosen device and plays tunes; the jigsaw
// fixtures build on it, adding the placing of all four pieces and a tall screen. Puzzle results
// live in flags, so several tests set a flag and then enter a room to see it drawn accordingly.
// The waits matter: some let an action finish, others catch the screen halfway through it.
constexpr auto solved = "ep1_KidsRoom_MusicPuzzle_Completed";

struct Nursery : ::testing::Test {
  // The default device lets the test library build the fixture without arguments, while derived
  // fixtures pass another. The folder is declared before the session because the session is built
  // from it.
  explicit Nursery(const char* device = "desktop") : s{saves, "final", device} {}
  void SetUp() override { s.newGame(); }
  void enter(const std::string& key) {
    s.run("jump " + key);
    s.wait(800);
    s.state();
  }
  // Plays the keys, each a moment after the last.
  void play(const std::vector<int>& keys) {
    // The 150 ms keep every key clear of the short time in which a repeated touch is ignored;
    // without them a tune with two equal notes in a row would lose one.
    for (int key : keys) {
      ASSERT_TRUE(s.touch("note" + std::to_string(key)));
      s.wait(150);
    }
  }
  // The home button stands for the whole HUD; its point is null while it cannot be touched.
  bool hudShown() { return !s.element("homeButton")["point"].is_null(); }

  harness::TempDir saves;
  Session s;
};

TEST_F(Nursery, TheTuneOneThreeOneSixAloneOpensTheDrawer) {
  // Progress is counted note by note, and a wrong note starts over, counting as the first if it is
  // a 1. In 1 1 3 1 6 the second 1 begins anew and the tune completes. In 1 3 1 3 1 6 the second 3
  // drops progress to nothing, the next 1 makes it one, and 6 fails, although the last four notes
  // are the tune. A check of the last four notes would wrongly open there.
  const struct {
    std::vector<int> keys;
    bool opens;
  } tunes[] = {
      {{1, 3, 1, 6}, true},        {{1, 1, 3, 1, 6}, true},  {{2, 1, 3, 1, 6}, true},
      {{1, 3, 1, 3, 1, 6}, false}, {{1, 3, 2, 1, 6}, false}, {{1, 3, 1, 7}, false},
      {{1, 3, 1, 8, 6}, false},    {{6, 1, 3, 1}, false},
  };
  for (const auto& t : tunes) {
    std::ostringstream name;
    for (int k : t.keys) name << k << ' ';
    SCOPED_TRACE(name.str());
    // The flag outlives the scene, and a solved tune no longer opens anything, so each row has to
    // begin unsolved.
    s.run(std::string("flag ") + solved + " false");
    enter("Ep1_KidsRoom_MusicPuzzle");
    play(t.keys);
    const auto state = s.state();
    EXPECT_EQ(state["flags"][solved] == true, t.opens);
    EXPECT_EQ(contains(state["sounds"], "genericPuzzleComplete"), t.opens);
    s.wait(2300);
    EXPECT_EQ(s.scene(), t.opens ? "Ep1_KidsRoom_Cabinet" : "Ep1_KidsRoom_MusicPuzzle");
  }
}

TEST_F(Nursery, EveryKeySoundsItsNoteAndIgnoresATouchRightAfter) {
  enter("Ep1_KidsRoom_MusicPuzzle");
  for (int key = 1; key <= 8; ++key) {
    SCOPED_TRACE(key);
    // The point is looked up once, so that the two taps follow each other with nothing in between.
    const auto at = s.element("note" + std::to_string(key))["point"];
    const std::string tap =
        "tap " + std::to_string(at[0].get<double>()) + " " + std::to_string(at[1].get<double>());
    s.run(tap);
    // No time is let pass before this second tap, so it must be swallowed: the count below is 1,
    // not 2.
    s.run(tap);
    const auto sounds = s.state()["sounds"];
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "note" + std::to_string(key)), 1);
    s.wait(150);
  }
  EXPECT_TRUE(s.state()["missing"].empty()) << "every key has its sound";
}

TEST_F(Nursery, TheDrawerStaysShutUntilTheTuneAndThenHoldsThreeThings) {
  enter("Ep1_KidsRoom_Cabinet");
  const auto shut = s.rig->shot();
  ASSERT_TRUE(s.touch("cabinetDrawer"));
  EXPECT_TRUE(contains(s.state()["texts"], "The drawer won't open. The music box is wired to its lock."));
  // The card cannot be reached while the drawer is shut, so nothing can be taken before the tune.
  EXPECT_TRUE(s.element("keyCard")["point"].is_null());

  // A radio left playing is silenced by the tune.
  s.run("flag ep1_Reception_Radio_CurrentGlobalChannel 5");
  ASSERT_TRUE(s.touch("musicBox"));
  s.wait(800);
  play({1, 3, 1, 6});
  EXPECT_TRUE(s.flags()["ep1_Reception_Radio_CurrentGlobalChannel"].is_null());
  s.wait(2800);
  ASSERT_EQ(s.scene(), "Ep1_KidsRoom_Cabinet");
  EXPECT_TRUE(s.flag("ep1_KidsRoom_Cabinet_MusicPuzzle_JustCompleted"));
  EXPECT_GT(harness::meanDifference(*shut, *s.rig->shot()), 2) << "the drawer stands open";
  for (const char* thing : {"keyCard", "ballCard", "puzzlePiece"}) {
    SCOPED_TRACE(thing);
    ASSERT_TRUE(s.touch(thing));
    s.wait(1200);
  }
  const auto held = s.state()["inventory"];
  for (const char* item :
       {"ep1_KidsRoom_FlashCard_Key", "ep1_KidsRoom_FlashCard_Ball", "ep1_KidsRoom_JigsawPuzzle_PieceTwo"})
    EXPECT_TRUE(contains(held, item)) << item;

  // Played again, the tune only sounds.
  ASSERT_TRUE(s.touch("musicBox"));
  s.wait(800);
  play({1, 3, 1, 6});
  EXPECT_FALSE(contains(s.state()["sounds"], "genericPuzzleComplete"));
  // The same wait after which a first solution has led back to the cabinet, so still being here
  // shows that the replay did not count.
  s.wait(2300);
  EXPECT_EQ(s.scene(), "Ep1_KidsRoom_MusicPuzzle");
}

// The room's picture of the jigsaw has its four gaps; a placed piece fills its own
// gap there too, and leaves the others as they were.
TEST_F(Nursery, TheRoomsJigsawFillsTheGapOfEachPlacedPiece) {
  enter("Ep1_KidsRoom");
  const auto gaps = s.rig->shot();
  s.run("flag ep1_KidsRoom_JigsawPuzzle_PieceTwoUsed true");
  s.run("flag ep1_KidsRoom_JigsawPuzzle_PieceFourUsed true");
  // Leaving and coming back makes the room draw itself from the flags just set.
  enter("Ep1_KidsRoom_Cabinet");
  enter("Ep1_KidsRoom");
  const auto placed = s.rig->shot();
  // Each gap's box, in the shot's pixels (twice the content units).
  const struct {
    const char* piece;
    platform::Box box;
    bool filled;
  } gapsInShot[] = {
      {"piece1", {512, 190, 540, 226}, false},
      {"piece2", {574, 190, 602, 226}, true},
      {"piece3", {482, 252, 516, 280}, false},
      {"piece4", {542, 214, 570, 258}, true},
  };
  for (const auto& gap : gapsInShot) {
    SCOPED_TRACE(gap.piece);
    const double change = harness::meanDifference(*gaps, *placed, gap.box);
    // The two limits lie far apart: a filled gap must change clearly, while an empty one may
    // differ only by drawing noise.
    if (gap.filled) {
      EXPECT_GT(change, 4);
    } else {
      EXPECT_LT(change, 0.5);
    }
  }
}

TEST_F(Nursery, ThePictureBookTurnsRoundItsFourPages) {
  enter("Ep1_KidsRoom_Table");
  ASSERT_TRUE(s.touch("book"));
  s.wait(800);
  ASSERT_TRUE(contains(s.state()["overlays"], "Ep1_KidsRoom_Table_Book"));
  // Starts with the opening page, so four turns give five shots and the last should match the
  // first.
  std::vector<std::shared_ptr<const platform::Bitmap>> pages{s.rig->shot()};
  for (int turn = 0; turn < 4; ++turn) {
    s.run("tap 240 160");
    s.wait(300);
    pages.push_back(s.rig->shot());
  }
  EXPECT_GT(harness::meanDifference(*pages[0], *pages[1]), 3);
  EXPECT_LT(harness::meanDifference(*pages[0], *pages[4]), 0.5) << "round again after the fourth";
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(800);
  EXPECT_FALSE(contains(s.state()["overlays"], "Ep1_KidsRoom_Table_Book"));
  EXPECT_EQ(s.scene(), "Ep1_KidsRoom_Table");
}

struct Jigsaw : Nursery {
  explicit Jigsaw(const char* device = "desktop") : Nursery(device) {}
  // Call it with the puzzle scene open. It gives all the pieces, tries one wrong gap, then places
  // them in order, the item at index 0 going to piece1.
  void placeAll() {
    const char* items[] = {"ep1_KidsRoom_JigsawPuzzle_PieceOne", "ep1_KidsRoom_JigsawPuzzle_PieceTwo",
                           "ep1_KidsRoom_JigsawPuzzle_PieceThree", "ep1_KidsRoom_JigsawPuzzle_PieceFour"};
    for (const char* item : items) s.run(std::string("give ") + item);
    s.wait(2000);
    // A piece on the wrong gap stays in hand.
    ASSERT_TRUE(s.use(items[0], "piece2"));
    EXPECT_TRUE(contains(s.state()["inventory"], items[0]));
    s.wait(1100);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(items[i]);
      ASSERT_TRUE(s.use(items[i], "piece" + std::to_string(i + 1)));
      // No wait after the last piece, so the caller sees the moment of completion and can time the
      // clue and the hidden HUD from there.
      if (i < 3) s.wait(1100);
    }
  }
};

TEST_F(Jigsaw, TheFinishedPictureShowsItsClueAndTheHudReturns) {
  enter("Ep1_KidsRoom_JigsawPuzzle");
  EXPECT_TRUE(contains(s.state()["texts"], "A jigsaw with pieces missing. Four gaps."));
  const auto gaps = s.rig->shot();
  placeAll();
  auto state = s.state();
  EXPECT_TRUE(contains(state["sounds"], "genericPuzzleComplete"));
  EXPECT_TRUE(state["flags"]["ep1_KidsRoom_JigsawPuzzle_Completed"]);
  // The times add up from the last piece: at 0.5 seconds the HUD is away and the picture whole, at
  // 3.1 the clue lies over it, and at 6.1 the HUD is back.
  s.wait(500);
  EXPECT_FALSE(hudShown());
  const auto whole = s.rig->shot();
  EXPECT_GT(harness::meanDifference(*gaps, *whole), 2) << "the pieces are drawn";
  s.wait(2600);
  EXPECT_GT(harness::meanDifference(*whole, *s.rig->shot()), 2) << "the clue shows over the picture";
  s.wait(3000);
  EXPECT_TRUE(hudShown()) << "after the first round";
}

// The torch lit and put away again leaves the gaps, which let touches through to the
// screen, taking their pieces.
TEST_F(Jigsaw, AfterTheTorchAGapStillTakesItsPiece) {
  enter("Ep1_KidsRoom_JigsawPuzzle");
  s.run("give uvTorch");
  s.run("give ep1_KidsRoom_JigsawPuzzle_PieceOne");
  s.wait(2000);
  ASSERT_TRUE(s.select("uvTorch"));
  s.wait(1500);
  ASSERT_TRUE(s.use("ep1_KidsRoom_JigsawPuzzle_PieceOne", "piece1"));
  s.wait(300);
  const auto state = s.state();
  EXPECT_TRUE(state["flags"]["ep1_KidsRoom_JigsawPuzzle_PieceOneUsed"]);
  EXPECT_TRUE(contains(state["sounds"], "kidsRoomPlacePuzzlePiece"));
}

// A tall screen draws the screen further right; the clue's pictures lie over the
// finished picture all the same.
struct TallJigsaw : Jigsaw {
  TallJigsaw() : Jigsaw("tall-phone") {}
};

TEST_F(TallJigsaw, TheClueLiesOverThePicture) {
  enter("Ep1_KidsRoom_JigsawPuzzle");
  placeAll();
  s.wait(3000);
  const auto background = s.element("background");
  ASSERT_FALSE(background.is_null());
  const double middle = (background["bounds"][0].get<double>() + background["bounds"][2].get<double>()) / 2;
  // Makes sure this device really shifts the screen; without a shift, the comparison below would
  // hold even for pictures placed with no regard to it.
  ASSERT_GT(middle, 260) << "the tall screen's shift";
  int clues = 0;
  for (const auto& child : s.framework().tandril().getCurrentScene()->getVisual().children()) {
    if (child->isGroup()) continue;  // the layout's elements
    ++clues;
    EXPECT_NEAR(child->contentBounds().centre().x, middle, 1);
  }
  // Without a count, a scene with no clue pictures would pass, since the loop would have compared
  // nothing.
  EXPECT_GE(clues, 2);  // a pair, and the one fading out
}

TEST_F(Jigsaw, LeavingWhileTheHudIsHiddenBringsItBack) {
  enter("Ep1_KidsRoom_JigsawPuzzle");
  placeAll();
  s.wait(500);
  ASSERT_FALSE(hudShown());
  // Half a second after completion the HUD is still hidden and the clue's first round unfinished,
  // so only leaving the scene can bring the buttons back here.
  enter("Ep1_KidsRoom");
  s.wait(500);
  EXPECT_TRUE(hudShown());
  // A later visit shows the solved picture with its clue and the HUD.
  enter("Ep1_KidsRoom_JigsawPuzzle");
  s.wait(1500);
  EXPECT_TRUE(hudShown());
}

}  // namespace
