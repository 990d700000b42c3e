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

}  // namespace brimvale
