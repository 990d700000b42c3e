// The audio manager heard through the loopback output: effects on free channels at
// the effect volume, nothing at all when no channel is free, remembered volumes,
// named and unnamed loads, delayed stops and the clean-up.
#include "Tandril/AudioManager.h"

#include <gtest/gtest.h>

#include "SoundRig.h"

namespace tandril {
namespace {

using namespace std::chrono_literals;

class AudioManagerTest : public testing::Test, public SoundRig {
 protected:
  void SetUp() override {
    addSound("itemPickup_ep1_StartingRoom_Knife", "sounds/knife.wav", 300ms);
    addSound("cameraClick", "sounds/click.wav", 200ms, 0.25);
    addSound("tick", "sounds/tick.wav", 200ms, 0.01);
    load();
  }
};

TEST_F(AudioManagerTest, PlaysANamedEffectOnAFreeChannelAtTheEffectVolume) {
  std::vector<PlayEnd> heardEnds;
  bool optionsCompletionCalled = false;
  PlayOptions options;
  options.channel = 9;  // replaced by the first free channel from 4
  options.onComplete = [&](const PlayEnd&) { optionsCompletionCalled = true; };
  const Channel channel = audioManager.playSFX("itemPickup-ep1_StartingRoom_Knife", std::move(options),
                                               [&](const PlayEnd& end) { heardEnds.push_back(end); });
  EXPECT_EQ(channel, 4);
  EXPECT_DOUBLE_EQ(audio.volume(4), 0.8);
  EXPECT_NEAR(level(100ms), heard(0.5, 0.8), 0.01);

  rig.wait(300ms);
  ASSERT_EQ(heardEnds.size(), 1U);
  EXPECT_TRUE(heardEnds[0].completed);
  EXPECT_EQ(heardEnds[0].channel, 4);
  EXPECT_FALSE(optionsCompletionCalled);
  EXPECT_NEAR(level(100ms), 0, 1e-6);

  // Looping for ever, on the first free channel again.
  PlayOptions looping;
  looping.loops = -1;
  EXPECT_EQ(audioManager.playSFX("cameraClick", std::move(looping)), 4);
  rig.wait(1000ms);
  EXPECT_NEAR(level(100ms), heard(0.25, 0.8), 0.01);
  audioManager.stopChannel(4);
  EXPECT_NEAR(level(100ms), 0, 1e-6);

  // A name the table lacks still takes a channel, and plays nothing.
  EXPECT_EQ(audioManager.playSFX("noSuchSound"), 4);
  EXPECT_FALSE(audioManager.isChannelActive(4));
  EXPECT_EQ(audioManager.getSFXChannels(), (std::vector<int>{4, 4, 4}));
}

TEST_F(AudioManagerTest, WithNoFreeChannelAnEffectPlaysNothingAndLeavesTheMaster) {
  audioManager.setMasterVolume(0.6);
  PlayOptions looping;
  looping.loops = -1;
  // Channels 1 to 3 stay with music and speech.
  EXPECT_EQ(audioManager.findFreeChannel(1), 4);
  audioManager.playSound("tick", looping);
  audioManager.playSound("tick", looping);
  EXPECT_EQ(audioManager.findAllPlayingChannels(), (std::vector<int>{4, 5}));
  EXPECT_EQ(audioManager.findFreeChannel(), 6);
  for (int c = 6; c <= 32; ++c) EXPECT_EQ(audioManager.playSFX("tick", looping), c);

  effectVolume = 0.1;
  EXPECT_EQ(audioManager.findFreeChannel(), std::nullopt);
  EXPECT_EQ(audioManager.playSFX("itemPickup-ep1_StartingRoom_Knife"), std::nullopt);
  EXPECT_DOUBLE_EQ(audioManager.getMasterVolume(), 0.6);
  EXPECT_EQ(audioManager.getSFXChannels().size(), 27U);
  // Only the looping ticks sound: two at full volume, the rest at the effect volume.
  EXPECT_NEAR(level(100ms), heard(0.01, 0.6 * (2 + 27 * 0.8)), 0.002);
}

TEST_F(AudioManagerTest, RemembersEachVolumeItReplaces) {
  audioManager.setVolume(1, 0.2);
  audioManager.setVolume(1, 0.5);
  audioManager.restoreVolume(1);
  EXPECT_DOUBLE_EQ(*audioManager.getVolume(1), 0.2);
  audioManager.restoreVolume(1);
  EXPECT_DOUBLE_EQ(*audioManager.getVolume(1), 0.5);

  // The bounds hold the volume, and are remembered the same way.
  audioManager.setMaxVolume(7, 0.4);
  audioManager.setVolume(7, 0.9);
  EXPECT_DOUBLE_EQ(*audioManager.getVolume(7), 0.4);
  audioManager.restoreVolume(7);
  EXPECT_DOUBLE_EQ(*audioManager.getMaxVolume(7), 1);

  // No channel: nothing happens and nothing is answered.
  audioManager.setVolume(std::nullopt, 0.1);
  audioManager.markChannelAsSFX(std::nullopt);
  audioManager.stopChannel(std::nullopt);
  EXPECT_EQ(audioManager.getVolume(std::nullopt), std::nullopt);
  EXPECT_DOUBLE_EQ(audioManager.getMasterVolume(), 1);
  EXPECT_TRUE(audioManager.getSFXChannels().empty());
}

TEST_F(AudioManagerTest, LoadsNamedSoundsOnceAndFreesEverythingOnCleanUp) {
  const platform::Sound named = audioManager.getSound("cameraClick");
  ASSERT_TRUE(named);
  const platform::Sound again = audioManager.loadSound("games/TestGame/sounds/click.wav",
                                                       platform::Directory::Resources, "cameraClick");
  ASSERT_TRUE(again);
  EXPECT_NE(again, named);
  EXPECT_EQ(audioManager.getSound("cameraClick"), named);
  // Only the lookups that play by name read "-" as "_".
  EXPECT_FALSE(audioManager.getSound("itemPickup-ep1_StartingRoom_Knife"));
  EXPECT_DOUBLE_EQ(AudioManager::getDuration(named).count(), 200);

  PlayOptions looping;
  looping.loops = -1;
  const Channel channel = audioManager.playSound(named, looping);
  audioManager.stopChannel(channel, 500ms);
  rig.wait(400ms);
  EXPECT_TRUE(audioManager.isChannelPlaying(channel));
  rig.wait(200ms);
  EXPECT_TRUE(audioManager.isChannelFree(channel));

  const platform::Stream stream = audioManager.loadStream("games/TestGame/sounds/knife.wav");
  audioManager.playStream(stream, looping);
  audioManager.playSound(again, looping);
  audioManager.cleanUp();
  EXPECT_TRUE(audioManager.findAllActiveChannels().empty());
  EXPECT_FALSE(named);
  EXPECT_FALSE(again);
  EXPECT_FALSE(stream);
  EXPECT_FALSE(audioManager.getSound("cameraClick"));
}

}  // namespace
}  // namespace tandril
