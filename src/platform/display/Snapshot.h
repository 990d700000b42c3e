// A picture of a group of its own. The group's children are drawn into the picture
// when it is invalidated, and it shows that drawing until the next time; what lies
// outside its box is cut off. The group's origin is the snapshot's centre, and its
// children take no touches.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Group.h"

namespace platform {

class Snapshot : public DisplayObject {
 public:
  Snapshot(double width, double height);
  ~Snapshot() override;

  [[nodiscard]] Group& group() { return *group_; }
  [[nodiscard]] const GroupRef& groupRef() const { return group_; }

  // The next frame draws the group afresh. An empty group that was drawn empty
  // changes nothing, so that an idle snapshot costs no repaint.
  void invalidate() {
    stale_ = true;
    if (group_->numChildren() > 0 || drawn_) changed();
  }

  [[nodiscard]] Box localBounds() const override {
    return {-anchorX * w_, -anchorY * h_, (1 - anchorX) * w_, (1 - anchorY) * h_};
  }
  void draw(Painter& p, double alpha) const override;
  // Only a snapshot that listens takes touches; it is mostly a backdrop.
  [[nodiscard]] bool hitsLocal(Point p) const override {
    return hasInputListeners() && DisplayObject::hitsLocal(p);
  }

 private:
  GroupRef group_;
  double w_, h_;
  mutable bool stale_ = true;
  mutable BitmapRef drawn_;
};

}  // namespace platform
