#include "platform/time/Timers.h"

#include <algorithm>

namespace platform {

struct TimerHandle::State {
  const Clock* clock = nullptr;
  Millis delay{0};
  Millis due{0};
  Millis pausedLeft{0};
  std::function<void(const TimerEvent&)> fn;
  int iterations = 1;
  int count = 0;
  std::uint64_t order = 0;
  std::uint64_t startedInUpdate = 0;
  bool paused = false;
  bool done = false;
};

void TimerHandle::cancel() {
  if (auto s = state_.lock()) s->done = true;
}

void TimerHandle::pause() {
  if (auto s = state_.lock(); s && !s->done && !s->paused) {
    s->paused = true;
    s->pausedLeft = std::max(Millis{0}, s->due - s->clock->now());
  }
}

void TimerHandle::resume() {
  if (auto s = state_.lock(); s && !s->done && s->paused) {
    s->paused = false;
    s->due = s->clock->now() + s->pausedLeft;
  }
}

bool TimerHandle::active() const {
  auto s = state_.lock();
  return s && !s->done;
}

Millis TimerHandle::remaining() const {
  auto s = state_.lock();
  if (!s || s->done) return Millis{0};
  return s->paused ? s->pausedLeft : std::max(Millis{0}, s->due - s->clock->now());
}

TimerHandle Timers::start(Millis delay, std::function<void(const TimerEvent&)> fn, int iterations) {
  auto s = std::make_shared<TimerHandle::State>();
  s->clock = &clock_;
  s->delay = std::max(Millis{0}, delay);
  s->due = clock_.now() + s->delay;
  s->fn = std::move(fn);
  s->iterations = iterations;
  s->order = ++order_;
  timers_.push_back(s);
  return TimerHandle(s);
}

void Timers::update() {
  // A hair of slack, so that frames of a third of a millisecond add up to the due time.
  const Millis now = clock_.now() + Millis{1e-6};
  // Those started from here on wait for the next update, even with no delay.
  const std::uint64_t startedBefore = order_;
  for (;;) {
    std::shared_ptr<TimerHandle::State> next;
    for (const auto& t : timers_) {
      if (t->done || t->paused || t->order > startedBefore || t->due > now) continue;
      if (!next || t->due < next->due || (t->due == next->due && t->order < next->order)) next = t;
    }
    if (!next) break;
    ++next->count;
    const bool last = next->iterations > 0 && next->count >= next->iterations;
    if (last) {
      next->done = true;
    } else {
      // Repeats keep their rhythm; a zero delay fires once per update.
      next->due = next->delay.count() > 0 ? next->due + next->delay : now + Millis{1e-9};
      if (next->delay.count() <= 0) next->order = ++order_;
    }
    TimerHandle handle(next);
    const TimerEvent e{next->count, &handle};
    const auto fn = next->fn;  // the timer may be cancelled by its own function
    fn(e);
  }
  std::erase_if(timers_, [](const auto& t) { return t->done; });
}

void Timers::cancelAll() {
  for (auto& t : timers_) t->done = true;
  timers_.clear();
}

std::size_t Timers::pending() const {
  return static_cast<std::size_t>(
      std::count_if(timers_.begin(), timers_.end(), [](auto& t) { return !t->done; }));
}

}  // namespace platform
