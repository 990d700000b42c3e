// The base of everything on the stage: a place, a look, and the listeners for the
// touches and taps that reach it. Objects are shared handles; once removed, an
// object is inert: it draws nothing, takes no input and may be removed again.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/input/Events.h"
#include "platform/input/Signal.h"

namespace platform {

class Group;
class Stage;
class Painter;
struct ImageRequest;

// A Gaussian blur drawn over a leaf: its weights spread by `sigma` and reach no
// further than half `size` from each pixel, per axis, in the leaf's own units. A
// sigma of 0 weighs the whole reach alike.
struct Blur {
  double sizeX = 0, sizeY = 0;
  double sigmaX = 0, sigmaY = 0;
  friend bool operator==(const Blur&, const Blur&) = default;
  // How far the blur spreads a leaf beyond its box.
  [[nodiscard]] double reachX() const { return sizeX / 2; }
  [[nodiscard]] double reachY() const { return sizeY / 2; }
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  virtual ~DisplayObject() = default;

  // The place and look. The renderer compares them with the last frame, so setting a
  // field to the value it has costs nothing.
  double x = 0, y = 0;
  double rotation = 0;  // degrees, clockwise
  double xScale = 1, yScale = 1;
  double alpha = 1;
  bool isVisible = true;
  // Where the object's box sits on its position: 0.5 centres it. A group's anchor
  // does not move its children.
  double anchorX = 0.5, anchorY = 0.5;
  // Hidden and transparent objects take touches only when this is set.
  bool isHitTestable = false;
  std::string name;
  // Leaves only; groups draw their children unblurred.
  std::optional<Blur> blur;

  [[nodiscard]] Group* parent() const { return parent_; }
  [[nodiscard]] Stage* stage() const { return stage_; }
  [[nodiscard]] bool removed() const { return removed_; }

  // Takes the object and its children off the stage, ends their listeners and
  // focus. Repeating it does nothing.
  void removeSelf();

  // Width and height before scale and rotation.
  [[nodiscard]] double width() const { return localBounds().width(); }
  [[nodiscard]] double height() const { return localBounds().height(); }
  // The box in the object's own coordinates, anchor applied.
  [[nodiscard]] virtual Box localBounds() const = 0;
  // The box on the stage, after every transform above it.
  [[nodiscard]] Box contentBounds() const;

  // From the object's coordinates to the stage's, and back.
  [[nodiscard]] Affine localTransform() const { return Affine::place(x, y, rotation, xScale, yScale); }
  [[nodiscard]] Affine worldTransform() const;
  [[nodiscard]] Point localToContent(Point p) const { return worldTransform().apply(p); }
  [[nodiscard]] std::optional<Point> contentToLocal(Point p) const;

  // Visible to the eye: shown, not fully transparent, and so are all its parents.
  [[nodiscard]] bool effectivelyVisible() const;
  [[nodiscard]] double effectiveAlpha() const;

  void toFront();
  void toBack();

  // Listeners answer true when they handled the input; it then goes no further.
  [[nodiscard]] Subscription onTouch(Signal<TouchEvent>::Listener fn) { return touch_.listen(std::move(fn)); }
  [[nodiscard]] Subscription onTap(Signal<TapEvent>::Listener fn) { return tap_.listen(std::move(fn)); }

  // Delivery, used by the stage.
  bool deliverTouch(const TouchEvent& e) {
    e.target = this;
    return touch_.emit(e);
  }
  bool deliverTap(const TapEvent& e) {
    e.target = this;
    return tap_.emit(e);
  }
  [[nodiscard]] bool hasInputListeners() const { return !touch_.empty() || !tap_.empty(); }

  // Whether a point in local coordinates lies on the object; groups are hit only
  // through their children.
  [[nodiscard]] virtual bool hitsLocal(Point p) const { return localBounds().contains(p); }
  [[nodiscard]] virtual bool isGroup() const { return false; }

  // What the renderer compares between frames besides the place: bumped by setters
  // of size, colour, text and picture.
  [[nodiscard]] std::uint64_t contentVersion() const { return contentVersion_; }

  // Leaves draw themselves in their own coordinates.
  virtual void draw(Painter& painter, double alpha) const = 0;
  // The picture files that drawing under that transform would have to decode first:
  // the renderer has them all decoded together before the frame.
  virtual void picturesToDecode(const Affine& /*contentToPixels*/, std::vector<ImageRequest>& /*out*/) const {
  }

  // Per-object memory of the renderer, to find what changed.
  struct DrawnState {
    Box bounds;
    std::uint64_t signature = 0;
    bool drawn = false;
  };
  DrawnState drawnState;

 protected:
  void changed() { ++contentVersion_; }
  virtual void onRemoved() {}

 private:
  friend class Group;
  void detach();
  void markRemoved();

  Group* parent_ = nullptr;
  Stage* stage_ = nullptr;
  bool removed_ = false;
  std::uint64_t contentVersion_ = 0;
  Signal<TouchEvent> touch_;
  Signal<TapEvent> tap_;
};

using DisplayRef = std::shared_ptr<DisplayObject>;

}  // namespace platform
