/*
 * Shapes and runs tweens, which write to plain doubles once per update. Starting one puts a shared
 * State into tweens_ and returns a handle that holds it weakly, so handles merely set flags and
 * update() acts on them. Each update reads the clock once, ends tweens whose owner is gone, shifts
 * paused ones along, writes the eased values and drops what is done. Completions run last, off a
 * separate list, so they may start new tweens without disturbing the loop.
 */
#include "platform/time/Tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Group.h"

namespace platform {

// Progress outside 0 to 1 is clamped, and each curve gives 0 at 0 and 1 at 1. The exponential ones
// need their end cases for that, since 2 to the power -10 is about 0.001 and not 0.
double ease(Easing e, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (e) {
    case Easing::Linear:
      return t;
    case Easing::InQuad:
      return t * t;
    case Easing::OutQuad:
      return t * (2 - t);
    case Easing::InOutQuad:
      return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Easing::OutExpo:
      return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
    case Easing::InExpo:
      return t <= 0 ? 0 : std::pow(2, 10 * (t - 1));
    case Easing::OutBounce: {
      constexpr double n = 7.5625, d = 2.75;
      // A parabola with its lowest point at centre / d. The arcs meet at 1: at t = 2 / d the
      // second gives 0.25 + 0.75 and the third 0.0625 + 0.9375.
      const auto arc = [&](double centre, double top) {
        const double u = t - centre / d;
        return n * u * u + top;
      };
      if (t < 1 / d) return n * t * t;
      if (t < 2 / d) return arc(1.5, 0.75);
      if (t < 2.5 / d) return arc(2.25, 0.9375);
      return arc(2.625, 0.984375);
    }
  }
  return t;
}

struct TweenHandle::State {
  std::weak_ptr<void> owner;
  const void* ownerKey = nullptr;
  struct Field {
    double* field;
    double from;
    double to;
  };
  std::vector<Field> fields;
  TweenOptions options;
  Millis startAt{0};
  // Set by the first update that finds the tween paused; a pause undone before any update costs no
  // time.
  std::optional<Millis> pausedAt;
  bool started = false;
  bool paused = false;
  bool done = false;
  bool cancelled = false;
  std::uint64_t order = 0;
};

void TweenHandle::cancel() {
  if (auto s = state_.lock()) s->done = s->cancelled = true;
}
void TweenHandle::pause() {
  // The time of the pause is taken by the next update, which knows the clock.
  if (auto s = state_.lock()) s->paused = true;
}
void TweenHandle::resume() {
  if (auto s = state_.lock(); s && s->paused) s->paused = false;
}
bool TweenHandle::active() const {
  auto s = state_.lock();
  return s && !s->done;
}

TweenHandle Tweens::toFields(std::weak_ptr<void> owner, std::vector<TweenField> fields,
                             TweenOptions options) {
  auto s = std::make_shared<TweenHandle::State>();
  s->ownerKey = owner.lock().get();
  s->owner = std::move(owner);
  // An earlier tween that loses all its fields still runs its time and its completion.
  for (const auto& f : fields) {
    // The later tween wins the field.
    for (auto& t : tweens_) std::erase_if(t->fields, [&](const auto& g) { return g.field == f.field; });
    s->fields.push_back({f.field, *f.field, f.to});
  }
  s->options = std::move(options);
  s->startAt = clock_.now() + s->options.delay;
  s->order = ++order_;
  tweens_.push_back(s);
  return TweenHandle(s);
}

TweenHandle Tweens::to(const DisplayRef& object, const DisplayTween& f, TweenOptions options) {
  if (!object) return {};
  std::vector<TweenField> fields;
  addPlaceFields(f, *object, fields);
  if (object->isGroup()) {
    auto& g = static_cast<Group&>(*object);
    if (f.maskX) fields.push_back({&g.maskX, *f.maskX});
    if (f.maskY) fields.push_back({&g.maskY, *f.maskY});
    if (f.maskRotation) fields.push_back({&g.maskRotation, *f.maskRotation});
  }
  return toFields(std::weak_ptr<void>(object), std::move(fields), std::move(options));
}

void Tweens::update() {
  const Millis now = clock_.now();
  std::vector<std::shared_ptr<TweenHandle::State>> finished;
  // Tweens started by a completion below wait for the next update.
  const auto current = tweens_;
  for (const auto& t : current) {
    if (t->done) continue;
    const auto owner = t->owner.lock();
    if (!owner) {
      t->done = true;
      continue;
    }
    if (t->paused) {
      if (!t->pausedAt) t->pausedAt = now;
      continue;
    }
    if (t->pausedAt) {
      // Moving the start by the length of the pause keeps the progress: started at 100, paused at
      // 300 and resumed at 800, it now starts at 600 and is still 200 in.
      t->startAt += now - *t->pausedAt;
      t->pausedAt.reset();
    }
    if (now < t->startAt) continue;
    if (!t->started) {
      // The starting values are read when the tween begins, after its delay.
      for (auto& f : t->fields) f.from = *f.field;
      t->started = true;
    }
    const double length = t->options.time.count();
    // A hair of slack, so that frames of a third of a millisecond add up to the end.
    const double progress = length <= 0 ? 1 : ((now - t->startAt).count() + 1e-6) / length;
    const double k = ease(t->options.easing, progress);
    // The last step writes the target itself, free of rounding.
    for (auto& f : t->fields) *f.field = progress >= 1 ? f.to : f.from + (f.to - f.from) * k;
    if (progress >= 1) {
      t->done = true;
      finished.push_back(t);
    }
  }
  std::erase_if(tweens_, [](const auto& t) { return t->done; });
  // In starting order; a completion may cancel another one's, which then is skipped.
  std::sort(finished.begin(), finished.end(), [](auto& a, auto& b) { return a->order < b->order; });
  for (const auto& t : finished) {
    if (!t->cancelled && t->options.onComplete) {
      // The function is moved to a local, which lets go of its captures once the call returns.
      const auto fn = std::move(t->options.onComplete);
      t->options.onComplete = nullptr;
      fn();
    }
  }
}

void Tweens::cancelAll() {
  for (auto& t : tweens_) t->done = t->cancelled = true;
  tweens_.clear();
}

void Tweens::cancel(const void* owner) {
  for (auto& t : tweens_) {
    if (t->ownerKey == owner) t->done = t->cancelled = true;
  }
  std::erase_if(tweens_, [](const auto& t) { return t->done; });
}

}  // namespace platform
