// Corridor E and the theatre behind its token slot: the token, the riddles on the
// lit square, the lock of a wrong door counted on the system clock, and the room
// behind the doors.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "games/TestGame/EpisodeSession.h"
#include "harness/Pictures.h"
#include "platform/display/Picture.h"

namespace {

using episode::contains;
using episode::Session;

// Plays the theatre scenes through a Session on a fresh save folder, moving by jumps and touches
// and reading the outcome from flags, texts, sounds and screenshots. The fixture's helpers enter a
// scene, tap a door's middle and read the stored seconds left. The tests share the four flag names
// below: they write them while the player is outside the room, then enter so that the room reads
// them. The stored remaining time is read back after leaving the room again. Waits are in
// milliseconds, while the lock's own figures are in seconds.
constexpr auto riddleFlag = "ep1_Reception_DarkRoom_CurrentRiddleIndex";
constexpr auto activeFlag = "ep1_Reception_DarkRoom_CurrentRiddle_ClockIsActive";
constexpr auto timeFlag = "ep1_Reception_DarkRoom_CurrentRiddle_Time";
constexpr auto remainingFlag = "ep1_Reception_DarkRoom_CurrentRiddle_RemainingTime";

struct Theatre : ::testing::Test {
  void SetUp() override { s.newGame(); }
  // The wait lets the change of scene finish, so that touches and flag reads after it meet the new
  // scene.
  void enter(const std::string& key) {
    s.run("jump " + key);
    s.wait(800);
  }
  // Needs a number in the flag: the JSON conversion throws on a missing or textual value, so call
  // it only once a lock has been stored.
  int remaining() { return s.flags()[remainingFlag].get<int>(); }
  // A door lies under the projector's light and grain, which let touches through:
  // touched in its middle.
  void knock(const std::string& door) {
    // Bounds run left, top, right, bottom, so the first and third give x, the second and fourth y.
    // Bounds of 100, 40, 160, 200 would be tapped at 130, 120.
    const auto b = s.element(door)["bounds"];
    s.run("tap " + std::to_string((b[0].get<double>() + b[2].get<double>()) / 2) + " " +
          std::to_string((b[1].get<double>() + b[3].get<double>()) / 2));
  }

  // Must stay declared before the session, which is built from it; members are built in this order
  // and destroyed in reverse, so the folder outlives the session.
  harness::TempDir saves;
  Session s{saves};
};

TEST_F(Theatre, TheTokenOpensTheTheatreForGood) {
  enter("Ep1_CorridorE");
  ASSERT_TRUE(s.touch("coinInsert"));
  s.wait(800);
  ASSERT_EQ(s.scene(), "Ep1_CorridorE_CoinInsert");
  EXPECT_TRUE(contains(s.state()["texts"], "A slot for a token. \"One token admits one.\""));
  s.run("give ep1_Token");
  ASSERT_TRUE(s.use("ep1_Token", "back"));
  auto state = s.state();
  EXPECT_TRUE(contains(state["sounds"], "theatreToken"));
  EXPECT_FALSE(contains(state["inventory"], "ep1_Token"));
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_Reception_DarkRoom");

  // The token has left the inventory by now, so this second visit can only pass on what was
  // remembered from the first.
  enter("Ep1_CorridorE");
  ASSERT_TRUE(s.touch("coinInsert"));
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_Reception_DarkRoom") << "once used, the slot leads straight in";
}

TEST_F(Theatre, EachRiddleIsAnsweredByItsOwnDoor) {
  // Riddle and door numbers differ on purpose: riddle 1 wants door 3, riddle 2 door 1, riddle 3
  // door 4. A door that merely matched the riddle's number would fail every row.
  const struct {
    int riddle;
    const char* door;
  } answers[] = {{1, "3"}, {2, "1"}, {3, "4"}};
  for (const auto& a : answers) {
    SCOPED_TRACE(a.riddle);
    // Each pass ends with the riddle solved, and a solved room lets any door through. Both flags
    // go back to false before entering, or the next row would prove nothing about its door.
    s.run(std::string("flag ep1_Reception_DarkRoom_Riddle_Correct false"));
    s.run(std::string("flag ep1_Reception_DarkRoom_Riddle_Answered false"));
    s.run(std::string("flag ") + riddleFlag + " " + std::to_string(a.riddle));
    enter("Ep1_Reception_DarkRoom");
    // Reading the state takes the sounds gathered so far, so the chime checked below can only come
    // from the knock.
    s.state();
    knock(a.door);
    auto state = s.state();
    EXPECT_TRUE(contains(state["sounds"], "genericPuzzleComplete"));
    EXPECT_TRUE(contains(state["texts"], "The projector clicks off. A door unlocks."));
    s.wait(2800);
    EXPECT_EQ(s.scene(), "Ep1_Dreamatorium");
  }
  // Solved, the room stays dark and any door leads through.
  enter("Ep1_Reception_DarkRoom");
  ASSERT_TRUE(s.touch("fakeDoorHotspot"));
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_Dreamatorium");
}

TEST_F(Theatre, AWrongDoorLocksAllForAHundredSecondsEvenAcrossLeaving) {
  s.run(std::string("flag ") + riddleFlag + " 1");
  enter("Ep1_Reception_DarkRoom");
  // Taken while the riddle is still on the wall, to compare with the clock that replaces it.
  const auto lit = s.rig->shot();
  // Riddle 1 is answered by door 3, so door 2 is a wrong answer. The same door 3 is tried below
  // during the lock, where even the right answer must do nothing.
  knock("2");
  auto state = s.state();
  EXPECT_TRUE(contains(state["sounds"], "genericPuzzleFail"));
  EXPECT_TRUE(contains(state["texts"], "Wrong. The doors lock and a clock starts counting."));
  EXPECT_TRUE(state["flags"][activeFlag]);
  EXPECT_EQ(state["flags"][remainingFlag], 100) << "stored as it starts";
  EXPECT_TRUE(state["flags"][timeFlag].is_number());

  s.wait(1600);
  knock("3");
  EXPECT_FALSE(contains(s.state()["sounds"], "genericPuzzleComplete")) << "locked doors answer nothing";
  EXPECT_GT(harness::meanDifference(*lit, *s.rig->shot()), 0.3) << "the clock stands where the riddle was";

  // Forty seconds away count too.
  enter("Ep1_CorridorE");
  s.wait(40000);
  enter("Ep1_Reception_DarkRoom");
  enter("Ep1_CorridorE");
  // The room brings the stored time up to date, so it is entered and left before reading. About 2
  // seconds passed before leaving and 41 until the return, which gives 57; the tolerance of 2
  // takes up the scene changes.
  EXPECT_NEAR(remaining(), 100 - 2 - 41, 2);

  // Past the end a riddle is drawn afresh and the doors answer again.
  s.wait(60000);
  enter("Ep1_Reception_DarkRoom");
  state = s.state();
  EXPECT_FALSE(state["flags"][activeFlag]);
  EXPECT_FALSE(state["flags"]["ep1_Reception_DarkRoom_Riddle_Answered"]);
  const int riddle = state["flags"][riddleFlag];
  EXPECT_GE(riddle, 1);
  EXPECT_LE(riddle, 3);
}

TEST_F(Theatre, TheRiddleAfterALockShakesOnTheWallAsTheFirstDid) {
  // The riddle's picture, as the wall now shows it.
  const auto riddlePlace = [this]() -> std::optional<std::pair<double, double>> {
    for (const auto& child : s.framework().tandril().getCurrentScene()->getVisual().children()) {
      const auto* picture = dynamic_cast<const platform::Picture*>(child.get());
      if (picture && picture->file() && picture->file()->string().find("riddles") != std::string::npos)
        return std::pair{picture->x, picture->y};
    }
    return std::nullopt;
  };
  const auto shakes = [&] {
    const auto first = riddlePlace();
    // Samples for up to 20 times 50 ms, one second, and stops at the first change of place. One
    // sample could catch the picture at its starting point again.
    for (int i = 0; i < 20; ++i) {
      s.wait(50);
      if (riddlePlace() != first) return true;
    }
    return false;
  };
  s.run(std::string("flag ") + riddleFlag + " 1");
  enter("Ep1_Reception_DarkRoom");
  ASSERT_TRUE(riddlePlace());
  EXPECT_TRUE(shakes());
  knock("2");
  // One second more than the lock, spent inside the room, so the new riddle replaces the clock
  // without the scene being entered again.
  s.wait(101000);
  ASSERT_FALSE(s.flag(activeFlag)) << "the lock has run out";
  // The draw after a lock has to leave out the riddle just failed. It also shows that the picture
  // examined next is a new one, not the first still shaking.
  ASSERT_NE(s.flags()[riddleFlag], 1) << "a different riddle";
  ASSERT_TRUE(riddlePlace());
  EXPECT_TRUE(shakes());
}

TEST_F(Theatre, AClockSetBackOrADamagedSaveNeverLocksForLongerThanAHundredSeconds) {
  const struct {
    const char* what;
    // A positive shift puts the start in the future. With 86400 the elapsed time is minus a day,
    // and 100 minus that would lock for 86500 seconds unless it is limited.
    double timeShift;  // stored start relative to now
    int remaining;
  } cases[] = {{"a clock set back a day", 86400, 100}, {"a remaining time out of range", 0, 100000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    enter("Ep1_CorridorE");
    // The same clock the lock is counted on, so a shift of 0 means a lock that started just now.
    const double now = s.framework().tandril().engine().clock().wallSeconds();
    s.run(std::string("flag ") + activeFlag + " true");
    s.run(std::string("flag ") + timeFlag + " " + std::to_string(now + c.timeShift));
    s.run(std::string("flag ") + remainingFlag + " " + std::to_string(c.remaining));
    s.run("flag ep1_Reception_DarkRoom_Riddle_Answered true");
    // Going in makes the room read the forged values, and going out lets the corrected remaining
    // time be read. Only a second or two passes, hence the range of 90 to 100.
    enter("Ep1_Reception_DarkRoom");
    enter("Ep1_CorridorE");
    EXPECT_LE(remaining(), 100);
    EXPECT_GE(remaining(), 90);
    // With the start a day ahead, waiting alone would not end the lock, so this holds only if the
    // correction also gave the lock a usable start.
    s.wait(100000);
    enter("Ep1_Reception_DarkRoom");
    EXPECT_FALSE(s.flag(activeFlag)) << "the lock has run out";
  }
}

TEST_F(Theatre, AStoredRiddleOutOfRangeIsReplacedByOneOfTheThree) {
  // One value below the range, one above it and one that is text instead of a number.
  for (const char* stored : {"0", "7", "\"x\""}) {
    SCOPED_TRACE(stored);
    s.run(std::string("flag ") + riddleFlag + " " + stored);
    enter("Ep1_Reception_DarkRoom");
    const auto riddle = s.flags()[riddleFlag];
    // Has to stop the test here, since converting text to an integer below would throw.
    ASSERT_TRUE(riddle.is_number());
    EXPECT_GE(riddle.get<int>(), 1);
    EXPECT_LE(riddle.get<int>(), 3);
    enter("Ep1_CorridorE");
  }
}

}  // namespace
