/*
 * Moves two coordinates to random offsets on a frame subscription, and puts them back through a
 * timer once the shake stops. start() opens the subscription, frame() draws the offsets, and
 * stop() closes it and leaves the return to restore().
 */
#include "wisket/Shaker.h"

#include <cmath>

#include "platform/Engine.h"

namespace wisket {

namespace {
constexpr platform::Millis restoreDelay{50};
}

Shaker::Shaker(platform::Engine& engine)
    : engine_(engine), stage_(ShakeStage::of(engine.stage().rootRef())) {}

void Shaker::start(std::optional<platform::Millis> duration, std::function<void()> onComplete) {
  if (shaking_) stop();
  // The rest is the origin, wherever the stage stood.
  rest_ = {0, 0};
  count_ = 0;
  frames_ = engine_.onFrame([this](const platform::FrameEvent&) {
    frame();
    return false;
  });
  shaking_ = true;
  if (duration) {
    durationTimer_.cancel();
    durationTimer_ =
        engine_.timers().start(*duration, [this, onComplete = std::move(onComplete)](const auto&) {
          stop();
          if (onComplete) onComplete();
        });
  }
}

void Shaker::frame() {
  // A period of 0 would divide by zero below.
  if (period_ <= 0 || !stage_.valid()) return;
  // With a period of 2, counts 0, 2 and 4 draw. Offsets add to the rest and not to the last place,
  // so the shake cannot drift; a power of -2.7 gives -2 to 2.
  if (count_ % period_ == 0) {
    const auto offset = [&](double power) {
      const int p = static_cast<int>(std::floor(std::abs(power)));
      return engine_.random().range(-p, p);
    };
    *stage_.x = rest_.x + offset(power_.x);
    *stage_.y = rest_.y + offset(power_.y);
  }
  ++count_;
}

void Shaker::stop() {
  frames_.reset();
  shaking_ = false;
  stopTimer_.cancel();
  stopTimer_ = engine_.timers().start(restoreDelay, [this](const auto&) { restore(); });
}

void Shaker::restore() {
  if (!stage_.valid()) return;
  *stage_.x = rest_.x;
  *stage_.y = rest_.y;
}

void Shaker::destroy() {
  frames_.reset();
  shaking_ = false;
  durationTimer_.cancel();
  stopTimer_.cancel();
  count_ = 0;
  power_ = {0, 0};
  period_ = 0;
}

}  // namespace wisket
