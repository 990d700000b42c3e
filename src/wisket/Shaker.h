// Shakes a thing by moving it to random whole offsets around its rest position,
// a new offset every few frames, for a time or until stopped; 50 ms after it stops
// the thing is back at rest. By default it shakes the whole stage; the camera
// gives it a point of its own to move. Its frames run also while the core is
// paused, and its offsets come from the general random generator.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/display/DisplayObject.h"
#include "platform/input/Signal.h"
#include "platform/time/Timers.h"

namespace platform {
class Engine;
}

namespace wisket {

// The place a shaker moves: two fields of an owner that it holds weakly.
struct ShakeStage {
  std::weak_ptr<void> owner;
  double* x = nullptr;
  double* y = nullptr;

  static ShakeStage of(const platform::DisplayRef& object) {
    return {object, object ? &object->x : nullptr, object ? &object->y : nullptr};
  }
  static ShakeStage of(const std::shared_ptr<platform::Point>& point) {
    return {point, point ? &point->x : nullptr, point ? &point->y : nullptr};
  }
  [[nodiscard]] bool valid() const { return x && y && !owner.expired(); }
};

class Shaker {
 public:
  explicit Shaker(platform::Engine& engine);
  Shaker(const Shaker&) = delete;
  Shaker& operator=(const Shaker&) = delete;
  ~Shaker() { destroy(); }

  void setStage(ShakeStage stage) { stage_ = std::move(stage); }
  [[nodiscard]] const ShakeStage& getStage() const { return stage_; }
  void setPeriod(int frames) { period_ = frames; }
  [[nodiscard]] int getPeriod() const { return period_; }
  void setPower(double x, double y) { power_ = {x, y}; }
  void setPowerX(double x) { power_.x = x; }
  void setPowerY(double y) { power_.y = y; }
  [[nodiscard]] platform::Point getPower() const { return power_; }

  // Restarts when already shaking. Without a duration it lasts until stop().
  void start(std::optional<platform::Millis> duration = std::nullopt, std::function<void()> onComplete = {});
  void stop();
  [[nodiscard]] bool isShaking() const { return shaking_; }
  // Ends the shake and its pending calls where they stand; the stage stays put.
  void destroy();

 private:
  void frame();
  void restore();

  platform::Engine& engine_;
  ShakeStage stage_;
  platform::Point rest_;  // where the stage returns to
  platform::Point power_{20, 20};
  int period_ = 2;
  int count_ = 0;
  bool shaking_ = false;
  platform::Subscription frames_;
  platform::TimerHandle durationTimer_;
  platform::TimerHandle stopTimer_;
};

}  // namespace wisket
