// The root of the display list, and the road that touches, taps and keys travel.
// A touch goes front to back: the leaf under it, then its ancestors, then what lies
// below, each object once, until one answers handled; last to the screen-wide
// listeners. An object holding a touch's focus gets that touch alone.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/display/Group.h"
#include "platform/input/Events.h"
#include "platform/input/Signal.h"

namespace platform {

class Stage {
 public:
  Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage();

  // The game's objects; what "the stage" means to the layers above.
  [[nodiscard]] Group& root() { return *root_; }
  [[nodiscard]] const GroupRef& rootRef() const { return root_; }
  // Alerts and text fields, above everything the game draws and first to take input.
  [[nodiscard]] Group& systemLayer() { return *system_; }
  // Both, for drawing.
  [[nodiscard]] Group& top() { return *top_; }

  // Input in content coordinates.
  bool dispatchTouch(const TouchEvent& e);
  bool dispatchTap(const TapEvent& e);
  // A key goes first to whatever captures keys (an open alert, a focused field),
  // which may keep it; else every key listener hears it, as a named event.
  bool dispatchKey(const KeyEvent& e) { return keyCaptures_.emit(e) || keys_.emitAll(e); }
  bool dispatchText(const TextInputEvent& e) { return text_.emit(e); }
  bool dispatchMouse(const MouseEvent& e) { return mouse_.emit(e); }
  bool dispatchAxis(const AxisEvent& e) { return axes_.emit(e); }

  // Screen-wide listeners, reached after every object.
  [[nodiscard]] Subscription onTouch(Signal<TouchEvent>::Listener fn) {
    return touches_.listen(std::move(fn));
  }
  [[nodiscard]] Subscription onTap(Signal<TapEvent>::Listener fn) { return taps_.listen(std::move(fn)); }
  [[nodiscard]] Subscription onKey(Signal<KeyEvent>::Listener fn) { return keys_.listen(std::move(fn)); }
  [[nodiscard]] Subscription onKeyCapture(Signal<KeyEvent>::Listener fn) {
    return keyCaptures_.listen(std::move(fn));
  }
  [[nodiscard]] Subscription onText(Signal<TextInputEvent>::Listener fn) {
    return text_.listen(std::move(fn));
  }
  // The mouse's place and wheel, with or without a button held.
  [[nodiscard]] Subscription onMouse(Signal<MouseEvent>::Listener fn) { return mouse_.listen(std::move(fn)); }
  [[nodiscard]] Subscription onAxis(Signal<AxisEvent>::Listener fn) { return axes_.listen(std::move(fn)); }

  // Watchers see every touch before it is routed, focused or not, and cannot stop
  // it: a scroll view uses them to take over a drag that began on its content, a
  // text field to learn of a touch elsewhere.
  [[nodiscard]] Subscription watchTouches(std::function<void(const TouchEvent&)> fn) {
    return watchers_.listen([fn = std::move(fn)](const TouchEvent& e) {
      fn(e);
      return false;
    });
  }

  // The touch with this id goes to the object alone until released, the touch ends
  // or the object goes. A null object releases it.
  void setFocus(const DisplayRef& object, std::int64_t touchId);
  [[nodiscard]] DisplayObject* focusOf(std::int64_t touchId) const;

  // Objects under a point, frontmost first, that can take input there.
  [[nodiscard]] std::vector<DisplayObject*> hitsAt(Point p) const;

  [[nodiscard]] bool isLayer(const DisplayObject* o) const {
    return o == top_.get() || o == root_.get() || o == system_.get();
  }

  // Called by a removed object: its drawn area needs painting over.
  void forgetSubtree(DisplayObject& object);
  [[nodiscard]] Box takeRemovedDamage() { return std::exchange(removedDamage_, Box{}); }

 private:
  void collectHits(DisplayObject& o, Point p, std::vector<DisplayObject*>& out) const;

  GroupRef top_;
  GroupRef root_;
  GroupRef system_;
  std::map<std::int64_t, std::weak_ptr<DisplayObject>> focus_;
  Signal<TouchEvent> watchers_;
  Signal<TouchEvent> touches_;
  Signal<TapEvent> taps_;
  Signal<KeyEvent> keys_;
  Signal<KeyEvent> keyCaptures_;
  Signal<TextInputEvent> text_;
  Signal<MouseEvent> mouse_;
  Signal<AxisEvent> axes_;
  Box removedDamage_;
};

}  // namespace platform
