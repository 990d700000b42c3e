// How long each frame took, in frames at the display rate (1 is exactly one frame),
// and the average frame rate since start. The core feeds it first on every frame,
// also while paused, and hands its delta to every update.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/time/Clock.h"

namespace platform {
struct FrameEvent;
}

namespace wisket {

class Time {
 public:
  static constexpr std::string_view name = "time";

  Time(const platform::Clock& clock, double framesPerSecond);

  // The first delta counts from the start of the clock.
  void enterFrame(const platform::FrameEvent& event);
  [[nodiscard]] double delta() const { return dt_; }
  // Frames over the whole seconds since start: 0 during the first second, nothing
  // before the first frame.
  [[nodiscard]] std::optional<double> fps() const { return fps_; }
  void destroy();

 private:
  const platform::Clock& clock_;
  double dt_ = 0;
  platform::Millis previousTime_{0};
  double fpsFactor_;
  std::uint64_t frames_ = 0;
  double start_;
  std::optional<double> fps_;
};

}  // namespace wisket
