// No output at all: a voice is a stopwatch over the sound's length, so that plays
// take their time and end when they would have been heard to end.
#include <algorithm>
#include <cmath>

#include "platform/audio/detail/Mixer.h"

namespace platform::detail {

namespace {

class SilentVoice final : public Voice {
 public:
  // Takes only the length, rate and starting point; no samples are held, and time counts from
  // start.now.
  SilentVoice(const PcmFormat& format, const VoiceStart& start)
      : frames_(format.frames),
        rate_(format.rate),
        passes_(start.passes),
        base_(start.frame),
        since_(start.now) {}

  void setGain(float) override {}
  void pause(Millis now) override {
    if (paused_) return;
    // Read before paused_ is set: afterwards progress() returns the old base_, and the time played
    // since since_ would be lost.
    base_ = progress(now);
    paused_ = true;
  }
  void resume(Millis now) override {
    // Without this check, resuming a running voice would move since_ forward and drop the frames
    // played since then.
    if (!paused_) return;
    paused_ = false;
    since_ = now;
  }
  void seek(std::int64_t frame, Millis now) override {
    // Whole passes already played are kept, so a seek moves only within the current one: with 1000
    // frames and progress 2300, seeking to 100 gives 2100.
    const double done = std::floor(progress(now) / static_cast<double>(frames_));
    base_ = done * static_cast<double>(frames_) + static_cast<double>(frame);
    since_ = now;
  }
  bool advance(Millis now) override {
    // A negative pass count never ends.
    return passes_ >= 0 && progress(now) >= static_cast<double>(passes_) * static_cast<double>(frames_);
  }
  std::int64_t position(Millis now) override {
    return static_cast<std::int64_t>(std::fmod(progress(now), static_cast<double>(frames_)));
  }
  int passesLeft(Millis now) override {
    if (passes_ < 0) return -1;
    // The pass under way still counts: 3 passes of 1000 frames at progress 2300 leave 1. The floor
    // of 0 covers a clock that has run past the end.
    return std::max(0, passes_ - static_cast<int>(progress(now) / static_cast<double>(frames_)));
  }

 private:
  // Frames played since the start of the first pass.
  [[nodiscard]] double progress(Millis now) const {
    if (paused_) return base_;
    // 1500 ms at a rate of 44100 adds 66150 frames.
    return base_ + (now - since_).count() * rate_ / 1000.0;
  }

  std::int64_t frames_;
  int rate_;
  int passes_;
  double base_;  // progress at `since_`
  Millis since_;
  bool paused_ = false;
};

class SilentMixer final : public Mixer {
 public:
  [[nodiscard]] AudioBackend backend() const override { return AudioBackend::Silent; }
  std::unique_ptr<SoundBuffer> upload(const Pcm&) override { return nullptr; }
  std::unique_ptr<Voice> play(std::shared_ptr<SoundData> sound, const VoiceStart& start) override {
    return std::make_unique<SilentVoice>(sound->format, start);
  }
  std::unique_ptr<Voice> play(std::shared_ptr<StreamData> stream, const VoiceStart& start) override {
    return std::make_unique<SilentVoice>(stream->format, start);
  }
  void setMasterGain(float) override {}
};

}  // namespace

std::unique_ptr<Mixer> makeSilentMixer() { return std::make_unique<SilentMixer>(); }

}  // namespace platform::detail
