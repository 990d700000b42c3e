// Playlists over the core's music and sound systems on loopback sound: tracks that
// end lead on to the next, in order or at random; stops, pauses and places.
#include "wisket/Playlist.h"

#include <gtest/gtest.h>

#include "harness/WavTone.h"
#include "wisket/CoreRig.h"
#include "wisket/systems/Music.h"
#include "wisket/systems/Random.h"
#include "wisket/systems/Sound.h"

namespace wisket {
namespace {

using namespace std::chrono_literals;

class PlaylistTest : public testing::Test {
 protected:
  // The tone files are written before the core starts, and are registered with Music and Sound
  // once it runs. Music and sounds share the same three names, so a track's isSound flag decides
  // which file is meant.
  void SetUp() override {
    for (const char* name : {"one", "two", "three"}) {
      harness::writeTone(rig.temp / "data/music" / (std::string(name) + ".wav"), 100ms);
      harness::writeTone(rig.temp / "data/sounds" / (std::string(name) + ".wav"), 100ms);
    }
    core = &rig.start();
    for (const char* name : {"one", "two", "three"}) {
      rig.system<Music>().add(name, std::string("music/") + name + ".wav");
      rig.system<Sound>().add(name, std::string("sounds/") + name + ".wav");
    }
  }
  // The fixed name matters: a list without one takes numbers from the core's Random and would
  // shift the random sequence.
  Playlist make(std::vector<Track> tracks, std::function<void()> onTrackChange = {}) {
    return Playlist(*core,
                    {.onTrackChange = std::move(onTrackChange), .name = "test", .tracks = std::move(tracks)});
  }

  rigs::CoreRig rig;
  // A pointer, as the core can start only after SetUp has written the files.
  Core* core = nullptr;
};

TEST_F(PlaylistTest, TracksThatEndLeadOnInOrderAndWrapAround) {
  int changes = 0;
  auto list = make({"one", "two", "three"}, [&] { ++changes; });
  for (const auto& track : list.getTracks()) EXPECT_FALSE(track.isSound) << "plain names are music";
  list.play();
  EXPECT_TRUE(list.isPlaying());
  EXPECT_EQ(list.getChannel(), Music::channel);
  EXPECT_TRUE(rig.audio.isChannelPlaying(1));
  std::vector<std::size_t> places{list.getTrack()};
  // 110 ms outlasts one tone of 100 ms but not two, so each wait sees a single track end. The
  // first play() does not count as a change, which leaves three changes for the places 2, 3 and 1.
  for (int i = 0; i < 3; ++i) {
    rig.rig.wait(110ms);
    places.push_back(list.getTrack());
  }
  EXPECT_EQ(places, (std::vector<std::size_t>{1, 2, 3, 1}));
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(rig.audio.isChannelPlaying(1));

  list.stop();
  EXPECT_FALSE(rig.audio.isChannelActive(1));
  // Time enough for three tones, so a leftover end handler would show as a moved place.
  rig.rig.wait(300ms);
  EXPECT_EQ(list.getTrack(), 1U) << "a stopped track leads nowhere";
  EXPECT_EQ(changes, 3);
  list.setVolume(0.5);
  EXPECT_FALSE(list.getVolume()) << "no channel is known after a stop";
}

TEST_F(PlaylistTest, PlacesMoveStepByStepAndOnlyToPlacesThatExist) {
  auto list = make({"one", "two", "three"});
  struct Case {
    std::size_t from;
    bool forward;
    std::size_t to;
  };
  // Places count from 1 and wrap at both ends: next from 3 is 1, previous from 1 is 3.
  for (const Case c : {Case{3, true, 1}, Case{1, false, 3}, Case{2, true, 3}, Case{2, false, 1}}) {
    list.setTrack(c.from);
    if (c.forward) {
      list.next();
    } else {
      list.previous();
    }
    EXPECT_EQ(list.getTrack(), c.to) << c.from << (c.forward ? " next" : " previous");
  }
  list.setTrack(2);
  list.play();
  // 0 and 4 lie just outside the three places. Such a request is ignored before anything is
  // touched, so the track plays on.
  for (const std::size_t outside : {0U, 4U}) {
    list.setTrack(outside);
    EXPECT_EQ(list.getTrack(), 2U);
    EXPECT_TRUE(rig.audio.isChannelPlaying(1)) << "nothing was stopped";
  }
  list.setTrack(1, true);
  EXPECT_TRUE(rig.audio.isChannelPlaying(1)) << "kept playing";
}

TEST_F(PlaylistTest, RandomOrderNeverRepeatsAPlaceAndAShortListStaysPut) {
  auto list = make({"one", "two", "three"});
  list.enableRandom();
  // Thirty tries make luck unlikely: an even pick among three that could repeat would pass with a
  // chance of (2/3)^30, about 1 in 190,000.
  for (int i = 0; i < 30; ++i) {
    const auto before = list.getTrack();
    list.next();
    EXPECT_NE(list.getTrack(), before);
  }
  // With no other place to go, a random step must end and not search on. An empty list reports
  // place 1 as well.
  for (const std::vector<Track>& tracks : {std::vector<Track>{"one"}, std::vector<Track>{}}) {
    auto shortList = make(tracks);
    shortList.enableRandom();
    shortList.next();
    shortList.previous();
    EXPECT_EQ(shortList.getTrack(), 1U) << tracks.size() << " tracks";
  }
}

TEST_F(PlaylistTest, AListWithoutANameDrawsTenCharactersFromTheSequence) {
  auto& random = rig.system<Random>();
  random.seed(4);
  Playlist unnamed(*core);
  EXPECT_EQ(unnamed.getName().size(), 10U);
  const auto after = random.inRange();
  // Replays the sequence from the same seed: ten draws stand in for the name, so the eleventh must
  // equal the number drawn after the list was made. One draw more or less in the constructor would
  // break this.
  random.seed(4);
  for (int i = 0; i < 10; ++i) random.inRange();
  EXPECT_EQ(random.inRange(), after);
  EXPECT_EQ(unnamed.count(), 0U);
  unnamed.play();
  EXPECT_FALSE(unnamed.isPlaying()) << "nothing to play";
}

TEST_F(PlaylistTest, SoundsPauseByNotLeadingOnAndStopForReal) {
  int changes = 0;
  auto list = make({}, [&] { ++changes; });
  list.add("one", true);
  list.add("two", true, "wav");
  // Adding does not check that the name is registered; it shows only when the track is played.
  list.add("missing", true);
  list.play(0.5);
  ASSERT_TRUE(list.getChannel());
  const int channel = *list.getChannel();
  EXPECT_GE(channel, Sound::lowestChannel);
  EXPECT_DOUBLE_EQ(*list.getVolume(), 0.5);

  list.pause();
  // 150 ms lets the 100 ms sound run out during the pause. The place stays, and it is resume()
  // that moves on to track 2.
  rig.rig.wait(150ms);
  EXPECT_EQ(list.getTrack(), 1U) << "a sound that ends while paused does not lead on";
  EXPECT_EQ(changes, 0);
  list.resume();
  EXPECT_EQ(list.getTrack(), 2U) << "a list of sounds resumes with the next";
  EXPECT_TRUE(list.isPlaying());

  // Saved first, since the list forgets its channel when it stops.
  const int second = *list.getChannel();
  list.stop();
  EXPECT_FALSE(rig.audio.isChannelActive(second)) << "the sound itself stops";
  rig.rig.wait(150ms);
  EXPECT_EQ(list.getTrack(), 2U);
  // Still 0, so the step made by resume() did not call onTrackChange either.
  EXPECT_EQ(changes, 0);

  list.setTrack(3);
  list.play();
  EXPECT_FALSE(list.isPlaying()) << "a sound nobody registered does not play";
}

}  // namespace
}  // namespace wisket
