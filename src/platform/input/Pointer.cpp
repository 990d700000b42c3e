/*
 * Keeps one record for each mouse press or finger that is down, keyed by touch id, and sends the
 * stage began, moved, ended or cancelled from it. The records are updated before each send, so a
 * listener that calls back in finds them current.
 */
#include "platform/input/Pointer.h"

#include <cmath>

namespace platform {

namespace {
// Added to finger ids to keep them apart from mouse ids, which count up from 1: finger 3 becomes
// 1000000003.
constexpr std::int64_t fingerBase = 1'000'000'000;
double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

std::optional<std::int64_t> PointerInput::idFor(std::optional<std::int64_t> finger) const {
  if (finger) return fingerBase + *finger;
  return mouse_;
}

void PointerInput::send(TouchPhase phase, const Down& d, Point p) {
  last_ = p;
  TouchEvent e;
  e.phase = phase;
  e.x = p.x;
  e.y = p.y;
  e.xStart = d.start.x;
  e.yStart = d.start.y;
  e.id = d.id;
  stage_.dispatchTouch(e);
}

void PointerInput::press(Point p, std::optional<std::int64_t> finger) {
  std::int64_t id = 0;
  if (finger) {
    id = fingerBase + *finger;
    if (down_.count(id)) release(p, finger);
  } else {
    if (mouse_) release(p);
    id = nextMouseId_++;
    mouse_ = id;
  }
  const Down d{id, p, p, false};
  down_[id] = d;
  send(TouchPhase::Began, d, p);
}

void PointerInput::move(Point p, std::optional<std::int64_t> finger) {
  const auto id = idFor(finger);
  if (!id) return;  // no button held: no touch
  const auto it = down_.find(*id);
  if (it == down_.end()) return;
  if (it->second.last == p) return;
  it->second.last = p;
  // Stays set: a touch that strays and comes back to its start is still no tap.
  if (distance(p, it->second.start) > tapSlop) it->second.moved = true;
  // A copy, since a listener may end the touch and erase the record.
  const Down d = it->second;
  send(TouchPhase::Moved, d, p);
}

void PointerInput::release(Point p, std::optional<std::int64_t> finger) {
  const auto id = idFor(finger);
  if (!id) return;
  const auto it = down_.find(*id);
  if (it == down_.end()) return;
  Down d = it->second;
  down_.erase(it);
  if (!finger) mouse_.reset();
  if (distance(p, d.start) > tapSlop) d.moved = true;
  send(TouchPhase::Ended, d, p);
  if (d.moved) return;
  const Millis now = clock_.now();
  const bool second =
      lastTapAt_ && now - lastTapTime_ <= doubleTapWindow && distance(*lastTapAt_, p) <= 2 * tapSlop;
  TapEvent tap;
  tap.x = p.x;
  tap.y = p.y;
  tap.numTaps = second ? 2 : 1;
  // Cleared after a double tap: taps at one spot at 0, 300 and 500 ms count 1, 2, 1.
  lastTapAt_ = second ? std::nullopt : std::optional(p);
  lastTapTime_ = now;
  stage_.dispatchTap(tap);
}

void PointerInput::cancelAll() {
  const auto downs = down_;
  down_.clear();
  mouse_.reset();
  for (const auto& [id, d] : downs) send(TouchPhase::Cancelled, d, d.last);
}

}  // namespace platform
