// The framework's one owner of sound. It reserves the channels that music and
// speech use, keeps every sound and stream it loads so that they can be freed
// together, remembers each channel's volumes so that they can be put back, finds
// free channels for sound effects and lists the channels used for them. It is a
// thin layer over the platform's channels.
//
// A channel argument is a `Channel`: a number, or none. An operation handed no
// channel does nothing and answers nothing, so that "no free channel" can never
// reach the master channel, whose number is 0.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/files/Directories.h"
#include "platform/time/Timers.h"

namespace platform {
class Observations;
}

namespace tandril {

using Channel = std::optional<int>;

// The channels with fixed roles; sound effects and scene sounds use 4 to 32.
struct Channels {
  static constexpr int Master = 0;
  static constexpr int BackgroundMusic = 1;
  static constexpr int Music = BackgroundMusic;
  static constexpr int SceneMusic = 2;
  static constexpr int Speech = 3;
  static constexpr int FirstEffect = 4;
};

// How a play ended: its channel, whether it ran to its end, what played.
using PlayEnd = platform::PlayEnd;
using PlayOptions = platform::PlayOptions;
using Completion = std::function<void(const PlayEnd&)>;

class AudioManager {
 public:
  // `effectVolume` reads the player's sound-effect setting (0 to 1).
  AudioManager(platform::Audio& audio, platform::Timers& timers, const platform::Directories& directories,
               std::function<double()> effectVolume);
  AudioManager(const AudioManager&) = delete;
  AudioManager& operator=(const AudioManager&) = delete;
  // Cancels delayed stops; what it loaded stays until cleanUp or the platform ends.
  ~AudioManager();

  // Where the names played, and the names not found, are told; none by default.
  void observe(platform::Observations* observations) { observations_ = observations; }

  // Volumes, 0 to 1. Each setter first remembers the value it replaces. A
  // channel's volume stays within its minimum and maximum.
  void setVolume(Channel channel, double volume);
  void setMaxVolume(Channel channel, double volume);
  void setMinVolume(Channel channel, double volume);
  [[nodiscard]] std::optional<double> getVolume(Channel channel) const;
  [[nodiscard]] std::optional<double> getMaxVolume(Channel channel) const;
  [[nodiscard]] std::optional<double> getMinVolume(Channel channel) const;
  // Puts back each remembered value through the setters, which remember what they
  // replace: a second restore returns to the values before the first.
  void restoreVolume(Channel channel);
  void setMasterVolume(double volume) { setVolume(Channels::Master, volume); }
  [[nodiscard]] double getMasterVolume() const { return audio_.volume(Channels::Master); }

  // Channels.
  [[nodiscard]] static constexpr int getMaxChannels() { return platform::Audio::channelCount; }
  // The first free channel from `first` up; none when all are busy.
  [[nodiscard]] Channel findFreeChannel(int first = Channels::FirstEffect) const;
  [[nodiscard]] bool isChannelFree(Channel channel) const;
  [[nodiscard]] bool isChannelActive(Channel channel) const;
  [[nodiscard]] bool isChannelPaused(Channel channel) const;
  [[nodiscard]] bool isChannelPlaying(Channel channel) const;
  // Channels 1 to 32, ascending.
  [[nodiscard]] std::vector<int> findAllActiveChannels() const;
  [[nodiscard]] std::vector<int> findAllPausedChannels() const;
  [[nodiscard]] std::vector<int> findAllPlayingChannels() const;
  void stopAllActiveChannels();
  void stopAllPlayingChannels();
  void pauseAllPlayingChannels();
  void resumeAllPausedChannels();
  void pauseChannel(Channel channel);
  void resumeChannel(Channel channel);
  // At once, or after the delay on the game's clock.
  void stopChannel(Channel channel, std::optional<platform::Millis> delay = std::nullopt);
  void rewindChannel(Channel channel);
  void seekChannel(platform::Millis time, Channel channel);
  void fadeChannel(Channel channel, platform::Millis time, double volume);
  // Fades to silence; the platform stops the channel at the end.
  void fadeOutChannel(Channel channel, platform::Millis time);
  // Sets the channel to the sound-effect volume and adds it to the list; a channel
  // marked twice is listed twice.
  void markChannelAsSFX(Channel channel);
  [[nodiscard]] const std::vector<int>& getSFXChannels() const { return sfxChannels_; }

  // Sounds and streams. Paths are relative to the directory.
  // The first load under a name is kept under it; a load without a name, or under
  // a name already taken, loads the file again into the unnamed list.
  platform::Sound loadSound(std::string_view path,
                            platform::Directory directory = platform::Directory::Resources,
                            std::optional<std::string> name = std::nullopt);
  // The name is used exactly as given.
  [[nodiscard]] platform::Sound getSound(std::string_view name) const;
  // A new stream each call, kept until cleanUp.
  platform::Stream loadStream(std::string_view path,
                              platform::Directory directory = platform::Directory::Resources);
  // A name is looked up with each "-" read as "_". The channel it plays on, or
  // none when there is no sound or no channel.
  Channel playSound(const platform::Sound& sound, PlayOptions options = {});
  Channel playSound(std::string_view name, PlayOptions options = {});
  Channel playStream(const platform::Stream& stream, PlayOptions options = {});
  void rewindStream(const platform::Stream& stream);
  void seekStream(platform::Millis time, const platform::Stream& stream);
  [[nodiscard]] static platform::Millis getDuration(const platform::Sound& sound) { return sound.duration(); }
  [[nodiscard]] static platform::Millis getDuration(const platform::Stream& stream) {
    return stream.duration();
  }
  void disposeOf(const platform::Sound& sound);
  void disposeOf(const platform::Stream& stream);
  // Stops channels 1 to 32 and frees every sound and stream. The effect channel
  // list and the remembered volumes stay.
  void cleanUp();

  // A sound effect: on the first free channel from 4, at the sound-effect volume,
  // with the given completion (any in the options is replaced). A name is looked
  // up with each "-" read as "_". The channel chosen, also when no sound of that
  // name exists; none, and nothing played, when no channel is free.
  Channel playSFX(const platform::Sound& sound, PlayOptions options = {}, Completion onComplete = {});
  Channel playSFX(std::string_view name, PlayOptions options = {}, Completion onComplete = {});

 private:
  platform::Observations* observations_ = nullptr;
  void noteName(std::string_view name, bool found);
  struct Remembered {
    std::optional<double> volume, max, min;
  };
  [[nodiscard]] static bool valid(Channel channel) {
    return channel && *channel >= 0 && *channel <= platform::Audio::channelCount;
  }
  [[nodiscard]] static bool playable(Channel channel) { return valid(channel) && *channel > 0; }
  [[nodiscard]] double bounded(int channel, double volume) const;
  [[nodiscard]] std::vector<int> channelsWhere(bool (platform::Audio::*test)(int) const) const;
  static Channel played(int channel) { return channel > 0 ? Channel(channel) : std::nullopt; }

  platform::Audio& audio_;
  platform::Timers& timers_;
  const platform::Directories& directories_;
  std::function<double()> effectVolume_;

  std::map<int, Remembered> remembered_;
  std::array<double, platform::Audio::channelCount + 1> max_{};
  std::array<double, platform::Audio::channelCount + 1> min_{};
  std::map<std::string, platform::Sound, std::less<>> named_;
  std::vector<platform::Sound> loaded_;
  std::vector<platform::Stream> streams_;
  std::vector<int> sfxChannels_;
  std::vector<platform::TimerHandle> delayedStops_;
};

// The name with each "-" read as "_", as the resource table writes its keys.
[[nodiscard]] std::string resourceKey(std::string_view name);

}  // namespace tandril
