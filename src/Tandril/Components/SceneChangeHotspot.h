// A rectangle that moves the player to another screen, or opens an overlay scene,
// when a touch on it is released; no scene code is needed. It ignores touches
// while input is locked and while any modal overlay scene is open.
#pragma once

#include <optional>

#include "Tandril/Component.h"
#include "Tandril/Transitions.h"

namespace tandril {

class SceneChangeHotspot final : public Component {
 public:
  SceneChangeHotspot(Tandril& tandril, double width, double height, std::string scene, std::string effect,
                     std::optional<platform::Millis> time, bool isOverlay, bool isModal,
                     std::optional<std::string> soundName);

  [[nodiscard]] const std::string& targetScene() const { return scene_; }

  bool touch(const platform::TouchEvent& e);
  void changeScene();
  void addEventListeners();
  void removeEventListeners();

 private:
  std::string scene_;
  std::string effect_;
  std::optional<platform::Millis> time_;
  bool isOverlay_;
  bool isModal_;
  std::optional<std::string> soundName_;
  bool focus_ = false;
};

}  // namespace tandril
