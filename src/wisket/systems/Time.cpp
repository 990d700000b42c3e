/*
 * Keeps the time state that enterFrame() refreshes once per frame from the clock.
 */
#include "wisket/systems/Time.h"

#include <cmath>

namespace wisket {

Time::Time(const platform::Clock& clock, double framesPerSecond)
    : clock_(clock), fpsFactor_(1000 / framesPerSecond), start_(std::floor(clock.wallSeconds())) {}

void Time::enterFrame(const platform::FrameEvent& /*event*/) {
  ++frames_;
  const platform::Millis now = clock_.now();
  // At 30 frames per second the factor is 33.3 ms, so 50 ms gives 1.5; destroy() zeroes it, and
  // later deltas stay 0.
  dt_ = fpsFactor_ > 0 ? (now - previousTime_).count() / fpsFactor_ : 0;
  previousTime_ = now;
  const double seconds = std::floor(std::floor(clock_.wallSeconds()) - start_);
  fps_ = seconds >= 1 ? static_cast<double>(frames_) / seconds : 0;
}

void Time::destroy() {
  dt_ = 0;
  previousTime_ = platform::Millis{0};
  fpsFactor_ = 0;
}

}  // namespace wisket
