// Patient room 1 and its close-ups: the hand mirror taken from the wall, the token,
// the tap freed by the wrench, and the two bananas under the bed.
#include <gtest/gtest.h>

#include "games/TestGame/EpisodeSession.h"

namespace {

using episode::contains;
using episode::Session;

// Each test gets its own new game and save directory, so nothing taken in one test carries over
// into another.
struct PatientRoom1 : ::testing::Test {
  void SetUp() override {
    s.newGame();
    s.run("flag ep1_StartingRoom_IntroTextShown true");
    enter("Ep1_PatientRoom1");
  }
  // Jumps straight to a scene and waits as long as the tests do after a touch that changes scene,
  // so elements are looked up once it has settled.
  void enter(const std::string& key) {
    s.run("jump " + key);
    s.wait(700);
  }
  // The stored target of the back button. While a found item is shown up close it names the scene
  // the item was taken in; closing the view restores that scene's own target, so the tests use it
  // to tell whether the view is open.
  auto backTarget() { return s.flags()["previousScreen"]; }

  // Must stay above the session, which is built from it: members are constructed in this order and
  // destroyed in reverse.
  harness::TempDir saves;
  Session s{saves};
};

TEST_F(PatientRoom1, TheMirrorIsTakenAndShownUntilATouchThatBeginsOnIt) {
  ASSERT_TRUE(s.touch("mirror"));
  s.wait(300);
  auto state = s.state();
  EXPECT_TRUE(contains(state["inventory"], "ep1_PatientRoom1_MirrorWall_Mirror"));
  EXPECT_TRUE(contains(state["sounds"], "genericItemPickup"));
  EXPECT_TRUE(contains(state["texts"], "A mirror. I don't look as bad as I feel.")) << "above the view";
  EXPECT_EQ(backTarget()["name"], "Ep1_PatientRoom1");
  const auto view = s.rig->shot();

  // A touch that begins off the view and ends on it leaves it open.
  s.run("down 470 20");
  s.run("up 240 160");
  s.wait(100);
  EXPECT_EQ(backTarget()["name"], "Ep1_PatientRoom1");
  s.run("tap 240 160");
  s.wait(100);
  EXPECT_EQ(backTarget()["name"], "Ep1_CloseUpDoor");
  EXPECT_EQ(backTarget()["door"]["back"], "patientRoom2.jpg");
  // A null point means there is nothing on screen to touch under that name.
  EXPECT_TRUE(s.element("mirror")["point"].is_null());
}

TEST_F(PatientRoom1, BackWhileTheMirrorIsShownReloadsTheRoom) {
  ASSERT_TRUE(s.touch("mirror"));
  s.wait(300);
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(100);
  // The scene name is the same before and after, so the back target on the next line is what shows
  // that the view has gone.
  EXPECT_EQ(s.scene(), "Ep1_PatientRoom1");
  EXPECT_EQ(backTarget()["name"], "Ep1_CloseUpDoor");
  EXPECT_TRUE(s.element("mirror")["point"].is_null()) << "taken for good";
}

TEST_F(PatientRoom1, TheTokenIsShownUpCloseOnceTaken) {
  ASSERT_TRUE(s.touch("hotspotDesk"));
  s.wait(700);
  ASSERT_EQ(s.scene(), "Ep1_PatientRoom1_Desk");
  ASSERT_TRUE(s.touch("token"));
  s.wait(300);
  const auto taken = s.state();
  EXPECT_TRUE(contains(taken["inventory"], "ep1_Token"));
  EXPECT_TRUE(contains(taken["texts"], "A token. For a machine, or a show."));
  EXPECT_EQ(backTarget()["name"], "Ep1_PatientRoom1_Desk");
  s.run("tap 240 160");
  s.wait(100);
  EXPECT_EQ(backTarget()["name"], "Ep1_PatientRoom1");
  // Entering the desk afresh checks that the token stays gone, not just hidden behind its view.
  enter("Ep1_PatientRoom1_Desk");
  EXPECT_TRUE(s.element("token")["point"].is_null());
}

TEST_F(PatientRoom1, TheWrenchFreesTheTapAndNothingElse) {
  s.run("give ep1_StorageRoom_Wrench");
  enter("Ep1_PatientRoom1_Sink");
  // The use itself goes through on the wrong target too, so only the wrench still being held shows
  // that it had no effect.
  ASSERT_TRUE(s.use("ep1_StorageRoom_Wrench", "oval"));
  s.wait(300);
  EXPECT_TRUE(contains(s.state()["inventory"], "ep1_StorageRoom_Wrench"));
  ASSERT_TRUE(s.use("ep1_StorageRoom_Wrench", "tap"));
  s.wait(300);
  const auto state = s.state();
  EXPECT_TRUE(contains(state["sounds"], "startingRoomTapReplace"));
  EXPECT_TRUE(contains(state["inventory"], "ep1_PatientRoom1_Tap"));
  EXPECT_TRUE(contains(state["texts"], "A tap handle. It came off too easily."));
  EXPECT_FALSE(contains(state["sounds"], "genericItemPickup"));
  EXPECT_FALSE(contains(state["inventory"], "ep1_StorageRoom_Wrench"));
  EXPECT_TRUE(s.element("tap")["point"].is_null());
}

TEST_F(PatientRoom1, TheOrdinaryBananaIsTakenOnceAndTheSpecialOneNever) {
  enter("Ep1_PatientRoom1_UnderBed");
  // This banana is in the inventory as soon as its close-up opens; touching it there only leads
  // back under the bed.
  ASSERT_TRUE(s.touch("hotspotBanana2"));
  s.wait(700);
  ASSERT_EQ(s.scene(), "Ep1_PatientRoom1_UnderBed_Banana");
  const auto taken = s.state();
  EXPECT_TRUE(contains(taken["inventory"], "ep1_Banana"));
  EXPECT_TRUE(contains(taken["texts"], "A banana. Who leaves fruit in a place like this?"));
  ASSERT_TRUE(s.touch("banana"));
  s.wait(700);
  ASSERT_EQ(s.scene(), "Ep1_PatientRoom1_UnderBed");
  EXPECT_TRUE(s.element("hotspotBanana2")["point"].is_null());

  // Both hotspots open the same scene, so what the touch on the banana does tells them apart: here
  // it gives a message and the scene stays.
  ASSERT_TRUE(s.touch("hotspotBanana1"));
  s.wait(700);
  ASSERT_EQ(s.scene(), "Ep1_PatientRoom1_UnderBed_Banana");
  ASSERT_TRUE(s.touch("banana"));
  s.wait(100);
  const auto state = s.state();
  EXPECT_TRUE(contains(state["texts"], "It has a sticker on it. Something is drawn underneath."));
  EXPECT_EQ(state["scene"], "Ep1_PatientRoom1_UnderBed_Banana");
  int bananas = 0;
  // Counted because a plain search would also pass with a duplicate: a second banana would make
  // this 2.
  for (const auto& item : state["inventory"]) bananas += item == "ep1_Banana";
  EXPECT_EQ(bananas, 1);
  enter("Ep1_PatientRoom1");
  EXPECT_TRUE(s.element("banana")["point"].is_null()) << "the room shows the banana gone";
}

}  // namespace
