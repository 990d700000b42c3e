// A visual part of a scene element, built from a component record of a layout:
// a picture, a text, an animation, a rectangle, a circle, a scene-change hotspot
// or one frame of an image sheet. The element places it every frame.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Tandril/Value.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"
#include "platform/input/Signal.h"

namespace tandril {

class Tandril;
class SceneElement;

enum class ComponentType { Image, Label, Animation, Rectangle, Circle, SceneChangeHotspot, Sprite };

// The kind named by a layout's `type`; nothing for any other text.
[[nodiscard]] std::optional<ComponentType> parseComponentType(const std::string& type);

class Component {
 public:
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  // Builds the kind the record's `type` names, with every key of the record on it;
  // nothing, with a log line naming `where`, for a record it cannot use.
  static std::unique_ptr<Component> newFromData(Tandril& tandril, const Value& record,
                                                const std::string& where);

  [[nodiscard]] ComponentType type() const { return type_; }
  [[nodiscard]] bool isHotspot() const { return type_ == ComponentType::SceneChangeHotspot; }

  std::string name;
  std::optional<double> xOffset, yOffset;
  // Rectangles, circles and hotspots keep their box's top-left corner here.
  double x = 0, y = 0;
  // Every key of the record, for scene code.
  Record fields;

  virtual void update() {}
  void hide();
  void show();
  // Channels 0 to 255; nothing when the display object has no fill.
  virtual void setFillColour(double r, double g, double b, double a = 255);
  [[nodiscard]] const platform::DisplayRef& getVisual() const { return visual_; }
  // Removes the display object and forgets it. A second call does nothing.
  virtual void cleanUp();

 protected:
  Component(Tandril& tandril, ComponentType type) : tandril_(tandril), type_(type) {}
  // Takes the display object and listens to its taps and touches, which the base
  // does not handle, so they go on to the element.
  void setVisual(platform::DisplayRef visual, bool listenToTaps = true);

  Tandril& tandril_;
  platform::DisplayRef visual_;
  platform::Subscription touchListener_, tapListener_;

 private:
  ComponentType type_;
};

// A colour of a layout, [r, g, b] or [r, g, b, a] from 0 to 255; nothing for any
// other shape.
[[nodiscard]] std::optional<platform::Color> parseColour(const Value& v);

}  // namespace tandril
