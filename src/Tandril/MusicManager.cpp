/*
 * Loops a list of background tracks on one channel and plays single scene tracks on another,
 * fading the background down meanwhile. Each background track starts the next from its completion
 * callback, and playlist_ tells a callback whether its list is still the current one.
 */
#include "Tandril/MusicManager.h"

#include "Tandril/ResourceManager.h"

namespace tandril {

using namespace std::chrono_literals;

MusicManager::MusicManager(AudioManager& audio, ResourceManager& resources,
                           std::function<double()> musicVolume)
    : audio_(audio), resources_(resources), musicVolume_(std::move(musicVolume)) {}

void MusicManager::playBackgroundTracks(std::vector<std::string> tracks) {
  audio_.stopChannel(Channels::BackgroundMusic);
  backgroundTracks_ = std::move(tracks);
  // The new number makes callbacks of the earlier list stale: they still dispose of their stream
  // but start nothing.
  playTrack(++playlist_, 0);
}

void MusicManager::playTrack(std::uint64_t playlist, std::size_t position) {
  if (position >= backgroundTracks_.size()) return;
  const platform::Stream stream = resources_.getStream(backgroundTracks_[position]);
  // A track that gives no stream ends the chain; the ones after it are not tried.
  if (!stream) return;
  PlayOptions options;
  options.channel = Channels::BackgroundMusic;
  options.onComplete = [self = std::weak_ptr<MusicManager*>(self_), playlist, position](const PlayEnd& end) {
    // The callback may outlive the manager, so it gets at it only through this weak handle.
    const auto alive = self.lock();
    if (!alive) return;
    MusicManager& music = **alive;
    // Each track opens a stream of its own; the one that ended is done with.
    music.audio_.disposeOf(end.stream);
    if (!end.completed || playlist != music.playlist_ || music.backgroundTracks_.empty()) return;
    // Wraps round: with three tracks, position 2 is followed by 0, and a single track repeats.
    music.playTrack(playlist, (position + 1) % music.backgroundTracks_.size());
  };
  audio_.playStream(stream, std::move(options));
  // Setting the volume also ends any fade still running on the channel.
  audio_.setVolume(Channels::BackgroundMusic, musicVolume_ ? musicVolume_() : 1.0);
}

void MusicManager::stopBackgroundTracks(std::optional<platform::Millis> fade) {
  ++playlist_;
  if (fade) {
    audio_.fadeOutChannel(Channels::BackgroundMusic, *fade);
  } else {
    audio_.stopChannel(Channels::BackgroundMusic);
  }
}

void MusicManager::playSceneTrack(const std::string& name, PlayOptions options, Completion onComplete) {
  // Restores the level that stopCurrentSceneTrack noted before its fade.
  if (sceneChannelVolume_) audio_.setVolume(Channels::SceneMusic, *sceneChannelVolume_);
  audio_.fadeChannel(Channels::BackgroundMusic, 1000ms, 0);
  const platform::Stream stream = resources_.getStream(name);
  audio_.rewindStream(stream);
  options.channel = Channels::SceneMusic;
  options.onComplete = [self = std::weak_ptr<MusicManager*>(self_),
                        onComplete = std::move(onComplete)](const PlayEnd& end) {
    // The caller's completion runs before the stream is disposed of, and even if the manager is
    // gone.
    if (onComplete) onComplete(end);
    if (const auto alive = self.lock()) (*alive)->audio_.disposeOf(end.stream);
  };
  audio_.playStream(stream, std::move(options));
}

void MusicManager::stopCurrentSceneTrack() {
  // Must be read before the fade starts to lower it.
  sceneChannelVolume_ = audio_.getVolume(Channels::SceneMusic);
  audio_.fadeOutChannel(Channels::SceneMusic, 1000ms);
  audio_.fadeChannel(Channels::BackgroundMusic, 500ms, getBackgroundMusicVolume());
}

double MusicManager::getBackgroundMusicVolume() const {
  return backgroundMusicVolume_.value_or(audio_.getVolume(Channels::BackgroundMusic).value_or(0));
}

}  // namespace tandril
