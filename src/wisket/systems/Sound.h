// Named sound effects, each name held in one or more file formats and decoded
// whole, at once or on first use. A play takes the platform's first free channel
// unless it names one; the system's volume is the volume of channels 2 to 32, kept
// in the core's store.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/Audio.h"
#include "platform/files/Folders.h"

namespace wisket {

class Data;

struct SoundPlay {
  platform::PlayOptions play;
  // The played channel's volume.
  std::optional<double> volume;
};

class Sound {
 public:
  static constexpr std::string_view name = "sound";
  static constexpr std::string_view volumeKey = "wisket-sound-volume";
  static constexpr int lowestChannel = 2;
  static constexpr int highestChannel = platform::Audio::channelCount;

  struct Format {
    static constexpr std::string_view Wav = "wav", Mp3 = "mp3", Ogg = "ogg", Aac = "aac", Caf = "caf",
                                      Aif = "aif";
  };
  static constexpr std::array<std::string_view, 6> formats{Format::Wav, Format::Mp3, Format::Ogg,
                                                           Format::Aac, Format::Caf, Format::Aif};

  Sound(platform::Audio& audio, platform::Folders folders, Data* store)
      : audio_(audio), folders_(std::move(folders)), store_(store) {}

  void postInit();
  void destroy();

  // The format is the path's extension. A lazy sound is decoded on first use. The
  // same name and format again replaces the sound.
  void add(const std::string& sound, const std::string& path,
           platform::Directory baseDir = platform::Directory::Resources, bool lazy = false);
  // In the default format when none is named; nothing for an unknown name or format.
  std::optional<platform::Sound> get(const std::string& sound,
                                     std::optional<std::string_view> format = std::nullopt);
  // True when the format was held and is now released. Without a format, every
  // format the name holds is released, and the answer is true only when it held all six.
  bool remove(const std::string& sound, std::optional<std::string_view> format = std::nullopt);
  // The channel played on; nothing when the sound is not found.
  std::optional<int> play(const std::string& sound, SoundPlay options = {},
                          std::optional<std::string_view> format = std::nullopt);

  void setVolume(double volume);
  [[nodiscard]] double getVolume() const { return audio_.volume(lowestChannel); }
  void setDefaultFormat(std::string format) { defaultFormat_ = std::move(format); }
  [[nodiscard]] const std::string& getDefaultFormat() const { return defaultFormat_; }

 private:
  struct Entry {
    platform::Sound sound;
    // Where a sound not yet decoded comes from.
    std::optional<std::pair<std::string, platform::Directory>> lazy;
  };

  platform::Audio& audio_;
  platform::Folders folders_;
  Data* store_;
  std::string defaultFormat_{Format::Wav};
  std::map<std::string, std::map<std::string, Entry, std::less<>>, std::less<>> sounds_;
};

}  // namespace wisket
