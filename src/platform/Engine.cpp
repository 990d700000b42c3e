#include "platform/Engine.h"

namespace platform {

Engine::Engine(const Clock& clock, std::uint64_t seed, DisplayConfig config,
               const std::filesystem::path& fontFolder)
    : clock_(clock),
      random_(seed),
      display_(std::move(config), fontFolder, &observations_),
      pointer_(display_.stage(), clock),
      gameTime_(clock),
      timers_(gameTime_),
      tweens_(gameTime_),
      lastFrame_(clock.now()) {}

Subscription Engine::addService(std::function<void(const FrameEvent&)> fn) {
  return services_.listen([fn = std::move(fn)](const FrameEvent& e) {
    fn(e);
    return false;
  });
}

void Engine::step() {
  const Millis now = clock_.now();
  const FrameEvent e{now, now - lastFrame_, ++frameCount_};
  lastFrame_ = now;
  if (!suspended_) {
    timers_.update();
    tweens_.update();
    display_.advance(e.elapsed);
    frames_.emit(e);
  }
  services_.emit(e);
}

void Engine::suspend() {
  if (suspended_) return;
  suspended_ = true;
  gameTime_.stop();
  // A finger or button held as the game goes away is never lifted for it: the
  // touches end as cancelled, so no press is left half made for the return.
  pointer_.cancelAll();
  system_.emit({SystemEventType::Suspend});
}

void Engine::resume() {
  if (!suspended_) return;
  suspended_ = false;
  gameTime_.start();
  system_.emit({SystemEventType::Resume});
}

void Engine::requestExit() {
  if (exitRequested_) return;
  exitRequested_ = true;
  system_.emit({SystemEventType::Exit});
}

}  // namespace platform
