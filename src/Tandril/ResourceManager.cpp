/*
 * Loads the table's sheets and sounds up front and answers lookups by name. init fills the maps,
 * so it has to run before a sheet, stream or overlay can be found. A sheet is kept with its path
 * and row, which lets cleanUp drop the loaded picture and getImageSheet build it again on demand.
 * Streams are kept as paths only, and sounds live in the audio manager.
 */
#include "Tandril/ResourceManager.h"

#include "Tandril/AudioManager.h"
#include "platform/display/Display.h"
#include "platform/files/Directories.h"

namespace tandril {

ResourceManager::ResourceManager(platform::Display& display, const platform::Directories& directories,
                                 AudioManager& audio, std::string gameFolder)
    : display_(display), directories_(directories), audio_(audio), gameFolder_(std::move(gameFolder)) {}

void ResourceManager::init(const ResourceTable& table) {
  sheets_.clear();
  for (const auto& [name, row] : table.imageSheets) {
    // The stored path already has the game folder in front: with the folder "games/TestGame",
    // "a.png" becomes "games/TestGame/a.png".
    Sheet entry{inGame(row.path), row, nullptr};
    entry.sheet = display_.newImageSheet(directories_.path(entry.path, platform::Directory::Resources),
                                         row.width, row.height, row.numFrames);
    sheets_.emplace(name, std::move(entry));
  }
  for (const auto& [name, path] : table.sounds) {
    (void)audio_.loadSound(inGame(path), platform::Directory::Resources, name);
  }
  streams_.clear();
  for (const auto& [name, path] : table.streams) streams_.emplace(name, inGame(path));
  overlays_ = table.overlays;
}

void ResourceManager::cleanUp() {
  // Only the loaded sheet goes; path and row stay, since getImageSheet reloads from them. Whoever
  // still holds the shared pointer keeps the old sheet alive.
  for (auto& [name, entry] : sheets_) entry.sheet.reset();
}

std::optional<SheetInfo> ResourceManager::getImageSheet(const std::string& name) {
  const auto it = sheets_.find(name);
  if (it == sheets_.end()) return std::nullopt;
  Sheet& entry = it->second;
  if (!entry.sheet) {
    entry.sheet = display_.newImageSheet(directories_.path(entry.path, platform::Directory::Resources),
                                         entry.row.width, entry.row.height, entry.row.numFrames);
  }
  return SheetInfo{entry.sheet, entry.row.width, entry.row.height, entry.row.numFrames};
}

platform::Sound ResourceManager::getSound(std::string_view name) const { return audio_.getSound(name); }

const std::string* ResourceManager::streamPath(std::string_view name) const {
  const auto it = streams_.find(resourceKey(name));
  return it == streams_.end() ? nullptr : &it->second;
}

platform::Stream ResourceManager::getStream(std::string_view name) {
  const std::string* path = streamPath(name);
  return path ? audio_.loadStream(*path, platform::Directory::Resources) : platform::Stream{};
}

platform::Sound ResourceManager::getStreamAsSound(std::string_view name) {
  const std::string* path = streamPath(name);
  // No name is passed, unlike in init. A name outside the table gives an empty sound, with no load
  // tried.
  return path ? audio_.loadSound(*path, platform::Directory::Resources) : platform::Sound{};
}

std::optional<OverlayRow> ResourceManager::getOverlay(const std::string& name) const {
  const auto it = overlays_.find(name);
  if (it == overlays_.end()) return std::nullopt;
  return it->second;
}

}  // namespace tandril
