// The core's music, sound and master volume on loopback sound: which channel a
// track plays on and what stopping it touches, the volumes each system covers and
// how they come back at the next start, muting, and sounds held in several formats.
#include <gtest/gtest.h>

#include <numbers>

#include "harness/WavTone.h"
#include "wisket/CoreRig.h"
#include "wisket/systems/Audio.h"
#include "wisket/systems/Data.h"
#include "wisket/systems/Music.h"
#include "wisket/systems/Sound.h"

namespace wisket {
namespace {

using namespace std::chrono_literals;
using platform::Millis;

class SoundTest : public testing::Test {
 protected:
  void SetUp() override {
    harness::writeTone(rig.temp / "data/music/theme.wav", Millis{2000});
    harness::writeTone(rig.temp / "data/music/short.wav", Millis{100});
    harness::writeTone(rig.temp / "data/sounds/beep.wav", Millis{300});
    // Decoded by its content, kept under the other format's name.
    harness::writeTone(rig.temp / "data/sounds/beep.mp3", Millis{300});
    rig.start();
  }

  // The mixed level of the last stretch of output.
  double heard(Millis over) {
    rig.audio.takeRendered();
    rig.rig.wait(over);
    const auto out = rig.audio.takeRendered();
    return harness::rms(out.data(), out.size());
  }

  rigs::CoreRig rig;
};

TEST_F(SoundTest, MusicPlaysOnChannelOneWhateverTheOptionsSay) {
  auto& music = rig.system<Music>();
  music.add("theme", "music/theme.wav");
  ASSERT_EQ(music.loaded("theme"), false);
  // Never loaded: the play loads it first.
  EXPECT_EQ(music.play("theme", {.channel = 5}), true);
  EXPECT_EQ(music.get("theme")->channel, 1);
  EXPECT_TRUE(rig.audio.isChannelPlaying(1));
  EXPECT_FALSE(rig.audio.isChannelActive(5));
  EXPECT_GT(heard(200ms), 0.3);

  EXPECT_EQ(music.pause("theme"), true);
  EXPECT_TRUE(rig.audio.isChannelPaused(1));
  EXPECT_EQ(music.resume("theme"), true);
  EXPECT_EQ(music.stop("theme"), true);
  EXPECT_FALSE(rig.audio.isChannelActive(1));
  EXPECT_FALSE(music.get("theme")->channel);

  // The channel is the platform's: the framework's picks skip it from the start.
  EXPECT_GE(rig.audio.findFreeChannel(), 2);
  EXPECT_EQ(music.play("unknown"), std::nullopt);
  EXPECT_EQ(music.unload("theme"), true);
  EXPECT_EQ(music.loaded("theme"), false);
}

// Channel 1 also carries the framework's background music, which a track that
// holds no channel must leave playing.
TEST_F(SoundTest, ATrackWithoutAChannelStopsNothing) {
  auto& music = rig.system<Music>();
  music.add("short", "music/short.wav");
  music.add("theme", "music/theme.wav");
  const auto background = rig.audio.loadStream(rig.temp / "data/music/theme.wav");

  struct Case {
    const char* how;
    std::function<void()> leaveWithoutChannel;
  };
  const Case cases[] = {
      {"never played", [&] { music.load("short"); }},
      {"stopped",
       [&] {
         music.play("short");
         music.stop("short");
       }},
      {"ended by itself",
       [&] {
         music.play("short");
         rig.rig.wait(300ms);
       }},
  };
  for (const Case& c : cases) {
    c.leaveWithoutChannel();
    ASSERT_EQ(rig.audio.play(background, {.channel = 1}), 1) << c.how;
    EXPECT_EQ(music.stop("short"), false) << c.how;
    EXPECT_EQ(music.pause("short"), false) << c.how;
    EXPECT_EQ(music.rewind("short"), false) << c.how;
    EXPECT_TRUE(rig.audio.isChannelPlaying(1)) << c.how;
    rig.audio.stop(1);
    rig.rig.frame();
  }
  // Unknown and unloaded tracks answer nothing.
  EXPECT_EQ(music.stop("theme"), std::nullopt);
  EXPECT_EQ(music.stop("nothing"), std::nullopt);
}

TEST_F(SoundTest, EachVolumeCoversItsChannelsAndComesBackAtTheNextStart) {
  rig.system<Music>().setVolume(0.5);
  EXPECT_DOUBLE_EQ(rig.audio.volume(1), 0.5);
  EXPECT_DOUBLE_EQ(rig.audio.volume(2), 1);

  rig.system<Sound>().setVolume(0.25);
  for (int channel = 2; channel <= 32; ++channel)
    EXPECT_DOUBLE_EQ(rig.audio.volume(channel), 0.25) << channel;
  EXPECT_DOUBLE_EQ(rig.audio.volume(1), 0.5);

  rig.system<Audio>().setVolume(0.8);
  EXPECT_DOUBLE_EQ(rig.audio.volume(0), 0.8);

  // A new run: the store is read back before the three systems apply it.
  for (int channel = 0; channel <= 32; ++channel) rig.audio.setVolume(channel, 1);
  rig.start();
  EXPECT_DOUBLE_EQ(rig.audio.volume(0), 0.8);
  EXPECT_DOUBLE_EQ(rig.audio.volume(1), 0.5);
  EXPECT_DOUBLE_EQ(rig.audio.volume(32), 0.25);
  EXPECT_DOUBLE_EQ(rig.system<Sound>().getVolume(), 0.25);
}

TEST_F(SoundTest, MutingKeepsTheFirstVolumeAndSurvivesARestart) {
  auto* audio = &rig.system<Audio>();
  audio->setVolume(0.6);
  audio->mute();
  audio->mute();
  EXPECT_DOUBLE_EQ(rig.audio.volume(0), 0);
  EXPECT_EQ(audio->isMuted(), true);

  // Started muted: silent again, the volume before muting still kept.
  rig.audio.setVolume(0, 1);
  rig.start();
  audio = &rig.system<Audio>();
  auto& data = rig.system<Data>();
  EXPECT_DOUBLE_EQ(rig.audio.volume(0), 0);
  EXPECT_EQ(data.get(std::string(Audio::volumeKey)), 0);
  EXPECT_EQ(data.get(std::string(Audio::preMuteKey)), 0.6);
  EXPECT_LT(heard(100ms), 1e-6);

  audio->unmute();
  EXPECT_DOUBLE_EQ(rig.audio.volume(0), 0.6);
  EXPECT_FALSE(data.isSet(std::string(Audio::preMuteKey)));
  EXPECT_EQ(audio->toggleMute(), true);
  EXPECT_EQ(audio->toggleMute(), false);

  // Nothing kept from before: unmuting gives full volume.
  data.set(std::string(Audio::preMuteKey), std::nullopt);
  audio->unmute();
  EXPECT_DOUBLE_EQ(audio->getVolume(), 1);
}

TEST_F(SoundTest, SoundsAreFoundByFormatAndPlayAtTheirVolume) {
  auto& sound = rig.system<Sound>();
  sound.add("beep", "sounds/beep.mp3");
  EXPECT_TRUE(sound.get("beep", Sound::Format::Mp3));
  // The default format is wav, which this name does not hold.
  EXPECT_EQ(sound.play("beep"), std::nullopt);
  EXPECT_LT(heard(100ms), 1e-6);

  sound.add("beep", "sounds/beep.wav", platform::Directory::Resources, true);
  const auto channel = sound.play("beep", {.volume = 0.5});
  ASSERT_TRUE(channel);
  EXPECT_GE(*channel, 2);
  EXPECT_DOUBLE_EQ(rig.audio.volume(*channel), 0.5);
  EXPECT_NEAR(heard(100ms), 0.25 / std::numbers::sqrt2, 0.02);

  // Removing the name releases every format; it held two of six.
  EXPECT_FALSE(sound.remove("beep"));
  EXPECT_FALSE(sound.get("beep", Sound::Format::Mp3));
  EXPECT_FALSE(sound.get("beep"));
  sound.add("beep", "sounds/beep.wav");
  EXPECT_TRUE(sound.remove("beep", Sound::Format::Wav));
  EXPECT_FALSE(sound.remove("beep", Sound::Format::Wav));

  // The end of the core releases every sound, also one in none of the six formats.
  sound.add("tick", "sounds/beep");
  sound.add("beep", "sounds/beep.wav");
  const auto held = *sound.get("beep");
  rig.core->destroy();
  EXPECT_FALSE(held);
}

}  // namespace
}  // namespace wisket
