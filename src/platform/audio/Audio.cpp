/*
 * Plays sounds and streams on numbered channels, over a mixer that drives a device, renders to
 * memory or stays silent. Nothing here advances by itself: calls that depend on the present state
 * first run sync, which moves fades, play time and ends up to the clock. Ended plays are queued
 * with their reports, and update delivers them, so it must be called regularly. Sounds and streams
 * are shared handles tied to the Audio that loaded them; a sound may be on several channels at
 * once, a stream on one.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/audio/detail/Mixer.h"
#include "platform/files/Log.h"

namespace platform {

namespace {

double clampVolume(double v) { return v >= 0 ? std::min(v, 1.0) : 0.0; }  // NaN reads as 0

struct Fade {
  double from;
  double to;
  Millis start;
  Millis length;
  bool stopAtEnd;  // a fade-out, which belongs to the play it ends

  [[nodiscard]] double at(Millis t) const {
    // Clamping holds the fade at its ends outside its time: from 1 to 0 over 1000 ms it gives 0.75
    // after 250 ms and stays at 0 from 1000 ms on. The length must be above zero, which the places
    // that make a fade check first.
    const double k = std::clamp((t - start) / length, 0.0, 1.0);
    return from + (to - from) * k;
  }
  [[nodiscard]] bool done(Millis t) const { return t >= start + length; }
};

struct Channel {
  std::unique_ptr<detail::Voice> voice;  // set while the channel is active
  Sound sound;
  Stream stream;
  std::function<void(const PlayEnd&)> onComplete;
  bool paused = false;
  Millis played{0};  // play time so far, pauses excluded
  Millis limit{0};   // 0 for none
  double volume = 1;
  double low = 0;  // the range the volume is held in
  double high = 1;
  std::optional<Fade> fade;

  [[nodiscard]] bool active() const { return voice != nullptr; }
  // Limits the volume to 0 to 1 and then to the channel's own range. std::clamp needs low to be no
  // greater than high, which setMaxVolume and setMinVolume maintain.
  [[nodiscard]] double bound(double v) const { return std::clamp(clampVolume(v), low, high); }
};

// A finished play's callback with its report, held until update runs it.
struct Ended {
  std::function<void(const PlayEnd&)> onComplete;
  PlayEnd end;
};

}  // namespace

struct Audio::Impl {
  Impl(const Clock& c, const AudioOptions& o)
      : clock(c), options(o), origin(c.now()), stepped(origin), synced(origin) {
    if (o.backend == AudioBackend::Real) mixer = detail::makeDeviceMixer(o.device);
    if (o.backend == AudioBackend::Loopback) mixer = detail::makeLoopbackMixer(o.loopbackRate);
    // Also reached when the wanted backend could not be made, so mixer is never null from here on.
    if (!mixer) mixer = detail::makeSilentMixer();
  }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  ~Impl() {
    for (int c = 1; c <= channelCount; ++c) {
      // The caller's handles can outlive this object, so their streams are marked as being on no
      // channel.
      if (channels[c].stream) channels[c].stream.data()->channel = 0;
      channels[c].voice.reset();
    }
  }

  // False for a handle loaded by another Audio, and for one whose Audio is gone, since its owner
  // then locks to null.
  [[nodiscard]] bool owns(const std::shared_ptr<detail::SoundData>& d) const {
    return d->owner.lock() == owner;
  }
  [[nodiscard]] bool owns(const std::shared_ptr<detail::StreamData>& d) const {
    return d->owner.lock() == owner;
  }
  static bool inRange(int c) { return c >= 1 && c <= channelCount; }
  // The channel if something is on it, paused or not; null when it is idle, out of range or the
  // master.
  Channel* active(int c) { return inRange(c) && channels[c].active() ? &channels[c] : nullptr; }

  // Brings every channel up to the clock. On the loopback the output is mixed on the
  // way in steps of a millisecond, so that fades and ends fall where they belong: the
  // output eases each change of volume over the step that follows it.
  void sync() {
    const Millis now = clock.now();
    // A second call at the same clock time returns here, so public methods can call sync freely.
    if (now <= synced) return;
    synced = now;
    if (mixer->lost()) carryOnSilently();
    const int rate = mixer->outputRate();
    if (rate > 0) {
      // The frames in a millisecond, 48 at a rate of 48000, and at least 1 so that the loop below
      // moves on.
      const std::int64_t quantum = std::max(1, rate / 1000);
      const auto target = static_cast<std::int64_t>(std::floor((now - origin).count() * rate / 1000.0));
      // Counted in floats, two to a frame. Keeping 1000 ms at 48000 gives 96000 floats, and room
      // for 120096.
      const auto kept =
          static_cast<std::size_t>(std::max(0.0, options.keptOutput.count()) * rate / 1000.0) * 2;
      // Room for a quarter more than is kept before the oldest is dropped, reserved
      // once: a buffer left to grow by doubling would hold twice that, and more while
      // it moves.
      const std::size_t room = kept + kept / 4 + 2 * static_cast<std::size_t>(quantum);
      // takeRendered gives the buffer away, so this also reserves afresh after each such call.
      if (rendered.capacity() < room) rendered.reserve(room);
      while (frames < target) {
        step(origin + Millis(static_cast<double>(frames) * 1000.0 / rate));
        // Stops at the next multiple of quantum or at the target. From frame 100 with a quantum of
        // 48 and a target of 130 it renders to 130, and the next sync goes on to 144.
        const std::int64_t next = std::min(target, (frames / quantum + 1) * quantum);
        if (rendered.size() + 2 * static_cast<std::size_t>(next - frames) > room)
          rendered.erase(rendered.begin(),
                         rendered.end() - static_cast<std::ptrdiff_t>(std::min(kept, rendered.size())));
        mixer->render(next - frames, rendered);
        frames = next;
      }
    }
    step(now);
  }

  // The device went away: every play goes on in silence from where it was heard, so
  // that it still ends on time, and later plays are silent too.
  void carryOnSilently() {
    log::warn("The sound device is gone: the game goes on silently");
    auto silent = detail::makeSilentMixer();
    for (int c = 1; c <= channelCount; ++c) {
      Channel& ch = channels[c];
      if (!ch.active()) continue;
      // Passes left and position are read from the old voice before the assignment below replaces
      // it.
      const detail::VoiceStart s{ch.voice->passesLeft(stepped), ch.voice->position(stepped), 0, stepped};
      ch.voice = ch.sound ? silent->play(ch.sound.data(), s) : silent->play(ch.stream.data(), s);
      if (ch.paused) ch.voice->pause(stepped);
    }
    // Replaced last: the active voices have moved to the silent mixer by now, so none still uses
    // the old one.
    mixer = std::move(silent);
  }

  void step(Millis t) {
    // A loopback frame's time can fall just before the last step. At 48000, a sync at 10.01 ms
    // ends on frame 480, whose time is 10 ms, and the next sync starts from there. Without this
    // line dt would be negative.
    if (t < stepped) t = stepped;
    const Millis dt = t - stepped;
    stepped = t;
    Channel& m = channels[master];
    if (m.fade) {
      m.volume = m.fade->at(t);
      if (m.fade->done(t)) m.fade.reset();
      mixer->setMasterGain(static_cast<float>(m.volume));
    }
    for (int c = 1; c <= channelCount; ++c) {
      Channel& ch = channels[c];
      // Checked before the channel's activity, so a fade on an idle channel still moves its
      // volume. A fade follows the clock even while its channel is paused, unlike the play time
      // below.
      if (ch.fade) {
        ch.volume = ch.bound(ch.fade->at(t));
        const bool stop = ch.fade->done(t) && ch.fade->stopAtEnd;
        if (ch.fade->done(t)) ch.fade.reset();
        if (ch.active()) ch.voice->setGain(static_cast<float>(ch.volume));
        if (stop) {
          // A finished fade-out counts as a play cut short, so it reports completed as false.
          end(c, false, false);
          continue;
        }
      }
      if (!ch.active()) continue;
      if (!ch.paused) ch.played += dt;
      // The limit is compared with play time without pauses. Reaching it reports completion, but
      // as not having run out, so a stream keeps its position for the next play.
      if (ch.limit > Millis(0) && ch.played >= ch.limit) {
        end(c, true, false);
      } else if (ch.voice->advance(t)) {
        end(c, true, true);
      }
    }
  }

  // Ends the play on a channel and queues its report. A stream that ran out starts
  // from the top next time; one cut short stays where it was cut.
  void end(int c, bool completed, bool ranOut) {
    Channel& ch = channels[c];
    if (ch.stream) {
      detail::StreamData& d = *ch.stream.data();
      // Has to come before the voice is reset, because the voice knows the position.
      d.position = ranOut ? 0 : ch.voice->position(stepped);
      d.channel = 0;
    }
    ch.voice.reset();
    // Only a fade-out goes with its play. Another fade keeps running, and the volume stays as it
    // is for the next play on this channel.
    if (ch.fade && ch.fade->stopAtEnd) ch.fade.reset();
    if (ch.onComplete)
      ended.push_back({std::move(ch.onComplete), PlayEnd{c, ch.sound, ch.stream, completed}});
    // A moved-from std::function has no specified state, so it is emptied outright, or the next
    // end could queue a stale callback.
    ch.onComplete = nullptr;
    ch.sound = {};
    ch.stream = {};
    ch.paused = false;
    ch.played = Millis(0);
    ch.limit = Millis(0);
  }

  static bool playable(int wanted) {
    if (wanted >= 0 && wanted <= channelCount) return true;
    log::warn("Cannot play on channel {}: channels run from 1 to {}", wanted, channelCount);
    return false;
  }

  // Finds the channel for a play and clears it; 0 when there is none.
  int claim(int wanted) {
    // Asking for 0 picks the first free channel above the reserved ones. A channel asked for by
    // number is taken even when busy, and its present play ends as not completed.
    const int c = wanted == 0 ? freeFrom(1) : wanted;
    if (c == 0) return 0;
    Channel& ch = channels[c];
    if (ch.active()) end(c, false, false);
    if (wanted == 0) {
      // An automatically chosen channel starts at its highest allowed volume without an old fade.
      // One chosen by number keeps the volume left on it, even that at the end of a fade-out.
      ch.volume = ch.high;
      ch.fade.reset();
    }
    return c;
  }

  // Expects a claimed channel whose sound or stream is already set, and a sync just before, since
  // the voice and any fade-in are timed from stepped.
  void start(int c, const detail::PcmFormat& format, PlayOptions& o, std::int64_t frame,
             const std::function<std::unique_ptr<detail::Voice>(const detail::VoiceStart&)>& make) {
    Channel& ch = channels[c];
    if (o.fadeIn > Millis(0)) ch.fade = Fade{0, ch.volume, stepped, o.fadeIn, false};
    constexpr int mostLoops = 1 << 20;
    // Loops are repeats after the first pass: 0 gives 1 pass, 2 gives 3, and a negative number
    // gives -1, for no end. The cap keeps the added 1 from overflowing.
    const int passes = o.loops < 0 ? -1 : std::min(o.loops, mostLoops) + 1;
    // With a fade-in the voice starts at the fade's first value, raised to the channel's minimum
    // if there is one, so it is not heard at full volume before the next step.
    const float gain = static_cast<float>(ch.fade ? ch.bound(ch.fade->at(stepped)) : ch.volume);
    ch.voice = make({passes, std::clamp<std::int64_t>(frame, 0, format.frames - 1), gain, stepped});
    ch.limit = o.duration > Millis(0) ? o.duration : Millis(0);
    ch.onComplete = std::move(o.onComplete);
  }

  [[nodiscard]] int freeFrom(int from) const {
    // With 2 channels reserved, a search from 1 begins at 3 and one from 5 begins at 5. The result
    // is 0 when no channel is free.
    for (int c = std::max({from, reserved + 1, 1}); c <= channelCount; ++c) {
      if (!channels[c].active()) return c;
    }
    return 0;
  }

  void applyGain(int c) {
    if (c == master) {
      mixer->setMasterGain(static_cast<float>(channels[master].volume));
    } else if (channels[c].active()) {
      channels[c].voice->setGain(static_cast<float>(channels[c].volume));
    }
  }

  [[nodiscard]] std::int64_t frameOf(Millis t, const detail::PcmFormat& f) const {
    // Rounds to the nearest frame and keeps it inside the data: 500 ms at 44100 is frame 22050,
    // and a time past the end gives the last frame.
    return std::clamp<std::int64_t>(std::llround(t.count() * f.rate / 1000.0), 0, f.frames - 1);
  }

  const Clock& clock;
  AudioOptions options;
  // Stands for this object's identity. Handles refer to it without keeping it alive, which is how
  // owns tells them apart.
  std::shared_ptr<const detail::Owner> owner = std::make_shared<detail::Owner>();
  // Declared before the channels, so that every voice goes before the output it uses.
  std::unique_ptr<detail::Mixer> mixer;
  std::array<Channel, channelCount + 1> channels;  // [0] is the master: a volume alone
  int reserved = 0;
  std::vector<Ended> ended;
  // Must stay declared before stepped and synced: members are initialised in the order of
  // declaration, and both start as copies of it.
  Millis origin;            // the clock's time at the first frame of loopback output
  Millis stepped;           // the time the channels have been brought up to
  Millis synced;            // the clock's time at the last catching up
  std::int64_t frames = 0;  // loopback frames rendered
  std::vector<float> rendered;
};

Audio::Audio(const Clock& clock, AudioOptions options) : impl_(std::make_unique<Impl>(clock, options)) {}
// Defined here, where Impl is complete, as std::unique_ptr needs in order to delete it.
Audio::~Audio() = default;

AudioBackend Audio::backend() const { return impl_->mixer->backend(); }

Sound Audio::loadSound(const std::filesystem::path& file) {
  auto pcm = detail::decodeWhole(file);
  if (!pcm) return {};
  auto data = std::make_shared<detail::SoundData>();
  data->format = pcm->format;
  data->buffer = impl_->mixer->upload(*pcm);
  data->owner = impl_->owner;
  return Sound(std::move(data));
}

// Reads only the format now and leaves the file's path in pending; the first play decodes and
// uploads it. A file whose format cannot be read gives an empty handle at once.
Sound Audio::loadSoundOnFirstPlay(const std::filesystem::path& file) {
  const auto format = detail::readFormat(file);
  if (!format) return {};
  auto data = std::make_shared<detail::SoundData>();
  data->format = *format;
  data->pending = file;
  data->owner = impl_->owner;
  return Sound(std::move(data));
}

Stream Audio::loadStream(const std::filesystem::path& file) {
  auto decoder = detail::Decoder::open(file);
  if (!decoder) return {};
  auto data = std::make_shared<detail::StreamData>();
  data->format = decoder->format();
  data->decoder = std::move(decoder);
  data->owner = impl_->owner;
  return Stream(std::move(data));
}

void Audio::dispose(const Sound& sound) {
  if (!sound || !impl_->owns(sound.data())) return;
  impl_->sync();
  for (int c = 1; c <= channelCount; ++c) {
    // One sound can be on several channels, so each is checked and its play ended before the
    // buffer is let go.
    if (impl_->channels[c].sound == sound) impl_->end(c, false, false);
  }
  sound.data()->buffer.reset();
  sound.data()->disposed = true;
}

void Audio::dispose(const Stream& stream) {
  if (!stream || !impl_->owns(stream.data())) return;
  impl_->sync();
  if (const int c = stream.data()->channel) impl_->end(c, false, false);
  stream.data()->decoder.reset();
  stream.data()->disposed = true;
}

int Audio::play(const Sound& sound, PlayOptions options) {
  if (!sound || !impl_->owns(sound.data()) || !Impl::playable(options.channel)) return 0;
  if (detail::SoundData& d = *sound.data(); !d.pending.empty()) {
    auto pcm = detail::decodeWhole(d.pending);
    // Cleared before the result is known, so the file is decoded once at most. Decoding also comes
    // before sync, so the time it takes is not counted as play time.
    d.pending.clear();
    if (!pcm) {
      d.disposed = true;
      return 0;
    }
    d.format = pcm->format;
    d.buffer = impl_->mixer->upload(*pcm);
  }
  impl_->sync();
  const int c = impl_->claim(options.channel);
  if (c == 0) return 0;
  impl_->channels[c].sound = sound;
  impl_->start(c, sound.data()->format, options, 0,
               [&](const detail::VoiceStart& s) { return impl_->mixer->play(sound.data(), s); });
  return c;
}

int Audio::play(const Stream& stream, PlayOptions options) {
  if (!stream || !impl_->owns(stream.data()) || !Impl::playable(options.channel)) return 0;
  impl_->sync();
  // Ending the earlier play stores its position in d.position, which start then reads, so a moved
  // stream goes on from where it was.
  detail::StreamData& d = *stream.data();
  // One decoder cannot be in two places: a stream playing elsewhere moves here.
  if (d.channel != 0) impl_->end(d.channel, false, false);
  const int c = impl_->claim(options.channel);
  if (c == 0) return 0;
  impl_->channels[c].stream = stream;
  d.channel = c;
  impl_->start(c, d.format, options, d.position,
               [&](const detail::VoiceStart& s) { return impl_->mixer->play(stream.data(), s); });
  return c;
}

int Audio::stop(int channel) {
  impl_->sync();
  // Looked up after sync, so a play that ran out in the meantime gives 0 and keeps its report as
  // completed.
  if (!impl_->active(channel)) return 0;
  impl_->end(channel, false, false);
  return 1;
}

int Audio::stopAll() {
  int n = 0;
  for (int c = 1; c <= channelCount; ++c) n += stop(c);
  return n;
}

int Audio::pause(int channel) {
  impl_->sync();
  Channel* ch = impl_->active(channel);
  if (!ch || ch->paused) return 0;
  ch->voice->pause(impl_->stepped);
  ch->paused = true;
  return 1;
}

int Audio::resume(int channel) {
  impl_->sync();
  Channel* ch = impl_->active(channel);
  if (!ch || !ch->paused) return 0;
  ch->voice->resume(impl_->stepped);
  ch->paused = false;
  return 1;
}

bool Audio::rewind(int channel) { return seek(channel, Millis(0)); }

bool Audio::seek(int channel, Millis to) {
  impl_->sync();
  Channel* ch = impl_->active(channel);
  if (!ch) return false;
  const detail::PcmFormat& f = ch->sound ? ch->sound.data()->format : ch->stream.data()->format;
  ch->voice->seek(impl_->frameOf(to, f), impl_->stepped);
  return true;
}

bool Audio::rewind(const Stream& stream) { return seek(stream, Millis(0)); }

bool Audio::seek(const Stream& stream, Millis to) {
  if (!stream || !impl_->owns(stream.data())) return false;
  impl_->sync();
  detail::StreamData& d = *stream.data();
  // A stream that is playing is moved through its channel. For an idle one the position is just
  // stored, and its next play begins there.
  if (d.channel != 0) return seek(d.channel, to);
  d.position = impl_->frameOf(to, d.format);
  return true;
}

void Audio::setVolume(int channel, double volume) {
  if (channel < master || channel > channelCount) return;
  impl_->sync();
  Channel& ch = impl_->channels[channel];
  ch.volume = ch.bound(volume);
  // Drops any fade under way, a fade-out included, so a play that was fading out goes on at the
  // new volume.
  ch.fade.reset();
  impl_->applyGain(channel);
}

double Audio::volume(int channel) const {
  if (channel < master || channel > channelCount) return 0;
  impl_->sync();
  return impl_->channels[channel].volume;
}

void Audio::fade(int channel, Millis time, double to) {
  if (channel < master || channel > channelCount) return;
  if (time <= Millis(0)) {
    setVolume(channel, to);
    return;
  }
  impl_->sync();
  Channel& ch = impl_->channels[channel];
  // Starts from the present volume and replaces an earlier fade; replacing a fade-out means the
  // play no longer stops. The target is limited to 0 to 1 here and to the channel's own range at
  // each step.
  ch.fade = Fade{ch.volume, clampVolume(to), impl_->stepped, time, false};
}

void Audio::fadeOut(int channel, Millis time) {
  impl_->sync();
  Channel* ch = impl_->active(channel);
  if (!ch) return;
  if (time <= Millis(0)) {
    // Leaves the same volume as a timed fade-out would, since that one aims at 0 but is held at
    // low.
    ch->volume = ch->low;
    ch->fade.reset();
    impl_->end(channel, false, false);
    return;
  }
  ch->fade = Fade{ch->volume, 0, impl_->stepped, time, true};
}

void Audio::setMaxVolume(int channel, double volume) {
  if (!Impl::inRange(channel)) return;
  impl_->sync();
  Channel& ch = impl_->channels[channel];
  ch.high = clampVolume(volume);
  // Pulls the minimum down when needed: with a range of 0.5 to 0.8, a new maximum of 0.3 makes
  // both ends 0.3. setMinVolume pushes the maximum up in the same way.
  ch.low = std::min(ch.low, ch.high);
  ch.volume = ch.bound(ch.volume);
  impl_->applyGain(channel);
}

void Audio::setMinVolume(int channel, double volume) {
  if (!Impl::inRange(channel)) return;
  impl_->sync();
  Channel& ch = impl_->channels[channel];
  ch.low = clampVolume(volume);
  ch.high = std::max(ch.low, ch.high);
  ch.volume = ch.bound(ch.volume);
  impl_->applyGain(channel);
}

double Audio::maxVolume(int channel) const {
  return Impl::inRange(channel) ? impl_->channels[channel].high : 1;
}

int Audio::reserveChannels(int count) {
  // Reserved channels are only passed over by the automatic choice. They can still be played by
  // number, and plays already on them go on.
  impl_->reserved = std::clamp(count, 0, channelCount);
  return impl_->reserved;
}

int Audio::findFreeChannel(int from) const {
  // The method is const, yet sync may end plays and queue their reports: const here covers the
  // pointer to Impl, not what it points to.
  impl_->sync();
  return impl_->freeFrom(from);
}

bool Audio::isChannelActive(int channel) const {
  impl_->sync();
  return impl_->active(channel) != nullptr;
}

bool Audio::isChannelPlaying(int channel) const {
  impl_->sync();
  const Channel* ch = impl_->active(channel);
  return ch && !ch->paused;
}

bool Audio::isChannelPaused(int channel) const {
  impl_->sync();
  const Channel* ch = impl_->active(channel);
  return ch && ch->paused;
}

int Audio::freeChannels() const {
  impl_->sync();
  int n = 0;
  for (int c = 1; c <= channelCount; ++c) n += impl_->channels[c].active() ? 0 : 1;
  return n;
}

int Audio::unreservedFreeChannels() const {
  impl_->sync();
  int n = 0;
  // Starts past the reserved channels, whereas freeChannels counts those too.
  for (int c = impl_->reserved + 1; c <= channelCount; ++c) n += impl_->channels[c].active() ? 0 : 1;
  return n;
}

void Audio::update() {
  impl_->sync();
  impl_->mixer->checkErrors();
  // Taken out first: a completion may play, stop or even destroy this object.
  const std::vector<Ended> batch = std::exchange(impl_->ended, {});
  // Ends caused by these callbacks go into the emptied queue and are reported by the next update.
  for (const Ended& e : batch) e.onComplete(e.end);
}

std::vector<float> Audio::takeRendered() {
  impl_->sync();
  // Hands the samples over and leaves an empty buffer, so a later call returns only what was
  // rendered since.
  return std::exchange(impl_->rendered, {});
}

int Audio::outputRate() const { return impl_->mixer->outputRate(); }

}  // namespace platform
