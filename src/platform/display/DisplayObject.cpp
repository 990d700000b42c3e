/*
 * Answers questions about an object by walking up its parent chain, and takes subtrees off the
 * stage. Transforms, visibility and alpha are worked out afresh on each call, so a changed field
 * needs no invalidating. Removal unlinks the top object from its parent, then marks it and its
 * descendants.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Group.h"
#include "platform/display/Stage.h"

namespace platform {

Box DisplayObject::contentBounds() const {
  if (removed_) return {};
  return worldTransform().apply(localBounds());
}

Affine DisplayObject::worldTransform() const {
  Affine m = localTransform();
  // Each parent goes on the left, so the object's own transform applies first: x 5 under a parent
  // at x 10 with scale 2 lands at 5 * 2 + 10 = 20.
  for (const Group* p = parent_; p != nullptr; p = p->parent()) m = p->localTransform() * m;
  return m;
}

std::optional<Point> DisplayObject::contentToLocal(Point p) const {
  if (auto inv = worldTransform().inverted()) return inv->apply(p);
  return std::nullopt;
}

bool DisplayObject::effectivelyVisible() const {
  for (const DisplayObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->isVisible || o->alpha <= 0) return false;
  }
  return !removed_;
}

double DisplayObject::effectiveAlpha() const {
  double a = 1;
  for (const DisplayObject* o = this; o != nullptr; o = o->parent_) a *= std::clamp(o->alpha, 0.0, 1.0);
  return a;
}

void DisplayObject::toFront() {
  if (parent_) parent_->moveChild(this, true);
}

void DisplayObject::toBack() {
  if (parent_) parent_->moveChild(this, false);
}

void DisplayObject::removeSelf() {
  if (removed_) return;
  // Keep ourselves alive until the end: the parent may hold the last handle.
  const auto keep = shared_from_this();
  // Comes first, while the parent links and the stage pointer still stand.
  if (stage_) stage_->forgetSubtree(*this);
  detach();
  markRemoved();
}

void DisplayObject::detach() {
  if (parent_) parent_->forget(this);
  parent_ = nullptr;
}

void DisplayObject::markRemoved() {
  removed_ = true;
  stage_ = nullptr;
  touch_.clear();
  tap_.clear();
  if (isGroup()) {
    auto& group = static_cast<Group&>(*this);
    for (auto& c : group.children_) {
      // Other handles may keep the child alive after the group is gone.
      c->parent_ = nullptr;
      c->markRemoved();
    }
    group.children_.clear();
  }
  onRemoved();
}

}  // namespace platform
