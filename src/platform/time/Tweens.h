// Tweens: fields moved to target values over time with an easing, then a
// completion. They act on display objects and on any object's numeric fields, and
// hold their target only weakly. Of two tweens on one field the later wins;
// cancelling keeps the values reached and skips the completion; completions of one
// frame run in starting order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/time/Clock.h"

namespace platform {

enum class Easing { Linear, InQuad, OutQuad, InOutQuad, OutExpo, InExpo, OutBounce };

double ease(Easing e, double t);

// A field of the target and the value it moves to.
struct TweenField {
  double* field;
  double to;
};

struct TweenOptions {
  Millis time{500};
  Millis delay{0};
  Easing easing = Easing::Linear;
  std::function<void()> onComplete;
};

class TweenHandle {
 public:
  TweenHandle() = default;
  void cancel();
  void pause();
  void resume();
  [[nodiscard]] bool active() const;

 private:
  friend class Tweens;
  struct State;
  explicit TweenHandle(std::weak_ptr<State> s) : state_(std::move(s)) {}
  std::weak_ptr<State> state_;
};

// The display object's fields that tweens move, by name.
struct DisplayTween {
  std::optional<double> x, y, alpha, rotation, xScale, yScale, maskX, maskY, maskRotation;
};

// The place, alpha, rotation and scale that `fields` sets, each paired with the
// member of `object` it moves: for a display object, or anything placed as one.
template <class Object>
void addPlaceFields(const DisplayTween& fields, Object& object, std::vector<TweenField>& into) {
  const auto add = [&](const std::optional<double>& to, double& field) {
    if (to) into.push_back({&field, *to});
  };
  add(fields.x, object.x);
  add(fields.y, object.y);
  add(fields.alpha, object.alpha);
  add(fields.rotation, object.rotation);
  add(fields.xScale, object.xScale);
  add(fields.yScale, object.yScale);
}

class Tweens {
 public:
  explicit Tweens(const Clock& clock) : clock_(clock) {}

  // The fields must belong to the owner, which the tween holds weakly: once the
  // owner is gone the tween ends without completion.
  TweenHandle toFields(std::weak_ptr<void> owner, std::vector<TweenField> fields, TweenOptions options);
  TweenHandle to(const DisplayRef& object, const DisplayTween& fields, TweenOptions options);

  void update();
  void cancelAll();
  // Cancels every tween of an owner.
  void cancel(const void* owner);
  [[nodiscard]] std::size_t running() const { return tweens_.size(); }

 private:
  const Clock& clock_;
  std::vector<std::shared_ptr<TweenHandle::State>> tweens_;
  std::uint64_t order_ = 0;
};

}  // namespace platform
