// The events that the HUD announces or hears besides the framework's own.
#pragma once

#include <memory>

namespace tandril {
class Scene;
}

namespace brimvale {

// A completed press of the submit button; the screens that show the button hear it.
struct SubmitButtonPressedEvent {
  static constexpr const char* name = "submitButtonPressed";
};

// The photo album has opened over the game, or closed again.
struct PhotoAlbumOpenedEvent {
  static constexpr const char* name = "photoAlbumOpened";
};
struct PhotoAlbumClosedEvent {
  static constexpr const char* name = "photoAlbumClosed";
};

// A photo of an earlier album that floats over the game while the player walks on.
class PictureInPicturePhoto {
 public:
  virtual ~PictureInPicturePhoto() = default;
  virtual void enableForPIP(tandril::Scene& currentScene) = 0;
  virtual void cleanUp() {}
};

struct PictureInPictureModeEnabledEvent {
  static constexpr const char* name = "pictureInPictureModeEnabled";
  std::shared_ptr<PictureInPicturePhoto> photo;
};

struct PictureInPictureModeDisabledEvent {
  static constexpr const char* name = "pictureInPictureModeDisabled";
};

}  // namespace brimvale
