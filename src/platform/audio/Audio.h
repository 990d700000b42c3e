// The game's sound: 32 channels and a master volume over one output. Sounds and
// music streams play on channels with loops, fades and a play-time limit; a play's
// end, natural or forced, is reported on the game's thread from update().
//
// Channels count from 1 to 32. Channel 0 is the master channel, and only the volume
// calls (setVolume, volume, fade) accept it, meaning the master volume that scales
// every channel. Every other call taking a channel reads 0 as "no channel" and does
// nothing; stopAll() is the one call that acts on all channels.
//
// Time comes from the injected clock alone. The loopback output renders exactly as
// far as the clock has moved, so with a virtual clock every sample is reproducible.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Sound.h"
#include "platform/time/Clock.h"

namespace platform {

enum class AudioBackend {
  Real,      // the system's sound device; silent when none can be opened or it goes
  Loopback,  // mixes into memory as the clock advances, for tests
  Silent,    // no output; plays still take their time and end on time
};

struct AudioOptions {
  AudioBackend backend = AudioBackend::Real;
  std::string device;  // output device by name; empty for the system's default
  int loopbackRate = 48000;
  Millis keptOutput{10000};  // loopback: how much output takeRendered() can give back
};

// How a play ended, handed to its onComplete.
struct PlayEnd {
  int channel = 0;
  Sound sound;  // what played: one of sound and stream is set
  Stream stream;
  bool completed = false;  // true for a natural end (or the play-time limit); false when stopped
};

struct PlayOptions {
  int channel = 0;     // 0: the first free unreserved channel, which starts at full volume
  int loops = 0;       // extra plays after the first; -1 (or any negative) for ever
  Millis fadeIn{0};    // rises from silence to the channel's volume over this time
  Millis duration{0};  // stops (as completed) after this much play time; 0 for no limit
  std::function<void(const PlayEnd&)> onComplete;
};

class Audio {
 public:
  static constexpr int channelCount = 32;
  static constexpr int master = 0;

  // The clock must outlive this object.
  explicit Audio(const Clock& clock, AudioOptions options = {});
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;
  // Ends every play without reporting it.
  ~Audio();

  // The backend in use, which is Silent when the wanted one could not be opened.
  [[nodiscard]] AudioBackend backend() const;

  // An empty handle, with a log line, when the file is missing or damaged.
  [[nodiscard]] Sound loadSound(const std::filesystem::path& file);
  // The same, but only the file's header is read now; the sound is decoded the first
  // time it plays (and plays nothing, with a log line, if it turns out damaged then).
  // For the many named sounds that a game loads at its start and may never play.
  [[nodiscard]] Sound loadSoundOnFirstPlay(const std::filesystem::path& file);
  [[nodiscard]] Stream loadStream(const std::filesystem::path& file);
  // Stops what plays it (reported as stopped) and frees it; every copy of the handle
  // becomes empty.
  void dispose(const Sound& sound);
  void dispose(const Stream& stream);

  // The channel used, or 0 when the handle is empty, the channel is out of range or
  // no channel is free. A busy channel that is asked for explicitly is stopped first.
  // A sound starts at its beginning; a stream where it stands (see rewind and seek),
  // and one stream plays on one channel at a time.
  int play(const Sound& sound, PlayOptions options = {});
  int play(const Stream& stream, PlayOptions options = {});

  // Each answers the number of channels it acted on.
  int stop(int channel);
  int stopAll();
  int pause(int channel);
  int resume(int channel);

  // Moves what plays on the channel to its beginning or to a time into the current
  // pass; false when the channel is idle.
  bool rewind(int channel);
  bool seek(int channel, Millis to);
  // The same for a stream: where it plays now, or where its next play starts. A
  // stream that ends by itself is rewound; a stopped one stays where it stopped.
  bool rewind(const Stream& stream);
  bool seek(const Stream& stream, Millis to);

  // Volumes run from 0 to 1 and are clamped to that range. Setting a volume is
  // allowed while the channel is idle and cancels a fade on it. Channel 0: master.
  void setVolume(int channel, double volume);
  [[nodiscard]] double volume(int channel) const;
  // Moves the volume linearly to `to` over the time. Channel 0: master.
  void fade(int channel, Millis time, double to);
  // Fades to silence (or the channel's minimum) and then stops the play, reported as
  // stopped. The channel keeps that volume afterwards. Does nothing on an idle
  // channel or on channel 0.
  void fadeOut(int channel, Millis time);
  // The range a channel's volume is held in, 0 to 1 unless narrowed: a volume set,
  // faded or picked outside it stops at its edge, so a picked channel starts at its
  // maximum. Channels 1 to 32; a minimum above the maximum raises the maximum, and
  // the other way round.
  void setMaxVolume(int channel, double volume);
  void setMinVolume(int channel, double volume);
  [[nodiscard]] double maxVolume(int channel) const;

  // Channels 1 to n are skipped when a channel is picked; answers the count in force.
  int reserveChannels(int count);
  // The first free unreserved channel from `from` up, or 0.
  [[nodiscard]] int findFreeChannel(int from = 1) const;
  // Active means playing or paused.
  [[nodiscard]] bool isChannelActive(int channel) const;
  [[nodiscard]] bool isChannelPlaying(int channel) const;
  [[nodiscard]] bool isChannelPaused(int channel) const;
  [[nodiscard]] int freeChannels() const;
  [[nodiscard]] int unreservedFreeChannels() const;

  // Once per logic frame, on the game's thread: catches up with the clock and calls
  // the onComplete of every play that ended since the last update, in the order they
  // ended. A play that ends during these calls is reported at the next update.
  void update();

  // Loopback only (empty elsewhere): the mixed output since the last takeRendered(),
  // interleaved stereo at outputRate(), at most keptOutput long (older samples are
  // dropped). Reading first renders up to the clock's time.
  std::vector<float> takeRendered();
  [[nodiscard]] int outputRate() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
