// The door close-up between a corridor and a room: which door it shows on the way
// in, on the way back and on Continue, where its tap and its back button lead, and
// what it makes of a damaged record.
#include <gtest/gtest.h>

#include "Tandril/Value.h"
#include "games/TestGame/EpisodeSession.h"

namespace {

using episode::contains;
using episode::Session;
using tandril::Value;

Value door(const char* back, const char* destination, const char* source) {
  return Value::record({{"back", back}, {"destination", destination}, {"source", source}});
}

struct CloseUpDoor : ::testing::Test {
  void SetUp() override {
    s.newGame();
    s.run("flag ep1_StartingRoom_IntroTextShown true");
    s.run("jump Ep1_CorridorB");
    s.wait(600);
    // The corridor's own way back, as it writes it.
    s.run(R"(flag previousScreen {"name": "Ep1_CorridorA", "effect": "crossfade"})");
  }
  // As a corridor's hotspot does: the record on the change's parameter.
  void enterFromCorridor(const Value& record) {
    s.callbacks().Core_ChangeScene("Ep1_CloseUpDoor", tandril::SceneEffect::Crossfade, std::nullopt,
                                   Value::record({{"door", record}}));
    s.wait(700);
  }
  episode::ordered_json backTarget() { return s.flags()["previousScreen"]; }
  void tapAnywhere() {
    s.run("tap 240 160");
    s.wait(700);
  }

  harness::TempDir saves;
  Session s{saves};
};

TEST_F(CloseUpDoor, OpensIntoTheRoomAndGoesBackToTheCorridor) {
  enterFromCorridor(door("patientRoom2.jpg", "Ep1_PatientRoom1", "Ep1_CorridorB"));
  auto state = s.state();
  EXPECT_EQ(state["scene"], "Ep1_CloseUpDoor");
  EXPECT_FALSE(contains(state["sounds"], "genericDoorClose")) << "no sound on the way in";
  EXPECT_EQ(backTarget()["name"], "Ep1_CorridorB");
  EXPECT_FALSE(backTarget().contains("door"));
  EXPECT_EQ(state["flags"]["currentCloseUpDoorData"]["destination"], "Ep1_PatientRoom1");

  tapAnywhere();
  state = s.state();
  EXPECT_TRUE(contains(state["sounds"], "genericDoorOpen"));
  EXPECT_EQ(state["scene"], "Ep1_PatientRoom1");

  // The room's way back passes the close-up, which then shuts the door behind.
  s.callbacks().Game_SetFlag(
      "previousScreen",
      Value::record({{"name", "Ep1_CloseUpDoor"},
                     {"effect", "crossfade"},
                     {"door", door("patientRoom2.jpg", "Ep1_PatientRoom1", "Ep1_CorridorB")}}));
  s.run("key back");
  s.wait(700);
  state = s.state();
  EXPECT_EQ(state["scene"], "Ep1_CloseUpDoor");
  EXPECT_TRUE(contains(state["sounds"], "genericDoorClose"));
  s.run("key back");
  s.wait(700);
  EXPECT_EQ(s.scene(), "Ep1_CorridorB") << "back leads to the corridor, not the room";
}

TEST_F(CloseUpDoor, WithoutARecordAtHandShowsTheLastDoorShown) {
  enterFromCorridor(door("storageRoom.jpg", "Ep1_StorageRoom", "Ep1_CorridorB_Middle"));
  // As on Continue: no parameter, and a back target without a door.
  s.run("jump Ep1_CloseUpDoor");
  s.wait(700);
  EXPECT_EQ(backTarget()["name"], "Ep1_CorridorB_Middle");
  tapAnywhere();
  EXPECT_EQ(s.scene(), "Ep1_StorageRoom");
}

TEST_F(CloseUpDoor, ADoorWithoutDestinationOrSourceStaysShutAndKeepsTheWayBack) {
  enterFromCorridor(Value::record({{"back", "library.jpg"}}));
  EXPECT_EQ(backTarget()["name"], "Ep1_CorridorA") << "the corridor's own back target stands";
  tapAnywhere();
  EXPECT_EQ(s.scene(), "Ep1_CloseUpDoor");
}

// A saved record that was tampered with reaches no file outside the folder and
// leads to no screen that does not exist.
TEST_F(CloseUpDoor, ADamagedRecordIsReadForWhatIsSoundInIt) {
  s.run(
      R"(flag currentCloseUpDoorData {"back": "../../../flags.jpg", "destination": "Nowhere", "source": 3})");
  s.run("jump Ep1_CloseUpDoor");
  s.wait(700);
  const auto state = s.state();
  for (const auto& missing : state["missing"]) {
    EXPECT_EQ(missing.get<std::string>().find(".."), std::string::npos) << missing;
  }
  EXPECT_EQ(backTarget()["name"], "Ep1_CorridorA");
  tapAnywhere();
  EXPECT_EQ(s.scene(), "Ep1_CloseUpDoor");
  EXPECT_FALSE(contains(s.state()["sounds"], "genericDoorOpen"));
}

}  // namespace
