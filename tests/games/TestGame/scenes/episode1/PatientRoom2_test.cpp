// Patient room 2: the dial box that gives the radio's wave-band dial, also when the
// player walks away or quits as it opens, and the mirror wall, where the mirror
// takes the painting's place and shows its quote when released upright after any
// number of whole turns.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "games/TestGame/EpisodeSession.h"

namespace {

using episode::contains;
using episode::Session;

constexpr auto knob = "ep1_Reception_RadioKnob";
constexpr auto solvedFlag = "ep1_PatientRoom2_CirclePuzzle_Complete";

// The dials' centres: top, left, right, bottom.
constexpr std::array<std::array<double, 2>, 4> dials{
    {{233.5, 106}, {173.4, 164}, {295.1, 164}, {233.5, 226.5}}};

struct PatientRoom2 : ::testing::Test {
  void SetUp() override {
    start(*s);
    s->run("jump Ep1_PatientRoom2");
    s->wait(700);
  }
  static void start(Session& session) {
    session.newGame();
    session.run("flag ep1_StartingRoom_IntroTextShown true");
  }
  void openBox() {
    ASSERT_TRUE(s->touch("lockBox"));
    s->wait(700);
    ASSERT_TRUE(contains(s->state()["overlays"], "Ep1_PatientRoom2_LockBox"));
  }
  void turnDial(int d) { s->run("tap " + std::to_string(dials[d][0]) + " " + std::to_string(dials[d][1])); }
  // Turns the dials through their positions as an odometer does, one tap at a
  // time, until the box is solved; each dial has three angles.
  void solve() {
    std::array<int, 4> at{};
    for (int step = 0; step < 81 && !s->flag(solvedFlag); ++step) {
      int d = 0;
      turnDial(d);
      while (++at[d] == 3 && d < 3) {
        at[d] = 0;
        if (s->flag(solvedFlag)) return;
        turnDial(++d);
      }
    }
    ASSERT_TRUE(s->flag(solvedFlag));
  }
  int knobs() {
    int n = 0;
    const auto state = s->state();
    for (const auto& item : state["inventory"]) n += item == std::string(knob);
    return n;
  }

  harness::TempDir saves;
  std::unique_ptr<Session> s = std::make_unique<Session>(saves);
};

TEST_F(PatientRoom2, TheSolvedBoxGivesTheDialOnceAndCloses) {
  openBox();
  solve();
  auto state = s->state();
  EXPECT_TRUE(contains(state["texts"], "That's it. Something gave way."));
  EXPECT_FALSE(contains(state["inventory"], knob));
  for (int d = 0; d < 4; ++d) turnDial(d);  // touches after the solution change nothing
  s->wait(2100);
  state = s->state();
  EXPECT_TRUE(contains(state["sounds"], "genericItemPickup"));
  EXPECT_EQ(knobs(), 1);
  EXPECT_FALSE(contains(s->state()["overlays"], "Ep1_PatientRoom2_LockBox"));
  EXPECT_EQ(s->scene(), "Ep1_PatientRoom2");
  EXPECT_EQ(s->flags()["previousScreen"]["name"], "Ep1_CloseUpDoor");

  // Opened again: solved at once, and no second dial.
  openBox();
  s->wait(2500);
  EXPECT_EQ(knobs(), 1);
}

TEST_F(PatientRoom2, TheDialIsGivenWhenThePlayerLeavesAsTheBoxOpens) {
  openBox();
  solve();
  s->run("jump Ep1_CorridorB_Middle");
  s->wait(2500);
  EXPECT_EQ(knobs(), 1);
}

TEST_F(PatientRoom2, TheDialIsGivenAfterAQuitAsTheBoxOpens) {
  s->run("flag ep1_Game_HasBeenStarted true");  // as the opening leaves it
  openBox();
  solve();
  s->run("quit");
  s.reset();
  s = std::make_unique<Session>(saves);
  s->wait(3000);
  s->run("tap 240 160");
  for (int waited = 0; s->scene() == "FrontEnd_MainMenu"; waited += 500) {
    ASSERT_LT(waited, 5000) << "no Continue";
    s->touch("continueButton");
    s->wait(500);
  }
  s->wait(3000);
  EXPECT_EQ(knobs(), 1);
}

struct MirrorWall : PatientRoom2 {
  // The hung mirror at a saved angle, the painting in hand.
  void hangAt(double angle) {
    s->run("jump Ep1_PatientRoom2");  // the wall saves its angle as it is left
    s->wait(100);
    s->run("flag ep1_Cutscene_5_Shown true");
    s->run("flag ep1_PatientRoom2_MirrorWall_MirrorOnWall true");
    if (!contains(s->state()["inventory"], "ep1_PatientRoom2_MirrorWall_Painting")) {
      s->run("give ep1_PatientRoom2_MirrorWall_Painting");
    }
    s->run("flag ep1_PatientRoom2_MirrorWall_MirrorRotation " + std::to_string(angle));
    s->run("jump Ep1_PatientRoom2_MirrorWall");
    s->wait(700);
  }
  // Grabs the mirror at its top, turns it by `by` degrees and back, and lets go:
  // it is released at the angle it was grabbed at.
  void turnAndRelease(double by) {
    const double r = by * std::numbers::pi / 180;
    s->run("down 240 80");
    s->run("move " + std::to_string(240 + 80 * std::sin(r)) + " " + std::to_string(160 - 80 * std::cos(r)));
    s->run("move 240 80");
    s->run("up 240 80");
    s->wait(100);
  }
  bool quoteShown() { return !s->element("quote")["point"].is_null(); }
};

TEST_F(MirrorWall, TheQuoteShowsOnAReleaseNearUprightAfterAnyWholeTurns) {
  const struct {
    double angle;
    bool quote;
  } cases[] = {{357, true},  {-4, true},   {720, true}, {1085, true},  {-360, true},
               {5.5, false}, {354, false}, {90, false}, {725.5, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    hangAt(c.angle);
    EXPECT_FALSE(quoteShown()) << "never on arrival";
    turnAndRelease(30);
    EXPECT_EQ(quoteShown(), c.quote);
    EXPECT_EQ(s->flag("Ep1_MirrorClueRevealed"), c.quote);
    s->run("flag Ep1_MirrorClueRevealed false");
  }
}

TEST_F(MirrorWall, ATapWithoutATurnShowsNoQuote) {
  hangAt(0);
  s->run("tap 240 80");
  s->wait(100);
  EXPECT_FALSE(quoteShown());
}

// One thing hangs on the wall at a time: the mirror goes up only once the painting
// is down, and then the painting no longer fits. The room shows what hangs.
TEST_F(MirrorWall, TheMirrorHangsOnlyWhereThePaintingWas) {
  constexpr auto mirror = "ep1_PatientRoom1_MirrorWall_Mirror";
  constexpr auto painting = "ep1_PatientRoom2_MirrorWall_Painting";
  s->run("flag ep1_Cutscene_5_Shown true");
  s->run(std::string("give ") + mirror);
  s->run("jump Ep1_PatientRoom2_MirrorWall");
  s->wait(700);
  const auto hanging = [&](const char* name) { return !s->element(name)["point"].is_null(); };

  ASSERT_TRUE(s->use(mirror, "back"));
  s->wait(300);
  EXPECT_TRUE(contains(s->state()["sounds"], "genericItemHasNoEffect"));
  EXPECT_TRUE(contains(s->state()["inventory"], mirror));

  ASSERT_TRUE(s->touch("painting"));
  s->wait(300);
  EXPECT_TRUE(contains(s->state()["inventory"], painting));
  EXPECT_FALSE(s->flag("ep1_PatientRoom2_MirrorWall_PaintingOnWall"));
  ASSERT_TRUE(s->use(mirror, "back"));
  s->wait(300);
  auto state = s->state();
  EXPECT_TRUE(contains(state["texts"], "The mirror hangs where the painting was."));
  EXPECT_FALSE(contains(state["inventory"], mirror));
  EXPECT_TRUE(hanging("mirrorFrame"));

  ASSERT_TRUE(s->use(painting, "back"));
  s->wait(300);
  state = s->state();
  EXPECT_TRUE(contains(state["sounds"], "genericItemHasNoEffect"));
  EXPECT_TRUE(contains(state["inventory"], painting));
  EXPECT_FALSE(hanging("painting"));

  s->run("jump Ep1_PatientRoom2");
  s->wait(700);
  EXPECT_TRUE(hanging("mirror"));
  EXPECT_FALSE(hanging("painting"));
}

}  // namespace
