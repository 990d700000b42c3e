// The output under Audio: OpenAL on a device, OpenAL on a loopback that mixes only
// when asked, or nothing at all. Audio keeps channels, volumes, fades and
// completions; a mixer makes the sound of one play (a voice) and says when it ran out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/detail/Decoder.h"
#include "platform/time/Clock.h"

namespace platform::detail {

// Marks the Audio that loaded a handle, so that another one never plays it.
struct Owner {};

// A loaded sound's samples on the output side; nothing on the silent mixer.
class SoundBuffer {
 public:
  virtual ~SoundBuffer() = default;
};

struct SoundData {
  PcmFormat format;
  std::unique_ptr<SoundBuffer> buffer;
  // The file still to decode, for a sound loaded to be decoded when first played.
  std::filesystem::path pending;
  std::weak_ptr<const Owner> owner;
  bool disposed = false;
};

struct StreamData {
  PcmFormat format;
  std::unique_ptr<Decoder> decoder;  // dropped on disposal
  std::weak_ptr<const Owner> owner;
  std::int64_t position = 0;  // the frame where the next play starts
  int channel = 0;            // where it plays now, or 0
  bool disposed = false;
};

struct VoiceStart {
  int passes = 1;          // plays in all; -1 for ever
  std::int64_t frame = 0;  // where the first pass starts
  float gain = 1;
  Millis now{0};
};

// One play on one channel. Destroying it silences it at once.
class Voice {
 public:
  virtual ~Voice() = default;
  virtual void setGain(float gain) = 0;
  virtual void pause(Millis now) = 0;
  virtual void resume(Millis now) = 0;
  // Moves to a frame of the current pass.
  virtual void seek(std::int64_t frame, Millis now) = 0;
  // Brings the voice up to `now`, feeding the output; true once it has run out with
  // no passes left.
  virtual bool advance(Millis now) = 0;
  // The frame of the current pass being heard.
  [[nodiscard]] virtual std::int64_t position(Millis now) = 0;
  // Passes still to hear, the current one included; -1 for ever.
  [[nodiscard]] virtual int passesLeft(Millis now) = 0;
};

class Mixer {
 public:
  virtual ~Mixer() = default;
  [[nodiscard]] virtual AudioBackend backend() const = 0;
  virtual std::unique_ptr<SoundBuffer> upload(const Pcm& pcm) = 0;
  virtual std::unique_ptr<Voice> play(std::shared_ptr<SoundData> sound, const VoiceStart& start) = 0;
  virtual std::unique_ptr<Voice> play(std::shared_ptr<StreamData> stream, const VoiceStart& start) = 0;
  virtual void setMasterGain(float gain) = 0;
  // Logs what went wrong inside the output since the last call.
  virtual void checkErrors() {}
  // True once the sound device has gone away, unplugged or taken by the system.
  [[nodiscard]] virtual bool lost() const { return false; }
  // Loopback only: mixes the next frames onto the end of `out`, interleaved stereo.
  [[nodiscard]] virtual int outputRate() const { return 0; }
  virtual void render(std::int64_t /*frames*/, std::vector<float>& /*out*/) {}
};

std::unique_ptr<Mixer> makeSilentMixer();
// Nothing, with a log line, when the device or the loopback cannot be opened.
std::unique_ptr<Mixer> makeDeviceMixer(const std::string& device);
std::unique_ptr<Mixer> makeLoopbackMixer(int rate);

}  // namespace platform::detail
