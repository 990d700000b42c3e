// The library behind the electronic door: its first words, the keyboard taken
// for the office computer, book 8, and the pencil on the left wall.
#include <gtest/gtest.h>

#include "games/TestGame/EpisodeSession.h"

namespace {

using episode::contains;
using episode::Session;

// Every test gets its own saves folder and a new game from SetUp, so a flag or item left by one
// test can't reach the next.
struct Library : ::testing::Test {
  void SetUp() override { s.newGame(); }
  void enter(const std::string& key) {
    s.run("jump " + key);
    s.wait(800);
  }
  // Must stay declared above s: members are built in declaration order and s is constructed from
  // this folder. Destruction runs the other way, so the folder outlives the session.
  harness::TempDir saves;
  Session s{saves};
};

TEST_F(Library, SpeaksOnTheFirstVisitAndGivesTheKeyboardOnce) {
  enter("Ep1_Library");
  EXPECT_TRUE(contains(s.state()["texts"], "A library. Someone has been reading about sleep."));
  ASSERT_TRUE(s.touch("hotspotKeyboard"));
  auto state = s.state();
  EXPECT_TRUE(contains(state["sounds"], "genericItemPickup"));
  EXPECT_TRUE(contains(state["inventory"], "ep1_Library_ComputerKeyboard"));
  s.wait(1500);
  // A null point is how these tests read that an element is not there to be touched.
  EXPECT_TRUE(s.element("keyboard")["point"].is_null());

  enter("Ep1_Library_FrontWall");
  enter("Ep1_Library");
  state = s.state();
  EXPECT_FALSE(contains(state["texts"], "A library. Someone has been reading about sleep."));
  EXPECT_TRUE(s.element("keyboard")["point"].is_null()) << "taken for good";
  // Holds in two ways: the touch finds no hotspot, or it finds one but no pickup sound follows.
  // The sound is looked at only when the touch succeeded.
  EXPECT_FALSE(s.touch("hotspotKeyboard") && contains(s.state()["sounds"], "genericItemPickup"));

  // The office desk takes it.
  enter("Ep1_Offices_ComputerDesk");
  ASSERT_TRUE(s.use("ep1_Library_ComputerKeyboard", "computerScreen"));
  state = s.state();
  EXPECT_TRUE(contains(state["texts"], "I plug the keyboard back in."));
  EXPECT_TRUE(state["flags"]["Ep1_Offices_ComputerDesk_KeyboardPlaced"]);
}

TEST_F(Library, TheBookOnTheTableIsBookEight) {
  enter("Ep1_Library");
  ASSERT_TRUE(s.touch("book"));
  s.wait(800);
  EXPECT_EQ(s.flags()["Ep1_PatientRoom3_CurrentBookIndex"], 8);
}

TEST_F(Library, ThePencilAnswersOnlyOnTheLeftWall) {
  s.run("give ep1_PatientRoom2_Pencil");
  s.run("give ep1_StartingRoom_Knife");
  enter("Ep1_Library_LeftWall");
  s.wait(1500);
  ASSERT_TRUE(s.use("ep1_PatientRoom2_Pencil", "back"));
  auto state = s.state();
  EXPECT_TRUE(contains(state["texts"], "The pencil won't mark this wall. It's been painted over."));
  EXPECT_FALSE(contains(state["sounds"], "genericItemHasNoEffect"));
  s.wait(1600);
  // The knife is the control case: the same hotspot answers it with the generic no-effect sound,
  // which shows that the pencil's line above is a reply of its own.
  ASSERT_TRUE(s.use("ep1_StartingRoom_Knife", "back"));
  EXPECT_TRUE(contains(s.state()["sounds"], "genericItemHasNoEffect"));
}

}  // namespace
