// Named delayed calls of the platform (see NamedHandles).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/time/Timers.h"
#include "wisket/systems/NamedHandles.h"

namespace wisket {

class Timer : public NamedHandles<platform::TimerHandle> {
 public:
  static constexpr std::string_view name = "timer";

  Timer(platform::Timers& timers, Random& random) : NamedHandles(random), timers_(timers) {}

  // Calls `listener` after `delay`, `iterations` times as the platform counts them
  // (0 or less: for ever).
  Started performWithDelay(platform::Millis delay, std::function<void(const platform::TimerEvent&)> listener,
                           int iterations = 1, std::optional<std::string> name = std::nullopt) {
    return keep(timers_.start(delay, std::move(listener), iterations), std::move(name));
  }

 private:
  platform::Timers& timers_;
};

}  // namespace wisket
