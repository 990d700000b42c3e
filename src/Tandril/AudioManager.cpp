/*
 * Puts names, volume limits and ownership on top of the platform's numbered audio channels. Sounds
 * and streams loaded here are recorded in lists until they are disposed of singly or all together
 * in the clean-up. Playing by name turns the name into a key, looks up the sound, notes the
 * request and goes on to the overload that takes a sound. Volume changes are held within limits
 * kept for each channel, and the values they replace are remembered so that they can be put back.
 * Effects look for a free channel above the reserved ones and take their volume from a callback.
 */
#include "Tandril/AudioManager.h"

#include "platform/Observations.h"

#include <algorithm>

namespace tandril {

// "door-open" becomes "door_open". Only playing by name converts; loadSound and getSound take the
// name as it is, so sounds must be registered under the underscore form to be found by playSound.
std::string resourceKey(std::string_view name) {
  std::string key(name);
  std::replace(key.begin(), key.end(), '-', '_');
  return key;
}

AudioManager::AudioManager(platform::Audio& audio, platform::Timers& timers,
                           const platform::Directories& directories, std::function<double()> effectVolume)
    : audio_(audio), timers_(timers), directories_(directories), effectVolume_(std::move(effectVolume)) {
  max_.fill(1);
  min_.fill(0);
  // Music and speech keep their channels: neither the platform's own choice nor
  // the free-channel search hands them out.
  audio_.reserveChannels(Channels::Speech);
}

// The timers' callbacks hold this, so a delayed stop still pending must not fire after the manager
// is gone.
AudioManager::~AudioManager() {
  for (auto& stop : delayedStops_) stop.cancel();
}

// Volumes.

double AudioManager::bounded(int channel, double volume) const {
  // The upper bound is raised to the minimum when the two cross, since clamp needs its bounds in
  // order. The minimum therefore wins: with min 0.6 and max 0.4, a request for 0.5 gives 0.6.
  return std::clamp(volume, min_[channel], std::max(min_[channel], max_[channel]));
}

void AudioManager::setVolume(Channel channel, double volume) {
  if (!valid(channel)) return;
  // Taken from the channel itself before the change, so it is the volume really in force. One
  // earlier value is kept, and the next call replaces it.
  remembered_[*channel].volume = audio_.volume(*channel);
  audio_.setVolume(*channel, bounded(*channel, volume));
}

// Lowering the limit below the present volume pulls the volume down at once: at 0.8, a new maximum
// of 0.5 leaves 0.5. That cut goes straight to the platform, so the remembered volume is still the
// one from the last setVolume.
void AudioManager::setMaxVolume(Channel channel, double volume) {
  if (!valid(channel)) return;
  remembered_[*channel].max = max_[*channel];
  max_[*channel] = std::clamp(volume, 0.0, 1.0);
  if (audio_.volume(*channel) > max_[*channel]) audio_.setVolume(*channel, max_[*channel]);
}

// The mirror of the maximum: a channel quieter than the new minimum is raised to it immediately.
void AudioManager::setMinVolume(Channel channel, double volume) {
  if (!valid(channel)) return;
  remembered_[*channel].min = min_[*channel];
  min_[*channel] = std::clamp(volume, 0.0, 1.0);
  if (audio_.volume(*channel) < min_[*channel]) audio_.setVolume(*channel, min_[*channel]);
}

std::optional<double> AudioManager::getVolume(Channel channel) const {
  if (!valid(channel)) return std::nullopt;
  return audio_.volume(*channel);
}

std::optional<double> AudioManager::getMaxVolume(Channel channel) const {
  if (!valid(channel)) return std::nullopt;
  return max_[*channel];
}

std::optional<double> AudioManager::getMinVolume(Channel channel) const {
  if (!valid(channel)) return std::nullopt;
  return min_[*channel];
}

void AudioManager::restoreVolume(Channel channel) {
  if (!valid(channel)) return;
  const auto it = remembered_.find(*channel);
  if (it == remembered_.end()) return;
  // A copy, not a reference, because the setters below write the current values into this same
  // entry. A second restore therefore goes back the other way: after 0.8 was set to 0.3, the first
  // returns to 0.8 and the next to 0.3.
  const Remembered before = it->second;
  if (before.volume) setVolume(channel, *before.volume);
  if (before.max) setMaxVolume(channel, *before.max);
  if (before.min) setMinVolume(channel, *before.min);
}

// Channels.

Channel AudioManager::findFreeChannel(int first) const { return played(audio_.findFreeChannel(first)); }

// Not the plain opposite of active: a channel that is not playable is neither free nor active.
bool AudioManager::isChannelFree(Channel channel) const {
  return playable(channel) && !isChannelActive(channel);
}
bool AudioManager::isChannelActive(Channel channel) const {
  return playable(channel) && audio_.isChannelActive(*channel);
}
bool AudioManager::isChannelPaused(Channel channel) const {
  return playable(channel) && audio_.isChannelPaused(*channel);
}
bool AudioManager::isChannelPlaying(Channel channel) const {
  return playable(channel) && audio_.isChannelPlaying(*channel);
}

// Channels are numbered from 1, so the loop includes channelCount. The result is a finished list,
// which lets the stop, pause and resume calls below change channels while walking it.
std::vector<int> AudioManager::channelsWhere(bool (platform::Audio::*test)(int) const) const {
  std::vector<int> found;
  for (int c = 1; c <= platform::Audio::channelCount; ++c) {
    if ((audio_.*test)(c)) found.push_back(c);
  }
  return found;
}

std::vector<int> AudioManager::findAllActiveChannels() const {
  return channelsWhere(&platform::Audio::isChannelActive);
}
std::vector<int> AudioManager::findAllPausedChannels() const {
  return channelsWhere(&platform::Audio::isChannelPaused);
}
std::vector<int> AudioManager::findAllPlayingChannels() const {
  return channelsWhere(&platform::Audio::isChannelPlaying);
}

void AudioManager::stopAllActiveChannels() {
  for (const int c : findAllActiveChannels()) audio_.stop(c);
}
void AudioManager::stopAllPlayingChannels() {
  for (const int c : findAllPlayingChannels()) audio_.stop(c);
}
void AudioManager::pauseAllPlayingChannels() {
  for (const int c : findAllPlayingChannels()) audio_.pause(c);
}
void AudioManager::resumeAllPausedChannels() {
  for (const int c : findAllPausedChannels()) audio_.resume(c);
}

void AudioManager::pauseChannel(Channel channel) {
  if (playable(channel)) audio_.pause(*channel);
}

void AudioManager::resumeChannel(Channel channel) {
  if (playable(channel)) audio_.resume(*channel);
}

// No delay, zero or a negative one stops the channel before returning; otherwise a timer does it
// later.
void AudioManager::stopChannel(Channel channel, std::optional<platform::Millis> delay) {
  if (!playable(channel)) return;
  if (!delay || *delay <= platform::Millis{0}) {
    audio_.stop(*channel);
    return;
  }
  // Handles of timers that have finished are dropped here, so the list does not grow with every
  // delayed stop.
  std::erase_if(delayedStops_, [](const platform::TimerHandle& t) { return !t.active(); });
  // The channel number is copied into the callback, since the parameter is gone by the time it
  // runs.
  delayedStops_.push_back(
      timers_.start(*delay, [this, c = *channel](const platform::TimerEvent&) { audio_.stop(c); }));
}

void AudioManager::rewindChannel(Channel channel) {
  if (playable(channel)) audio_.rewind(*channel);
}

void AudioManager::seekChannel(platform::Millis time, Channel channel) {
  if (playable(channel)) audio_.seek(*channel, time);
}

// The target is held within the channel's limits like any volume, but the old volume is not
// remembered, so restoreVolume does not undo a fade.
void AudioManager::fadeChannel(Channel channel, platform::Millis time, double volume) {
  if (valid(channel)) audio_.fade(*channel, time, bounded(*channel, volume));
}

void AudioManager::fadeOutChannel(Channel channel, platform::Millis time) {
  if (playable(channel)) audio_.fadeOut(*channel, time);
}

void AudioManager::markChannelAsSFX(Channel channel) {
  if (!playable(channel)) return;
  // Without a volume callback effects play at full volume. Going through setVolume keeps the
  // channel's own limits in force.
  setVolume(channel, effectVolume_ ? effectVolume_() : 1.0);
  sfxChannels_.push_back(*channel);
}

// Sounds and streams.

platform::Sound AudioManager::loadSound(std::string_view path, platform::Directory directory,
                                        std::optional<std::string> name) {
  // Decoded when first played: the resource table names every sound of the game,
  // and decoding them all at start cost most of the time to the first frame.
  platform::Sound sound = audio_.loadSoundOnFirstPlay(directories_.path(path, directory));
  // The first sound under a name keeps it. A later one with the same name goes to the unnamed
  // list, so the caller can still play it and cleanUp still frees it.
  if (name && !named_.contains(*name)) {
    named_.emplace(std::move(*name), sound);
  } else {
    loaded_.push_back(sound);
  }
  return sound;
}

// An unknown name gives an empty sound, which playSound turns into no channel instead of an error.
platform::Sound AudioManager::getSound(std::string_view name) const {
  const auto it = named_.find(name);
  return it == named_.end() ? platform::Sound{} : it->second;
}

platform::Stream AudioManager::loadStream(std::string_view path, platform::Directory directory) {
  platform::Stream stream = audio_.loadStream(directories_.path(path, directory));
  streams_.push_back(stream);
  return stream;
}

Channel AudioManager::playSound(const platform::Sound& sound, PlayOptions options) {
  if (!sound) return std::nullopt;
  return played(audio_.play(sound, std::move(options)));
}

Channel AudioManager::playSound(std::string_view name, PlayOptions options) {
  const platform::Sound sound = getSound(resourceKey(name));
  noteName(name, static_cast<bool>(sound));
  return playSound(sound, std::move(options));
}

// Records the name as the caller wrote it, before hyphens are replaced. A name without a sound
// counts as played and is also listed as missing, for example "sound door-open". With no observer
// set this does nothing.
void AudioManager::noteName(std::string_view name, bool found) {
  if (!observations_) return;
  observations_->played(std::string(name));
  if (!found) observations_->missing("sound " + std::string(name));
}

Channel AudioManager::playStream(const platform::Stream& stream, PlayOptions options) {
  if (!stream) return std::nullopt;
  return played(audio_.play(stream, std::move(options)));
}

void AudioManager::rewindStream(const platform::Stream& stream) { audio_.rewind(stream); }

void AudioManager::seekStream(platform::Millis time, const platform::Stream& stream) {
  audio_.seek(stream, time);
}

// A sound may be registered under several names, so every matching entry is removed. Taking it off
// the lists first keeps cleanUp from disposing of it again.
void AudioManager::disposeOf(const platform::Sound& sound) {
  if (!sound) return;
  std::erase_if(named_, [&](const auto& entry) { return entry.second == sound; });
  std::erase(loaded_, sound);
  audio_.dispose(sound);
}

void AudioManager::disposeOf(const platform::Stream& stream) {
  if (!stream) return;
  std::erase(streams_, stream);
  audio_.dispose(stream);
}

void AudioManager::cleanUp() {
  // Every channel is silenced first, the reserved ones included, so nothing is playing from a
  // sound when it is freed.
  for (int c = 1; c <= platform::Audio::channelCount; ++c) audio_.stop(c);
  // Freeing an empty or already freed handle is harmless, so one bad handle never
  // keeps the others.
  for (const auto& [name, sound] : named_) audio_.dispose(sound);
  named_.clear();
  for (const auto& sound : loaded_) audio_.dispose(sound);
  loaded_.clear();
  for (const auto& stream : streams_) audio_.dispose(stream);
  streams_.clear();
}

// Sound effects.

Channel AudioManager::playSFX(const platform::Sound& sound, PlayOptions options, Completion onComplete) {
  // With no free channel the effect is dropped: nothing plays, no channel is returned and
  // onComplete is not called.
  const Channel channel = findFreeChannel(Channels::FirstEffect);
  if (!channel) return std::nullopt;
  markChannelAsSFX(channel);
  setVolume(channel, effectVolume_ ? effectVolume_() : 1.0);
  // The channel found here and the separate completion replace whatever the caller put in those
  // two options, so a completion must be passed as the third argument.
  options.channel = *channel;
  options.onComplete = std::move(onComplete);
  playSound(sound, std::move(options));
  return channel;
}

Channel AudioManager::playSFX(std::string_view name, PlayOptions options, Completion onComplete) {
  const platform::Sound sound = getSound(resourceKey(name));
  noteName(name, static_cast<bool>(sound));
  return playSFX(sound, std::move(options), std::move(onComplete));
}

}  // namespace tandril
