// One screen: a display group of the elements built from a layout, driven by a
// code object made afresh for every entry. The same class serves the current
// scene, every overlay scene and the HUD. A scene hears the framework's element,
// item and overlay events and hands them to its code; it owns the timers and
// tweens started while it is the current scene, and cancels them when left.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tandril/Events.h"
#include "Tandril/SceneCode.h"
#include "Tandril/SceneElement.h"
#include "Tandril/Transitions.h"
#include "Tandril/Value.h"
#include "platform/display/Group.h"
#include "platform/display/Picture.h"
#include "platform/display/Shapes.h"
#include "platform/input/Signal.h"
#include "platform/time/Timers.h"
#include "platform/time/Tweens.h"

namespace tandril {

class Tandril;

class Scene {
 public:
  // Makes the code object (before the group and elements exist), builds the
  // elements, runs the code's first update and starts listening. `code` is the
  // module path; `objectName` the class, "SceneCode" when it names none.
  Scene(Tandril& tandril, const Value& layout, std::optional<std::string> code,
        std::optional<std::string> objectName, bool isModal, std::string where);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  void prepare();
  void load(const Value& param = {});
  void update();

  [[nodiscard]] const std::vector<SceneElementRef>& getElements() const { return elements_; }
  [[nodiscard]] SceneElement* getElement(const std::string& name) const;
  [[nodiscard]] std::vector<SceneElement*> getElementsWithComponent(const std::string& componentName) const;
  // Appends to the list; the caller places its group.
  void addElement(SceneElementRef element);
  // Cleans it up; getElement still finds it.
  void removeElement(SceneElement* element);
  void removeElement(const std::string& name);

  [[nodiscard]] platform::Group& getVisual() const { return *visual_; }
  [[nodiscard]] const platform::GroupRef& visualRef() const { return visual_; }
  void toFront();
  void show();
  void hide();

  void setAutoSaveOnLoad(bool on) { autoSaveOnLoad_ = on; }
  [[nodiscard]] bool getAutoSaveOnLoad() const { return autoSaveOnLoad_; }
  void setHideBackButtonOnLoad(bool on) { hideBackButtonOnLoad_ = on; }
  [[nodiscard]] bool getHideBackButtonOnLoad() const { return hideBackButtonOnLoad_; }
  [[nodiscard]] bool isModal() const { return isModal_; }
  void setName(std::string name) { name_ = std::move(name); }
  [[nodiscard]] const std::optional<std::string>& getName() const { return name_; }
  void enableAndroidButtons() { androidButtonsDisabled_ = false; }
  void disableAndroidButtons() { androidButtonsDisabled_ = true; }
  [[nodiscard]] bool areAndroidButtonsEnabled() const { return !androidButtonsDisabled_; }

  // Set by the framework after an overlay scene's load; front-end code sets
  // isInFrontEnd in its construction; forceToFront keeps an overlay above others.
  bool isOverlay = false;
  bool isInFrontEnd = false;
  bool forceToFront = false;

  [[nodiscard]] SceneCode* code() const { return code_.get(); }
  template <class Code>
  [[nodiscard]] Code* codeAs() const {
    return dynamic_cast<Code*>(code_.get());
  }
  [[nodiscard]] Tandril& tandril() const { return tandril_; }

  bool key(const platform::KeyEvent& e);

  // Owned timers and tweens; a scene whose lists are gone ignores the handle.
  void addTimer(platform::TimerHandle handle);
  void addTransition(platform::TweenHandle handle);
  void cancelAllTimers();
  void cancelAllTransitions();

  // Entry effects; at the end onDone, the code's onShowComplete, the lock opened.
  void fadeIn(std::optional<platform::Millis> time, std::function<void()> onDone = {});
  void slideIn(Direction from, std::optional<platform::Millis> time, std::function<void()> onDone = {});
  // Exit effects: pre-cleaned now, cleaned up at the end after onDone.
  void fadeOutAndCleanUp(std::optional<platform::Millis> time, std::function<void()> onDone = {});
  void slideOutAndCleanUp(Direction to, std::optional<platform::Millis> time,
                          std::function<void()> onDone = {});
  [[nodiscard]] bool isLeaving() const { return exit_.has_value(); }
  // Ends a running entry or exit effect now, as if its tween had ended.
  void finishEffects();

  // A white veil fading out over 500 ms, then onDone.
  void flash(std::function<void()> onDone = {});
  [[nodiscard]] platform::DisplayObject* getFlashVisual() const { return flashVisual_.get(); }

  void startShaking(std::optional<platform::Millis> time = std::nullopt,
                    std::optional<double> amplitude = std::nullopt, bool fromOverlayPass = false);
  void stopShaking(bool fromOverlayPass = false);
  [[nodiscard]] platform::Picture* shakePicture() const { return sceneImage_.get(); }

  // Lifts the hotspot elements and the blocker out for a screenshot, and back.
  void removeHotspots();
  void insertHotspots();
  // A nearly invisible rectangle of the content area's size centred on the group's
  // origin, behind every element, that takes every touch.
  void createTransparentBlocker();
  [[nodiscard]] platform::RectShape* transparentBlocker() const { return blocker_.get(); }
  void removeTransparentBlocker();

  void cleanPhysics();
  void preCleanUpEx();
  // Timers, tweens, listening and the code's cleanUp. Runs once.
  void preCleanUp();
  // Elements and group removed, the selected item put away, the game saved. Runs once.
  void cleanUp();
  [[nodiscard]] bool isCleanedUp() const { return cleanedUp_; }

 private:
  template <class Event>
  void listen(std::function<void(const Event&)> fn);
  void onItemUse(const ItemUseEvent& e);
  void endEntry();
  void endExit();
  void shakeStep(const std::shared_ptr<platform::Picture>& picture, double restX, double restY,
                 platform::Millis time, double amplitude);
  platform::TweenHandle tweenOwned(const platform::DisplayRef& object, const platform::DisplayTween& fields,
                                   platform::TweenOptions options);

  Tandril& tandril_;
  std::string where_;
  Value layout_;
  bool autoSaveOnLoad_ = true;
  bool hideBackButtonOnLoad_ = false;
  bool isModal_;
  bool androidButtonsDisabled_ = false;
  std::optional<std::string> name_;
  std::optional<std::vector<platform::TimerHandle>> timers_ = std::vector<platform::TimerHandle>{};
  std::optional<std::vector<platform::TweenHandle>> transitions_ = std::vector<platform::TweenHandle>{};
  std::unique_ptr<SceneCode> code_;
  platform::GroupRef visual_;
  std::vector<SceneElementRef> elements_;
  std::vector<platform::Subscription> listeners_;

  struct Effect {
    platform::TweenHandle tween;
    std::function<void()> finish;
  };
  std::optional<Effect> entry_, exit_;
  std::shared_ptr<platform::RectShape> flashVisual_;
  platform::TweenHandle flashTween_;
  std::shared_ptr<platform::Picture> sceneImage_;
  platform::TweenHandle shakeTween_, shakeScaleTween_;
  std::vector<SceneElement*> removedHotspots_;
  std::shared_ptr<platform::RectShape> blocker_;
  // Testing builds mark every screen with a picture above it.
  std::shared_ptr<platform::Picture> testingOverlay_;
  platform::Subscription blockerListener_;
  bool preCleaned_ = false;
  bool cleanedUp_ = false;
  // Lets what outlives the scene, a flash's fade, tell whether it is still there.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

using SceneRef = std::shared_ptr<Scene>;

}  // namespace tandril
