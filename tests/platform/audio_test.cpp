// Sound through the loopback output: what a play does is read back as sample levels
// of the mixed output, on the virtual clock.
#include "platform/audio/Audio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "harness/LogCapture.h"
#include "harness/TempDir.h"
#include "harness/WavTone.h"
#include "platform/files/Log.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Frames a second by which level() turns milliseconds into positions in the output: 48 frames to
// each millisecond.
constexpr int rate = 48000;
// One logic frame, about 33.3 ms. It is also the tolerance for completion times, since run() calls
// update() only at the end of such a step.
constexpr double frameMs = 1000.0 / 30;
// The level of the test tone, which the output gives back unchanged at full volume.
const double toneLevel = 0.5 / std::numbers::sqrt2;

// A mono 16-bit WAV of a 1 kHz tone at half scale: a whole number of periods in
// every millisecond, so that the level of any 10 ms window is the same.
void writeTone(const std::filesystem::path& file, double ms) { harness::writeTone(file, Millis{ms}, 0.5); }

using harness::LogCapture;

// One ended play as record() saw it. The time is that of the delivery, which may be up to a frame
// after the sound itself ended.
struct Heard {
  int channel;
  bool completed;
  double atMs;
};

// Each test makes its own Audio as a local, so it is destroyed before the clock it was given and
// the list its completions write to. The clock is not reset when a test makes a second Audio, so
// such tests note their own start time.
class AudioTest : public testing::Test {
 protected:
  // The name keeps only whole milliseconds, and an existing file is used again: tone(100) and
  // tone(100.5) would share whichever was written first.
  std::filesystem::path tone(double ms) {
    auto file = dir / ("tone" + std::to_string(static_cast<int>(ms)) + ".wav");
    if (!std::filesystem::exists(file)) writeTone(file, ms);
    return file;
  }
  static std::filesystem::path fixture(const char* name) {
    return std::filesystem::path(BRIMVALE_SOURCE_DIR) / "tests/fixtures/audio" / name;
  }

  // Runs logic frames for a while, as the game loop does.
  void run(Audio& audio, double ms) {
    const double until = clock.now().count() + ms;
    // The margin absorbs rounding in the summed steps. The last step is shortened to land on the
    // end, so 50 ms runs as 33.3 and 16.7, with an update() after each.
    while (clock.now().count() < until - 1e-9) {
      clock.advance(Millis(std::min(frameMs, until - clock.now().count())));
      audio.update();
    }
  }

  // A completion that records what ended, and when.
  std::function<void(const PlayEnd&)> record() {
    // The completion holds a pointer to the fixture and reads the clock when it is called, not
    // when the play starts.
    return [this](const PlayEnd& e) { heard.push_back({e.channel, e.completed, clock.now().count()}); };
  }

  // The level of the left output between two times since the Audio was made.
  static double level(const std::vector<float>& out, double fromMs, double toMs) {
    // The output interleaves left and right, so frame i has its left sample at 2 * i and the size
    // is halved to count frames. A window is cut at the end of the output, and one wholly past it
    // gives 0 just as silence does, so a test must run long enough to cover the windows it checks.
    const auto a = static_cast<std::size_t>(fromMs * rate / 1000);
    const auto b = std::min(static_cast<std::size_t>(toMs * rate / 1000), out.size() / 2);
    double sum = 0;
    for (std::size_t i = a; i < b; ++i) sum += static_cast<double>(out[2 * i]) * out[2 * i];
    return b > a ? std::sqrt(sum / static_cast<double>(b - a)) : 0;
  }

  harness::TempDir dir;
  VirtualClock clock;
  std::vector<Heard> heard;
};

TEST_F(AudioTest, LoopbackFadesInAndOutByTheirSampleLevels) {
  Audio audio(clock, {.backend = AudioBackend::Loopback});
  ASSERT_EQ(audio.backend(), AudioBackend::Loopback);
  const Sound s = audio.loadSound(tone(3000));
  ASSERT_TRUE(s);
  const int c = audio.play(s, {.fadeIn = 1000ms, .onComplete = record()});
  ASSERT_EQ(c, 1);
  run(audio, 1500);
  // The fade runs from 1500 to 2000 ms, well before the 3000 ms tone would end by itself, so the
  // completion can only come from the fade.
  audio.fadeOut(c, 500ms);
  run(audio, 600);
  const std::vector<float> out = audio.takeRendered();

  // Measured after the fade-in ends at 1000 ms and before the fade-out starts, as the reference
  // for the ratios below.
  const double full = level(out, 1200, 1500);
  EXPECT_NEAR(full, toneLevel, 0.001) << "a mono file is heard at its own level";
  // Linear in volume, which is linear in time: the level at the middle of each 20 ms
  // window is the fade's value there.
  for (double t : {100.0, 250.0, 500.0, 750.0, 900.0}) {
    EXPECT_NEAR(level(out, t - 10, t + 10) / full, t / 1000, 0.02) << "fading in at " << t << " ms";
  }
  for (double t : {100.0, 250.0, 400.0}) {
    // At t = 100 the window is 1590 to 1610 ms, a fifth of the way down, so 0.8 of the full level
    // is expected.
    EXPECT_NEAR(level(out, 1500 + t - 10, 1500 + t + 10) / full, 1 - t / 500, 0.02) << "fading out at " << t;
  }
  EXPECT_LT(level(out, 2002, 2100), 1e-4) << "silent once faded out";
  EXPECT_FALSE(audio.isChannelActive(c));
  EXPECT_DOUBLE_EQ(audio.volume(c), 0) << "a fade-out leaves the channel at 0";
  ASSERT_EQ(heard.size(), 1U);
  EXPECT_FALSE(heard[0].completed) << "a fade-out is a stop";
}

TEST_F(AudioTest, CompletionsArriveInOrderFromUpdateAndTellStopsFromEnds) {
  Audio audio(clock, {.backend = AudioBackend::Loopback});
  const Sound shortOne = audio.loadSound(tone(100));
  const Sound longOne = audio.loadSound(tone(200));
  std::vector<PlayEnd> ends;
  const auto keep = [&](const PlayEnd& e) { ends.push_back(e); };
  audio.play(shortOne, {.channel = 4, .onComplete = keep});
  audio.play(longOne, {.channel = 5, .onComplete = keep});
  audio.play(longOne, {.channel = 6, .onComplete = keep});

  // At 150 ms the 100 ms sound is over and the 200 ms ones still play, but update() has not been
  // called.
  clock.advance(150ms);
  EXPECT_FALSE(audio.isChannelActive(4)) << "the channel is free as soon as its sound ends";
  EXPECT_TRUE(ends.empty()) << "completions wait for update()";
  // This stop, at 150 ms, falls between the natural ends at 100 and 200 ms. The single update()
  // below must therefore deliver channels 4, 6 and 5 in that order, not by channel number or with
  // stops first.
  audio.stop(6);
  clock.advance(100ms);
  audio.update();

  ASSERT_EQ(ends.size(), 3U);
  EXPECT_EQ(ends[0].channel, 4);
  EXPECT_TRUE(ends[0].completed);
  EXPECT_EQ(ends[0].sound, shortOne);
  EXPECT_EQ(ends[1].channel, 6);
  EXPECT_FALSE(ends[1].completed);
  EXPECT_EQ(ends[2].channel, 5);
  EXPECT_TRUE(ends[2].completed);
  EXPECT_EQ(ends[2].sound, longOne);
  EXPECT_FALSE(ends[2].stream);
}

TEST_F(AudioTest, PlayingOverABusyChannelReportsTheOldPlayAsStopped) {
  Audio audio(clock, {.backend = AudioBackend::Loopback});
  const Sound s = audio.loadSound(tone(500));
  audio.play(s, {.channel = 7, .onComplete = record()});
  run(audio, 100);
  EXPECT_EQ(audio.play(s, {.channel = 7, .onComplete = record()}), 7);
  run(audio, 600);
  ASSERT_EQ(heard.size(), 2U);
  EXPECT_FALSE(heard[0].completed);
  EXPECT_TRUE(heard[1].completed);
  // Replaced at 100 ms, the 500 ms sound starts from its beginning and ends at 600.
  EXPECT_NEAR(heard[1].atMs, 600, frameMs) << "the new play runs its full length";
}

TEST_F(AudioTest, LoopsPlayTheSoundAgainWithoutAGap) {
  struct Case {
    int loops;
    double endsAt;
  };
  // The count is of repeats after the first pass, so 0 loops lasts 100 ms and 2 loops lasts 300.
  for (const Case& k : {Case{0, 100}, Case{2, 300}}) {
    SCOPED_TRACE(k.loops);
    heard.clear();
    Audio audio(clock, {.backend = AudioBackend::Loopback});
    const Sound s = audio.loadSound(tone(100));
    const int c = audio.play(s, {.loops = k.loops, .onComplete = record()});
    // The second case starts on a clock the first has already moved, so completion times are taken
    // relative to this, while the output times start again with the new Audio.
    const double started = clock.now().count();
    run(audio, k.endsAt + 100);
    const std::vector<float> out = audio.takeRendered();
    const double full = level(out, 10, 90);
    // Windows start exactly at the joins, 100 and 200 ms in the looped case, so a gap there would
    // lower the level of one of them.
    for (double t = 0; t < k.endsAt; t += 10) {
      EXPECT_NEAR(level(out, t, t + 10), full, 0.01) << "at " << t << " ms";
    }
    EXPECT_LT(level(out, k.endsAt + 2, k.endsAt + 100), 1e-4);
    EXPECT_FALSE(audio.isChannelActive(c));
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_TRUE(heard[0].completed);
    EXPECT_NEAR(heard[0].atMs - started, k.endsAt, frameMs);
  }
}

TEST_F(AudioTest, LoopingForEverKeepsPlayingUntilStopped) {
  Audio audio(clock, {.backend = AudioBackend::Loopback});
  const Sound s = audio.loadSound(tone(50));
  const int c = audio.play(s, {.loops = -1, .onComplete = record()});
  run(audio, 2000);
  const std::vector<float> out = audio.takeRendered();
  // By 2000 ms the 50 ms sound has gone round forty times; its last two passes must be as loud as
  // the first.
  EXPECT_NEAR(level(out, 1900, 2000), level(out, 0, 50), 0.01);
  EXPECT_TRUE(audio.isChannelPlaying(c));
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(audio.stop(c), 1);
  audio.update();
  ASSERT_EQ(heard.size(), 1U);
  EXPECT_FALSE(heard[0].completed);
}

TEST_F(AudioTest, PickedChannelsSkipReservedOnesAndStartAtFullVolume) {
  Audio audio(clock, {.backend = AudioBackend::Loopback});
  const Sound s = audio.loadSound(tone(1000));
  // Reserves channels 1 to 3, so the first one picked is 4.
  EXPECT_EQ(audio.reserveChannels(3), 3);
  // Volumes other than 1 are set first, to tell a picked channel, which is reset, from a requested
  // one, which is not.
  audio.setVolume(4, 0.2);
  audio.setVolume(5, 0.3);
  EXPECT_EQ(audio.play(s), 4);
  EXPECT_DOUBLE_EQ(audio.volume(4), 1) << "a picked channel starts at full volume";
  EXPECT_EQ(audio.play(s, {.channel = 5}), 5);
  EXPECT_DOUBLE_EQ(audio.volume(5), 0.3) << "a channel asked for keeps its volume";
  EXPECT_EQ(audio.play(s, {.channel = 2}), 2) << "reserved channels can be asked for";
  run(audio, 50);
  // Three copies of the tone in step, at volumes 1, 0.3 and 1.
  EXPECT_NEAR(level(audio.takeRendered(), 10, 50), 2.3 * toneLevel, 0.002);

  // Channels 2, 4 and 5 are busy now, which makes 6 the first free one beyond the reserved three.
  EXPECT_EQ(audio.findFreeChannel(), 6);
  EXPECT_EQ(audio.findFreeChannel(1), 6) << "the search skips reserved channels too";
  EXPECT_EQ(audio.findFreeChannel(10), 10);
  // 32 channels less the 3 busy ones leave 29. Two of those, 1 and 3, are reserved, which leaves
  // 27 to pick from.
  EXPECT_EQ(audio.freeChannels(), 29);
  EXPECT_EQ(audio.unreservedFreeChannels(), 27);

  // Channel 0 is never every channel.
  EXPECT_EQ(audio.stop(0), 0);
  EXPECT_EQ(audio.pause(0), 0);
  EXPECT_FALSE(audio.isChannelActive(0));
  audio.fadeOut(0, 100ms);
  // Runs past the end of the 100 ms fade, so a fade that had reached any channel would show in the
  // count of free ones.
  run(audio, 200);
  EXPECT_EQ(audio.freeChannels(), 29);

  // Takes channels 6 to 32 in order, 27 plays that use up all the unreserved ones. Only the
  // reserved 1 and 3 stay free.
  for (int c = 6; c <= Audio::channelCount; ++c) EXPECT_EQ(audio.play(s), c);
  EXPECT_EQ(audio.play(s), 0) << "none free";
  EXPECT_EQ(audio.findFreeChannel(), 0);
  EXPECT_EQ(audio.unreservedFreeChannels(), 0);
  EXPECT_EQ(audio.freeChannels(), 2);
  EXPECT_EQ(audio.play(s, {.channel = 33}), 0);
  EXPECT_EQ(audio.play(s, {.channel = -1}), 0);
  // The 27 plays just started and the 3 from before.
  EXPECT_EQ(audio.stopAll(), 30);
  EXPECT_EQ(audio.freeChannels(), 32);
}

TEST_F(AudioTest, VolumesAreClampedAndSettingOneCancelsAFade) {
  Audio audio(clock, {.backend = AudioBackend::Loopback});
  struct Case {
    double set;
    double is;
  };
  // The last case leaves both channel 9 and the master at 0, since a volume that is not a number
  // counts as 0. The master must be set back to 1 before anything is listened to.
  for (const Case& k : {Case{1.5, 1}, Case{-0.2, 0}, Case{0.4, 0.4}, Case{NAN, 0}}) {
    audio.setVolume(9, k.set);
    EXPECT_DOUBLE_EQ(audio.volume(9), k.is) << "set " << k.set;
    audio.setVolume(Audio::master, k.set);
    EXPECT_DOUBLE_EQ(audio.volume(Audio::master), k.is) << "master set " << k.set;
  }
  audio.fade(9, 100ms, 7);
  run(audio, 200);
  EXPECT_DOUBLE_EQ(audio.volume(9), 1) << "a fade's target is clamped too";
  audio.setVolume(Audio::master, 1);

  const Sound s = audio.loadSound(tone(2000));
  const int c = audio.play(s);
  // The clock has already run 200 ms for this Audio, so the windows below are offset by this much.
  const double started = clock.now().count();
  audio.fade(c, 1000ms, 0);
  run(audio, 500);
  EXPECT_NEAR(audio.volume(c), 0.5, 0.001);
  audio.setVolume(c, 0.8);
  // Goes 500 ms beyond the fade's planned end. Had setting the volume not cancelled it, the
  // channel would have reached 0 by now.
  run(audio, 1000);
  EXPECT_DOUBLE_EQ(audio.volume(c), 0.8) << "the fade no longer runs";
  const std::vector<float> out = audio.takeRendered();
  // Over these last 10 ms before the volume is set, the fade goes from 0.51 to 0.50, which is
  // within the tolerance of 0.5.
  EXPECT_NEAR(level(out, started + 490, started + 500) / toneLevel, 0.5, 0.01);
  EXPECT_NEAR(level(out, started + 1200, started + 1400) / toneLevel, 0.8, 0.001);
}

TEST_F(AudioTest, AChannelsVolumeStaysInItsRange) {
  Audio audio(clock, {.backend = AudioBackend::Loopback});
  audio.setMaxVolume(10, 0.5);
  audio.setVolume(10, 0.9);
  EXPECT_DOUBLE_EQ(audio.volume(10), 0.5);
  audio.setMinVolume(10, 0.2);
  // The fade aims at 0 but ends at the channel's minimum of 0.2.
  audio.fade(10, 100ms, 0);
  run(audio, 200);
  EXPECT_DOUBLE_EQ(audio.volume(10), 0.2);
  // The new minimum is above the maximum of 0.5, so the maximum must give way and the present
  // volume of 0.2 must rise with it.
  audio.setMinVolume(10, 0.7);
  EXPECT_DOUBLE_EQ(audio.maxVolume(10), 0.7) << "the maximum moves up to the minimum";
  EXPECT_DOUBLE_EQ(audio.volume(10), 0.7);
  audio.setMaxVolume(1, 0.6);
  EXPECT_EQ(audio.play(audio.loadSound(tone(100))), 1);
  EXPECT_DOUBLE_EQ(audio.volume(1), 0.6) << "a picked channel starts at its maximum";
}

TEST_F(AudioTest, MasterVolumeScalesEveryChannel) {
  Audio audio(clock, {.backend = AudioBackend::Loopback});
  const Sound s = audio.loadSound(tone(1000));
  const int c = audio.play(s, {.loops = -1});
  run(audio, 100);
  audio.setVolume(Audio::master, 0.5);
  run(audio, 100);
  audio.setVolume(c, 0.5);
  run(audio, 100);
  // The master goes from 0.5 back to 1 between 300 and 400 ms while the channel stays at 0.5. The
  // products heard are thus 0.5, 0.25 and 0.5 in turn, and each window keeps clear of the changes.
  audio.fade(Audio::master, 100ms, 1);
  run(audio, 200);
  const std::vector<float> out = audio.takeRendered();
  const double full = level(out, 20, 90);
  EXPECT_NEAR(level(out, 120, 190) / full, 0.5, 0.01);
  EXPECT_NEAR(level(out, 220, 290) / full, 0.25, 0.01);
  EXPECT_NEAR(level(out, 420, 490) / full, 0.5, 0.01) << "the master faded back up";
  EXPECT_DOUBLE_EQ(audio.volume(Audio::master), 1);
}

TEST_F(AudioTest, PausedChannelsAreSilentAndTheirTimeStandsStill) {
  Audio audio(clock, {.backend = AudioBackend::Loopback});
  const Sound s = audio.loadSound(tone(300));
  const int c = audio.play(s, {.onComplete = record()});
  run(audio, 100);
  EXPECT_EQ(audio.pause(c), 1);
  EXPECT_TRUE(audio.isChannelPaused(c));
  EXPECT_FALSE(audio.isChannelPlaying(c));
  run(audio, 500);
  EXPECT_EQ(audio.resume(c), 1);
  run(audio, 300);
  const std::vector<float> out = audio.takeRendered();
  EXPECT_LT(level(out, 110, 590), 1e-4);
  EXPECT_NEAR(level(out, 610, 790), toneLevel, 0.001);
  ASSERT_EQ(heard.size(), 1U);
  // 100 ms played, 500 paused and the remaining 200 played make 800.
  EXPECT_NEAR(heard[0].atMs, 800, frameMs);
}

TEST_F(AudioTest, ADurationCutsThePlayShortAsCompleted) {
  Audio audio(clock, {.backend = AudioBackend::Loopback});
  const Sound s = audio.loadSound(tone(1000));
  // The loop would never end by itself, so the end at 250 ms comes from the duration alone, and it
  // counts as completed where a stop would not.
  audio.play(s, {.loops = -1, .duration = 250ms, .onComplete = record()});
  run(audio, 400);
  const std::vector<float> out = audio.takeRendered();
  EXPECT_NEAR(level(out, 200, 245), toneLevel, 0.001);
  EXPECT_LT(level(out, 255, 400), 1e-4);
  ASSERT_EQ(heard.size(), 1U);
  EXPECT_TRUE(heard[0].completed);
}

TEST_F(AudioTest, TheSilentBackendEndsSoundsOnTime) {
  Audio audio(clock, {.backend = AudioBackend::Silent});
  const Sound s = audio.loadSound(tone(250));
  ASSERT_TRUE(s);
  EXPECT_DOUBLE_EQ(s.duration().count(), 250);
  const int c = audio.play(s, {.loops = 1, .onComplete = record()});
  // One repeat of 250 ms ends at 500, so the play is still on at 499 and over one millisecond
  // later.
  clock.advance(499ms);
  audio.update();
  EXPECT_TRUE(audio.isChannelPlaying(c));
  EXPECT_TRUE(heard.empty());
  clock.advance(1ms);
  audio.update();
  ASSERT_EQ(heard.size(), 1U);
  EXPECT_TRUE(heard[0].completed);
  EXPECT_FALSE(audio.isChannelActive(c));
  EXPECT_TRUE(audio.takeRendered().empty());

  // Pauses and seeks move the end as they would a heard sound.
  audio.play(s, {.channel = c, .onComplete = record()});
  clock.advance(100ms);
  audio.pause(c);
  clock.advance(1000ms);
  audio.resume(c);
  // The seek leaves 50 ms of the 250. The second spent paused does not count, so the end comes
  // after 49 + 1 ms.
  audio.seek(c, 200ms);
  clock.advance(49ms);
  audio.update();
  EXPECT_EQ(heard.size(), 1U);
  clock.advance(1ms);
  audio.update();
  EXPECT_EQ(heard.size(), 2U);
}

TEST_F(AudioTest, ARealDeviceThatCannotOpenFallsBackToSilence) {
  // Must exist before the Audio, whose constructor is where the device fails to open.
  LogCapture logged;
  Audio audio(clock, {.backend = AudioBackend::Real, .device = "no such device"});
  EXPECT_EQ(audio.backend(), AudioBackend::Silent);
  EXPECT_THAT(logged.lines(), testing::Contains(testing::HasSubstr("runs silently")));
  const Sound s = audio.loadSound(tone(100));
  audio.play(s, {.onComplete = record()});
  run(audio, 150);
  EXPECT_EQ(heard.size(), 1U);
}

// The game's own output, with SDL's file driver standing in for the sound card: it
// takes the mix at the card's pace, so the test waits for it as for a card.
TEST_F(AudioTest, TheSoundCardHearsAPlayAtItsLevelOnBothSides) {
  const auto file = dir / "card.raw";
  struct Env {
    const char* name;
    std::string was;
    bool had;
    Env(const char* n, const std::string& value) : name(n), had(std::getenv(n) != nullptr) {
      // The old value is copied before setenv replaces it, as the pointer from getenv may not
      // outlive the change.
      if (had) was = std::getenv(n);
      setenv(n, value.c_str(), 1);
    }
    // Puts back the old value, or removes the variable if there was none, so later tests in the
    // process see the environment as it was.
    ~Env() { had ? setenv(name, was.c_str(), 1) : unsetenv(name); }
  } driver("SDL_AUDIODRIVER", "disk"), output("SDL_DISKAUDIOFILE", file.string());
  constexpr int cardRate = 44100;
  {
    Audio audio(clock, {.backend = AudioBackend::Real});
    ASSERT_EQ(audio.backend(), AudioBackend::Real);
    audio.play(audio.loadSound(tone(300)), {});
    // The card runs in real time, which the virtual clock does not move, so the wait is on the
    // steady clock and gives up after 20 s.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // A frame is two 4-byte floats, 8 bytes, so this waits for one second of output, 352800 bytes.
    while ((!std::filesystem::exists(file) || std::filesystem::file_size(file) < cardRate * 8) &&
           std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(10ms);
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<float> out(std::filesystem::file_size(file) / sizeof(float));
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size() * sizeof(float)));
  ASSERT_GE(out.size(), std::size_t{cardRate} * 2);
  // How much silence the card takes before the play is not fixed, so the tone's start is found by
  // its first sample above 0.01.
  const auto first = std::find_if(out.begin(), out.end(), [](float v) { return std::abs(v) > 0.01F; });
  ASSERT_NE(first, out.end()) << "the card heard nothing";
  // Halving turns the index of a sample into that of its frame, whichever side it was on.
  const auto start = static_cast<std::size_t>(first - out.begin()) / 2;
  const auto rms = [&](std::size_t side, std::size_t from, std::size_t frames) {
    double sum = 0;
    for (std::size_t i = from; i < from + frames; ++i)
      sum += static_cast<double>(out[2 * i + side]) * out[2 * i + side];
    return std::sqrt(sum / static_cast<double>(frames));
  };
  // Whole division gives 44 frames, so 250 of these are 11000 frames, slightly under 250 ms. The
  // windows below, about 10 to 260 and 320 to 620 ms after the start, stay clear of the tone's end
  // at 300.
  const std::size_t ms = cardRate / 1000;
  for (std::size_t side : {0U, 1U}) {
    EXPECT_NEAR(rms(side, start + 10 * ms, 250 * ms), toneLevel, 0.02) << "side " << side;
    EXPECT_LT(rms(side, start + 320 * ms, 300 * ms), 0.001) << "side " << side;
  }
}

TEST_F(AudioTest, AFileThatCannotBeReadGivesAnEmptyHandleAndALogLine) {
  std::ofstream(dir / "noise.wav") << "not a sound at all";
  std::filesystem::copy_file(fixture("tone.flac"), dir / "cut.flac");
  // The cut leaves the header readable but not the whole body, so loading fails only because
  // loadSound() decodes the file at once.
  std::filesystem::resize_file(dir / "cut.flac", 3000);
  Audio audio(clock, {.backend = AudioBackend::Loopback});
  for (const char* name : {"missing.wav", "noise.wav", "cut.flac"}) {
    SCOPED_TRACE(name);
    LogCapture logged;
    const Sound s = audio.loadSound(dir / name);
    EXPECT_FALSE(s);
    EXPECT_EQ(s.duration(), Millis(0));
    EXPECT_EQ(audio.play(s), 0);
    // Exactly one line for each file: playing the empty handle adds none.
    EXPECT_THAT(logged.lines(), testing::ElementsAre(testing::HasSubstr(name)));
  }
  LogCapture logged;
  EXPECT_FALSE(audio.loadStream(dir / "noise.wav"));
  EXPECT_EQ(logged.lines().size(), 1U);
}

// A sound loaded to be decoded on its first play knows its length from the header
// and sounds as one decoded at once; one whose body is damaged plays nothing then,
// logs it, and its handle empties.
TEST_F(AudioTest, ASoundDecodedOnFirstPlaySoundsTheSameAndADamagedOneEmpties) {
  std::filesystem::copy_file(fixture("tone.flac"), dir / "cut.flac");
  std::filesystem::resize_file(dir / "cut.flac", 3000);
  Audio audio(clock, {.backend = AudioBackend::Loopback});
  EXPECT_FALSE(audio.loadSoundOnFirstPlay(dir / "missing.wav"));
  const Sound s = audio.loadSoundOnFirstPlay(tone(300));
  ASSERT_TRUE(s);
  EXPECT_NEAR(s.duration().count(), 300, 0.1);
  audio.takeRendered();
  EXPECT_EQ(audio.play(s, {.channel = 2, .onComplete = record()}), 2);
  run(audio, 400);
  const std::vector<float> out = audio.takeRendered();
  EXPECT_NEAR(level(out, 20, 280), toneLevel, 0.01);
  EXPECT_LT(level(out, 302, 400), 1e-3);
  ASSERT_EQ(heard.size(), 1U);
  EXPECT_TRUE(heard[0].completed);

  LogCapture logged;
  const Sound cut = audio.loadSoundOnFirstPlay(dir / "cut.flac");
  ASSERT_TRUE(cut) << "its header reads";
  // The decoding happens inside this call, so the damage is found here: nothing plays, and the
  // handle that was good a line earlier is empty.
  EXPECT_EQ(audio.play(cut), 0);
  EXPECT_FALSE(cut);
  EXPECT_THAT(logged.lines(), testing::ElementsAre(testing::HasSubstr("cut.flac")));
}

// An Ogg Vorbis file's length is read from its pages, not from a decoder.
TEST_F(AudioTest, AnOggSoundLoadedForFirstPlayIsAsLongAsOneDecodedAtOnce) {
  Audio audio(clock, {.backend = AudioBackend::Loopback});
  const Sound whole = audio.loadSound(fixture("tone.ogg"));
  const Sound later = audio.loadSoundOnFirstPlay(fixture("tone.ogg"));
  ASSERT_TRUE(whole && later);
  EXPECT_EQ(later.duration(), whole.duration());
  LogCapture logged;
  // Starts with the marker of an Ogg page but holds no whole page, so there is no length to read.
  std::ofstream(dir / "fake.ogg") << "OggS and nothing more";
  EXPECT_FALSE(audio.loadSoundOnFirstPlay(dir / "fake.ogg"));
}

TEST_F(AudioTest, OggVorbisAndFlacLoadAsSoundsAndStreams) {
  Audio audio(clock, {.backend = AudioBackend::Loopback});
  struct Case {
    const char* name;
    double ms;
  };
  for (const Case& k : {Case{"tone.ogg", 500}, Case{"tone.flac", 250}}) {
    SCOPED_TRACE(k.name);
    const Sound s = audio.loadSound(fixture(k.name));
    const Stream m = audio.loadStream(fixture(k.name));
    ASSERT_TRUE(s);
    ASSERT_TRUE(m);
    EXPECT_NEAR(s.duration().count(), k.ms, 0.1);
    EXPECT_NEAR(m.duration().count(), k.ms, 0.1);
    heard.clear();
    // Discards what the case before left in the output, so that the times passed to level() count
    // from this play.
    audio.takeRendered();
    const double started = clock.now().count();
    audio.play(m, {.channel = 3, .onComplete = record()});
    run(audio, k.ms + 100);
    const std::vector<float> out = audio.takeRendered();
    EXPECT_NEAR(level(out, 50, k.ms - 50), toneLevel, 0.01) << "decoded lossily, but at its level";
    EXPECT_LT(level(out, k.ms + 2, k.ms + 100), 1e-3);
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_TRUE(heard[0].completed);
    EXPECT_NEAR(heard[0].atMs - started, k.ms, frameMs);
  }
}

TEST_F(AudioTest, AStreamPlaysOnFromWhereItStoppedAndAfreshAfterItsEnd) {
  for (const AudioBackend backend : {AudioBackend::Loopback, AudioBackend::Silent}) {
    SCOPED_TRACE(static_cast<int>(backend));
    heard.clear();
    Audio audio(clock, {.backend = backend});
    const Stream m = audio.loadStream(fixture("tone.ogg"));
    const double started = clock.now().count();
    // Two passes of the 500 ms file, stopped at 600.
    audio.play(m, {.loops = 1, .onComplete = record()});
    run(audio, 600);
    EXPECT_EQ(audio.stop(1), 1) << "stopped 100 ms into the second pass";
    // The stream keeps its place at 100 ms into the file, so 400 ms remain and the end falls at
    // 1000, not at 1100 as from the beginning.
    audio.play(m, {.channel = 2, .onComplete = record()});
    run(audio, 500);
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_FALSE(heard[0].completed);
    EXPECT_NEAR(heard[1].atMs - started, 1000, frameMs) << "the rest of that pass";

    audio.play(m, {.onComplete = record()});
    run(audio, 510);
    ASSERT_EQ(heard.size(), 3U) << "a whole pass after its natural end";
    EXPECT_TRUE(heard[2].completed);

    // Seeking while the stream is not playing sets where the next play begins, here 100 ms before
    // the end.
    audio.seek(m, 400ms);
    audio.play(m, {.onComplete = record()});
    run(audio, 110);
    EXPECT_EQ(heard.size(), 4U) << "the last 100 ms";

    // Rewinding in the second of three passes replays that pass only, whether or
    // not the decoder has already gone on to the third.
    for (const double at : {600.0, 700.0}) {
      const double again = clock.now().count();
      audio.play(m, {.loops = 2, .onComplete = record()});
      run(audio, at);
      audio.rewind(m);
      run(audio, 1100);
      ASSERT_EQ(heard.size(), at == 600 ? 5U : 6U);
      // Rewound at 600 ms, the second pass starts over and runs 500, and the third adds 500, so
      // the play ends at 1600. Going back to the first pass would make it 2100.
      EXPECT_NEAR(heard.back().atMs - again, at + 1000, frameMs) << "rewound at " << at;
    }

    const int c = audio.play(m, {.loops = -1});
    // The play on channel 9 takes the stream away from the channel it was looping on.
    EXPECT_EQ(audio.play(m, {.channel = 9}), 9) << "one stream plays on one channel";
    EXPECT_FALSE(audio.isChannelActive(c));
  }
}

TEST_F(AudioTest, ALoopingStreamPlaysWithoutGaps) {
  Audio audio(clock, {.backend = AudioBackend::Loopback});
  const Stream m = audio.loadStream(fixture("tone.ogg"));
  audio.play(m, {.loops = -1});
  run(audio, 3000);
  const std::vector<float> out = audio.takeRendered();
  // The 500 ms file joins at 500, 1000 and so on, which are edges of these windows, so a gap on
  // either side of a join would lower one of them.
  for (double t = 20; t < 3000; t += 10) {
    ASSERT_NEAR(level(out, t, t + 10), toneLevel, 0.02) << "at " << t << " ms";
  }
}

TEST_F(AudioTest, DisposedHandlesPlayNothingAndStaySafe) {
  Sound kept;
  {
    Audio audio(clock, {.backend = AudioBackend::Loopback});
    const Sound s = audio.loadSound(tone(500));
    Sound copy;
    copy = s;  // a second handle to the same sound
    const int c = audio.play(s, {.onComplete = record()});
    audio.dispose(s);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(audio.isChannelActive(c));
    EXPECT_EQ(audio.play(copy), 0);
    // The dispose above ended the play, but its completion still waits for this call and comes as
    // a stop.
    audio.update();
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_FALSE(heard[0].completed);
    // A second dispose of the same sound does nothing more: the count of completions further down
    // stays at 2.
    audio.dispose(s);

    const Stream m = audio.loadStream(fixture("tone.ogg"));
    audio.play(m, {.onComplete = record()});
    audio.dispose(m);
    EXPECT_FALSE(m);
    EXPECT_FALSE(audio.seek(m, 100ms));
    EXPECT_EQ(audio.play(m), 0);
    audio.update();
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_FALSE(heard[1].completed);

    kept = audio.loadSound(tone(500));
    // Still looping when the block destroys its Audio. The handle was declared outside, so it
    // outlives that Audio and must then read as empty.
    audio.play(kept, {.loops = -1});
    Audio other(clock, {.backend = AudioBackend::Loopback});
    EXPECT_EQ(other.play(kept), 0) << "a sound belongs to the Audio that loaded it";
  }
  EXPECT_FALSE(kept);
  EXPECT_EQ(kept.duration(), Millis(0));
}

TEST_F(AudioTest, TheLoopbackKeepsOnlyTheLatestOutput) {
  Audio audio(clock, {.backend = AudioBackend::Loopback, .keptOutput = 100ms});
  const Sound s = audio.loadSound(tone(100));
  // More silence than the 100 ms kept, so that old output has to be dropped before the tone
  // starts.
  run(audio, 900);
  audio.play(s);
  run(audio, 100);
  const std::vector<float> out = audio.takeRendered();
  EXPECT_GE(out.size(), 2U * rate / 10);
  // Between 100 and 200 ms may be held, 9600 to 19200 floats for the two sides, with 200 floats to
  // spare.
  EXPECT_LE(out.size(), 2U * 2 * rate / 10 + 200);
  // The tone fills the last 100 ms of the second.
  const double last = static_cast<double>(out.size()) / 2 * 1000 / rate;
  // With the older output dropped, the first frame is no longer time 0, so the window is counted
  // back from the end.
  EXPECT_NEAR(level(out, last - 95, last - 5), toneLevel, 0.001);
}

}  // namespace
}  // namespace platform
