/*
 * Steps through a list of tracks and keeps the current one sounding, with index_ as its place and
 * channel_ as the channel of the play under way. play() hands the audio side a callback; when a
 * track runs to its end, that callback leads through onComplete() to next() and to play() again.
 * next() and previous() share moveTo(), which ends in setTrack(), where the old track is stopped
 * before the place changes.
 */
#include "wisket/Playlist.h"

#include "wisket/Core.h"
#include "wisket/systems/Music.h"
#include "wisket/systems/Random.h"
#include "wisket/systems/Sound.h"
#include "wisket/systems/Utils.h"

namespace wisket {

Playlist::Playlist(Core& core, PlaylistParams params)
    : core_(core),
      tracks_(std::move(params.tracks)),
      originalChannel_(params.channel),
      onTrackChange_(std::move(params.onTrackChange)) {
  if (params.name) {
    name_ = std::move(*params.name);
  } else if (auto* random = core_.find<Random>()) {
    name_ = random->string(10).value_or("");
  }
}

// Null for an empty list: index_ starts at 1 while the size is 0. The first add() then makes place
// 1 current.
const Track* Playlist::current() const {
  return index_ >= 1 && index_ <= tracks_.size() ? &tracks_[index_ - 1] : nullptr;
}

void Playlist::play(std::optional<double> volume) {
  const Track* track = current();
  if (!track) return;
  platform::PlayOptions options;
  options.channel = originalChannel_;
  // Numbers the play so that a late end can be told from the current one: if play 3 reports its
  // end after play 4 began, the channel of play 4 is kept.
  const std::uint64_t play = ++plays_;
  options.onComplete = [this, alive = std::weak_ptr(alive_), play](const platform::PlayEnd& end) {
    if (alive.expired()) return;
    // The channel is free again, and no longer this playlist's to stop.
    if (play == plays_) channel_.reset();
    onComplete(end);
  };
  // Cleared first, so that a missing system or a refused play leaves no channel and playing_
  // becomes false.
  channel_.reset();
  if (track->isSound) {
    if (auto* sound = core_.find<Sound>()) {
      channel_ = sound->play(track->name, {std::move(options), volume}, track->format);
    }
  } else if (auto* music = core_.find<Music>()) {
    // Music plays on its own channel, whatever channel is asked; it has no volume per play.
    if (music->play(track->name, std::move(options)).value_or(false)) channel_ = Music::channel;
  }
  // Channel 0 counts as no play.
  if (channel_ == 0) channel_.reset();
  playing_ = channel_.has_value();
}

// A list of one track repeats, as next() comes back to place 1. The callback runs last, when
// getTrack() already gives the new place.
void Playlist::onComplete(const platform::PlayEnd& end) {
  if (!end.completed || paused_) return;
  next();
  play();
  if (onTrackChange_) onTrackChange_();
}

void Playlist::pause() {
  const Track* track = current();
  if (track && !track->isSound) {
    if (auto* music = core_.find<Music>()) music->pause(track->name);
  }
  paused_ = true;
}

void Playlist::resume() {
  if (const Track* track = current()) {
    if (!track->isSound) {
      if (auto* music = core_.find<Music>()) music->resume(track->name);
    } else {
      next();
      play();
    }
  }
  paused_ = false;
}

void Playlist::stop() {
  if (const Track* track = current()) {
    if (!track->isSound) {
      if (auto* music = core_.find<Music>()) music->stop(track->name);
    } else if (channel_) {
      // A stopped sound ends as stopped, so that it does not lead on to the next.
      core_.services().audio.stop(*channel_);
    }
  }
  channel_.reset();
  playing_ = false;
}

void Playlist::rewind() {
  const Track* track = current();
  if (track && !track->isSound) {
    if (auto* music = core_.find<Music>()) music->rewind(track->name);
  }
}

void Playlist::moveTo(bool forward, bool keepPosition) {
  const std::size_t n = tracks_.size();
  std::size_t place = index_;
  if (random_) {
    // With fewer than two tracks there is no other place to draw.
    auto* random = core_.find<Random>();
    if (n >= 2 && random) {
      do {
        place = static_cast<std::size_t>(random->inRange(1, static_cast<std::int64_t>(n)));
      } while (place == index_);
    }
  } else if (n > 0) {
    // Wraps at both ends: with 3 tracks, forward from 3 gives 1 and back from 1 gives 3.
    place = forward ? (index_ >= n ? 1 : index_ + 1) : (index_ <= 1 ? n : index_ - 1);
  }
  // Must come before setTrack(), since rewind() acts on the track that index_ still points at.
  if (!keepPosition) rewind();
  setTrack(place);
}

void Playlist::next(bool keepPosition) { moveTo(true, keepPosition); }
void Playlist::previous(bool keepPosition) { moveTo(false, keepPosition); }

void Playlist::shuffle() {
  if (auto* utils = core_.find<Utils>()) utils->shuffleTable(tracks_);
}

void Playlist::setTrack(std::size_t index, bool keepPlaying) {
  if (index < 1 || index > tracks_.size()) return;
  // Runs before index_ changes, because stop() finds what to stop through current().
  if (!keepPlaying) stop();
  index_ = index;
}

void Playlist::setVolume(double volume) {
  if (channel_) core_.services().audio.setVolume(*channel_, volume);
}

std::optional<double> Playlist::getVolume() const {
  if (!channel_) return std::nullopt;
  return core_.services().audio.volume(*channel_);
}

}  // namespace wisket
