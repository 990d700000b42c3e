/*
 * Keeps the ordered list of children in step with their parent and stage pointers. The list shares
 * ownership of the children, while the pointers back are bare, so whoever drops a child must clear
 * or replace its parent. forget() edits only the list and leaves that to its callers.
 */
#include "platform/display/Group.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace platform {

Group::~Group() {
  for (auto& c : children_) c->parent_ = nullptr;
}

void Group::insert(const DisplayRef& child) { insert(children_.size(), child); }

void Group::insert(std::size_t index, DisplayRef child) {
  if (!child || removed() || child.get() == this) return;
  // A group may not go inside itself.
  for (const Group* p = this; p != nullptr; p = p->parent()) {
    // A cycle would make every walk up the parents endless.
    if (p == child.get()) return;
  }
  if (child->parent_ == this) {
    const std::size_t at = indexOf(child.get());
    if (at == index || at + 1 == index) return;  // already there: no change, no redraw
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(at));
    // The index counts places before the erase: in [a, b, c], moving a to 2 becomes 1, giving [b,
    // a, c].
    if (index > at) --index;
  } else {
    if (child->parent_) child->parent_->forget(child.get());
    child->parent_ = this;
    adopt(child);
  }
  // An index past the end means on top.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
  child->drawnState.signature = 0;  // its place in the order changed
}

void Group::adopt(const DisplayRef& child) {
  // Walk down, handing the stage to the subtree.
  struct Walk {
    static void set(DisplayObject& o, Stage* s) {
      o.stage_ = s;
      if (o.isGroup()) {
        for (auto& c : static_cast<Group&>(o).children_) set(*c, s);
      }
    }
  };
  // A group off the stage hands down null.
  Walk::set(*child, stage());
}

void Group::becomeRootOf(Stage* s) { stage_ = s; }

std::size_t Group::indexOf(const DisplayObject* child) const {
  const auto it =
      std::find_if(children_.begin(), children_.end(), [&](const DisplayRef& c) { return c.get() == child; });
  // Equals the number of children when the child is not found.
  return static_cast<std::size_t>(it - children_.begin());
}

void Group::moveChild(DisplayObject* child, bool front) {
  const std::size_t at = indexOf(child);
  if (at == children_.size()) return;
  const std::size_t want = front ? children_.size() - 1 : 0;
  if (at == want) return;
  // The list may hold the last handle, and the erase would then destroy the child.
  DisplayRef keep = children_[at];
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(at));
  if (front) {
    children_.push_back(keep);
  } else {
    children_.insert(children_.begin(), keep);
  }
}

void Group::forget(DisplayObject* child) {
  std::erase_if(children_, [&](const DisplayRef& c) { return c.get() == child; });
}

Box Group::localBounds() const {
  Box out;
  // Hidden children count too, since visibility is not asked.
  for (const auto& c : children_) out = out.united(c->localTransform().apply(c->localBounds()));
  return clip_ ? out.intersected(*clip_) : out;
}

}  // namespace platform
