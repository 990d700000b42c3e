// The master volume and a mute switch over the sound platform, both kept in the
// core's store so that they outlive the run: the second pass applies them again.
#pragma once

#include <optional>
#include <string_view>

namespace platform {
class Audio;
}

namespace wisket {

class Data;

class Audio {
 public:
  static constexpr std::string_view name = "audio";
  static constexpr std::string_view volumeKey = "wisket-audio-volume";
  static constexpr std::string_view mutedKey = "wisket-audio-muted";
  static constexpr std::string_view preMuteKey = "wisket-audio-preMuteVolume";

  // Without a store nothing is kept.
  Audio(platform::Audio& audio, Data* store) : audio_(audio), store_(store) {}

  // The stored volume, then the stored mute.
  void postInit();

  void setVolume(double volume);
  [[nodiscard]] double getVolume() const;
  // The volume before the first mute is what unmute brings back (full volume when
  // none was kept).
  void mute();
  void unmute();
  // Nothing when never muted or unmuted.
  [[nodiscard]] std::optional<bool> isMuted() const;
  bool toggleMute();

 private:
  platform::Audio& audio_;
  Data* store_;
};

}  // namespace wisket
