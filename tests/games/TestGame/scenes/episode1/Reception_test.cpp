// The reception through touches: the steel door in its three states, the staff
// cupboard and its key, the secret room under the torch, and the radio: its rules
// at the ends of every window, its knobs, and the station it leaves playing.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/TestGame/EpisodeSession.h"
#include "games/TestGame/scenes/episode1/reception/RadioTuner.h"

namespace {

using episode::contains;
using episode::Session;
namespace radio = brimvale::radio;

const radio::Station& weather = radio::stations[0];
const radio::Station& noteStream = radio::stations[2];

TEST(RadioTuner, LevelsFollowTheNeedleAndNeverPassTheKnob) {
  const struct {
    const radio::Station* station;
    double tuning;
    int knob;
    double level;
  } cases[] = {
      {&noteStream, 0.93, 5, 0.5},  {&noteStream, 0.93, 12, 0.8}, {&noteStream, 0.93, 0, 0},
      {&weather, 0.18, 12, 0.2},    {&weather, 0.227, 12, 0},     {&weather, 0.2265, 12, 0},
      {&weather, 0.2264, 12, 0.02}, {&noteStream, 0.91, 12, 0.2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tuning);
    EXPECT_DOUBLE_EQ(radio::stationLevel(*c.station, c.tuning, radio::Knob{c.knob}), c.level);
  }
}

TEST(RadioTuner, WindowsHoldExactlyAtTheirEnds) {
  for (const double inside : {0.906, 0.95, 0.93}) EXPECT_TRUE(radio::onClue(radio::Band::FM, inside));
  for (const double outside : {0.905, 0.951}) EXPECT_FALSE(radio::onClue(radio::Band::FM, outside));
  EXPECT_FALSE(radio::onClue(radio::Band::AM, 0.93));

  for (const double kept : {0.145, 0.2, 0.25, 0.2549})
    EXPECT_TRUE(radio::keepsPlaying(weather, kept)) << kept;
  for (const double lost : {0.1449, 0.255, 0.26}) EXPECT_FALSE(radio::keepsPlaying(weather, lost)) << lost;
  // Rounded half up, the FM window is 0.875 to below 0.985, as the AM ones are.
  for (const double kept : {0.875, 0.9849}) EXPECT_TRUE(radio::keepsPlaying(noteStream, kept)) << kept;
  for (const double lost : {0.874, 0.985}) EXPECT_FALSE(radio::keepsPlaying(noteStream, lost)) << lost;
}

TEST(RadioTuner, TheKnobCountsWholeTenths) {
  radio::Knob knob = radio::Knob::fromLevel(0.5);
  EXPECT_DOUBLE_EQ(knob.rotation(), -20);
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(knob.raise());
  EXPECT_FALSE(knob.raise());
  EXPECT_DOUBLE_EQ(knob.level(), 1.2);
  EXPECT_DOUBLE_EQ(knob.rotation(), 120);
  // Seven tenths added one by one come back as 1.2 exactly, and down again to 0.
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(knob.lower());
  EXPECT_FALSE(knob.lower());
  EXPECT_DOUBLE_EQ(knob.level(), 0);
  EXPECT_DOUBLE_EQ(knob.rotation(), -120);
  EXPECT_EQ(radio::Knob::fromLevel(0.30000000000000004).step, 3);
  EXPECT_EQ(radio::Knob::fromLevel(7).step, 12);
}

struct ReceptionRooms : ::testing::Test {
  void SetUp() override { s.newGame(); }
  void enter(const std::string& key) {
    s.run("jump " + key);
    s.wait(800);
    s.state();  // the sounds so far
  }

  harness::TempDir saves;
  Session s{saves};
};

TEST_F(ReceptionRooms, TheSteelDoorOpensOnceTheTerminalReleasesIt) {
  enter("Ep1_Reception");
  s.run("tap 450 280");  // low on the door, near its foot
  EXPECT_TRUE(contains(s.state()["texts"], "The steel door won't move. The reader's lamp is red."));
  s.wait(2500);
  EXPECT_EQ(s.scene(), "Ep1_Reception");

  // Released: the message, a second without input, then the room.
  s.run("flag Ep1_Reception_ElectronicDoor_Unlocked true");
  ASSERT_TRUE(s.touch("hotspotElectronicDoor"));
  auto state = s.state();
  EXPECT_TRUE(contains(state["texts"], "Something clicks inside the wall. The door slides back."));
  EXPECT_FALSE(state["inputOpen"]);
  s.wait(600);
  EXPECT_EQ(s.scene(), "Ep1_Reception");
  s.wait(1000);
  state = s.state();
  EXPECT_EQ(state["scene"], "Ep1_SecretRoom");
  EXPECT_TRUE(contains(state["sounds"], "receptionDoorOpen"));
  EXPECT_TRUE(state["inputOpen"]);

  // Locked again and released again: straight through, without the message.
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(800);
  ASSERT_EQ(s.scene(), "Ep1_Reception");
  s.run("flag Ep1_Reception_ElectronicDoor_Unlocked false");
  ASSERT_TRUE(s.touch("hotspotElectronicDoor"));
  EXPECT_TRUE(contains(s.state()["texts"], "The steel door won't move. The reader's lamp is red."));
  s.wait(2500);
  s.run("flag Ep1_Reception_ElectronicDoor_Unlocked true");
  ASSERT_TRUE(s.touch("hotspotElectronicDoor"));
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_SecretRoom");
}

// A station left playing is heard at 0.9 in the reception's four views; with none
// playing they touch no channel.
TEST_F(ReceptionRooms, TheViewsTurnALeftStationDownAndNothingElse) {
  auto& audio = s.rig->app().audio();
  for (const char* view :
       {"Ep1_Reception", "Ep1_Reception_Desk", "Ep1_Reception_Wall", "Ep1_Reception_Wall_Map"}) {
    SCOPED_TRACE(view);
    s.run("flag ep1_Reception_Radio_CurrentGlobalChannel false");
    audio.setVolume(20, 1.0);
    enter(view);
    EXPECT_DOUBLE_EQ(audio.volume(20), 1.0);
    s.run("flag ep1_Reception_Radio_CurrentGlobalChannel 20");
    s.run("flag ep1_Reception_Radio_CurrentVolume 0.5");
    enter("Ep1_CorridorD");
    audio.setVolume(20, 1.0);
    enter(view);
    EXPECT_NEAR(audio.volume(20), 0.8 * 0.9 * 0.5, 1e-9);
  }
}

TEST_F(ReceptionRooms, TheClockAlwaysOpensClockOne) {
  enter("Ep1_Reception");
  s.run("flag ep1_Clock_ActiveIndex 3");
  ASSERT_TRUE(s.touch("clock"));
  s.wait(800);
  EXPECT_EQ(s.flags()["ep1_Clock_ActiveIndex"], 1);
  EXPECT_EQ(s.scene(), "Ep1_RealClock");
}

TEST_F(ReceptionRooms, TheKeyOpensTheCupboardForGood) {
  enter("Ep1_Reception_Desk_Cabinet");
  EXPECT_TRUE(s.element("circuitBoard")["point"].is_null()) << "the board lies behind the shut door";
  ASSERT_TRUE(s.touch("back"));
  auto state = s.state();
  EXPECT_TRUE(contains(state["texts"], "The cupboard is locked."));
  EXPECT_TRUE(contains(state["sounds"], "receptionLockedCabinet"));

  s.wait(2000);
  s.run("give ep1_ReceptionCabinet_Key");
  ASSERT_TRUE(s.use("ep1_ReceptionCabinet_Key", "back"));
  state = s.state();
  EXPECT_TRUE(contains(state["texts"], "The little key turns. The cupboard opens."));
  EXPECT_TRUE(contains(state["sounds"], "receptionUnlockCabinet"));
  EXPECT_FALSE(contains(state["inventory"], "ep1_ReceptionCabinet_Key"));
  EXPECT_TRUE(state["flags"]["ep1_Reception_Desk_Cabinet_Open"]);
  s.wait(1600);
  ASSERT_TRUE(s.touch("circuitBoard"));
  s.wait(1200);
  EXPECT_TRUE(contains(s.state()["inventory"], "ep1_CorridorE_CircuitBoard"));

  // Leaving closes it with a sound; coming back unlocks it with another, board gone.
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(50);
  EXPECT_TRUE(contains(s.state()["sounds"], "receptionCloseCabinet"));
  s.wait(800);
  enter("Ep1_Reception_Desk_Cabinet");
  EXPECT_TRUE(s.element("circuitBoard")["point"].is_null());
}

TEST_F(ReceptionRooms, TheTorchShowsTheWritingOnlyInTheSecretRoom) {
  s.run("give uvTorch");
  enter("Ep1_SecretRoom");
  EXPECT_TRUE(s.element("uvWall")["point"].is_null());
  ASSERT_TRUE(s.touch("inventoryButton"));
  s.wait(600);
  const auto icon = s.state()["icons"]["uvTorch"];
  ASSERT_FALSE(icon.is_null());
  s.run("tap " + std::to_string(icon[0].get<double>()) + " " + std::to_string(icon[1].get<double>()));
  s.wait(200);
  EXPECT_TRUE(s.flag("Ep1_UVClueRevealed"));
  EXPECT_DOUBLE_EQ(s.callbacks().Core_GetCurrentScene()->getElement("uvWall")->alpha, 1);
  EXPECT_DOUBLE_EQ(s.callbacks().Core_GetCurrentScene()->getElement("uvBlue")->alpha, 0.2);

  // Another room lit by the torch leaves the room's writing and the flag as they were.
  s.run("flag Ep1_UVClueRevealed false");
  enter("Ep1_Reception");
  EXPECT_FALSE(s.flag("Ep1_UVClueRevealed"));
}

// The radio played through its knobs: its levels are the player's effects setting
// times the tuner's level.
struct RadioRoom : ReceptionRooms {
  double channelVolume(int channel) { return s.rig->app().audio().volume(channel); }
  void tapAt(double x, double y) { s.run("tap " + std::to_string(x) + " " + std::to_string(y)); }
  // From the desk to the radio and back with the back button, which leads to the desk.
  void openTheRadioFromTheDeskAndGoBack() {
    enter("Ep1_Reception_Desk");
    ASSERT_TRUE(s.touch("radio"));
    s.wait(800);
    ASSERT_EQ(s.scene(), "Ep1_Reception_Radio");
    ASSERT_TRUE(s.touch("backButton"));
    s.wait(800);
    EXPECT_EQ(s.scene(), "Ep1_Reception_Desk");
  }
};

TEST_F(RadioRoom, AStationLeftOnGoesOnPlayingAndStopsWhenTheRadioOpens) {
  const struct {
    const char* tuning;
    bool keeps;
  } cases[] = {{"0.25", true}, {"0.26", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tuning);
    s.run(std::string("flag ep1_Reception_Radio_CurrentFrequency ") + c.tuning);
    s.run("flag ep1_Reception_Radio_CurrentStatus \"ON\"");
    openTheRadioFromTheDeskAndGoBack();
    const auto channel = s.flags()["ep1_Reception_Radio_CurrentGlobalChannel"];
    EXPECT_EQ(!channel.is_null(), c.keeps);
    if (c.keeps) {
      EXPECT_NEAR(channelVolume(channel.get<int>()), 0.8 * 0.9 * 0.5, 1e-9) << "the desk hears it at 0.9";
      EXPECT_TRUE(s.rig->app().audio().isChannelActive(channel.get<int>()));
      ASSERT_TRUE(s.touch("radio"));
      s.wait(800);
      EXPECT_FALSE(s.rig->app().audio().isChannelActive(channel.get<int>()));
      EXPECT_TRUE(s.flags()["ep1_Reception_Radio_CurrentGlobalChannel"].is_null());
      ASSERT_TRUE(s.touch("backButton"));
      s.wait(800);
    }
  }
}

TEST_F(RadioRoom, PowerVolumeBandAndTheFmClue) {
  s.run("flag ep1_Reception_Radio_CurrentFrequency 0.93");
  enter("Ep1_Reception_Radio");
  EXPECT_EQ(s.flags()["ep1_Radio_PreviousScreen"], "Ep1_Reception_Desk");
  // The band knob does nothing until the dial is fitted.
  ASSERT_TRUE(s.touch("waveKnob"));
  EXPECT_FALSE(contains(s.state()["sounds"], "radioTurnDial"));
  s.run("give ep1_Reception_RadioKnob");
  ASSERT_TRUE(s.use("ep1_Reception_RadioKnob", "waveKnob"));
  auto state = s.state();
  EXPECT_TRUE(contains(state["sounds"], "radioAddDial"));
  EXPECT_TRUE(state["flags"]["ep1_Reception_Radio_KnobInPlace"]);
  EXPECT_FALSE(contains(state["inventory"], "ep1_Reception_RadioKnob"));

  ASSERT_TRUE(s.touch("waveKnob"));
  ASSERT_TRUE(s.touch("powerKnob"));
  s.wait(200);
  EXPECT_FALSE(s.flag("Ep1_RadioClueRevealed")) << "the clue counts from the next touch on";
  ASSERT_TRUE(s.touch("powerKnob"));
  s.wait(100);
  ASSERT_TRUE(s.touch("powerKnob"));
  s.wait(200);
  EXPECT_TRUE(s.flag("Ep1_RadioClueRevealed"));

  // Two taps right of the volume knob: 0.7, and the station at 0.7 of the effects.
  const auto knob = s.element("volumeKnob");
  const double kx = knob["x"], ky = knob["y"];
  tapAt(kx + 15, ky);
  tapAt(kx + 15, ky);
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(800);
  const auto flags = s.flags();
  EXPECT_DOUBLE_EQ(flags["ep1_Reception_Radio_CurrentVolume"].get<double>(), 0.7);
  EXPECT_EQ(flags["ep1_Reception_Radio_CurrentWaveBand"], "FM");
  EXPECT_EQ(flags["ep1_Reception_Radio_CurrentStatus"], "ON");
  EXPECT_FALSE(flags["ep1_Reception_Radio_CurrentGlobalChannel"].is_null()) << "the tune plays on";
}

// The volumes of the channels that the radio plays on, once the opening's sounds
// are stopped: every effect channel that plays.
std::vector<double> radioLevels(Session& s) {
  std::vector<double> levels;
  auto& audio = s.rig->app().audio();
  for (int channel = 4; channel <= 32; ++channel) {
    if (audio.isChannelActive(channel)) levels.push_back(audio.volume(channel));
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

void silence(Session& s) {
  for (int channel = 4; channel <= 32; ++channel) s.rig->app().audio().stop(channel);
}

TEST_F(RadioRoom, TheStationAndTheStaticFollowTheKnob) {
  silence(s);
  const struct {
    const char* volume;
    std::vector<double> levels;  // the station, then the static, at the default effects 0.8
  } cases[] = {{"0.5", {0.8 * 0.5, 0.8 * 0.5}}, {"1.2", {0.8 * 0.8, 0.8 * 1.2}}, {"0", {0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.volume);
    for (const char* line :
         {"flag ep1_Reception_Radio_CurrentFrequency 0.93", "flag ep1_Reception_Radio_CurrentWaveBand \"FM\"",
          "flag ep1_Reception_Radio_CurrentStatus \"ON\""}) {
      s.run(line);
    }
    s.run(std::string("flag ep1_Reception_Radio_CurrentVolume ") + c.volume);
    enter("Ep1_Reception_Radio");
    const auto levels = radioLevels(s);
    ASSERT_EQ(levels.size(), 2U) << "the FM station and its static";
    for (std::size_t i = 0; i < 2; ++i) EXPECT_NEAR(levels[i], c.levels[i], 1e-9);
    enter("Ep1_Reception_Desk");
  }

  // At 0 a tap left of the knob changes nothing; its drawing stays at -120.
  enter("Ep1_Reception_Radio");
  const auto knob = s.element("volumeKnob");
  EXPECT_DOUBLE_EQ(knob["rotation"].get<double>(), -120);
  tapAt(knob["x"].get<double>() - 15, knob["y"].get<double>());
  EXPECT_DOUBLE_EQ(s.element("volumeKnob")["rotation"].get<double>(), -120);
  tapAt(knob["x"].get<double>() + 15, knob["y"].get<double>());
  EXPECT_DOUBLE_EQ(s.element("volumeKnob")["rotation"].get<double>(), -100);
}

TEST_F(RadioRoom, SwitchedOffItPlaysNothingAndLeavesNothing) {
  silence(s);
  s.run("flag ep1_Reception_Radio_CurrentFrequency 0.2");
  enter("Ep1_Reception_Radio");
  EXPECT_TRUE(radioLevels(s).empty());
  ASSERT_TRUE(s.touch("powerKnob"));
  s.wait(200);
  EXPECT_EQ(radioLevels(s).size(), 3U) << "the AM static and its two stations";
  ASSERT_TRUE(s.touch("powerKnob"));
  s.wait(200);
  EXPECT_TRUE(radioLevels(s).empty());
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(800);
  EXPECT_TRUE(s.flags()["ep1_Reception_Radio_CurrentGlobalChannel"].is_null());
  EXPECT_EQ(s.flags()["ep1_Reception_Radio_CurrentStatus"], "OFF");
}

TEST_F(RadioRoom, TheDeskIsTheWayBackWhereverTheRadioWasLastOpened) {
  s.run("flag ep1_Radio_PreviousScreen \"Ep1_Offices\"");
  openTheRadioFromTheDeskAndGoBack();
}

// On a tall display the needle's travel moves with the picture.
TEST(RadioTallScreen, TheScaleShiftsWithThePicture) {
  for (const auto& [tuning, x] : {std::pair{"0", 123.5}, std::pair{"1", 458.5}}) {
    harness::TempDir saves;
    Session s{saves, "final", "tall-phone"};
    s.newGame();
    s.run(std::string("flag ep1_Reception_Radio_CurrentFrequency ") + tuning);
    s.run("jump Ep1_Reception_Radio");
    s.wait(800);
    EXPECT_DOUBLE_EQ(s.element("dialStick")["x"].get<double>(), x) << tuning;
  }
}

TEST_F(RadioRoom, TheMusicDipsNoLowerThanMutedAndNeverRises) {
  s.run("flag Global_MusicVolume 0");
  auto& audio = s.rig->app().audio();
  audio.setVolume(1, 0);
  enter("Ep1_Reception_Radio");
  s.wait(1200);
  EXPECT_DOUBLE_EQ(audio.volume(1), 0) << "muted music stays muted under the radio";
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(1200);
  EXPECT_DOUBLE_EQ(audio.volume(1), 0);
}

}  // namespace

namespace {

// The HUD's map button, shown once the map flag is set, opens the floor plan of the
// reception's wall over any room and closes it again.
TEST(FloorPlan, TheMapButtonOpensAndClosesThePlan) {
  harness::TempDir saves;
  Session s(saves);
  s.newGame();
  s.run("flag hasMap true");
  s.run("jump Ep1_CorridorB");
  s.wait(1500);
  ASSERT_TRUE(s.touch("mapButton"));
  s.wait(1000);
  EXPECT_TRUE(contains(s.state()["overlays"], "Ep1_Map"));
  EXPECT_TRUE(s.state()["missing"].empty());
  EXPECT_FALSE(s.touch("windows")) << "the plan covers the room";
  ASSERT_TRUE(s.touch("mapButton"));
  s.wait(1000);
  EXPECT_TRUE(s.state()["overlays"].empty());
}

}  // namespace
