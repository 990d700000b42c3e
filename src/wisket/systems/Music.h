// Named music tracks, streamed, on channel 1 alone: the system reserves that
// channel when it is made, before the framework's audio manager reserves its own
// three, and its volume is the volume of channel 1, kept in the core's store.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/Audio.h"
#include "platform/files/Folders.h"

namespace wisket {

class Data;

struct MusicTrack {
  std::string path;
  platform::Directory baseDir = platform::Directory::Resources;
  bool isLoaded = false;
  platform::Stream handle;
  // The channel of the last play, until it is stopped or ends: channel 1 is shared
  // with the framework's background music, which a stale channel would stop.
  std::optional<int> channel;
  std::uint64_t plays = 0;
};

class Music {
 public:
  static constexpr std::string_view name = "music";
  static constexpr std::string_view volumeKey = "wisket-music-volume";
  static constexpr int channel = 1;

  Music(platform::Audio& audio, platform::Folders folders, Data* store);

  void postInit();
  void destroy();

  // Adding a name again marks it not loaded, so that its stream loads afresh.
  void add(const std::string& track, std::string path,
           platform::Directory baseDir = platform::Directory::Resources);
  // True when the stream loaded now; nothing for an unknown, loaded or broken track.
  std::optional<bool> load(const std::string& track);
  [[nodiscard]] const MusicTrack* get(const std::string& track) const;
  [[nodiscard]] std::optional<bool> loaded(const std::string& track) const;

  // Loads the track when it is not loaded, and plays it on channel 1 whatever
  // channel the options name. True when it plays; nothing for an unknown track or
  // one that does not load.
  std::optional<bool> play(const std::string& track, platform::PlayOptions options = {});
  // Each answers nothing for an unknown or unloaded track, and false, doing
  // nothing, for a track that holds no channel.
  std::optional<bool> stop(const std::string& track);
  std::optional<bool> pause(const std::string& track);
  std::optional<bool> resume(const std::string& track);
  std::optional<bool> rewind(const std::string& track);
  // Stops and releases the stream; the track can be loaded again.
  std::optional<bool> unload(const std::string& track);

  void setVolume(double volume);
  [[nodiscard]] double getVolume() const { return audio_.volume(channel); }
  [[nodiscard]] std::size_t count() const { return tracks_.size(); }

 private:
  MusicTrack* loadedTrack(const std::string& track);

  platform::Audio& audio_;
  platform::Folders folders_;
  Data* store_;
  std::map<std::string, MusicTrack, std::less<>> tracks_;
  // Ends of plays reported after this system is gone are ignored.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace wisket
