/*
 * Holds an object's place and turn in one spot at a time: on its visual while it has one, else in
 * its own fields. The constructor and init both apply parameters through take; init also starts
 * the counter afresh and hands the object to the core, which then drives update and, after a
 * removal mark, destroy. The frame counter is the clock that performed actions are measured
 * against. A scan leaves its lines in a list that the next scan or destroy empties.
 */
#include "wisket/GameObject.h"

#include "platform/Engine.h"
#include "platform/display/Group.h"
#include "platform/physics/Physics.h"
#include "wisket/systems/Utils.h"

namespace wisket {

GameObject::GameObject(Core& core, GameObjectParams params) : core_(core), id_(Utils::generateUUID()) {
  take(std::move(params));
}

// The visual goes in first, so that the place and turn land on it and not on the own fields. A
// parameter not given leaves the present value alone; the move comes last because the lines before
// it still read the parameters.
void GameObject::take(GameObjectParams params) {
  if (params.visual) visual_ = params.visual;
  if (params.type) type_ = params.type;
  if (params.x) setX(*params.x);
  if (params.y) setY(*params.y);
  if (params.rotation) setRotation(*params.rotation);
  params_ = std::move(params);
}

// Passes a copy, so take can overwrite params_ while it applies the same values again.
void GameObject::init() { init(params_); }

void GameObject::init(GameObjectParams params) {
  id_ = Utils::generateUUID();
  totalFrames_ = 0;
  tags_.clear();
  // Recorded frames belong to the old count: one flagged at 50 would read as -47 frames ago once
  // the new count is at 3.
  performedActions_.clear();
  take(std::move(params));
  // Needs a std::shared_ptr that already owns the object, else this throws std::bad_weak_ptr; a
  // constructor could not do it. The core does not look for duplicates, so an object still in the
  // loop would be updated twice a frame.
  core_.addGameObject(shared_from_this());
}

void GameObject::update(double /*delta*/) { ++totalFrames_; }

void GameObject::destroy() {
  if (visual_) visual_->removeSelf();
  visual_.reset();
  for (const auto& line : lines_) line->removeSelf();
  lines_.clear();
  id_.clear();
}

void GameObject::fireEvent(std::string name, nlohmann::json fields) {
  // The event holds the object weakly and does not keep it alive.
  core_.services().engine.events().dispatch(
      GameObjectEvent{std::move(name), weak_from_this(), std::move(fields)});
}

// Gives the tag's value, not a yes or no: a tag set to false still comes back as a filled
// optional.
std::optional<nlohmann::json> GameObject::hasTag(const std::string& tag) const {
  const auto it = tags_.find(tag);
  return it == tags_.end() ? std::nullopt : std::optional(it->second);
}

std::optional<std::uint64_t> GameObject::getFrameActionWasPerformedOn(const std::string& action) const {
  const auto it = performedActions_.find(action);
  return it == performedActions_.end() ? std::nullopt : std::optional(it->second);
}

std::optional<std::int64_t> GameObject::getFramesSinceActionWasPerformed(const std::string& action) const {
  const auto frame = getFrameActionWasPerformedOn(action);
  if (!frame) return std::nullopt;
  // Signed before subtracting. Flagged at frame 12 and asked at 30 gives 18; asked in the same
  // frame, 0.
  return static_cast<std::int64_t>(totalFrames_) - static_cast<std::int64_t>(*frame);
}

void GameObject::setX(double x) { (visual_ ? visual_->x : x_) = x; }
double GameObject::getX() const { return visual_ ? visual_->x : x_; }
void GameObject::setY(double y) { (visual_ ? visual_->y : y_) = y; }
double GameObject::getY() const { return visual_ ? visual_->y : y_; }
void GameObject::setRotation(double r) { (visual_ ? visual_->rotation : rotation_) = r; }
double GameObject::getRotation() const { return visual_ ? visual_->rotation : rotation_; }

void GameObject::setScale(double sx, std::optional<double> sy) {
  if (!visual_) return;
  visual_->xScale = sx;
  visual_->yScale = sy.value_or(sx);
}
void GameObject::setScaleX(double sx) {
  if (visual_) visual_->xScale = sx;
}
void GameObject::setScaleY(double sy) {
  if (visual_) visual_->yScale = sy;
}
std::optional<double> GameObject::getScaleX() const {
  return visual_ ? std::optional(visual_->xScale) : std::nullopt;
}
std::optional<double> GameObject::getScaleY() const {
  return visual_ ? std::optional(visual_->yScale) : std::nullopt;
}
// Adds to the scale and does not multiply: 0.5 on a scale of 1 gives 1.5, and once more gives 2.
void GameObject::scale(double dx, std::optional<double> dy) {
  if (!visual_) return;
  visual_->xScale += dx;
  visual_->yScale += dy.value_or(dx);
}
void GameObject::setAlpha(double a) {
  if (visual_) visual_->alpha = a;
}
std::optional<double> GameObject::getAlpha() const {
  return visual_ ? std::optional(visual_->alpha) : std::nullopt;
}
void GameObject::fade(double d) {
  if (visual_) visual_->alpha += d;
}
std::optional<double> GameObject::getContentWidth() const {
  return visual_ ? std::optional(visual_->width()) : std::nullopt;
}
std::optional<double> GameObject::getContentHeight() const {
  return visual_ ? std::optional(visual_->height()) : std::nullopt;
}
void GameObject::toFront() {
  if (visual_) visual_->toFront();
}
void GameObject::toBack() {
  if (visual_) visual_->toBack();
}
void GameObject::hide() {
  if (visual_) visual_->isVisible = false;
}
void GameObject::show() {
  if (visual_) visual_->isVisible = true;
}

std::vector<platform::DisplayRef> GameObject::scanForObjects(const Scan& scan) {
  for (const auto& line : lines_) line->removeSelf();
  lines_.clear();
  std::vector<platform::DisplayRef> found;
  // A step of zero or less would never bring the loop to its end. The old lines are gone by now
  // even so.
  if (scan.step <= 0) return found;
  auto& services = core_.services();
  const Vector from = getPosition();
  // Rays are cast on the stage; the object's place is in its visual's parent.
  platform::Group* parent = visual_ ? visual_->parent() : nullptr;
  const auto onStage = [&](Vector p) { return parent ? parent->localToContent(p) : p; };
  const double sign = scan.sweep < 0 ? -1 : 1;
  // The defaults give 36 rays, at 1, 11, ... 351 degrees from the rotation; a sweep of -30 gives
  // -1, -11 and -21. A sweep smaller than 1 either way casts none.
  for (double i = 1; i <= std::abs(scan.sweep); i += scan.step) {
    const Vector v = Maths::vectorFromAngle(getRotation() + sign * i);
    // The distance is in the parent's units, since both ends are converted to the stage only for
    // the cast.
    const Vector to{from.x - v.x * scan.distance, from.y - v.y * scan.distance};
    if (scan.showLines) lines_.push_back(services.engine.display().newLine({from, to}, parent));
    for (const auto& hit : services.physics.rayCastAll(onStage(from), onStage(to))) {
      if (hit.object && hit.object != visual_) found.push_back(hit.object);
    }
  }
  return found;
}

}  // namespace wisket
