// A group holds other objects in drawing order (the last on top). Its size is its
// children's bounds, live. It may carry a mask, and a clipping box.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

class Bitmap;

// A picture whose light parts let a group show. It moves and turns by its centre,
// relative to the group's origin, and does not change which touches hit.
struct Mask {
  std::shared_ptr<const Bitmap> luminance;  // alpha-only, made from the picture's light
  double width = 0, height = 0;             // content units
};

class Group : public DisplayObject {
 public:
  Group() { anchorX = anchorY = 0; }
  ~Group() override;

  // Puts the object on top, taking it from any other parent; local coordinates stay.
  void insert(const DisplayRef& child);
  // Puts the object at a place in the order, 0 at the back.
  // Taken by value: the caller's handle may live in a list that the move changes.
  void insert(std::size_t index, DisplayRef child);
  void remove(DisplayObject* child) {
    if (child && child->parent() == this) child->removeSelf();
  }

  [[nodiscard]] const std::vector<DisplayRef>& children() const { return children_; }
  [[nodiscard]] std::size_t numChildren() const { return children_.size(); }
  [[nodiscard]] std::size_t indexOf(const DisplayObject* child) const;

  [[nodiscard]] Box localBounds() const override;
  [[nodiscard]] bool hitsLocal(Point) const override { return false; }
  [[nodiscard]] bool isGroup() const override { return true; }
  void draw(Painter&, double) const override {}

  void setMask(std::shared_ptr<const Mask> mask) {
    mask_ = std::move(mask);
    changed();
  }
  [[nodiscard]] const std::shared_ptr<const Mask>& mask() const { return mask_; }
  double maskX = 0, maskY = 0, maskRotation = 0, maskScaleX = 1, maskScaleY = 1;

  // A box in the group's own coordinates outside which its children neither show nor
  // take touches, and which bounds the group's size: a scrolling window. Unlike a
  // mask it has exact edges and costs nothing to make.
  void setClip(std::optional<Box> box) {
    clip_ = box;
    changed();
  }
  [[nodiscard]] const std::optional<Box>& clip() const { return clip_; }

  // Where the stage's own tree begins; set by the stage on its root.
  void becomeRootOf(Stage* stage);

 private:
  friend class DisplayObject;
  void adopt(const DisplayRef& child);
  void moveChild(DisplayObject* child, bool front);
  void forget(DisplayObject* child);

  std::vector<DisplayRef> children_;
  std::shared_ptr<const Mask> mask_;
  std::optional<Box> clip_;
};

using GroupRef = std::shared_ptr<Group>;

}  // namespace platform
