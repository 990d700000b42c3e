/*
 * Moves the tablet's figure and takes it from area to area. Touches on the stage only set a
 * course; `update` then walks one step of it per call, keeps the shadow with the figure and tests
 * the zones. A zone within reach fires once, and a short timer later clears the area and asks for
 * the change of screen. `zoneEntered_` holds walking and zone tests back in between. Timers that
 * use the figure hold a weak reference to `life_`, so that they do nothing once it is gone.
 */
#include "games/TestGame/scenes/episode1/tvRoom/ipad/RetroPlayer.h"

#include <cmath>

#include "Tandril/Callbacks.h"
#include "Tandril/Scene.h"
#include "Tandril/Tandril.h"
#include "games/TestGame/scenes/episode1/tvRoom/ipad/RetroGame.h"
#include "platform/physics/Physics.h"

namespace brimvale::retro {

namespace {

using namespace std::chrono_literals;
using platform::Point;

// Nearer than this to its target the figure has arrived.
constexpr double arrival = 3;
constexpr auto zoneDelay = 10ms;
// Zone detection is armed again this long after a zone fired, whatever became of the area.
constexpr auto zoneRearm = 1000ms;
constexpr auto releaseDelay = 5ms;

}  // namespace

RetroPlayer::RetroPlayer(tandril::Framework& framework, platform::Group& group, RetroGame* game)
    : framework_(framework), group_(group), game_(game) {
  platform::Stage& stage = tandril().engine().stage();
  listeners_.push_back(stage.onTouch([this](const platform::TouchEvent& e) {
    touch(e);
    return false;
  }));
  listeners_.push_back(stage.onTap([this](const platform::TapEvent& e) {
    if (e.numTaps == 2 && stopMovementOnDoubleTap_) stopMoving();
    return false;
  }));
}

RetroPlayer::~RetroPlayer() {
  // The listeners call into this object, so they go first. After `cleanUp` its timer already holds
  // the pictures and removes them.
  listeners_.clear();
  if (cleanedUp_) return;
  if (sprite_) sprite_->removeSelf();
  if (shadow_) shadow_->removeSelf();
}

// Swaps the figure for one of another size in the same place, angle and group. These are read
// before the old sprite is removed; the first time, the figure starts at 100, 100 on the stage's
// root.
void RetroPlayer::setVisual(Size size) {
  double x = 100;
  double y = 100;
  double rotation = 0;
  platform::Group* parent = &tandril().engine().stage().root();
  if (sprite_) {
    x = sprite_->x;
    y = sprite_->y;
    rotation = sprite_->rotation;
    if (sprite_->parent()) parent = sprite_->parent();
    sprite_->removeSelf();
  }
  if (shadow_) shadow_->removeSelf();

  const chainGame::Look look = chainGame::lookOf(size);
  platform::Display& display = tandril().engine().display();
  shadow_ = display.newCircle(look.shadowRadius, parent);
  const auto sheet = framework_.resources().getImageSheet(look.sheet);
  sprite_ = display.newSprite(sheet ? sheet->sheet : nullptr, chainGame::figureSequences());
  // Inserted after the shadow, so that the figure is drawn over it.
  parent->insert(sprite_);
  sprite_->x = x;
  sprite_->y = y;
  sprite_->rotation = rotation;
  shadow_->x = x;
  shadow_->y = y;
  shadow_->rotation = rotation;
  shadow_->setFillColor({0, 0, 0, 1});
  shadow_->alpha = 0.3;
  // Once a sequence has played, the new look goes on with the same one.
  if (!currentAnim_.empty()) setAnimation(currentState_);
  // The body belongs to the sprite, so each new sprite needs its own. The circle's radius is 0.35
  // of the width: 35 for a sprite 100 wide.
  if (platform::Physics* physics = tandril().services().physics) {
    physics->addBody(sprite_, {.type = platform::BodyType::Dynamic,
                               .shape = platform::BodyCircle{0.35 * sprite_->width()}});
  }
}

void RetroPlayer::setAnimation(const std::string& state) {
  if (!isEnabled_) return;
  // Noted even when there is no sprite yet, so that `setVisual` can take up the same state.
  currentState_ = state;
  currentAnim_ = chainGame::animationName(state, hasLantern_);
  if (!sprite_) return;
  sprite_->setSequence(currentAnim_);
  sprite_->play();
}

void RetroPlayer::setPosition(std::optional<double> x, std::optional<double> y) {
  if (!isEnabled_ || !sprite_) return;
  if (x) sprite_->x = *x;
  if (y) sprite_->y = *y;
  // A course left over from the screen before would walk the figure away from its new place.
  if (stopMovementOnScreenChange_) stopMoving();
}

std::optional<Point> RetroPlayer::getPosition() const {
  if (!sprite_) return std::nullopt;
  return Point{sprite_->x, sprite_->y};
}

std::optional<double> RetroPlayer::getRotation() const {
  if (!sprite_) return std::nullopt;
  return sprite_->rotation;
}

void RetroPlayer::move(double dx, double dy) {
  if (!isEnabled_ || !sprite_ || !canMove_) return;
  sprite_->x += dx;
  sprite_->y += dy;
}

void RetroPlayer::rotate(double angle) {
  if (!isEnabled_ || !sprite_) return;
  sprite_->rotation = angle;
}

void RetroPlayer::stopMoving() {
  // The course goes even when the figure is disabled; the animation then stays as it was, since
  // `setAnimation` refuses.
  course_.reset();
  setAnimation("idle");
  isWalking_ = false;
}

void RetroPlayer::touch(const platform::TouchEvent& e) {
  if (!canMove_) return;
  // Started once per walk, so that the stream of moves in a drag does not restart the sequence.
  if (!isWalking_) {
    setAnimation("walking");
    isWalking_ = true;
  }
  // Tested before a course is made, or the release itself would send the figure off again.
  if (stopMovementOnRelease_ && e.phase == platform::TouchPhase::Ended) {
    stopMoving();
    return;
  }
  const auto from = getPosition();
  if (!from) return;
  // Every phase of a touch that gets here aims anew, so the figure follows a dragging finger. When
  // no course comes back, the one before it stands.
  if (auto course = chainGame::courseTowards(*from, {e.x, e.y}, movementSpeed)) course_ = *course;
}

void RetroPlayer::update() {
  if (!sprite_ || !shadow_) return;
  // Copied before this call's step, so a walking figure's shadow is one step behind.
  shadow_->x = sprite_->x;
  shadow_->y = sprite_->y;
  shadow_->rotation = sprite_->rotation;
  toFront();
  // From the moment a zone fires, the figure stands still and no second zone can fire.
  if (zoneEntered_) return;
  if (course_) {
    sprite_->x += course_->velocity.x;
    sprite_->y += course_->velocity.y;
    sprite_->rotation = course_->rotation;
    // Arrival is a distance, not an exact hit, as whole steps seldom land on the target. From 4
    // away, a step of 2 leaves 2, which is under 3, and the figure stops there.
    if (std::hypot(course_->target.x - sprite_->x, course_->target.y - sprite_->y) < arrival) stopMoving();
  }
  sprite_->toFront();
  testZones();
}

// A way off is taken only while input is open: during a change of screen a new
// one would be refused, and the area would be cleared for nothing.
void RetroPlayer::testZones() {
  if (!tandril().inputOpen()) return;
  for (const RetroZone& zone : zones_) {
    // Where zones overlap, the one added first wins. The edge itself is outside: a range of 20
    // fires at 19.9 but not at 20.
    if (std::hypot(zone.x - sprite_->x, zone.y - sprite_->y) < zone.range) {
      fire(zone);
      return;
    }
  }
}

void RetroPlayer::fire(const RetroZone& zone) {
  // Set at once rather than in the timer, so that updates during the delay do not fire the zone
  // again. The timer takes a copy of the zone, because `leaveBy` clears the list it came from.
  zoneEntered_ = true;
  tandril().performWithDelay(zoneDelay,
                             [this, life = std::weak_ptr<int>(life_), zone](const platform::TimerEvent&) {
                               if (!life.expired()) leaveBy(zone);
                             });
}

void RetroPlayer::leaveBy(const RetroZone& zone) {
  // Clears by the name of the area being left, so it has to run before the new screen sets its
  // own.
  if (game_ && game_->isRunning()) game_->clearArea();
  tandril::Tandril& t = tandril();
  if (tandril::Scene* scene = t.getCurrentScene()) scene->preCleanUp();
  // Kept before the change is asked for, so that it is already there when the next screen loads.
  spawnPosition_ = zone.spawnPosition;
  setAnimation("idle");
  isWalking_ = false;
  course_.reset();
  // Out before the change: a change drawn from a picture of the screen lets go of
  // the old screen at once, and would take the figure with it.
  if (zone.isExit) removeFromGroup();
  t.callbacks().Core_ChangeScene(zone.level, zone.effect);
  t.performWithDelay(
      zoneRearm,
      [this, life = std::weak_ptr<int>(life_)](const platform::TimerEvent&) {
        if (!life.expired()) zoneEntered_ = false;
      },
      1, tandril::Owned::No);
}

void RetroPlayer::addZone(RetroZone zone) { zones_.push_back(std::move(zone)); }

void RetroPlayer::clearZones(const std::string& areaName) {
  // Clearing arms detection at once, ahead of the timer in `leaveBy`; the new area's zones need
  // not wait for it.
  zoneEntered_ = false;
  std::erase_if(zones_, [&areaName](const RetroZone& zone) {
    if (zone.name != areaName) return false;
    // A zone's picture goes with the zone, as nothing else here removes it.
    if (zone.visual) zone.visual->removeSelf();
    return true;
  });
}

// Out of the scene's group onto the stage's own, so that the scene's removal spares them.
void RetroPlayer::removeFromGroup() {
  tandril::Scene* scene = tandril().getCurrentScene();
  platform::Group& stage = tandril().engine().stage().root();
  for (const platform::DisplayRef& object : {platform::DisplayRef(shadow_), platform::DisplayRef(sprite_)}) {
    // Only pictures that lie directly in the scene's group are moved. The shadow goes first, which
    // keeps it beneath the figure.
    if (object && scene && object->parent() == &scene->getVisual()) stage.insert(object);
  }
}

// The way back in after `removeFromGroup`: the pictures join whichever scene is current by then.
// Without a scene they stay where they are.
void RetroPlayer::insertInGroup() {
  tandril::Scene* scene = tandril().getCurrentScene();
  if (!scene) return;
  for (const platform::DisplayRef& object : {platform::DisplayRef(shadow_), platform::DisplayRef(sprite_)}) {
    if (!object) continue;
    scene->getVisual().insert(object);
    object->toFront();
  }
}

void RetroPlayer::toFront() {
  if (shadow_) shadow_->toFront();
  if (sprite_) sprite_->toFront();
}

void RetroPlayer::cleanUp() {
  if (cleanedUp_) return;
  // Marks the pictures as handed over, so that neither a second call nor the destructor removes
  // them again.
  cleanedUp_ = true;
  listeners_.clear();
  // The timer gets its own references and nothing of this object, which may be destroyed before it
  // fires.
  auto sprite = sprite_;
  auto shadow = shadow_;
  tandril().performWithDelay(
      releaseDelay,
      [sprite, shadow](const platform::TimerEvent&) {
        if (sprite) sprite->removeSelf();
        if (shadow) shadow->removeSelf();
      },
      1, tandril::Owned::No);
}

}  // namespace brimvale::retro
