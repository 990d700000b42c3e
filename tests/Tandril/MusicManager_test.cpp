// The music heard through the loopback output: each track of the background
// playlist is a tone of its own level, so the order of play, the fades and the
// ducking under a scene track can be read from the output.
#include "Tandril/MusicManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SoundRig.h"

namespace tandril {
namespace {

using namespace std::chrono_literals;

class MusicManagerTest : public testing::Test, public SoundRig {
 protected:
  void SetUp() override {
    addStream("song_slowDarkness", "music/a.wav", 500ms, 0.2);
    addStream("song_darkThoughts", "music/b.wav", 500ms, 0.4);
    addStream("song_theSearch", "music/c.wav", 500ms, 0.6);
    addStream("song_menu", "music/menu.wav", 10000ms, 0.5);
    addStream("projector", "sounds/projector.wav", 1500ms, 0.3);
    load();
  }
  // The tracks heard, by their peaks, in the order they played: the output is read
  // in short windows, and windows that straddle two tracks are passed over.
  std::vector<double> tracksHeard(platform::Millis time, double volume) {
    std::vector<double> peaks;
    for (platform::Millis t{0}; t < time; t += 50ms) {
      const double now = level(50ms);
      for (const double peak : {0.2, 0.4, 0.6}) {
        if (std::abs(now - heard(peak, volume)) < 0.002 && (peaks.empty() || peaks.back() != peak)) {
          peaks.push_back(peak);
        }
      }
    }
    return peaks;
  }
  // The level heard over the middle of the next half second.
  double nextHalfSecond() {
    rig.wait(150ms);
    const double heardLevel = level(200ms);
    rig.wait(150ms);
    return heardLevel;
  }
};

TEST_F(MusicManagerTest, PlaysThePlaylistInTurnAndFromTheStartAgain) {
  music.playBackgroundTracks({"song-slowDarkness", "song-darkThoughts", "song_theSearch"});
  EXPECT_EQ(tracksHeard(2400ms, 0.3), (std::vector<double>{0.2, 0.4, 0.6, 0.2, 0.4}));

  // A new playlist replaces the old one at once; one track repeats for ever.
  music.playBackgroundTracks({"song-theSearch"});
  EXPECT_EQ(tracksHeard(1600ms, 0.3), (std::vector<double>{0.6}));
  EXPECT_NEAR(level(100ms), heard(0.6, 0.3), 0.005);
}

TEST_F(MusicManagerTest, AStopWithAFadeEndsThePlaylist) {
  musicVolume = 1;
  music.playBackgroundTracks({"song-menu", "song-slowDarkness"});
  rig.wait(100ms);
  music.stopBackgroundTracks(2000ms);
  rig.wait(950ms);
  EXPECT_NEAR(level(100ms), heard(0.5, 0.5), 0.02);
  rig.wait(1000ms);
  EXPECT_FALSE(audioManager.isChannelActive(Channels::BackgroundMusic));
  rig.wait(2000ms);
  EXPECT_NEAR(level(100ms), 0, 1e-6);

  // A track that ends by itself while its playlist fades out leads nowhere.
  music.playBackgroundTracks({"song-slowDarkness", "song-darkThoughts"});
  rig.wait(300ms);
  music.stopBackgroundTracks(1000ms);
  rig.wait(1000ms);
  EXPECT_NEAR(level(500ms), 0, 1e-6);
}

TEST_F(MusicManagerTest, EachTrackStartsAtTheMusicVolumeWhateverFadeRan) {
  music.playBackgroundTracks({"song-slowDarkness", "song-darkThoughts"});
  audioManager.setVolume(Channels::BackgroundMusic, 0);
  music.setBackgroundMusicVolume(0.3);
  audioManager.fadeChannel(Channels::BackgroundMusic, 5000ms, 1);
  EXPECT_NEAR(nextHalfSecond(), heard(0.2, 0.05), 0.005);
  EXPECT_NEAR(nextHalfSecond(), heard(0.4, 0.3), 0.005);
  EXPECT_DOUBLE_EQ(*audioManager.getVolume(Channels::BackgroundMusic), 0.3);
}

TEST_F(MusicManagerTest, ASceneTrackDucksTheBackgroundAndHandsOverItsEnd) {
  // Before any is set, the background volume is the channel's.
  EXPECT_DOUBLE_EQ(music.getBackgroundMusicVolume(), 1);
  music.playBackgroundTracks({"song-menu"});
  music.setBackgroundMusicVolume(0.3);

  std::vector<PlayEnd> ends;
  music.playSceneTrack("projector", {}, [&](const PlayEnd& end) { ends.push_back(end); });
  rig.wait(400ms);
  EXPECT_NEAR(level(100ms), heard(0.3, 1) + heard(0.5, 0.3 * 0.55), 0.01);
  rig.wait(550ms);
  ASSERT_TRUE(ends.empty());
  EXPECT_NEAR(level(200ms), heard(0.3, 1), 0.005);
  rig.wait(400ms);
  ASSERT_EQ(ends.size(), 1U);
  EXPECT_TRUE(ends[0].completed);
  EXPECT_EQ(ends[0].channel, Channels::SceneMusic);

  // Stopped, it fades out and the background comes back; the next scene track
  // plays at the volume the channel had when it was stopped.
  music.playSceneTrack("projector");
  rig.wait(200ms);
  music.stopCurrentSceneTrack();
  rig.wait(1100ms);
  EXPECT_FALSE(audioManager.isChannelActive(Channels::SceneMusic));
  EXPECT_NEAR(level(200ms), heard(0.5, 0.3), 0.005);
  music.playSceneTrack("projector");
  rig.wait(1100ms);
  EXPECT_NEAR(level(100ms), heard(0.3, 1), 0.01);
}

TEST_F(MusicManagerTest, ATrackMissingFromTheTablePlaysNothing) {
  music.playBackgroundTracks({"song-nowhere", "song-menu"});
  EXPECT_FALSE(audioManager.isChannelActive(Channels::BackgroundMusic));
  EXPECT_NEAR(level(1000ms), 0, 1e-6);
  music.playBackgroundTracks({});
  EXPECT_NEAR(level(100ms), 0, 1e-6);
}

}  // namespace
}  // namespace tandril
