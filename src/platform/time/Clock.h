// Where time comes from. The game's clock moves in whole frames; the wall clock
// answers the date. Tests and the driver pass a virtual clock that moves only when
// told to.
#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace platform {

using Millis = std::chrono::duration<double, std::milli>;

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic time since the start.
  [[nodiscard]] virtual Millis now() const = 0;
  // Seconds since 1970, for file names and the date.
  [[nodiscard]] virtual double wallSeconds() const = 0;
};

class SystemClock final : public Clock {
 public:
  [[nodiscard]] Millis now() const override { return std::chrono::steady_clock::now() - start_; }
  [[nodiscard]] double wallSeconds() const override {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(double wallStart = 1767225600.0) : wallStart_(wallStart) {}  // 2026-01-01
  [[nodiscard]] Millis now() const override { return now_; }
  [[nodiscard]] double wallSeconds() const override { return wallStart_ + now_.count() / 1000.0; }
  void advance(Millis by) { now_ += by; }

 private:
  Millis now_{0};
  double wallStart_;
};

// The general random generator, seeded by whoever owns it. Ranges include both ends.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  void seed(std::uint64_t s) { engine_.seed(s); }
  // A whole number from lo to hi, both included.
  int range(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    return std::uniform_int_distribution<int>(lo, hi)(engine_);
  }
  // From 0 up to 1, 1 excluded.
  double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace platform
