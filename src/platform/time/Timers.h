// Timers on the game's clock. A timer never fires inside the call that starts it;
// within a frame, timers fire in order of due time. A handle to a finished or
// cancelled timer is harmless.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/time/Clock.h"

namespace platform {

struct TimerEvent {
  int count = 1;  // how many times it has fired, this one included
  class TimerHandle* handle = nullptr;
};

class TimerHandle {
 public:
  TimerHandle() = default;
  void cancel();
  void pause();
  void resume();
  [[nodiscard]] bool active() const;
  // Time left until it fires next; zero when finished.
  [[nodiscard]] Millis remaining() const;
  [[nodiscard]] bool operator==(const TimerHandle& o) const { return state_.lock() == o.state_.lock(); }

 private:
  friend class Timers;
  struct State;
  explicit TimerHandle(std::weak_ptr<State> s) : state_(std::move(s)) {}
  std::weak_ptr<State> state_;
};

class Timers {
 public:
  explicit Timers(const Clock& clock) : clock_(clock) {}

  // Fires after delay, iterations times (0 or less: for ever).
  TimerHandle start(Millis delay, std::function<void(const TimerEvent&)> fn, int iterations = 1);
  // Runs what is due at the clock's time.
  void update();
  void cancelAll();
  [[nodiscard]] std::size_t pending() const;

 private:
  friend class TimerHandle;
  const Clock& clock_;
  std::vector<std::shared_ptr<TimerHandle::State>> timers_;
  std::uint64_t order_ = 0;
};

}  // namespace platform
