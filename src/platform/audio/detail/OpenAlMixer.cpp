// OpenAL output, mixed on a loopback device (ALC_SOFT_loopback) that mixes only when
// asked to: by the clock in tests, and by the sound card through SDL in the game.
// Each play gets its own source: a sound's buffer is queued once per pass, a stream
// is decoded into a few buffers that are refilled as they are used up.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <deque>
#include <set>

#include "platform/audio/detail/Mixer.h"
#include "platform/files/Log.h"

namespace platform::detail {

namespace {

// Feeds the sound card from SDL's sound thread, which asks for each block of samples
// as the card needs it and has it mixed then and there. The loopback device mixes
// under its own lock, as OpenAL's device threads do, so the game's thread goes on
// speaking to its sources meanwhile.
class CardOutput {
 public:
  // Blocks of 2,048 frames, 46 ms at 44.1 kHz: the card is about as far behind the
  // game as with OpenAL's own three periods of 1,024, and the sound thread wakes 21
  // times a second where OpenAL's wakes 43 to 86 times, which is most of what sound
  // costs on a still screen.
  static constexpr int blockFrames = 2048;

  static std::unique_ptr<CardOutput> open(const std::string& device, int rate, ALCdevice* loopback,
                                          LPALCRENDERSAMPLESSOFT render) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      log::warn("No sound: {}", SDL_GetError());
      return nullptr;
    }
    auto out = std::unique_ptr<CardOutput>(new CardOutput(loopback, render));
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = blockFrames;
    want.callback = &CardOutput::feed;
    want.userdata = out.get();
    // The card may want another rate or format; SDL converts to it.
    SDL_AudioSpec got{};
    out->id_ = SDL_OpenAudioDevice(device.empty() ? nullptr : device.c_str(), 0, &want, &got, 0);
    if (out->id_ == 0) {
      log::warn("No sound device{}{}: {}", device.empty() ? "" : " ", device, SDL_GetError());
      return nullptr;  // the subsystem is let go by the destructor
    }
    SDL_PauseAudioDevice(out->id_, 0);
    return out;
  }
  CardOutput(const CardOutput&) = delete;
  CardOutput& operator=(const CardOutput&) = delete;
  // Returns once the sound thread has stopped asking.
  ~CardOutput() {
    if (id_ != 0) SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  [[nodiscard]] bool lost() const { return SDL_GetAudioDeviceStatus(id_) == SDL_AUDIO_STOPPED; }

 private:
  CardOutput(ALCdevice* loopback, LPALCRENDERSAMPLESSOFT render) : loopback_(loopback), render_(render) {}

  static void SDLCALL feed(void* self, Uint8* stream, int bytes) {
    const auto& out = *static_cast<CardOutput*>(self);
    out.render_(out.loopback_, stream, bytes / static_cast<int>(2 * sizeof(float)));
  }

  ALCdevice* loopback_;
  LPALCRENDERSAMPLESSOFT render_;
  SDL_AudioDeviceID id_ = 0;
};

// The loopback device and its context. Sound buffers belong to the device: those
// still alive when it closes are deleted here, and their handles then find the
// context gone.
class AlContext {
 public:
  AlContext(ALCdevice* device, ALCcontext* context, LPALCRENDERSAMPLESSOFT renderer)
      : device_(device), context_(context), render_(renderer) {}
  AlContext(const AlContext&) = delete;
  AlContext& operator=(const AlContext&) = delete;
  ~AlContext() {
    card_.reset();  // nothing may mix from here on
    bind();
    for (ALuint id : buffers_) alDeleteBuffers(1, &id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  // Opens the sound card and mixes for it from now on.
  bool playOnCard(const std::string& device, int rate) {
    card_ = CardOutput::open(device, rate, device_, render_);
    return card_ != nullptr;
  }

  // OpenAL has one current context per process; several Audio objects (as in the
  // tests) each make theirs current before speaking to it.
  void bind() const {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
  }

  ALuint newBuffer() {
    ALuint id = 0;
    alGenBuffers(1, &id);
    buffers_.insert(id);
    return id;
  }
  void deleteBuffer(ALuint id) {
    bind();
    alDeleteBuffers(1, &id);
    buffers_.erase(id);
  }

  [[nodiscard]] bool connected() const { return !card_ || !card_->lost(); }

  void render(std::int64_t frames, std::vector<float>& out) {
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(frames) * 2);
    render_(device_, out.data() + at, static_cast<ALCsizei>(frames));
  }

 private:
  ALCdevice* device_;
  ALCcontext* context_;
  LPALCRENDERSAMPLESSOFT render_;
  std::set<ALuint> buffers_;
  std::unique_ptr<CardOutput> card_;
};

class AlSoundBuffer final : public SoundBuffer {
 public:
  AlSoundBuffer(const std::shared_ptr<AlContext>& context, ALuint id) : context_(context), id_(id) {}
  AlSoundBuffer(const AlSoundBuffer&) = delete;
  AlSoundBuffer& operator=(const AlSoundBuffer&) = delete;
  ~AlSoundBuffer() override {
    if (auto c = context_.lock()) c->deleteBuffer(id_);
  }
  [[nodiscard]] ALuint id() const { return id_; }

 private:
  std::weak_ptr<AlContext> context_;
  ALuint id_;
};

// Everything goes out as stereo with each side straight to its speaker, so that the
// output is the file's samples times the volumes: a mono file is heard at its own
// level on both sides, not panned down to the middle.
void toStereo(std::span<const std::int16_t> in, int channels, std::vector<std::int16_t>& out) {
  if (channels == 2) {
    out.assign(in.begin(), in.end());
    return;
  }
  out.resize(in.size() * 2);
  for (std::size_t i = 0; i < in.size(); ++i) out[2 * i] = out[2 * i + 1] = in[i];
}

void fill(ALuint buffer, std::span<const std::int16_t> samples, const PcmFormat& f,
          std::vector<std::int16_t>& work) {
  toStereo(samples, f.channels, work);
  alBufferData(buffer, AL_FORMAT_STEREO16, work.data(), static_cast<ALsizei>(work.size() * 2), f.rate);
}

// A source that plays straight to the output: no distance, no direction, and stereo
// files keep their two sides.
class AlSource {
 public:
  explicit AlSource(std::shared_ptr<AlContext> context) : context_(std::move(context)) {
    context_->bind();
    alGenSources(1, &id_);
    alSourcei(id_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(id_, AL_POSITION, 0, 0, 0);
    alSourcef(id_, AL_ROLLOFF_FACTOR, 0);
    alSourcei(id_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  }
  AlSource(const AlSource&) = delete;
  AlSource& operator=(const AlSource&) = delete;
  ~AlSource() {
    context_->bind();
    alSourceStop(id_);
    alSourcei(id_, AL_BUFFER, 0);
    alDeleteSources(1, &id_);
  }

  [[nodiscard]] ALuint id() const { return id_; }
  [[nodiscard]] AlContext& context() const { return *context_; }
  [[nodiscard]] ALint get(ALenum what) const {
    ALint v = 0;
    alGetSourcei(id_, what, &v);
    return v;
  }
  void setGain(float gain) {
    context_->bind();
    alSourcef(id_, AL_GAIN, gain);
  }
  // Stopped and emptied, ready to be queued afresh.
  void clear() {
    alSourceRewind(id_);
    alSourcei(id_, AL_BUFFER, 0);
  }
  // Starts at a frame of the first queued buffer, or holds there when paused.
  void start(std::int64_t frame) {
    alSourcei(id_, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
    alSourcePlay(id_);
    if (paused_) alSourcePause(id_);
  }
  void pause() {
    context_->bind();
    paused_ = true;
    alSourcePause(id_);
  }
  void resume() {
    context_->bind();
    paused_ = false;
    alSourcePlay(id_);
  }
  // Stopped without being paused: it has played all that was queued.
  [[nodiscard]] bool ranDry() const { return !paused_ && get(AL_SOURCE_STATE) == AL_STOPPED; }

 private:
  std::shared_ptr<AlContext> context_;
  ALuint id_ = 0;
  bool paused_ = false;
};

// A sound queued once per pass, a few passes ahead; for ever it simply loops.
class AlSoundVoice final : public Voice {
 public:
  AlSoundVoice(std::shared_ptr<AlContext> context, std::shared_ptr<SoundData> sound, const VoiceStart& start)
      : sound_(std::move(sound)),
        source_(std::move(context)),
        buffer_(static_cast<const AlSoundBuffer&>(*sound_->buffer).id()),
        // About a second queued, so that a slow frame does not leave a gap.
        ahead_(static_cast<int>(
            std::clamp<std::int64_t>(sound_->format.rate / sound_->format.frames + 2, 4, 128))),
        toQueue_(start.passes) {
    source_.setGain(start.gain);
    queue();
    source_.start(start.frame);
  }

  void setGain(float gain) override { source_.setGain(gain); }
  void pause(Millis) override { source_.pause(); }
  void resume(Millis) override { source_.resume(); }
  void seek(std::int64_t frame, Millis) override {
    source_.context().bind();
    unqueueProcessed();
    if (toQueue_ >= 0) toQueue_ += queued_;  // the current pass starts again
    queued_ = 0;
    source_.clear();
    queue();
    source_.start(frame);
  }
  bool advance(Millis) override {
    source_.context().bind();
    unqueueProcessed();
    queue();
    if (!source_.ranDry()) return false;
    if (queued_ == 0) return true;
    // Ran dry before it was fed again: carry on from the new buffers.
    source_.start(0);
    return false;
  }
  std::int64_t position(Millis) override {
    source_.context().bind();
    return source_.get(AL_SAMPLE_OFFSET) % sound_->format.frames;
  }
  int passesLeft(Millis) override {
    source_.context().bind();
    unqueueProcessed();
    return toQueue_ < 0 ? -1 : toQueue_ + queued_;
  }

 private:
  void unqueueProcessed() {
    if (toQueue_ < 0) return;
    for (ALint n = source_.get(AL_BUFFERS_PROCESSED); n > 0; --n) {
      ALuint id = 0;
      alSourceUnqueueBuffers(source_.id(), 1, &id);
      --queued_;
    }
  }
  void queue() {
    if (toQueue_ < 0) {
      if (queued_ == 0) {
        alSourcei(source_.id(), AL_BUFFER, static_cast<ALint>(buffer_));
        alSourcei(source_.id(), AL_LOOPING, AL_TRUE);
        queued_ = 1;
      }
      return;
    }
    for (; queued_ < ahead_ && toQueue_ > 0; ++queued_, --toQueue_)
      alSourceQueueBuffers(source_.id(), 1, &buffer_);
  }

  std::shared_ptr<SoundData> sound_;  // keeps the buffer alive until the source lets go of it
  AlSource source_;
  ALuint buffer_;
  int ahead_;    // passes kept queued
  int toQueue_;  // passes not yet queued; -1 for ever
  int queued_ = 0;
};

// A stream decoded a piece at a time into a ring of buffers.
class AlStreamVoice final : public Voice {
 public:
  AlStreamVoice(std::shared_ptr<AlContext> context, std::shared_ptr<StreamData> stream,
                const VoiceStart& start)
      : source_(std::move(context)), stream_(std::move(stream)), passesLeft_(start.passes) {
    source_.setGain(start.gain);
    for (ALuint& id : buffers_) id = source_.context().newBuffer();
    restart(start.frame);
  }
  AlStreamVoice(const AlStreamVoice&) = delete;
  AlStreamVoice& operator=(const AlStreamVoice&) = delete;
  ~AlStreamVoice() override {
    source_.context().bind();
    source_.clear();
    for (ALuint id : buffers_) source_.context().deleteBuffer(id);
  }

  void setGain(float gain) override { source_.setGain(gain); }
  void pause(Millis) override { source_.pause(); }
  void resume(Millis) override { source_.resume(); }
  void seek(std::int64_t frame, Millis) override {
    source_.context().bind();
    restart(frame);
  }
  bool advance(Millis) override {
    source_.context().bind();
    refill(1);
    if (!source_.ranDry()) return false;
    if (queued_.empty()) return true;
    source_.start(0);
    return false;
  }
  std::int64_t position(Millis) override {
    source_.context().bind();
    const std::int64_t frames = stream_->format.frames;
    if (queued_.empty()) return cursor_ % frames;
    return (queued_.front().start + source_.get(AL_SAMPLE_OFFSET)) % frames;
  }
  int passesLeft(Millis) override {
    source_.context().bind();
    return heardPasses();
  }

 private:
  struct Piece {
    ALuint id;
    std::int64_t start;  // the frame of the pass where it begins
    int passesLeft;      // counting the pass it begins in
  };
  static constexpr std::int64_t pieceFrames = 16384;

  // Decodes afresh from a frame of the pass being heard, which the decoder may
  // already have left behind.
  void restart(std::int64_t frame) {
    passesLeft_ = heardPasses();
    source_.clear();
    queued_.clear();
    free_.assign(buffers_.begin(), buffers_.end());
    stream_->decoder->seek(frame);
    cursor_ = frame;
    ended_ = false;
    refill(1);
    source_.start(0);
  }

  // The passes left as heard, the decoder being ahead of the ear.
  [[nodiscard]] int heardPasses() const {
    if (queued_.empty()) return passesLeft_;
    const Piece& heard = queued_.front();
    // The piece may run on past the end of its pass into the next.
    const bool inNext = heard.start + source_.get(AL_SAMPLE_OFFSET) >= stream_->format.frames;
    return heard.passesLeft > 1 && inNext ? heard.passesLeft - 1 : heard.passesLeft;
  }

  // Takes back the pieces played and decodes at most `most` new ones: a stream that
  // starts or seeks decodes one piece, not the whole ring, in the frame that asks
  // for it, and each frame after tops the ring up by a piece, far more than a
  // frame plays.
  void refill(int most) {
    for (ALint n = source_.get(AL_BUFFERS_PROCESSED); n > 0 && !queued_.empty(); --n) {
      ALuint id = 0;
      alSourceUnqueueBuffers(source_.id(), 1, &id);
      queued_.pop_front();
      free_.push_back(id);
    }
    for (; most > 0 && !free_.empty() && !ended_; --most) {
      Piece piece{free_.back(), 0, 0};
      const std::int64_t got = decode(piece);
      if (got == 0) break;
      free_.pop_back();
      const auto& f = stream_->decoder->format();
      fill(piece.id, std::span(pcm_).first(static_cast<std::size_t>(got) * f.channels), f, stereo_);
      alSourceQueueBuffers(source_.id(), 1, &piece.id);
      queued_.push_back(piece);
    }
  }

  // Fills pcm_ with the next piece, running on into the next pass at the end of one,
  // and notes in the piece where its first frame lies.
  std::int64_t decode(Piece& piece) {
    Decoder& d = *stream_->decoder;
    const int ch = d.format().channels;
    pcm_.resize(static_cast<std::size_t>(pieceFrames) * ch);
    std::int64_t got = 0;
    bool freshPass = false;
    while (got < pieceFrames) {
      const std::int64_t n = d.read(std::span(pcm_).subspan(static_cast<std::size_t>(got) * ch));
      if (got == 0) piece = {piece.id, cursor_, passesLeft_};
      got += n;
      cursor_ += n;
      if (got == pieceFrames) break;
      // The end of a pass; a pass that yields nothing at all is damage, not music.
      if (passesLeft_ > 0) --passesLeft_;
      if (passesLeft_ == 0 || (freshPass && n == 0) || !d.seek(0)) {
        ended_ = true;
        break;
      }
      freshPass = true;
      cursor_ = 0;
    }
    return got;
  }

  AlSource source_;
  std::shared_ptr<StreamData> stream_;
  std::array<ALuint, 4> buffers_{};
  std::vector<ALuint> free_;
  std::deque<Piece> queued_;
  std::vector<std::int16_t> pcm_;
  std::vector<std::int16_t> stereo_;
  int passesLeft_;  // the current one included; -1 for ever
  std::int64_t cursor_ = 0;
  bool ended_ = false;
};

class AlMixer final : public Mixer {
 public:
  AlMixer(std::shared_ptr<AlContext> context, AudioBackend backend, int rate)
      : context_(std::move(context)), backend_(backend), rate_(rate) {
    context_->bind();
    alDistanceModel(AL_NONE);
  }

  [[nodiscard]] AudioBackend backend() const override { return backend_; }
  std::unique_ptr<SoundBuffer> upload(const Pcm& pcm) override {
    context_->bind();
    const ALuint id = context_->newBuffer();
    std::vector<std::int16_t> work;
    fill(id, pcm.samples, pcm.format, work);
    return std::make_unique<AlSoundBuffer>(context_, id);
  }
  std::unique_ptr<Voice> play(std::shared_ptr<SoundData> sound, const VoiceStart& start) override {
    return std::make_unique<AlSoundVoice>(context_, std::move(sound), start);
  }
  std::unique_ptr<Voice> play(std::shared_ptr<StreamData> stream, const VoiceStart& start) override {
    return std::make_unique<AlStreamVoice>(context_, std::move(stream), start);
  }
  void setMasterGain(float gain) override {
    context_->bind();
    alListenerf(AL_GAIN, gain);
  }
  void checkErrors() override {
    context_->bind();
    if (const ALenum e = alGetError(); e != AL_NO_ERROR) log::warn("OpenAL error {:#x}", e);
  }
  [[nodiscard]] int outputRate() const override { return backend_ == AudioBackend::Loopback ? rate_ : 0; }
  [[nodiscard]] bool lost() const override {
    context_->bind();
    return !context_->connected();
  }
  void render(std::int64_t frames, std::vector<float>& out) override {
    if (backend_ != AudioBackend::Loopback) return;
    context_->bind();
    context_->render(frames, out);
  }

 private:
  std::shared_ptr<AlContext> context_;
  AudioBackend backend_;
  int rate_;
};

}  // namespace

namespace {

// Every sound of the game is made at this rate, so nothing is resampled on its way
// to the card.
constexpr int cardRate = 44100;

// A loopback device mixing plain stereo floats at `rate`, with nothing between the
// mix and the samples: no head-related filters, and no output limiter, which costs
// a third of the sound's processor time on a still screen. A channel at half volume
// reads as half the level; the game's sounds peak well below full scale (the music
// under a quarter of it), so that they clip only where several of the loudest meet
// at their peaks.
std::shared_ptr<AlContext> openLoopback(int rate) {
  auto open =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  ALCdevice* dev = open && render ? open(nullptr) : nullptr;
  if (!dev) {
    log::warn("No loopback sound device: the game runs silently");
    return nullptr;
  }
  const std::array<ALCint, 11> attributes{ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT,
                                          ALC_FREQUENCY,
                                          rate,
                                          ALC_HRTF_SOFT,
                                          ALC_FALSE,
                                          ALC_OUTPUT_LIMITER_SOFT,
                                          ALC_FALSE,
                                          0};
  ALCcontext* ctx = alcCreateContext(dev, attributes.data());
  if (!ctx) {
    log::warn("Cannot start the loopback sound device at {} Hz: the game runs silently", rate);
    alcCloseDevice(dev);
    return nullptr;
  }
  alcMakeContextCurrent(ctx);
  return std::make_shared<AlContext>(dev, ctx, render);
}

}  // namespace

std::unique_ptr<Mixer> makeDeviceMixer(const std::string& device) {
  auto context = openLoopback(cardRate);
  if (!context || !context->playOnCard(device, cardRate)) {
    log::warn("The game runs silently");
    return nullptr;
  }
  return std::make_unique<AlMixer>(std::move(context), AudioBackend::Real, 0);
}

std::unique_ptr<Mixer> makeLoopbackMixer(int rate) {
  auto context = openLoopback(rate);
  if (!context) return nullptr;
  return std::make_unique<AlMixer>(std::move(context), AudioBackend::Loopback, rate);
}

}  // namespace platform::detail
