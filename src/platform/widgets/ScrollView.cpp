/*
 * Scrolls a content group inside a clipped box by giving it the negative of the offset. watch()
 * sees each touch and keeps one drag at a time: follow() moves the content once the finger has
 * passed the slop, and release() may hand the last speed to glide(), which runs on frames.
 * touched() takes focus for touches that nothing in the content claimed; follow() takes it from a
 * holder when a drag begins. New touches, scrollTo() and the wheel first call stopMoving(), which
 * ends a glide or tween in progress.
 */
#include "platform/widgets/ScrollView.h"

#include <cmath>

#include "platform/Engine.h"

namespace platform {

namespace {
// A glide loses this share of its speed each second, and ends below the slowest.
constexpr double glideKeptPerSecond = 0.06;
constexpr double slowestGlide = 12;  // content units per second
// A finger resting longer than this before it lifts throws nothing.
constexpr Millis throwWindow{100};

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(Point a, double s) { return {a.x * s, a.y * s}; }
}  // namespace

ScrollView::ScrollView(Engine& engine, ScrollViewOptions options)
    : engine_(engine), options_(std::move(options)) {
  x = options_.left;
  y = options_.top;
  setClip(Box{0, 0, options_.width, options_.height});
  if (options_.backgroundColor) {
    background_ = engine_.display().newRect(options_.width, options_.height, this);
    background_->anchorX = background_->anchorY = 0;
    background_->setFillColor(*options_.backgroundColor);
  }
  content_ = engine_.display().newGroup(this);
  touches_ = onTouch([this](const TouchEvent& e) { return touched(e); });
  watcher_ = engine_.stage().watchTouches([this](const TouchEvent& e) { watch(e); });
  mouse_ = engine_.stage().onMouse([this](const MouseEvent& e) { return wheel(e); });
}

// Content 900 high in a view 400 high can scroll by 500; content that fits gives 0, never less,
// which keeps the clamps in place() valid. It is measured anew at each call, so content may grow.
Point ScrollView::maxOffset() const {
  const Box b = content_->localBounds();
  const double w = options_.scrollWidth.value_or(b.right), h = options_.scrollHeight.value_or(b.bottom);
  return {options_.horizontalScroll ? std::max(0.0, w - options_.width) : 0,
          options_.verticalScroll ? std::max(0.0, h - options_.height) : 0};
}

void ScrollView::place(Point offset) {
  const Point most = maxOffset();
  content_->x = -std::clamp(offset.x, 0.0, most.x);
  content_->y = -std::clamp(offset.y, 0.0, most.y);
}

void ScrollView::scrollTo(Point offset, Millis time) {
  stopMoving();
  if (time <= Millis{0}) {
    place(offset);
    return;
  }
  const Point most = maxOffset();
  scrollTween_ = engine_.tweens().to(
      content_, {.x = -std::clamp(offset.x, 0.0, most.x), .y = -std::clamp(offset.y, 0.0, most.y)},
      {.time = time, .easing = Easing::OutQuad});
}

void ScrollView::stopMoving() {
  frames_.reset();
  glideVelocity_ = {};
  scrollTween_.cancel();
}

void ScrollView::report(ScrollPhase phase) {
  if (!options_.listener) return;
  const auto listener = options_.listener;  // it may replace itself
  listener({phase, offset()});
}

bool ScrollView::owns(const DisplayObject* o) const {
  for (; o != nullptr; o = o->parent()) {
    if (o == this) return true;
  }
  return false;
}

bool ScrollView::frontmostAt(Point p) const {
  const auto hits = engine_.stage().hitsAt(p);
  return !hits.empty() && owns(hits.front());
}

// Every touch passes here first. One that goes down on the view's content is
// followed, whoever it is delivered to.
void ScrollView::watch(const TouchEvent& e) {
  const auto keep = weak_from_this().lock();  // a listener may remove the view
  if (!keep || removed()) return;
  if (e.phase == TouchPhase::Began) {
    // A second finger is ignored while one is followed, and so is a touch on something in front of
    // the view.
    if (drag_ || !frontmostAt({e.x, e.y})) return;
    stopMoving();
    const Point p{e.x, e.y};
    drag_ = Drag{e.id, p, offset(), false, p, engine_.clock().now(), {}};
    report(ScrollPhase::Began);
    return;
  }
  if (!drag_ || drag_->id != e.id) return;
  if (e.phase == TouchPhase::Moved) {
    follow(e);
  } else {
    release(e);
  }
}

void ScrollView::follow(const TouchEvent& e) {
  const Point p{e.x, e.y};
  // An axis that doesn't scroll counts as no movement, so a sideways swipe over a vertical view
  // stays with its holder.
  const Point along{options_.horizontalScroll ? 1.0 : 0.0, options_.verticalScroll ? 1.0 : 0.0};
  const auto now = engine_.clock().now();
  if (!drag_->dragging) {
    const Point moved = p - drag_->start;
    if (std::hypot(moved.x * along.x, moved.y * along.y) <= PointerInput::tapSlop) return;
    // From here on the content follows the finger, without a jump.
    drag_->dragging = true;
    drag_->start = p;
    drag_->startOffset = offset();
    drag_->lastPoint = p;
    drag_->lastTime = now;
    report(ScrollPhase::Moved);
    // The listener may have removed the view, which clears drag_.
    if (removed() || !drag_) return;
    // Take the touch from whoever holds it, telling them last.
    Stage& stage = engine_.stage();
    DisplayObject* holder = stage.focusOf(e.id);
    if (holder == this) return;
    if (holder) {
      // Held because its own handler may remove it during the call.
      const DisplayRef keepHolder = holder->shared_from_this();
      TouchEvent cancel = e;
      cancel.phase = TouchPhase::Cancelled;
      holder->deliverTouch(cancel);
    }
    if (!removed()) stage.setFocus(shared_from_this(), e.id);
    return;
  }
  const Point moved = p - drag_->start;
  // Measured from where the drag began, not step by step: a finger 30 further up gives an offset
  // 30 larger, and one that went past the end must come back before the content moves.
  place(drag_->startOffset - Point{moved.x * along.x, moved.y * along.y});
  // Two moves at the same clock time would divide by zero; the later move then covers both
  // distances.
  if (const double dt = std::chrono::duration<double>(now - drag_->lastTime).count(); dt > 0) {
    const Point step = (drag_->lastPoint - p) * (1 / dt);
    // New speed weighs 0.8 and old 0.2, to smooth out uneven steps: a steady 500 gives 400, then
    // 480.
    drag_->velocity = Point{step.x * along.x, step.y * along.y} * 0.8 + drag_->velocity * 0.2;
    drag_->lastPoint = p;
    drag_->lastTime = now;
  }
  report(ScrollPhase::Moved);
}

void ScrollView::release(const TouchEvent& e) {
  const Drag drag = *drag_;
  drag_.reset();
  const bool thrown = drag.dragging && e.phase == TouchPhase::Ended && options_.momentum &&
                      engine_.clock().now() - drag.lastTime <= throwWindow &&
                      std::hypot(drag.velocity.x, drag.velocity.y) > slowestGlide;
  if (thrown) {
    glideVelocity_ = drag.velocity;
    frames_ = engine_.onFrame([this](const FrameEvent& f) {
      glide(f.elapsed);
      return false;
    });
  }
  // Reported after the glide is set up, so a listener that calls scrollTo() replaces it.
  report(ScrollPhase::Released);
}

void ScrollView::glide(Millis elapsed) {
  const double s = std::chrono::duration<double>(elapsed).count();
  const Point before = offset();
  place(before + glideVelocity_ * s);
  // The power makes the slowing independent of the frame rate: two half seconds keep about 0.245
  // each, together 0.06. From 600 a glide falls below 12 after about 1.4 seconds.
  glideVelocity_ = glideVelocity_ * std::pow(glideKeptPerSecond, s);
  // It stops when slow, or against the end of the content.
  if (std::hypot(glideVelocity_.x, glideVelocity_.y) < slowestGlide || offset() == before) stopMoving();
}

bool ScrollView::touched(const TouchEvent& e) {
  if (e.phase != TouchPhase::Began) return true;  // ours, held or over our content
  // Nothing in the content took it: the view holds it for the drag.
  if (!drag_ || drag_->id != e.id) return false;
  engine_.stage().setFocus(shared_from_this(), e.id);
  return true;
}

bool ScrollView::wheel(const MouseEvent& e) {
  if ((e.scrollX == 0 && e.scrollY == 0) || removed() || !effectivelyVisible()) return false;
  const Point p{e.x, e.y};
  const auto local = contentToLocal(p);
  if (!local || !clip()->contains(*local)) return false;
  if (const auto hits = engine_.stage().hitsAt(p); !hits.empty() && !owns(hits.front())) return false;
  // A drag places from its own start and would undo the wheel's step, so the event is taken
  // without effect.
  if (drag_ && drag_->dragging) return true;
  stopMoving();
  place(offset() + Point{e.scrollX, e.scrollY} * wheelStep);
  return true;
}

void ScrollView::onRemoved() {
  stopMoving();
  drag_.reset();
  // The subscriptions call back into the view through a bare this, so they end with its removal.
  touches_.reset();
  watcher_.reset();
  mouse_.reset();
}

}  // namespace platform
