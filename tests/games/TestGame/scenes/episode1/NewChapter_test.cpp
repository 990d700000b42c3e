// The chapter title card through the real game: which chapter a stored value
// names, the timing of its hand-over, the music that only the first chapter
// starts, and the HUD, which the card hides and never leaves hidden.
#include <gtest/gtest.h>

#include "games/TestGame/EpisodeSession.h"

namespace {

using episode::contains;
using episode::Session;

bool hudShown(Session& s) { return !s.element("homeButton")["point"].is_null(); }

struct NewChapter : ::testing::Test {
  void SetUp() override {
    s.newGame();
    s.run("flag ep1_StartingRoom_IntroTextShown true");
    s.run("jump Ep1_StartingRoom_FarSide");
    s.wait(600);
  }
  harness::TempDir saves;
  Session s{saves};
};

TEST_F(NewChapter, ShowsTheStoredChapterAloneAndHandsOverToItsFirstRoom) {
  const struct {
    const char* stored;
    const char* title;
    const char* room;
  } cases[] = {
      {"null", "Waking", "Ep1_StartingRoom"},     {"1", "Waking", "Ep1_StartingRoom"},
      {"\"1\"", "Waking", "Ep1_StartingRoom"},    {"\"2\"", "Waiting", "Ep1_WaitingRoom"},
      {"\"3\"", "Watching", "Ep1_LadderRoom"},    {"3", "Watching", "Ep1_LadderRoom"},
      {"\"../3\"", "Waking", "Ep1_StartingRoom"}, {"7", "Waking", "Ep1_StartingRoom"},
  };
  const char* titles[] = {"Waking", "Waiting", "Watching"};
  auto& audio = s.rig->app().audio();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    s.run(std::string("flag ep1_CurrentChapterIndex ") + c.stored);
    s.run("jump Ep1_NewChapter");
    s.wait(3500);  // faded in
    auto state = s.state();
    for (const char* title : titles) EXPECT_EQ(contains(state["texts"], title), title == c.title) << title;
    const double before = audio.volume(1);
    s.wait(4100);  // past the hold: the first chapter starts the music from silence
    const bool first = std::string(c.title) == "Waking";
    if (first) {
      EXPECT_TRUE(audio.isChannelPlaying(1));
      EXPECT_LT(audio.volume(1), 0.1) << "rising from silence";
    } else {
      EXPECT_EQ(audio.volume(1), before) << "the music goes on as it was";
    }
    s.wait(1300);  // 8,900 ms in, still fading out
    EXPECT_EQ(s.scene(), "Ep1_NewChapter");
    s.wait(200);
    EXPECT_EQ(s.scene(), c.room);
    EXPECT_FALSE(s.callbacks().Game_GetIsInFrontEnd().value_or(false)) << "the front-end mark is clear";
    s.wait(1500);
  }
}

// The HUD goes at 300 ms; it is back on the next screen however the card ends,
// also when a chapter's first room has been seen and says nothing.
TEST_F(NewChapter, NeverLeavesTheHudHidden) {
  s.run("flag ep1_CurrentChapterIndex \"3\"");
  s.run("jump Ep1_NewChapter");
  s.wait(200);
  s.wait(400);
  ASSERT_FALSE(hudShown(s));
  s.run("jump Ep1_StartingRoom_FarSide");  // left while it is away
  s.wait(600);
  EXPECT_TRUE(hudShown(s));

  for (int card = 0; card < 2; ++card) {  // a second card for the same chapter
    s.run("jump Ep1_NewChapter");
    s.wait(1000);
    ASSERT_FALSE(hudShown(s));
    s.wait(9500);
    ASSERT_EQ(s.scene(), "Ep1_LadderRoom");
    EXPECT_TRUE(hudShown(s)) << card;
  }
}

}  // namespace
