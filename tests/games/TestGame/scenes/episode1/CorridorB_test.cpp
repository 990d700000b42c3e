// Corridors A and B and the staff door at the end of B: the doors of the ward
// lead through their close-ups and back, the card reader wants a real swipe of
// the right card, and the unlocked door ends the chapter once.
#include <gtest/gtest.h>

#include "games/TestGame/EpisodeSession.h"

namespace {

using episode::contains;
using episode::Session;

constexpr auto card = "ep1_KidsRoom_FlashCard_Key";

struct CorridorB : ::testing::Test {
  void SetUp() override {
    s.newGame();
    s.run("flag ep1_StartingRoom_IntroTextShown true");
    s.run("flag ep1_CorridorA_IntroTextShown true");
  }
  void enter(const std::string& key) {
    s.run("jump " + key);
    s.wait(700);
  }
  // A drag across the reader by dx units, from inside its face.
  void swipe(double dx) {
    s.run("down 220 100");
    s.run("move " + std::to_string(220 + dx / 2) + " 100");
    s.run("up " + std::to_string(220 + dx) + " 100");
    s.wait(100);
  }

  harness::TempDir saves;
  Session s{saves};
};

// Each door of the ward shows its own picture, opens into its room, and the room's
// way back passes the same door before it reaches the corridor again.
TEST_F(CorridorB, EveryWardDoorLeadsInAndBackThroughItsCloseUp) {
  const struct {
    const char* corridor;
    const char* hotspot;
    const char* picture;
    const char* room;
  } doors[] = {
      {"Ep1_CorridorB", "doorPatientRoom1", "patientRoom2.jpg", "Ep1_PatientRoom1"},
      {"Ep1_CorridorB", "doorPatientRoom3", "library.jpg", "Ep1_PatientRoom3"},
      {"Ep1_CorridorB_Middle", "doorPatientRoom2", "patientRoom3.jpg", "Ep1_PatientRoom2"},
      {"Ep1_CorridorB_Middle", "doorStorageRoom", "storageRoom.jpg", "Ep1_StorageRoom"},
  };
  for (const auto& d : doors) {
    SCOPED_TRACE(d.hotspot);
    enter(d.corridor);
    ASSERT_TRUE(s.touch(d.hotspot));
    s.wait(700);
    auto state = s.state();
    ASSERT_EQ(state["scene"], "Ep1_CloseUpDoor");
    EXPECT_EQ(state["flags"]["currentCloseUpDoorData"]["back"], d.picture);
    s.run("tap 240 160");
    s.wait(700);
    ASSERT_EQ(s.scene(), d.room);
    ASSERT_TRUE(s.touch("backButton"));
    s.wait(700);
    state = s.state();
    EXPECT_EQ(state["scene"], "Ep1_CloseUpDoor");
    EXPECT_TRUE(contains(state["sounds"], "genericDoorClose"));
    EXPECT_EQ(state["flags"]["currentCloseUpDoorData"]["back"], d.picture);
    ASSERT_TRUE(s.touch("backButton"));
    s.wait(700);
    EXPECT_EQ(s.scene(), d.corridor);
  }
}

TEST_F(CorridorB, TheCorridorsJoinUpAndEveryWayBackIsTheWayIn) {
  const struct {
    const char* from;
    const char* hotspot;
    const char* to;
    const char* back;
  } ways[] = {
      {"Ep1_CorridorA", "corridorB", "Ep1_CorridorB", "Ep1_CorridorA"},
      {"Ep1_CorridorA", "pinBoard", "Ep1_CorridorA_PinBoard", "Ep1_CorridorA"},
      {"Ep1_CorridorB", "middle", "Ep1_CorridorB_Middle", "Ep1_CorridorB"},
      // The staff door writes no way back of its own and keeps the middle's.
      {"Ep1_CorridorB_Middle", "endDoor", "Ep1_CorridorB_SwipeDoor", "Ep1_CorridorB"},
      {"Ep1_CorridorB_SwipeDoor", "reader", "Ep1_CorridorB_SwipeDoor_SwipeBox", "Ep1_CorridorB_Middle"},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.hotspot);
    enter(w.from);
    ASSERT_TRUE(s.touch(w.hotspot));
    s.wait(700);
    ASSERT_EQ(s.scene(), w.to);
    ASSERT_TRUE(s.touch("backButton"));
    s.wait(700);
    EXPECT_EQ(s.scene(), w.back);
  }
}

// Corridor A speaks half a second after the first arrival, once; leaving before
// then keeps the words for the next visit.
TEST_F(CorridorB, CorridorASpeaksOnceOnTheFirstVisitThatLastsHalfASecond) {
  constexpr auto words = "A corridor. The air is colder out here.";
  s.run("flag ep1_CorridorA_IntroTextShown false");
  s.run("jump Ep1_CorridorA");
  s.wait(300);
  EXPECT_FALSE(contains(s.state()["texts"], words));
  enter("Ep1_CorridorB");
  EXPECT_FALSE(s.flag("ep1_CorridorA_IntroTextShown"));
  enter("Ep1_CorridorA");
  EXPECT_TRUE(contains(s.state()["texts"], words));
  EXPECT_TRUE(s.flag("ep1_CorridorA_IntroTextShown"));
  s.wait(3000);
  enter("Ep1_CorridorB");
  enter("Ep1_CorridorA");
  EXPECT_FALSE(contains(s.state()["texts"], words));
}

TEST_F(CorridorB, TheReaderWantsTheCardAndASwipeOfMoreThanTwentyUnits) {
  enter("Ep1_CorridorB_SwipeDoor_SwipeBox");
  swipe(40);
  EXPECT_TRUE(contains(s.state()["texts"], "A card reader. I need a card to swipe."));

  s.run("give " + std::string(card));
  s.run("give ep1_Token");
  ASSERT_TRUE(s.select("ep1_Token"));
  swipe(40);
  EXPECT_TRUE(contains(s.state()["texts"], "A card reader. I need a card to swipe."));
  EXPECT_FALSE(s.flag("ep1_CorridorB_SwipeDoor_Unlocked"));
  s.wait(1500);

  ASSERT_TRUE(s.select(card));
  swipe(20);
  auto state = s.state();
  EXPECT_TRUE(contains(state["sounds"], "genericPuzzleFail"));
  EXPECT_TRUE(contains(state["texts"], "It wants a proper swipe, not a tap."));
  EXPECT_FALSE(state["flags"].contains("ep1_CorridorB_SwipeDoor_Unlocked"));
  EXPECT_TRUE(state["selected"].is_null()) << "each swipe puts the card down";
  s.wait(1500);

  ASSERT_TRUE(s.select(card));
  swipe(21);
  state = s.state();
  EXPECT_TRUE(contains(state["sounds"], "keyCardSwipe"));
  EXPECT_TRUE(contains(state["sounds"], "genericPuzzleComplete"));
  EXPECT_TRUE(contains(state["texts"], "The key turns. The door is open."));
  EXPECT_TRUE(s.flag("ep1_CorridorB_SwipeDoor_Unlocked"));
  EXPECT_FALSE(contains(state["inventory"], card)) << "the card is used up";
  s.wait(1200);
  EXPECT_EQ(s.flags()["ep1_CurrentChapterIndex"], "2");
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_NewChapter");
}

// After the unlock the middle's reader leads straight on, and the door opens;
// with the power off only the reader answers, and it refuses the card.
TEST_F(CorridorB, TheUnlockedDoorLeadsOnUnlessThePowerIsOff) {
  s.run("flag ep1_CorridorB_SwipeDoor_Unlocked true");
  enter("Ep1_CorridorB_Middle");
  ASSERT_TRUE(s.touch("hotspotSwiper"));
  s.wait(700);
  EXPECT_EQ(s.scene(), "Ep1_WaitingRoom");

  enter("Ep1_CorridorB_SwipeDoor");
  ASSERT_TRUE(s.touch("door"));
  s.wait(700);
  EXPECT_EQ(s.scene(), "Ep1_WaitingRoom");

  s.run("flag Ep1_MainPower_Off true");
  enter("Ep1_CorridorB_Middle");
  ASSERT_TRUE(s.touch("hotspotSwiper"));
  s.wait(700);
  ASSERT_EQ(s.scene(), "Ep1_CorridorB_SwipeDoor_SwipeBox");
  s.run("give " + std::string(card));
  ASSERT_TRUE(s.select(card));
  swipe(60);
  const auto state = s.state();
  EXPECT_TRUE(contains(state["texts"], "The scanner doesn't work without power"));
  EXPECT_TRUE(contains(state["inventory"], card));
  s.wait(2000);
  EXPECT_EQ(s.scene(), "Ep1_CorridorB_SwipeDoor_SwipeBox");
}

}  // namespace
