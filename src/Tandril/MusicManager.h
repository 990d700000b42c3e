// The game's music: a background playlist of streamed tracks that loops on the
// background-music channel, and a scene track on the scene-music channel that
// ducks the background while it plays. Track names are the resource table's
// stream names, written with "-" or "_".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tandril/AudioManager.h"

namespace tandril {

class ResourceManager;

class MusicManager {
 public:
  // `musicVolume` reads the player's music setting (0 to 1).
  MusicManager(AudioManager& audio, ResourceManager& resources, std::function<double()> musicVolume);
  MusicManager(const MusicManager&) = delete;
  MusicManager& operator=(const MusicManager&) = delete;

  // Stops the background channel, then plays the tracks in order, from the first
  // again after the last, each starting at the music setting's volume. Stopping
  // or fading a track out ends the playlist; a track missing from the table plays
  // nothing and the list goes no further.
  void playBackgroundTracks(std::vector<std::string> tracks);
  // Fades the background channel out over the time, or stops it at once.
  void stopBackgroundTracks(std::optional<platform::Millis> fade = std::nullopt);

  // Plays a track on the scene-music channel, fading the background down over a
  // second; `onComplete` hears how it ended.
  void playSceneTrack(const std::string& name, PlayOptions options = {}, Completion onComplete = {});
  // Fades the scene track out over a second and the background back up over half
  // of one.
  void stopCurrentSceneTrack();

  void setBackgroundMusicVolume(double volume) { backgroundMusicVolume_ = volume; }
  // The volume set, or else the background channel's volume now.
  [[nodiscard]] double getBackgroundMusicVolume() const;
  void restoreBackgroundMusicVolume() { audio_.restoreVolume(Channels::BackgroundMusic); }

  [[nodiscard]] const std::vector<std::string>& backgroundTracks() const { return backgroundTracks_; }

 private:
  void playTrack(std::uint64_t playlist, std::size_t position);

  AudioManager& audio_;
  ResourceManager& resources_;
  std::function<double()> musicVolume_;
  std::vector<std::string> backgroundTracks_;
  // Which playlist is running: each start and each stop begins a new one, so a
  // track of an ended playlist that then ends by itself leads nowhere.
  std::uint64_t playlist_ = 0;
  std::optional<double> backgroundMusicVolume_;
  std::optional<double> sceneChannelVolume_;
  // Completions arrive from the platform later; they do nothing once we are gone.
  std::shared_ptr<MusicManager*> self_ = std::make_shared<MusicManager*>(this);
};

}  // namespace tandril
