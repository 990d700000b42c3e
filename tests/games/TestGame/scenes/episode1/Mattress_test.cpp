// The mattress close-up, played through touches: comments without the knife,
// stab marks from knife taps (ten at most stay), and the long stroke that rips it
// open along the stroke, uses the knife up and shows the bathroom key.
#include <gtest/gtest.h>

#include <string>

#include "games/TestGame/EpisodeSession.h"
#include "harness/Pictures.h"

namespace {

using episode::contains;
using episode::Session;
using harness::meanDifference;

constexpr auto knife = "ep1_StartingRoom_Knife";
// The comment expected while the cover is whole; postRip is the one expected once the ripped flag
// is set.
constexpr auto preRip = "Something hard is sewn inside. I'd need a blade to get at it.";
constexpr auto postRip = "Stuffing everywhere. Whoever hid the key wanted it found.";

// A new game, awake, at the mattress.
struct Visit {
  // A failed ASSERT returns only from this helper, not from its caller. Called from SetUp, a fatal
  // failure still makes gtest skip the test body; called inside a test, as in the stroke table,
  // the lines after it go on running.
  void enter() {
    s.newGame();
    s.run("flag ep1_StartingRoom_IntroTextShown true");
    s.run("jump Ep1_StartingRoom");
    s.wait(600);
    ASSERT_TRUE(s.touch("mattress"));
    s.wait(800);
    // The scene key, the flags and the overlay's name spell it "Matress", while the object in the
    // room is "mattress". Both spellings are matched as plain strings, so correcting one here
    // alone breaks the lookup.
    ASSERT_EQ(s.scene(), "Ep1_StartingRoom_Matress");
  }

  void select(const std::string& item) {
    ASSERT_TRUE(s.select(item)) << item;
    ASSERT_EQ(s.state()["selected"], item);
  }

  // Sends a press, one move to the midpoint and a release at the end, in content units. From (150,
  // 150) to (350, 150) the move goes to (250, 150).
  void stroke(double x0, double y0, double x1, double y1) {
    s.run("down " + std::to_string(x0) + " " + std::to_string(y0));
    s.run("move " + std::to_string((x0 + x1) / 2) + " " + std::to_string((y0 + y1) / 2));
    s.run("up " + std::to_string(x1) + " " + std::to_string(y1));
  }

  harness::TempDir saves;
  Session s{saves};
};

// Visit is kept apart from the gtest fixture so that the stroke table can build a fresh one for
// each case, while the other tests get theirs through SetUp.
struct Mattress : ::testing::Test, Visit {
  void SetUp() override { enter(); }
};

// The box of the picture, in the 960 by 640 shot, around a point of the content.
platform::Box around(double x, double y) { return {2 * x - 24, 2 * y - 24, 2 * x + 24, 2 * y + 24}; }

TEST_F(Mattress, WithoutTheKnifeATouchOnlyComments) {
  ASSERT_TRUE(s.touch("matressOverlay"));
  EXPECT_TRUE(contains(s.state()["texts"], preRip));
  s.wait(5000);
  EXPECT_FALSE(contains(s.state()["texts"], preRip));

  // Another item on it does nothing.
  s.run("give ep1_StartingRoom_Screwdriver");
  select("ep1_StartingRoom_Screwdriver");
  ASSERT_TRUE(s.touch("matressOverlay"));
  const auto state = s.state();
  EXPECT_TRUE(contains(state["sounds"], "genericItemHasNoEffect"));
  // The flag must be absent, not merely false: this asks whether the key exists in the flags
  // object.
  EXPECT_FALSE(state["flags"].contains("ep1_StartingRoom_Matress_Ripped"));
}

// A stroke longer than 50 units rips, the tear turned along it; one of exactly 50
// is a stab.
TEST(MattressStroke, RipsAlongALongStrokeAndStabsAShortOne) {
  const struct {
    const char* name;
    double x0, y0, x1, y1;
    bool rips;
    // The angle points from the stroke's end back to its start, with y growing downward. Left to
    // right runs back along negative x, so 180; right to left gives 0; top to bottom points up, so
    // -90. The stab case leaves before this value is read.
    double rotation;
  } cases[] = {
      {"left to right", 150, 150, 350, 150, true, 180},
      {"right to left", 350, 150, 150, 150, true, 0},
      {"top to bottom", 250, 80, 250, 250, true, -90},
      {"exactly fifty", 200, 150, 250, 150, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A rip uses up the knife and sets a lasting flag, so each case needs its own game and saves
    // folder.
    Visit m;
    m.enter();
    m.s.run(std::string("give ") + knife);
    m.select(knife);
    const auto before = m.s.rig->shot();
    m.stroke(c.x0, c.y0, c.x1, c.y1);
    const auto state = m.s.state();
    if (!c.rips) {
      EXPECT_TRUE(contains(state["sounds"], "mattressStab"));
      EXPECT_TRUE(contains(state["inventory"], knife));
      EXPECT_FALSE(state["flags"].contains("ep1_StartingRoom_Matress_Ripped"));
      continue;
    }
    EXPECT_TRUE(
        contains(state["texts"], "The cover tears open. There's a key in the stuffing. The knife snapped."));
    EXPECT_FALSE(contains(state["sounds"], "mattressStab")) << "a rip is no stab";
    EXPECT_FALSE(contains(state["inventory"], knife)) << "the knife is used up";
    EXPECT_TRUE(state["flags"]["ep1_StartingRoom_Matress_Ripped"]);
    // Three rip sounds exist and one of them is enough, so the test does not depend on which is
    // played.
    const bool ripSound = contains(state["sounds"], "mattressRip1") ||
                          contains(state["sounds"], "mattressRip2") ||
                          contains(state["sounds"], "mattressRip3");
    EXPECT_TRUE(ripSound);
    EXPECT_DOUBLE_EQ(m.s.element("rip")["rotation"].get<double>(), c.rotation);
    m.s.wait(2500);
    // The box is in shot pixels. Halved, it covers x 133 to 343 and y 108 to 204 of the content,
    // which all three ripping strokes cross.
    EXPECT_GT(meanDifference(*before, *m.s.rig->shot(), platform::Box{266, 216, 686, 408}), 10)
        << "the tear is drawn";
  }
}

TEST_F(Mattress, TheRipShowsTheKeyForGood) {
  s.run(std::string("give ") + knife);
  select(knife);
  stroke(150, 150, 350, 150);
  s.wait(2500);
  ASSERT_TRUE(s.touch("key"));
  s.wait(300);
  auto state = s.state();
  EXPECT_TRUE(contains(state["inventory"], "ep1_StartingRoom_BathroomDoorKey"));
  // The key lies over the mattress, so this checks that the touch which takes it does not also
  // reach the overlay beneath.
  EXPECT_FALSE(contains(state["texts"], postRip)) << "taking the key is no touch on the mattress";

  ASSERT_TRUE(s.touch("matressOverlay"));
  EXPECT_TRUE(contains(s.state()["texts"], postRip));

  // A later visit: still torn, the key gone.
  s.run("key back");
  s.wait(1500);
  ASSERT_TRUE(s.touch("mattress"));
  s.wait(800);
  EXPECT_TRUE(s.element("key")["point"].is_null());
  const auto torn = s.rig->shot();
  // Clearing the flag and entering again gives the whole mattress as a picture to compare with. If
  // the later visit had not been drawn torn, the two shots would hardly differ.
  s.run("flag ep1_StartingRoom_Matress_Ripped false");
  s.run("jump Ep1_StartingRoom_Matress");
  s.wait(800);
  EXPECT_GT(meanDifference(*torn, *s.rig->shot(), platform::Box{266, 216, 686, 408}), 10);
}

// Each knife tap leaves a mark where it landed; the eleventh fades the first away.
TEST_F(Mattress, KnifeTapsLeaveTenMarksAtMost) {
  s.run(std::string("give ") + knife);
  // Neighbouring marks are at least 60 units apart, and the compared boxes are 24 wide, so no box
  // takes in the centre of another mark.
  const double xs[] = {130, 190, 250, 310, 370};
  const double ys[] = {130, 200, 260};
  const auto blank = s.rig->shot();
  std::shared_ptr<const platform::Bitmap> tenMarks;
  for (int i = 0; i < 11; ++i) {
    select(knife);
    // Taps fill the grid row by row: i = 0 lands at (130, 130), i = 9 at (370, 200), and i = 10,
    // the eleventh, starts the third row at (130, 260).
    s.run("tap " + std::to_string(xs[i % 5]) + " " + std::to_string(ys[i / 5]));
    const auto state = s.state();
    ASSERT_TRUE(contains(state["sounds"], "mattressStab"));
    ASSERT_TRUE(contains(state["texts"], "The blade sinks in. A longer cut would open it."));
    s.wait(700);
    // Taken after the tenth tap, while the first mark must still be there. Without this shot, a
    // first mark that was never drawn would pass for one that faded.
    if (i == 9) tenMarks = s.rig->shot();
  }
  const auto now = s.rig->shot();
  EXPECT_GT(meanDifference(*blank, *tenMarks, around(xs[0], ys[0])), 3) << "the first mark was drawn";
  EXPECT_LT(meanDifference(*blank, *now, around(xs[0], ys[0])), 0.5) << "the first mark has faded";
  EXPECT_GT(meanDifference(*blank, *now, around(xs[1], ys[0])), 3) << "the second stays";
  EXPECT_GT(meanDifference(*blank, *now, around(xs[0], ys[2])), 3) << "the eleventh is drawn";
  EXPECT_TRUE(contains(s.state()["inventory"], knife)) << "stabbing keeps the knife";
}

}  // namespace
