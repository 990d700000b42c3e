// The platform's heart: the clock, the display, input, timers, tweens, named
// events and the per-frame loop at a fixed 30 frames a second. The window and the
// test harness both drive it, one logic frame at a time.
#pragma once

#include <functional>
#include <memory>

#include "platform/Observations.h"
#include "platform/display/Display.h"
#include "platform/input/Dispatcher.h"
#include "platform/input/Pointer.h"
#include "platform/time/Clock.h"
#include "platform/time/Timers.h"
#include "platform/time/Tweens.h"

namespace platform {

struct FrameEvent {
  Millis time;     // the clock at this frame
  Millis elapsed;  // since the last frame
  std::uint64_t frame = 0;
};

enum class SystemEventType { Suspend, Resume, Exit };
struct SystemEvent {
  SystemEventType type;
};

class Engine {
 public:
  Engine(const Clock& clock, std::uint64_t seed, DisplayConfig config,
         const std::filesystem::path& fontFolder);

  [[nodiscard]] const Clock& clock() const { return clock_; }
  [[nodiscard]] Random& random() { return random_; }
  [[nodiscard]] Display& display() { return display_; }
  [[nodiscard]] Stage& stage() { return display_.stage(); }
  [[nodiscard]] PointerInput& pointer() { return pointer_; }
  [[nodiscard]] Timers& timers() { return timers_; }
  [[nodiscard]] Tweens& tweens() { return tweens_; }
  [[nodiscard]] Dispatcher& events() { return events_; }
  [[nodiscard]] Observations& observations() { return observations_; }

  [[nodiscard]] Millis frameLength() const { return Millis{1000.0 / display_.config().framesPerSecond}; }

  // The game's per-frame listeners.
  [[nodiscard]] Subscription onFrame(Signal<FrameEvent>::Listener fn) {
    return frames_.listen(std::move(fn));
  }
  // Services that must run once a frame after the game: sound, requests, bodies.
  [[nodiscard]] Subscription addService(std::function<void(const FrameEvent&)> fn);
  [[nodiscard]] Subscription onSystem(Signal<SystemEvent>::Listener fn) {
    return system_.listen(std::move(fn));
  }

  // One logic frame at the clock's present time: timers, tweens, sprites, the
  // game's frame listeners, then the services.
  void step();

  // Suspend and resume stop and restart the game's time for timers and tweens.
  void suspend();
  void resume();
  [[nodiscard]] bool suspended() const { return suspended_; }
  // Delivers the exit event once; the loop then ends.
  void requestExit();
  [[nodiscard]] bool exitRequested() const { return exitRequested_; }

 private:
  const Clock& clock_;
  Random random_;
  Observations observations_;
  Display display_;
  PointerInput pointer_;
  // Timers and tweens run on game time, which stands still while suspended.
  class GameTime final : public Clock {
   public:
    explicit GameTime(const Clock& c) : clock_(c) {}
    [[nodiscard]] Millis now() const override { return (stoppedAt_ ? *stoppedAt_ : clock_.now()) - lost_; }
    [[nodiscard]] double wallSeconds() const override { return clock_.wallSeconds(); }
    void stop() {
      if (!stoppedAt_) stoppedAt_ = clock_.now();
    }
    void start() {
      if (stoppedAt_) lost_ += clock_.now() - *stoppedAt_;
      stoppedAt_.reset();
    }

   private:
    const Clock& clock_;
    std::optional<Millis> stoppedAt_;
    Millis lost_{0};
  } gameTime_;
  Timers timers_;
  Tweens tweens_;
  Dispatcher events_;
  Signal<FrameEvent> frames_;
  Signal<FrameEvent> services_;
  Signal<SystemEvent> system_;
  Millis lastFrame_{0};
  std::uint64_t frameCount_ = 0;
  bool suspended_ = false;
  bool exitRequested_ = false;
};

}  // namespace platform
