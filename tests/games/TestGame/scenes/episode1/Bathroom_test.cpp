// The bathroom, its sink and its mirror, played through touches: fitting the hot
// tap, both taps' water and its loudness, the steam, and the message that shows
// in the steam on the mirror only when it is looked at straight from the running
// hot tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "games/TestGame/EpisodeSession.h"
#include "harness/Pictures.h"

namespace {

using episode::contains;
using episode::Session;
using harness::meanDifference;

constexpr auto hotRunning = "ep1_StartingRoom_Bathroom_Sink_HotTap_TurnedOn";
constexpr auto hotChannel = "ep1_StartingRoom_Bathroom_Sink_HotTap_WaterChannel";
constexpr auto coldChannel = "ep1_StartingRoom_Bathroom_Sink_ColdTap_WaterChannel";

// Boxes of the 960 by 640 shot.
constexpr platform::Box sinkMirrorGlass{306, 130, 654, 332};  // below the message band
constexpr platform::Box bathroomSteam{196, 20, 596, 380};
constexpr platform::Box mirrorMessage{300, 100, 660, 560};

// A new game, awake, in the bathroom.
struct Visit {
  void enter() {
    s.newGame();
    s.run("flag ep1_StartingRoom_IntroTextShown true");
    s.run("jump Ep1_StartingRoom_Bathroom");
    s.wait(800);
  }

  void toSink() {
    ASSERT_TRUE(s.touch("sinkAndMirror"));
    s.wait(800);
    ASSERT_EQ(s.scene(), "Ep1_StartingRoom_Bathroom_SinkAndMirror");
  }
  // The state on arrival.
  episode::ordered_json back() {
    s.run("key back");
    s.wait(800);
    return s.state();
  }
  // Where a touch reaches it alone, with the steam up too.
  void press(const std::string& name) { ASSERT_TRUE(s.touch(name)) << name << " cannot be reached"; }
  [[nodiscard]] int channel(const char* flag) { return s.flags()[flag].get<int>(); }
  platform::Audio& audio() { return s.rig->app().audio(); }

  harness::TempDir saves;
  Session s{saves};
};

struct Bathroom : ::testing::Test, Visit {
  void SetUp() override { enter(); }
};

TEST_F(Bathroom, TheMissingTapIsFittedAndTheHotWaterSteamsTheMirror) {
  ASSERT_FALSE(s.element("screwdriver")["point"].is_null()) << "the screwdriver lies here";
  toSink();
  press("hotWaterTap");
  auto state = s.state();
  EXPECT_TRUE(contains(state["texts"], "The hot tap has no handle. Only a bare spindle."));
  EXPECT_FALSE(contains(state["sounds"], "water"));
  EXPECT_FALSE(state["flags"].contains(hotRunning));
  const auto bare = s.rig->shot();

  s.run("give ep1_PatientRoom1_Tap");
  ASSERT_TRUE(s.use("ep1_PatientRoom1_Tap", "hotWaterTap"));
  state = s.state();
  EXPECT_TRUE(contains(state["texts"], "It fits. The hot tap turns again."));
  EXPECT_TRUE(contains(state["sounds"], "startingRoomTapReplace"));
  EXPECT_TRUE(state["flags"]["ep1_StartingRoom_Bathroom_Sink_TapReplaced"]);
  EXPECT_FALSE(contains(state["inventory"], "ep1_PatientRoom1_Tap"));
  s.wait(1000);
  const auto fitted = s.rig->shot();
  EXPECT_GT(meanDifference(*bare, *fitted, platform::Box{392, 446, 430, 506}), 5) << "the tap is drawn";

  press("hotWaterTap");
  state = s.state();
  EXPECT_TRUE(contains(state["texts"], "Hot water. The steam comes up at once."));
  EXPECT_TRUE(contains(state["sounds"], "tapOff"));
  EXPECT_TRUE(contains(state["sounds"], "water"));
  EXPECT_TRUE(audio().isChannelPlaying(channel(hotChannel)));
  s.wait(4500);
  EXPECT_GT(meanDifference(*fitted, *s.rig->shot(), sinkMirrorGlass), 10) << "the mirror is fogged";

  // Off again: the steam clears and the water stops.
  const int hot = channel(hotChannel);
  press("hotWaterTap");
  state = s.state();
  EXPECT_TRUE(contains(state["texts"], "I turn the hot water off."));
  EXPECT_FALSE(state["flags"][hotRunning]);
  s.wait(4500);
  EXPECT_FALSE(audio().isChannelPlaying(hot));
  EXPECT_LT(meanDifference(*fitted, *s.rig->shot(), sinkMirrorGlass), 1);
}

// The water is a sound effect: it follows the player's effects volume, silent
// when effects are off.
TEST(BathroomWater, IsHeardAtTheEffectsVolume) {
  for (const double volume : {0.8, 0.3, 0.0}) {
    SCOPED_TRACE(volume);
    Visit b;
    b.enter();
    b.s.run("flag Global_SFXVolume " + std::to_string(volume));
    b.s.run("flag ep1_StartingRoom_Bathroom_Sink_TapReplaced true");
    b.toSink();
    b.press("hotWaterTap");
    b.press("coldWaterTap");
    b.s.wait(1500);
    for (const char* flag : {hotChannel, coldChannel}) {
      const int ch = b.channel(flag);
      EXPECT_TRUE(b.audio().isChannelPlaying(ch)) << flag;
      EXPECT_NEAR(b.audio().volume(ch), volume, 1e-6) << flag;
    }
    // Only the water is left to hear.
    for (const int reserved : {1, 2, 3}) b.audio().setVolume(reserved, 0);
    b.s.wait(500);
    b.audio().takeRendered();
    b.s.wait(500);
    const auto out = b.audio().takeRendered();
    float loudest = 0;
    for (const float v : out) loudest = std::max(loudest, std::abs(v));
    if (volume == 0) {
      EXPECT_LT(loudest, 1e-4) << "nothing is heard with effects off";
    } else {
      EXPECT_GT(loudest, 1e-3) << "the water is heard";
    }
  }
}

TEST_F(Bathroom, LeavingTheSinkTurnsBothTapsOffAndTheBathroomShowsTheSteam) {
  const auto plain = s.rig->shot();
  s.run("flag ep1_StartingRoom_Bathroom_Sink_TapReplaced true");
  toSink();
  press("hotWaterTap");
  press("coldWaterTap");
  s.wait(3000);
  const int hot = channel(hotChannel), cold = channel(coldChannel);
  s.state();

  auto state = back();
  ASSERT_EQ(state["scene"], "Ep1_StartingRoom_Bathroom");
  EXPECT_EQ(std::count(state["sounds"].begin(), state["sounds"].end(), "tapOff"), 1);
  EXPECT_FALSE(state["flags"].contains(coldChannel) && !state["flags"][coldChannel].is_null());
  EXPECT_FALSE(state["flags"]["ep1_StartingRoom_Bathroom_Sink_ColdTap_TurnedOn"]);
  EXPECT_FALSE(state["flags"][hotRunning]) << "the bathroom has shown the steam";
  EXPECT_GT(meanDifference(*plain, *s.rig->shot(), bathroomSteam), 3) << "steam over the basin";
  s.wait(3500);
  EXPECT_FALSE(audio().isChannelPlaying(hot));
  EXPECT_FALSE(audio().isChannelPlaying(cold));
  EXPECT_LT(meanDifference(*plain, *s.rig->shot(), bathroomSteam), 1) << "the steam has gone";

  // The steam is spent: the mirror shows nothing.
  ASSERT_TRUE(s.touch("mirror"));
  s.wait(800);
  ASSERT_EQ(s.scene(), "Ep1_StartingRoom_Bathroom_Mirror");
  const auto glass = s.rig->shot();
  s.wait(18000);
  EXPECT_LT(meanDifference(*glass, *s.rig->shot(), mirrorMessage), 1);

  // The cold tap is found off.
  ASSERT_EQ(back()["scene"], "Ep1_StartingRoom_Bathroom");
  toSink();
  EXPECT_FALSE(s.flag("ep1_StartingRoom_Bathroom_Sink_ColdTap_TurnedOn"));
  EXPECT_FALSE(contains(s.state()["sounds"], "water"));
}

TEST_F(Bathroom, TheMirrorShowsTheMessageStraightFromTheRunningTap) {
  const auto plainBathroom = s.rig->shot();
  s.run("flag ep1_StartingRoom_Bathroom_Sink_TapReplaced true");
  toSink();
  press("hotWaterTap");
  s.wait(3000);
  press("mirror");
  s.wait(800);
  ASSERT_EQ(s.scene(), "Ep1_StartingRoom_Bathroom_Mirror");
  EXPECT_FALSE(s.flag(hotRunning));
  const auto entry = s.rig->shot();

  s.wait(7000);
  EXPECT_LT(meanDifference(*entry, *s.rig->shot(), mirrorMessage), 8) << "not yet";
  s.wait(11000);  // eight seconds' wait, ten of fading in
  const auto message = s.rig->shot();
  EXPECT_GT(meanDifference(*entry, *message, mirrorMessage), 40) << "the drawing in the steam";
  s.wait(7000);
  EXPECT_GT(meanDifference(*entry, *s.rig->shot(), mirrorMessage), 40) << "it stays a while";
  s.wait(12000);
  EXPECT_LT(meanDifference(*entry, *s.rig->shot()), 1) << "message and clouds are gone";

  ASSERT_EQ(back()["scene"], "Ep1_StartingRoom_Bathroom");
  EXPECT_LT(meanDifference(*plainBathroom, *s.rig->shot(), bathroomSteam), 1) << "no steam left here";
}

// A game saved while the hot water ran names a channel of the run that saved it;
// restored, the sink still runs its water.
TEST_F(Bathroom, ARestoredRunningTapIsHeardAgain) {
  s.run("flag ep1_StartingRoom_Bathroom_Sink_TapReplaced true");
  s.run(std::string("flag ") + hotRunning + " true");
  s.run(std::string("flag ") + hotChannel + " 30");
  s.run("jump Ep1_StartingRoom_Bathroom_SinkAndMirror");
  s.wait(300);
  const auto state = s.state();
  EXPECT_TRUE(contains(state["sounds"], "water"));
  const int ch = state["flags"][hotChannel].get<int>();
  EXPECT_NE(ch, 30);
  EXPECT_TRUE(audio().isChannelPlaying(ch));
}

}  // namespace
