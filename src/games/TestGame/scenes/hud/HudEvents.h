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

// A photo was written to the store; the album lists its photos again.
struct PhotoTakenEvent {
  static constexpr const char* name = "photoTaken";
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
