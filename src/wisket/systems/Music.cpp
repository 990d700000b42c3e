#include "wisket/systems/Music.h"

#include "wisket/systems/Data.h"

namespace wisket {

Music::Music(platform::Audio& audio, platform::Folders folders, Data* store)
    : audio_(audio), folders_(std::move(folders)), store_(store) {
  // Skipped by the platform's own choice of a free channel from now on.
  audio_.reserveChannels(channel);
}

void Music::postInit() {
  if (!store_) return;
  const auto value = store_->get(std::string(volumeKey));
  if (const auto volume = value ? asNumber(*value) : std::nullopt) setVolume(*volume);
}

void Music::destroy() {
  for (auto& [track, record] : tracks_) unload(track);
  tracks_.clear();
}

void Music::add(const std::string& track, std::string path, platform::Directory baseDir) {
  auto& record = tracks_[track];
  record.path = std::move(path);
  record.baseDir = baseDir;
  record.isLoaded = false;
}

std::optional<bool> Music::load(const std::string& track) {
  const auto it = tracks_.find(track);
  if (it == tracks_.end() || it->second.isLoaded) return std::nullopt;
  MusicTrack& record = it->second;
  const auto file = folders_.resolve(record.path, record.baseDir);
  if (!file) return std::nullopt;
  auto stream = audio_.loadStream(*file);
  if (!stream) return std::nullopt;
  // A track added again while loaded lets go of its old stream here.
  if (record.handle) audio_.dispose(record.handle);
  record.handle = std::move(stream);
  record.isLoaded = true;
  return true;
}

const MusicTrack* Music::get(const std::string& track) const {
  const auto it = tracks_.find(track);
  return it == tracks_.end() ? nullptr : &it->second;
}

std::optional<bool> Music::loaded(const std::string& track) const {
  const auto* record = get(track);
  if (!record) return std::nullopt;
  return record->isLoaded;
}

MusicTrack* Music::loadedTrack(const std::string& track) {
  const auto it = tracks_.find(track);
  return it == tracks_.end() || !it->second.isLoaded ? nullptr : &it->second;
}

std::optional<bool> Music::play(const std::string& track, platform::PlayOptions options) {
  const auto it = tracks_.find(track);
  if (it == tracks_.end()) return std::nullopt;
  if (!it->second.isLoaded) load(track);
  MusicTrack& record = it->second;
  if (!record.isLoaded) return std::nullopt;
  options.channel = channel;
  const std::uint64_t play = ++record.plays;
  options.onComplete = [this, alive = std::weak_ptr(alive_), track, play,
                        then = std::move(options.onComplete)](const platform::PlayEnd& end) {
    if (!alive.expired()) {
      const auto it = tracks_.find(track);
      if (it != tracks_.end() && it->second.plays == play) it->second.channel.reset();
    }
    if (then) then(end);
  };
  const int played = audio_.play(record.handle, std::move(options));
  if (played == 0) {
    record.channel.reset();
    return false;
  }
  record.channel = played;
  return true;
}

// A track that holds no channel asks nothing of the platform: "no channel" is
// never passed on, where it could be read as some other channel.
std::optional<bool> Music::stop(const std::string& track) {
  MusicTrack* record = loadedTrack(track);
  if (!record) return std::nullopt;
  if (!record->channel) return false;
  const int stopped = audio_.stop(*record->channel);
  record->channel.reset();
  return stopped > 0;
}

std::optional<bool> Music::pause(const std::string& track) {
  MusicTrack* record = loadedTrack(track);
  if (!record) return std::nullopt;
  return record->channel && audio_.pause(*record->channel) > 0;
}

std::optional<bool> Music::resume(const std::string& track) {
  MusicTrack* record = loadedTrack(track);
  if (!record) return std::nullopt;
  return record->channel && audio_.resume(*record->channel) > 0;
}

std::optional<bool> Music::rewind(const std::string& track) {
  MusicTrack* record = loadedTrack(track);
  if (!record) return std::nullopt;
  return record->channel && audio_.rewind(*record->channel);
}

std::optional<bool> Music::unload(const std::string& track) {
  MusicTrack* record = loadedTrack(track);
  if (!record) return std::nullopt;
  stop(track);
  audio_.dispose(record->handle);
  record->handle = {};
  record->isLoaded = false;
  return true;
}

void Music::setVolume(double volume) {
  audio_.setVolume(channel, volume);
  if (store_) store_->set(std::string(volumeKey), volume);
}

}  // namespace wisket
