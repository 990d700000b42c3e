/*
 * Puts a touch-sensitive rectangle on the display that starts a scene change by itself. A press
 * takes the stage focus for that touch, its release gives the focus back, and changeScene then
 * loads a scene or an overlay from the values stored at construction.
 */
#include "Tandril/Components/SceneChangeHotspot.h"

#include "Tandril/Callbacks.h"
#include "Tandril/Tandril.h"

namespace tandril {

SceneChangeHotspot::SceneChangeHotspot(Tandril& tandril, double width, double height, std::string scene,
                                       std::string effect, std::optional<platform::Millis> time,
                                       bool isOverlay, bool isModal, std::optional<std::string> soundName)
    : Component(tandril, ComponentType::SceneChangeHotspot),
      scene_(std::move(scene)),
      effect_(std::move(effect)),
      time_(time),
      isOverlay_(isOverlay),
      isModal_(isModal),
      soundName_(std::move(soundName)) {
  // Set directly and not through setVisual, so there is no tap listener and the touch listener is
  // the hotspot's own.
  visual_ = tandril.engine().display().newRect(width, height);
  addEventListeners();
}

void SceneChangeHotspot::addEventListeners() {
  // The handler captures this, so the subscription must not outlive the hotspot; cleanUp and the
  // base destructor both drop it.
  if (visual_) touchListener_ = visual_->onTouch([this](const platform::TouchEvent& e) { return touch(e); });
}

void SceneChangeHotspot::removeEventListeners() { touchListener_.reset(); }

bool SceneChangeHotspot::touch(const platform::TouchEvent& e) {
  if (tandril_.areAnyModalOverlayScenesLoaded()) return false;
  if (!tandril_.inputOpen()) return false;
  auto& stage = tandril_.engine().stage();
  if (e.phase == platform::TouchPhase::Began) {
    stage.setFocus(visual_, e.id);
    focus_ = true;
  } else if ((e.phase == platform::TouchPhase::Ended && focus_) ||
             e.phase == platform::TouchPhase::Cancelled) {
    stage.setFocus(nullptr, e.id);
    focus_ = false;
    changeScene();
  }
  return false;
}

void SceneChangeHotspot::changeScene() {
  if (soundName_) tandril_.callbacks().Audio_PlaySFX(*soundName_);
  if (isOverlay_) {
    tandril_.loadOverlayScene(scene_, parseOverlayEffect(effect_), time_, "SceneCode", isModal_);
  } else {
    // The new screen's code gets this hotspot's record as its parameter.
    tandril_.loadScene(scene_, parseSceneEffect(effect_), time_, Value::record(fields));
  }
}

}  // namespace tandril
