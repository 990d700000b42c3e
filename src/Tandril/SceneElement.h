// One element of a screen's layout: a display group of components that carries
// every key of its record, follows its place and look fields every frame, and
// turns taps and touches into the framework's element events. The release of a
// touch is the press: use the selected item, pick the element up, or show its
// speech or description, then tell the scene code.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tandril/Component.h"
#include "Tandril/Value.h"
#include "platform/display/Group.h"
#include "platform/input/Signal.h"

namespace tandril {

class Scene;
class Tandril;

class SceneElement : public std::enable_shared_from_this<SceneElement> {
 public:
  // Builds the element; a piece of the record of the wrong type is skipped with a
  // log line naming `where`.
  SceneElement(Tandril& tandril, Scene& scene, const Record& record, const std::string& where);
  SceneElement(const SceneElement&) = delete;
  SceneElement& operator=(const SceneElement&) = delete;
  ~SceneElement();

  std::string name;
  // The place and look that the group follows every frame; tweens may move them.
  double x = 0, y = 0, rotation = 0, alpha = 1, xScale = 1, yScale = 1;
  std::optional<double> anchorX, anchorY;
  bool blockTaps = false, blockTouch = false, ignoreVisualUpdate = false;
  bool canBePickedUp = false, hasBody = false;
  bool hasHotspot = false;
  std::string inventoryID, pickupSound, speech, description;
  // Every key of the record but `components`, as the layout gave it, for scene
  // code; the typed fields above are the live ones.
  Record fields;
  [[nodiscard]] Value field(const std::string& key) const;
  // The no-effect text for an item used here, if the layout gives one.
  [[nodiscard]] std::optional<std::string> noEffectMessage(const std::string& itemId) const;

  void update();
  void updateVisualProperties();
  bool tap(const platform::TapEvent& e);
  bool touch(const platform::TouchEvent& e);
  void press(const platform::TouchEvent& e);

  // Scene code that draws its own buttons takes over the element's touches: the
  // handler gets every touch and answers whether it claimed it, taps are blocked
  // as the element blocks them, and no element events are raised. An empty
  // handler gives the ordinary handling back.
  using TouchHandler = std::function<bool(const platform::TouchEvent&)>;
  void replaceTouchHandling(TouchHandler handler) { touchHandler_ = std::move(handler); }

  // Appends and puts its display object on top of the element's.
  Component& addComponent(std::unique_ptr<Component> component);
  [[nodiscard]] Component* getComponent(const std::string& name) const;
  template <class Kind>
  [[nodiscard]] Kind* getComponent(const std::string& name) const {
    return dynamic_cast<Kind*>(getComponent(name));
  }
  [[nodiscard]] bool hasComponent(const std::string& name) const { return getComponent(name) != nullptr; }
  // Cleans it up; getComponent still finds it, without a display object.
  void removeComponent(const std::string& name);
  void hideComponent(const std::string& name);
  void showComponent(const std::string& name);
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  void hide();
  void show();
  [[nodiscard]] bool isVisible() const;
  void setPosition(double newX, double newY) {
    x = newX;
    y = newY;
  }
  void setRotation(double r) { rotation = r; }
  void enable() { enabled_ = true; }
  void disable() { enabled_ = false; }
  [[nodiscard]] bool isEnabled() const { return enabled_; }

  // The group; nothing once cleaned up.
  [[nodiscard]] const platform::GroupRef& getVisual() const { return visual_; }
  [[nodiscard]] Scene& scene() const { return scene_; }
  [[nodiscard]] bool isCleanedUp() const { return cleanedUp_; }

  [[nodiscard]] const std::string& getDescription() const { return description; }
  [[nodiscard]] const std::string& getSpeech() const { return speech; }
  [[nodiscard]] Value getInventoryData() const { return field("inventoryData"); }
  [[nodiscard]] Value getOnPickupDesciption() const { return field("onPickupDescription"); }

  // An element with a body is cleaned up at once.
  void cleanPhysics();
  // Components and group gone; the element stays an inert record. Repeating it
  // does nothing.
  void cleanUp();

 private:
  Tandril& tandril_;
  Scene& scene_;
  platform::GroupRef visual_;
  std::vector<std::unique_ptr<Component>> components_;
  platform::Subscription touchListener_, tapListener_;
  bool enabled_ = true;
  bool cleanedUp_ = false;
  bool focusMark_ = false;
  TouchHandler touchHandler_;
};

using SceneElementRef = std::shared_ptr<SceneElement>;

}  // namespace tandril
