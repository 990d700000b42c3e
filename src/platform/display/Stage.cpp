/*
 * Routes touches and taps through the display tree and records which object holds which touch.
 * Without a focus, hitsAt() gathers the leaves under the point, route() adds their ancestors and
 * delivers, and the screen-wide signal gets what no object handled. Focus is held by weak handles,
 * so it does not keep an object alive. The areas of removed objects also collect here until
 * takeRemovedDamage() empties them.
 */
#include "platform/display/Stage.h"

#include <algorithm>
#include <set>

namespace platform {

Stage::Stage()
    : top_(std::make_shared<Group>()), root_(std::make_shared<Group>()), system_(std::make_shared<Group>()) {
  top_->becomeRootOf(this);
  top_->insert(root_);
  // Inserted after root_, so the backward walk in collectHits() reaches this layer first.
  top_->insert(system_);
}

Stage::~Stage() { top_->removeSelf(); }

void Stage::setFocus(const DisplayRef& object, std::int64_t touchId) {
  if (object && !object->removed()) {
    focus_[touchId] = object;
  } else {
    focus_.erase(touchId);
  }
}

DisplayObject* Stage::focusOf(std::int64_t touchId) const {
  const auto it = focus_.find(touchId);
  if (it == focus_.end()) return nullptr;
  // The handle may have expired, or the object may be alive but removed; both count as no focus.
  auto o = it->second.lock();
  return o && !o->removed() ? o.get() : nullptr;
}

namespace {
// isHitTestable lets an object take input even when it is hidden or fully transparent.
bool takesInput(const DisplayObject& o) { return o.isHitTestable || (o.isVisible && o.alpha > 0); }
}  // namespace

// A group that takes no input, or whose clip misses the point, shuts out everything in it. Groups
// are not hits themselves; route() reaches them through a leaf.
void Stage::collectHits(DisplayObject& o, Point p, std::vector<DisplayObject*>& out) const {
  if (!takesInput(o)) return;
  if (o.isGroup()) {
    const auto& group = static_cast<Group&>(o);
    if (const auto& clip = group.clip()) {
      const auto local = group.contentToLocal(p);
      if (!local || !clip->contains(*local)) return;
    }
    const auto& kids = group.children();
    // Copy: a listener may change the tree later, but hit testing happens first.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) collectHits(**it, p, out);
    return;
  }
  if (const auto local = o.contentToLocal(p); local && o.hitsLocal(*local)) out.push_back(&o);
}

std::vector<DisplayObject*> Stage::hitsAt(Point p) const {
  std::vector<DisplayObject*> out;
  collectHits(*top_, p, out);
  return out;
}

namespace {
// Delivers along leaf, ancestors, then the next leaf below, each object once. Handles
// keep every object alive while listeners run, and removed ones are skipped.
template <class Event, class Deliver>
bool route(const std::vector<DisplayObject*>& hits, const Stage& stage, const Event& e, Deliver deliver) {
  // The order is settled before the first listener runs. Leaves A and B in one group G give A, G,
  // B: G comes after its front leaf and is not repeated.
  std::vector<DisplayRef> order;
  std::set<const DisplayObject*> seen;
  for (DisplayObject* leaf : hits) {
    for (DisplayObject* o = leaf; o != nullptr && !stage.isLayer(o); o = o->parent()) {
      if (seen.insert(o).second) order.push_back(o->shared_from_this());
    }
  }
  for (const auto& o : order) {
    if (!o->removed() && deliver(*o, e)) return true;
  }
  return false;
}
}  // namespace

bool Stage::dispatchTouch(const TouchEvent& e) {
  e.target = nullptr;
  watchers_.emit(e);
  // Looked up after the watchers ran, so one that calls setFocus() redirects this very event.
  if (DisplayObject* focused = focusOf(e.id)) {
    const DisplayRef keep = focused->shared_from_this();
    const bool handled = focused->deliverTouch(e);
    // Released only after delivery, so the holder still receives the end of its touch.
    if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) focus_.erase(e.id);
    return handled;
  }
  const bool handled = route(hitsAt({e.x, e.y}), *this, e,
                             [](DisplayObject& o, const TouchEvent& ev) { return o.deliverTouch(ev); });
  if (handled) return true;
  // Screen-wide listeners get no target, whichever objects were tried before.
  e.target = nullptr;
  return touches_.emit(e);
}

// Taps consult neither the focus nor the watchers.
bool Stage::dispatchTap(const TapEvent& e) {
  const bool handled = route(hitsAt({e.x, e.y}), *this, e,
                             [](DisplayObject& o, const TapEvent& ev) { return o.deliverTap(ev); });
  if (handled) return true;
  e.target = nullptr;
  return taps_.emit(e);
}

void Stage::forgetSubtree(DisplayObject& object) {
  struct Walk {
    static void damage(DisplayObject& o, Box& into) {
      if (o.drawnState.drawn) into = into.united(o.drawnState.bounds);
      // Clearing the mark keeps an area from being added again if the subtree is forgotten twice.
      o.drawnState.drawn = false;
      if (o.isGroup()) {
        for (const auto& c : static_cast<Group&>(o).children()) damage(*c, into);
      }
    }
  };
  Walk::damage(object, removedDamage_);
}

}  // namespace platform
