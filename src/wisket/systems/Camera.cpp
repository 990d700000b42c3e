/*
 * Keeps a camera position and turns it into offsets for a stack of layer groups inside one
 * snapshot view. Each update moves the position towards the target, adds the shake, clamps the
 * resulting offset, places the layers by their parallax factors, and then reports arrival and
 * sorts by depth. Fades, cuts and flashes run through the Transition and Timer systems; callbacks
 * that return to this camera hold it weakly, so it may go away while they wait.
 */
#include "wisket/systems/Camera.h"

#include <algorithm>
#include <limits>

#include "platform/Engine.h"
#include "wisket/systems/Timer.h"
#include "wisket/systems/Transition.h"
#include "wisket/systems/Utils.h"

namespace wisket {

namespace {
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double contentWidth = platform::Screen::contentWidth;
constexpr double contentHeight = platform::Screen::contentHeight;
}  // namespace

// A fixed point wins over an object. The object is held weakly, so one that was freed or removed
// from the display gives no position, and getTarget then drops the target.
std::optional<Vector> CameraTarget::position() const {
  if (point) return point;
  const auto o = object.lock();
  if (!o || o->removed()) return std::nullopt;
  return Vector{o->x, o->y};
}

Camera::Camera(Core& core) : core_(core) { reset(); }

Camera::~Camera() { clear(); }

void Camera::postInit() {
  id_ = Utils::generateUUID();
  shaker_ = std::make_unique<Shaker>(core_.services().engine);
  *shakerStage_ = {x, y};
  shaker_->setStage(ShakeStage::of(shakerStage_));
}

// The old view must be removed before view_ is overwritten, or it would stay on the display with
// nothing here to remove it. Damping, the target offset and the arrival listener are not touched.
void Camera::reset() {
  clear();
  view_ = core_.services().engine.display().newSnapshot(2 * contentWidth, 2 * contentHeight);
  bounds_ = {-infinity, infinity, -infinity, infinity};
  x = y = 0;
}

void Camera::clear() {
  for (const auto& layer : layers_) layer.group->removeSelf();
  layers_.clear();
  target_.reset();
  if (flash_) flash_->removeSelf();
  flash_.reset();
  if (view_) view_->removeSelf();
}

void Camera::destroy() {
  clear();
  destroyed_ = true;
}

void Camera::update(double /*delta*/) {
  const Vector shake = *shakerStage_;
  // getTarget runs first because it clears a target whose object is gone; target_ may be read only
  // after that test.
  const auto goal = getTarget() ? target_->position() : std::nullopt;
  if (goal) {
    const double gx = goal->x + shake.x + targetOffset_.x, gy = goal->y + shake.y + targetOffset_.y;
    if (damping_) {
      // Covers a fixed share of the remaining distance per frame: with damping 0.1 and a goal of
      // 100, x goes 0, 10, 19. It slows as it nears, which is why arrival is tested against a
      // tolerance below.
      x += (gx - x) * *damping_;
      y += (gy - y) * *damping_;
    } else {
      x = gx;
      y = gy;
    }
  }
  // A rate of 2 redraws the snapshot on even frame counts. The test for a positive rate also keeps
  // the remainder from dividing by zero.
  if (refreshRate_ > 0 && lifetimeFrames % refreshRate_ == 0) view_->invalidate();

  // Without a target the shake moves the view around the camera's place, which
  // itself stays, so that the view comes back to rest when the shake ends.
  const Vector untargetedShake = goal ? Vector{} : shake;
  // The layers move opposite to the camera, so that its position falls at the middle of the
  // content. The bounds limit this offset, not x itself, which may run on past them. The std::max
  // keeps the upper limit from falling below the lower, which std::clamp requires: bounds of 50
  // and 10 give 50.
  const double ox = std::clamp(contentWidth / 2 - (x + untargetedShake.x + translationVector_.x),
                               bounds_.xMin, std::max(bounds_.xMin, bounds_.xMax));
  const double oy = std::clamp(contentHeight / 2 - (y + untargetedShake.y + translationVector_.y),
                               bounds_.yMin, std::max(bounds_.yMin, bounds_.yMax));
  for (const auto& layer : layers_) {
    // A factor of 1 follows the camera fully, 0.5 moves half as far, and 0 stays in place.
    layer.group->x = ox * layer.parallaxFactor.x;
    layer.group->y = oy * layer.parallaxFactor.y;
  }

  if (id_.empty()) id_ = Utils::generateUUID();

  if (goal && targetListener_) {
    const auto distance = getDistanceToTarget();
    // The listener is taken out before it is called, so it runs once and may itself call trackTo
    // to set the next one.
    if (distance && *distance <= trackingAccuracy_) std::exchange(targetListener_, nullptr)();
  }

  if (zSortingDisabled_) return;
  for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
    std::vector<platform::DisplayRef> children = layer->group->children();
    const auto byDepth = [this](const auto& a, const auto& b) { return depthOf(a) < depthOf(b); };
    // Raising what is already in order would only cost a repaint.
    if (std::is_sorted(children.begin(), children.end(), byDepth)) continue;
    // Raising in ascending depth leaves the greatest in front: depths 3, 1, 2 are raised as 1, 2,
    // 3. The stable sort keeps objects of equal depth in their present order.
    std::stable_sort(children.begin(), children.end(), byDepth);
    for (const auto& child : children) child->toFront();
  }
}

void Camera::createLayer(const LayerParams& params) {
  Layer layer{core_.services().engine.display().newGroup(&view_->group()),
              params.parallaxFactor,
              params.blurFactor,
              params.scaleFactor,
              params.fadeFactor,
              1,
              params.name};
  layer.group->xScale = layer.group->yScale = params.scaleFactor;
  layer.group->alpha = params.fadeFactor;
  const auto count = static_cast<int>(layers_.size());
  // Places count from 1. With three layers, index 2 puts the new one second and moves the old
  // second to third; index 9, or none, appends it as the fourth.
  if (params.index && *params.index >= 1 && *params.index <= count) {
    layers_.insert(layers_.begin() + (*params.index - 1), std::move(layer));
  } else {
    layers_.push_back(std::move(layer));
  }
  // Every index is its layer's real place, also for one asked past the end.
  for (std::size_t i = 0; i < layers_.size(); ++i) layers_[i].index = static_cast<int>(i) + 1;
  restack();
}

void Camera::restack() {
  // Goes from the last layer to the first, so that layer 1 is inserted last.
  for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) view_->group().insert(layer->group);
}

void Camera::insert(const platform::DisplayRef& object, const LayerRef& layer) {
  if (!object) return;
  Layer* into = getLayer(layer);
  // With no layers yet, a default one is made whatever layer was asked for. Once layers exist, an
  // unknown one leaves the object where it is.
  if (!into && layers_.empty()) {
    createLayer();
    into = &layers_.front();
  }
  if (!into) return;
  into->group->insert(object);
  if (into->blurFactor != 0) {
    // A blur factor of 0.5 gives a size of 10 and a sigma of 70.
    const double size = 20 * into->blurFactor, sigma = 140 * into->blurFactor;
    object->blur = platform::Blur{size, size, sigma, sigma};
  }
}

std::optional<int> Camera::getLayerIndexFromName(const LayerRef& layer) const {
  // A number is passed through unchecked; getLayer tests its range. Where layers share a name, the
  // first in the stack is found.
  if (const int* place = std::get_if<int>(&layer)) return *place;
  const auto& wanted = std::get<std::string>(layer);
  for (const auto& l : layers_) {
    if (l.name == wanted) return l.index;
  }
  return std::nullopt;
}

Layer* Camera::getLayer(const LayerRef& layer) {
  const auto place = getLayerIndexFromName(layer);
  if (!place || *place < 1 || *place > static_cast<int>(layers_.size())) return nullptr;
  // The pointer holds only until layers_ changes.
  return &layers_[static_cast<std::size_t>(*place - 1)];
}

void Camera::show(const std::optional<LayerRef>& layer) {
  if (!layer) {
    view_->isVisible = true;
  } else if (Layer* l = getLayer(*layer)) {
    l->group->isVisible = true;
  }
}

void Camera::hide(const std::optional<LayerRef>& layer) {
  if (!layer) {
    view_->isVisible = false;
  } else if (Layer* l = getLayer(*layer)) {
    l->group->isVisible = false;
  }
}

std::optional<bool> Camera::isVisible(const std::optional<LayerRef>& layer) {
  if (!layer) return view_->isVisible;
  if (Layer* l = getLayer(*layer)) return l->group->isVisible;
  return std::nullopt;
}

void Camera::toggleVisibility(const std::optional<LayerRef>& layer) {
  if (const auto visible = isVisible(layer)) {
    if (*visible) {
      hide(layer);
    } else {
      show(layer);
    }
  }
}

double Camera::depthOf(const platform::DisplayRef& object) const {
  const auto it = depths_.find(object);
  // An object with no recorded depth sorts as depth 1.
  return it == depths_.end() ? 1 : it->second;
}

void Camera::setBounds(std::optional<double> xMin, std::optional<double> xMax, std::optional<double> yMin,
                       std::optional<double> yMax) {
  bounds_ = {xMin.value_or(-infinity), xMax.value_or(infinity), yMin.value_or(-infinity),
             yMax.value_or(infinity)};
}

void Camera::setTarget(const platform::DisplayRef& object, Vector offset) {
  target_ = CameraTarget{object, std::nullopt};
  targetOffset_ = offset;
}

void Camera::setTarget(Vector point, Vector offset) {
  target_ = CameraTarget{{}, point};
  targetOffset_ = offset;
}

std::optional<CameraTarget> Camera::getTarget() {
  if (target_ && !target_->position()) target_.reset();
  return target_;
}

// Measured from the camera's own position to the target with its offset, leaving out shake and
// bounds, so a clamped view can still count as arrived.
std::optional<double> Camera::getDistanceToTarget() const {
  const auto at = target_ ? target_->position() : std::nullopt;
  if (!at) return std::nullopt;
  return Maths::distanceBetweenVectors({x, y}, {at->x + targetOffset_.x, at->y + targetOffset_.y});
}

void Camera::trackTo(double px, double py, std::function<void()> listener) {
  setTarget(Vector{px, py});
  // Replaces an earlier listener without calling it. If the target is dropped first, the listener
  // waits until update has a target again.
  targetListener_ = std::move(listener);
}

void Camera::snapTo(double px, double py, bool keepTarget) {
  setPosition(px, py);
  if (!keepTarget) target_.reset();
}

void Camera::cutTo(double px, double py, platform::Millis time, platform::Millis delay,
                   std::function<void()> onCut, std::function<void()> onDone, bool keepTarget) {
  FadeParams out{.time = time};
  // The move happens while the view is faded out. The delay applies to the fade back in: with time
  // 200 and delay 50 the whole cut takes 450. If the camera is gone by then, the chain stops here.
  out.onComplete = [weak = weak_from_this(), px, py, time, delay, onCut = std::move(onCut),
                    onDone = std::move(onDone), keepTarget] {
    const auto self = weak.lock();
    if (!self) return;
    self->snapTo(px, py, keepTarget);
    if (onCut) onCut();
    self->fadeIn({.time = time, .delay = delay, .onComplete = onDone});
  };
  fadeOut(std::move(out));
}

void Camera::fade(FadeParams params, const platform::DisplayRef& object) {
  auto* transition = core_.find<Transition>();
  if (!transition) return;
  // One fade at a time per name: an earlier one would go on changing the alpha against the new
  // one. Its onComplete belongs to the cancelled transition.
  transition->cancel(nameOf("fade"));
  platform::TweenOptions options{params.time, params.delay, params.easing, nullptr};
  options.onComplete = [call = std::move(params.onComplete), object] {
    if (call) call();
    if (object) object->removeSelf();
  };
  // A given object fades in place of the view, and is removed after the caller's callback has run.
  const platform::DisplayRef target = object ? object : platform::DisplayRef(view_);
  transition->to(target, {.alpha = params.alpha}, std::move(options), nameOf("fade"));
}

void Camera::fadeView(FadeParams params, bool useCapture, double alpha) {
  if (!params.alpha) params.alpha = alpha;
  if (!useCapture) {
    fade(std::move(params));
    return;
  }
  // The picture must be taken before the view changes. The view then jumps to its final alpha and
  // is hidden, while the picture alone fades.
  auto still = capture();
  view_->alpha = *params.alpha;
  view_->isVisible = false;
  if (still) {
    fade(std::move(params), still);
  } else if (params.onComplete) {
    // A view wholly off the screen leaves nothing to fade: it ends at once.
    params.onComplete();
  }
}

void Camera::fadeOut(FadeParams params, bool useCapture) {
  // The view is made visible because the picture is taken from it; fadeView hides it again.
  if (useCapture) view_->isVisible = true;
  fadeView(std::move(params), useCapture, 0);
}

void Camera::fadeIn(FadeParams params, bool useCapture) { fadeView(std::move(params), useCapture, 1); }

void Camera::crossFade(const std::shared_ptr<Camera>& other, platform::Millis time,
                       std::function<void()> onComplete, bool useCapture) {
  if (!other) return;
  // The other camera must start transparent for its fade in to be seen.
  if (!useCapture) other->setAlpha(0);
  other->fadeIn({.time = time}, useCapture);
  view_->toFront();
  FadeParams out{.time = time};
  // The core and the other camera are captured directly, because with a capture this camera is
  // destroyed as soon as the fade begins, and the change of primary camera must still happen.
  // Without one, it is destroyed here, when its fade ends.
  out.onComplete = [weak = weak_from_this(), other, onComplete = std::move(onComplete), useCapture,
                    &core = core_] {
    if (const auto self = weak.lock(); self && !useCapture) self->destroy();
    core.setPrimaryCamera(other);
    if (useCapture) other->show();
    if (onComplete) onComplete();
  };
  fadeOut(std::move(out), useCapture);
  // The still picture fades on by itself.
  if (useCapture) destroy();
}

void Camera::flash(platform::Millis delay, std::vector<double> colour, std::optional<FadeParams> fadeParams) {
  auto* timer = core_.find<Timer>();
  auto* transition = core_.find<Transition>();
  if (!timer || !transition) return;
  // A new flash replaces a running one: its rectangle, its waiting timer and its fade all go
  // first.
  if (flash_) flash_->removeSelf();
  timer->cancel(nameOf("flash"));
  transition->cancel(nameOf("flashFade"));
  // Missing parts become 1 and extra ones are cut: {1, 0, 0} becomes {1, 0, 0, 1}, and an empty
  // colour becomes opaque white.
  colour.resize(4, 1);
  flash_ = core_.services().engine.display().newRect(view_->width(), view_->height());
  flash_->x = view_->x;
  flash_->y = view_->y;
  flash_->setFillColor({colour[0], colour[1], colour[2], colour[3]});
  timer->performWithDelay(
      delay,
      [weak = weak_from_this(), rect = flash_,
       fadeParams = std::move(fadeParams)](const platform::TimerEvent&) {
        const auto self = weak.lock();
        auto* transition = self ? self->core_.find<Transition>() : nullptr;
        // The callback holds the rectangle itself, so it can remove it even when the camera is
        // gone. Without fade parameters the flash simply ends after the delay.
        if (!fadeParams || !transition) {
          rect->removeSelf();
          return;
        }
        platform::TweenOptions options{fadeParams->time, fadeParams->delay, fadeParams->easing, nullptr};
        options.onComplete = [rect, call = fadeParams->onComplete] {
          rect->removeSelf();
          if (call) call();
        };
        transition->to(rect, {.alpha = fadeParams->alpha.value_or(0)}, std::move(options),
                       self->nameOf("flashFade"));
      },
      1, nameOf("flash"));
}

void Camera::shake(std::optional<platform::Millis> duration, std::optional<Vector> power,
                   std::optional<int> period) {
  if (!shaker_) return;
  // Power and period left out keep the shaker's present values. Before postInit there is no
  // shaker, and the call does nothing.
  if (power) shaker_->setPower(power->x, power->y);
  if (period) shaker_->setPeriod(*period);
  shaker_->start(duration.value_or(platform::Millis{100}));
}

std::shared_ptr<platform::Picture> Camera::capture() {
  auto& display = core_.services().engine.display();
  const auto pixels = display.capture(*view_);
  if (!pixels) return nullptr;
  // The picture covers the part of the view that lies on the screen and is placed at its middle:
  // edges at 0 and 300 give x 150.
  const platform::Box shown = view_->contentBounds().intersected(display.screen().box());
  auto picture = display.newImage(pixels, shown.width(), shown.height());
  picture->x = (shown.left + shown.right) / 2;
  picture->y = (shown.top + shown.bottom) / 2;
  return picture;
}

std::optional<platform::Affine> Camera::layerTransform(const LayerRef& layer) {
  const Layer* l = getLayer(layer);
  if (!l) return std::nullopt;
  // Applies the layer's transform first, then the view's. Layer offsets are written in update, so
  // a conversion after a move uses the old place until the next update.
  return view_->worldTransform() * l->group->localTransform();
}

std::optional<Vector> Camera::screenToWorld(double px, double py, const LayerRef& layer) {
  const auto toScreen = layerTransform(layer);
  // Nothing comes back for an unknown layer or a transform without an inverse, such as a layer
  // scaled to 0.
  const auto toLayer = toScreen ? toScreen->inverted() : std::nullopt;
  if (!toLayer) return std::nullopt;
  return toLayer->apply(Vector{px, py});
}

std::optional<Vector> Camera::worldToScreen(double px, double py, const LayerRef& layer) {
  const auto toScreen = layerTransform(layer);
  if (!toScreen) return std::nullopt;
  return toScreen->apply(Vector{px, py});
}

}  // namespace wisket
