// The sound and music calls, heard through loopback sound.
#include <gtest/gtest.h>

#include <numbers>

#include "Tandril/CallsRig.h"
#include "harness/WavTone.h"

namespace calls {
namespace {

using namespace std::chrono_literals;

class SoundCalls : public testing::Test {
 protected:
  SoundCalls() {
    addSound("itemPickup_ep1_StartingRoom_Knife", "sounds/knife.wav", 200ms, 0.5);
    addSound("tick", "sounds/tick.wav", 200ms, 0.01);
    addStream("song_menu", "music/menu.wav", 2000ms, 0.4);
    r.resourceManager.init(table);
    r.start();
    r.cb().Game_SetFlag("Global_SFXVolume", 0.5);
  }
  void addSound(const std::string& key, const std::string& path, platform::Millis length, double peak) {
    harness::writeTone(r.resources / "games/Brimvale" / path, length, peak);
    table.sounds[key] = path;
  }
  void addStream(const std::string& key, const std::string& path, platform::Millis length, double peak) {
    harness::writeTone(r.resources / "games/Brimvale" / path, length, peak);
    table.streams[key] = path;
  }
  // The output's level over the next stretch of time.
  double level(platform::Millis time) {
    (void)r.audio.takeRendered();
    r.rig.wait(time);
    const auto samples = r.audio.takeRendered();
    return harness::rms(samples.data(), samples.size());
  }
  static double heard(double peak, double volume) { return peak / std::numbers::sqrt2 * volume; }

  Rig r;
  tandril::ResourceTable table;
};

TEST_F(SoundCalls, AnEffectPlaysOnTheFirstFreeChannelAtTheSettingsVolume) {
  std::vector<tandril::PlayEnd> ends;
  bool optionsCompletion = false;
  tandril::PlayOptions options;
  options.onComplete = [&](const tandril::PlayEnd&) { optionsCompletion = true; };
  const auto channel = r.cb().Audio_PlaySFX("itemPickup-ep1_StartingRoom_Knife", options,
                                            [&](const tandril::PlayEnd& end) { ends.push_back(end); });
  EXPECT_EQ(channel, 4);
  EXPECT_EQ(r.cb().Audio_GetVolume(4), 0.5);
  EXPECT_NEAR(level(100ms), heard(0.5, 0.5), 0.01);
  r.rig.wait(300ms);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_TRUE(ends[0].completed);
  EXPECT_FALSE(optionsCompletion);

  // A name the table lacks takes a channel and plays nothing.
  EXPECT_EQ(r.cb().Audio_PlaySFX("noSuchSound"), 4);
  EXPECT_NEAR(level(100ms), 0, 1e-6);
}

TEST_F(SoundCalls, WithEveryChannelBusyAnEffectPlaysNothingAndLeavesTheMaster) {
  r.cb().Audio_SetVolume(0, 0.6);
  tandril::PlayOptions looping;
  looping.loops = -1;
  for (int c = 4; c <= 32; ++c) ASSERT_EQ(r.cb().Audio_PlaySFX("tick", looping), c);
  const double busy = level(100ms);

  r.cb().Game_SetFlag("Global_SFXVolume", 0.1);
  EXPECT_EQ(r.cb().Audio_PlaySFX("itemPickup-ep1_StartingRoom_Knife"), std::nullopt);
  EXPECT_EQ(r.cb().Audio_GetVolume(0), 0.6);
  EXPECT_NEAR(level(100ms), busy, 1e-4) << "the knife is not heard";
}

TEST_F(SoundCalls, ChannelsFadeAndStopAndTheMenuMusicLoopsOnTheBackgroundChannel) {
  r.cb().Music_PlayBackgroundTracks({"song-menu"});
  r.rig.wait(100ms);
  EXPECT_NEAR(level(100ms), heard(0.4, 0.3), 0.01);
  r.cb().Audio_FadeChannel(1, 500ms, 0.15);
  r.rig.wait(600ms);
  EXPECT_NEAR(level(100ms), heard(0.4, 0.15), 0.01);
  r.cb().Music_StopBackgroundTracks();
  EXPECT_NEAR(level(100ms), 0, 1e-6);

  const auto tick = r.cb().Audio_PlaySound("tick");
  ASSERT_TRUE(tick);
  r.cb().Audio_StopChannel(tick);
  EXPECT_NEAR(level(100ms), 0, 1e-6);
}

}  // namespace
}  // namespace calls
