// What the photo album announces. Screens that float text fields over the game
// hide them while the album is open.
#pragma once

namespace brimvale {

struct PhotoAlbumOpenedEvent {
  static constexpr const char* name = "photoAlbumOpened";
};

struct PhotoAlbumClosedEvent {
  static constexpr const char* name = "photoAlbumClosed";
};

// A change to a photo of the album on Android. It names no photo: it says only
// that the store has changed, and how.
struct TzPhotoEvent {
  static constexpr const char* name = "TzPhoto";
  enum class Type { Saved, NotesSaved, Cleared, Deleted, SavedToAlbum };
  Type type;
};

}  // namespace brimvale
