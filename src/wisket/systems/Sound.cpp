#include "wisket/systems/Sound.h"

#include "wisket/systems/Data.h"
#include "wisket/systems/Utils.h"

namespace wisket {

void Sound::postInit() {
  if (!store_) return;
  const auto value = store_->get(std::string(volumeKey));
  if (const auto volume = value ? asNumber(*value) : std::nullopt) setVolume(*volume);
}

void Sound::destroy() {
  // Every format a name holds, the six and any other.
  for (auto& [sound, entries] : sounds_) {
    for (auto& [format, entry] : entries) audio_.dispose(entry.sound);
  }
  sounds_.clear();
}

void Sound::add(const std::string& sound, const std::string& path, platform::Directory baseDir, bool lazy) {
  const std::string format = Utils::getExtensionFromFilename(path).value_or("");
  auto& entries = sounds_[sound];
  if (const auto old = entries.find(format); old != entries.end()) audio_.dispose(old->second.sound);
  Entry entry;
  if (lazy) {
    entry.lazy.emplace(path, baseDir);
  } else if (const auto file = folders_.resolve(path, baseDir)) {
    entry.sound = audio_.loadSound(*file);
  }
  entries[format] = std::move(entry);
}

std::optional<platform::Sound> Sound::get(const std::string& sound, std::optional<std::string_view> format) {
  const auto named = sounds_.find(sound);
  if (named == sounds_.end()) return std::nullopt;
  const auto it = named->second.find(format.value_or(defaultFormat_));
  if (it == named->second.end()) return std::nullopt;
  Entry& entry = it->second;
  if (entry.lazy) {
    if (const auto file = folders_.resolve(entry.lazy->first, entry.lazy->second)) {
      entry.sound = audio_.loadSound(*file);
    }
    entry.lazy.reset();
  }
  return entry.sound;
}

bool Sound::remove(const std::string& sound, std::optional<std::string_view> format) {
  const auto named = sounds_.find(sound);
  if (named == sounds_.end()) return false;
  auto& entries = named->second;
  bool answer = false;
  if (format) {
    if (const auto it = entries.find(*format); it != entries.end()) {
      audio_.dispose(it->second.sound);
      entries.erase(it);
      answer = true;
    }
  } else {
    std::size_t held = 0;
    for (const auto f : formats) {
      if (const auto it = entries.find(f); it != entries.end()) {
        audio_.dispose(it->second.sound);
        entries.erase(it);
        ++held;
      }
    }
    answer = held == formats.size();
  }
  if (entries.empty()) sounds_.erase(named);
  return answer;
}

std::optional<int> Sound::play(const std::string& sound, SoundPlay options,
                               std::optional<std::string_view> format) {
  const auto found = get(sound, format);
  if (!found) return std::nullopt;
  const int channel = audio_.play(*found, std::move(options.play));
  if (channel != 0 && options.volume) audio_.setVolume(channel, *options.volume);
  return channel;
}

void Sound::setVolume(double volume) {
  for (int channel = lowestChannel; channel <= highestChannel; ++channel) audio_.setVolume(channel, volume);
  if (store_) store_->set(std::string(volumeKey), volume);
}

}  // namespace wisket
