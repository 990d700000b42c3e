// The front end's screens that lie off the menu's road, and the credits: the
// scene jump asks before it moves, a drag of its list asks nothing; the other
// games ask before they open anything; the credits roll and come round again.
#include <gtest/gtest.h>

#include "games/TestGame/EpisodeSession.h"

namespace {

using episode::Session;

bool showing(Session& s, const std::string& text) { return episode::contains(s.state()["texts"], text); }

TEST(SceneJump, ARowAsksFirstAndADragAsksNothing) {
  harness::TempDir saves;
  Session s(saves);
  s.toMenu();
  s.run("jump FrontEnd_Debug");
  s.wait(1000);
  ASSERT_EQ(s.scene(), "FrontEnd_Debug");
  s.run("tap 170 70");  // the first row, on its name
  EXPECT_TRUE(showing(s, "Would you like to jump to The Starting Room?"));
  s.run("key escape");  // No
  s.wait(500);
  EXPECT_EQ(s.scene(), "FrontEnd_Debug");
  s.run("down 240 170");
  s.run("move 240 140");
  s.run("move 240 100");
  s.run("up 240 100");
  s.wait(2000);
  EXPECT_FALSE(showing(s, "Change Scene")) << "a drag scrolls";
  s.run("jump Ep1_CorridorA");
  s.wait(1000);
  s.run("jump FrontEnd_Debug");
  s.wait(1000);
  s.run("tap 240 120");  // the second row
  EXPECT_TRUE(showing(s, "Would you like to jump to Corridor A?"));
  s.run("key enter");  // Yes
  s.wait(1500);
  EXPECT_EQ(s.scene(), "Ep1_CorridorA");
}

TEST(OtherGames, EveryControlAsksBeforeItOpensAnything) {
  harness::TempDir saves;
  Session s(saves);
  s.toMenu();
  s.run("jump FrontEnd_OtherGames");
  s.wait(1000);
  ASSERT_TRUE(s.touch("appStore"));
  EXPECT_TRUE(showing(s, "Would you like to rate Brimvale?"));
  s.run("key escape");
  s.wait(300);
  ASSERT_TRUE(s.touch("game4"));
  EXPECT_TRUE(showing(s, "Would you like to check out 'The Clockmaker's Attic'?"));
  s.run("key enter");  // no address is set: nothing opens, and the screen stays
  s.wait(300);
  EXPECT_EQ(s.scene(), "FrontEnd_OtherGames");
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(1000);
  EXPECT_EQ(s.scene(), "FrontEnd_MainMenu");
}

TEST(OtherGames, ThreeTitlesAreNotOnAndroid) {
  harness::TempDir saves;
  Session s(saves, "final", "android");
  s.toMenu();
  s.run("jump FrontEnd_OtherGames");
  s.wait(1000);
  ASSERT_TRUE(s.touch("game3"));
  EXPECT_TRUE(showing(s, "Sorry, not available on Android yet."));
  s.run("key enter");
  s.wait(300);
  ASSERT_TRUE(s.touch("game2"));
  EXPECT_TRUE(showing(s, "Would you like to check out 'Lamplighter's Ledger'?"));
}

TEST(Credits, TheLinesRollUpAndComeRoundAgain) {
  harness::TempDir saves;
  Session s(saves);
  s.toMenu();
  ASSERT_TRUE(s.touch("creditsButton"));
  s.wait(1000);
  ASSERT_EQ(s.scene(), "FrontEnd_Credits");
  auto top = [&s] { return s.element("creditsLogo")["bounds"][1].get<double>(); };
  const double start = top();
  s.wait(900);  // the roll waits two seconds
  EXPECT_DOUBLE_EQ(top(), start);
  s.wait(30500);  // rolled up: the last line stops in view
  EXPECT_LT(top(), start - 300);
  const auto lastLine = s.element("creditsThanks")["bounds"];
  EXPECT_GT(lastLine[1].get<double>(), 0);
  EXPECT_LT(lastLine[3].get<double>(), 320);
  EXPECT_TRUE(showing(s, "Thank you for playing."));
  s.wait(10000 + 6500);  // the hold, then off the top, and in again from below
  EXPECT_GT(top(), 280);
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(1000);
  EXPECT_EQ(s.scene(), "FrontEnd_MainMenu");
}

}  // namespace
