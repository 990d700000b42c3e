// An ordered list of tracks played one after the other, or in random order, that
// moves on by itself when a track ends. A track is music, played by the core's
// music system, or a sound, played by its sound system in a file format. Every
// track must be registered there under its name before it is played.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"

namespace wisket {

class Core;

struct Track {
  std::string name;
  bool isSound = false;
  // The sound system's default when not given.
  std::optional<std::string> format;

  Track(std::string trackName, bool sound = false, std::optional<std::string> fileFormat = std::nullopt)
      : name(std::move(trackName)), isSound(sound), format(std::move(fileFormat)) {}
  // A plain name is a music track.
  Track(const char* trackName) : name(trackName) {}  // NOLINT: a name stands for a music track
};

struct PlaylistParams {
  // Handed to every play; 0 lets the sound system choose.
  int channel = 0;
  // Called after every move to the next track that an ending made.
  std::function<void()> onTrackChange;
  // Ten characters drawn from the core's random sequence when not given.
  std::optional<std::string> name;
  std::vector<Track> tracks;
};

class Playlist {
 public:
  Playlist(Core& core, PlaylistParams params = {});

  void add(std::string name, bool isSound = false, std::optional<std::string> format = std::nullopt) {
    tracks_.emplace_back(std::move(name), isSound, std::move(format));
  }
  [[nodiscard]] std::size_t count() const { return tracks_.size(); }

  // The current track; with none, nothing plays.
  void play(std::optional<double> volume = std::nullopt);
  // Music pauses; a sound plays on, and its end does not lead on while paused.
  void pause();
  // Music goes on from where it was; a list of sounds goes on with the next.
  void resume();
  void stop();
  void rewind();
  // In random order a different place is drawn while there is one to draw.
  void next(bool keepPosition = false);
  void previous(bool keepPosition = false);
  // In place; the current place stays, so the current track may change.
  void shuffle();
  // Places count from 1; any other does nothing.
  void setTrack(std::size_t index, bool keepPlaying = false);
  [[nodiscard]] std::size_t getTrack() const { return index_; }

  [[nodiscard]] bool isPlaying() const { return playing_; }
  [[nodiscard]] bool isPaused() const { return paused_; }
  [[nodiscard]] bool isRandom() const { return random_; }
  void enableRandom() { random_ = true; }
  void disableRandom() { random_ = false; }

  [[nodiscard]] const std::vector<Track>& getTracks() const { return tracks_; }
  void setName(std::string name) { name_ = std::move(name); }
  [[nodiscard]] const std::string& getName() const { return name_; }
  // The channel of the last play, while one is known.
  [[nodiscard]] std::optional<int> getChannel() const { return channel_; }
  void setVolume(double volume);
  [[nodiscard]] std::optional<double> getVolume() const;

  void destroy() { stop(); }

 private:
  [[nodiscard]] const Track* current() const;
  void onComplete(const platform::PlayEnd& end);
  void moveTo(bool forward, bool keepPosition);

  Core& core_;
  std::vector<Track> tracks_;
  int originalChannel_;
  std::function<void()> onTrackChange_;
  std::string name_;
  std::size_t index_ = 1;
  std::optional<int> channel_;
  std::uint64_t plays_ = 0;
  bool playing_ = false;
  bool paused_ = false;
  bool random_ = false;
  // Ends of plays reported after the playlist is gone are ignored.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace wisket
