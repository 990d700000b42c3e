/*
 * Walks the figure towards the last touch and changes the screen when it comes near an open way
 * off. A touch becomes a course; the frame listener gives its velocity to the physics body of the
 * element's group, and the sprite and shadow, separate objects, are placed where the group is.
 * Between screens the arrival point travels in the game flag spawnFlag: exitTest() writes it, and
 * the next screen's setVisual() reads and empties it. Message boxes hold the figure through the
 * hooks given in the constructor. A change of screen runs cleanUp() while this object's own code
 * is still on the stack.
 */
#include "games/TestGame/scenes/episode1/chainGame/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Tandril/Callbacks.h"
#include "Tandril/Events.h"
#include "Tandril/Scene.h"
#include "Tandril/Utils.h"
#include "platform/files/Directories.h"
#include "platform/physics/Physics.h"

namespace brimvale::chainGame {

namespace {

using namespace std::chrono_literals;
using platform::Point;
using tandril::Value;

constexpr auto folder = "scenes/episode1/chainGame/";
constexpr double fullLevel = 0.2;  // of the game's music, at most the player's setting
constexpr auto musicFadeIn = 5000ms;
// Within this of the target the figure has arrived; 2 units a frame never overshoots it.
constexpr double arrival = 3;
constexpr double arrivalBox = 5;

}  // namespace

// Each name with a lantern must be the plain name plus "WithLantern", as animationName() builds
// it. Frames 1 and 4 stand; 2 to 3 and 5 to 6 walk.
std::vector<platform::SpriteSequence> figureSequences() {
  return {
      {.name = "idle", .start = 1, .count = 1},
      {.name = "walking", .start = 2, .count = 2, .time = 400ms},
      {.name = "idleWithLantern", .start = 4, .count = 1},
      {.name = "walkingWithLantern", .start = 5, .count = 2, .time = 400ms},
  };
}

Look lookOf(Size size) {
  return size == Size::Small ? Look{"ep1_TVRoom_iPad_Chain_Small", 8}
                             : Look{"ep1_TVRoom_iPad_Chain_Large", 16};
}

std::string animationName(const std::string& base, bool hasLantern) {
  return hasLantern ? base + "WithLantern" : base;
}

std::optional<Course> courseTowards(Point from, Point to, double speed) {
  if (from.x == to.x && from.y == to.y) return std::nullopt;
  const double heading = tandril::Utils::getAngleBetween(from, to);
  if (!std::isfinite(heading)) return std::nullopt;
  // Heading 0 is up the screen and 90 is right, while cos and sin count from the right, hence the
  // 90 taken off. At speed 2, heading 90 gives (2, 0) and heading 0 gives (0, -2), y growing
  // downwards.
  const double radians = (heading - 90) * std::numbers::pi / 180;
  return Course{to, heading, {speed * std::cos(radians), speed * std::sin(radians)}};
}

namespace {

const char* baseName(PlayerController::State state) {
  return state == PlayerController::State::Walking ? "walking" : "idle";
}

double distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

Value Spawn::toValue() const { return Value::record({{"x", x}, {"y", y}, {"rotation", rotation}}); }

// An empty value, as written for a zone without a spawn, gives nothing, and so does a missing or
// non-finite x or y; a bad rotation only falls back to 0.
std::optional<Spawn> Spawn::fromValue(const Value& v) {
  if (!v.isRecord()) return std::nullopt;
  const auto x = v["x"].number();
  const auto y = v["y"].number();
  if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) return std::nullopt;
  const double rotation = v["rotation"].asNumber(0);
  return Spawn{*x, *y, std::isfinite(rotation) ? rotation : 0};
}

PlayerController::PlayerController(tandril::Framework& framework, tandril::SceneElement& player,
                                   platform::Group& sceneVisual)
    : framework_(framework),
      element_(player.shared_from_this()),
      sceneVisual_(sceneVisual),
      messages_(
          framework,
          {.folder = folder,
           .hold =
               [this] {
                 disableMovement();
                 stopMoving();
               },
           .carryOn = [this] { enableMovement(); },
           // This controller is cleaned up before the change returns.
           .leave = [this] { callbacks().Core_ChangeScene(desktopKey, tandril::SceneEffect::Crossfade); },
           // Kept while a change of screen would be refused, to be touched again.
           .mayLeave = [this] { return tandril().inputOpen(); }}) {
  platform::Engine& engine = tandril().engine();
  listeners_.push_back(engine.onFrame([this](const platform::FrameEvent&) {
    enterFrame();
    return false;
  }));
  // The phase is not looked at, so a drag keeps changing the course.
  listeners_.push_back(engine.stage().onTouch([this](const platform::TouchEvent& e) {
    touch(e);
    return false;
  }));
  listeners_.push_back(engine.stage().onTap([this](const platform::TapEvent& e) {
    if (e.numTaps == 2) stopMoving();
    return false;
  }));
  listeners_.push_back(engine.events().listen<tandril::OverlaySceneLoadedEvent>(
      [this](const tandril::OverlaySceneLoadedEvent&) {
        if (sprite_) sprite_->isVisible = false;
        if (shadow_) shadow_->isVisible = false;
      }));
  listeners_.push_back(engine.events().listen<tandril::OverlaySceneRemovedEvent>(
      [this](const tandril::OverlaySceneRemovedEvent&) {
        if (sprite_) sprite_->isVisible = true;
        if (shadow_) shadow_->isVisible = true;
      }));
  element_->updateVisualProperties();
  enableMovement();

  auto& cb = callbacks();
  // Each screen makes a new controller; the flag lets music already started play on. Code added
  // below here runs only while the flag is unset.
  if (cb.Game_GetFlag(musicFlag).truthy()) return;
  cb.Game_SetFlag("Global_MusicPlaying", false);
  cb.Game_SetFlag(musicFlag, true);
  cb.Music_PlayBackgroundTracks({"song-theSearch"});
  // Never louder than the player asked for music to be: muted stays silent.
  const double level = std::clamp(framework_.numberFlag("Global_MusicVolume", 0.3), 0.0, fullLevel);
  // A setting of 0.5 gives a level of 0.2, and one of 0.1 stays 0.1. The channel is silenced first
  // so that the fade can rise to that level.
  framework_.audio().setVolume(tandril::Channels::BackgroundMusic, 0);
  framework_.music().setBackgroundMusicVolume(level);
  framework_.audio().fadeChannel(tandril::Channels::BackgroundMusic, musicFadeIn, level);
}

PlayerController::~PlayerController() { cleanUp(); }

platform::Group* PlayerController::group() const {
  return element_ && !element_->isCleanedUp() ? element_->getVisual().get() : nullptr;
}

// Added to zone and spawn positions alike, so a zone given at x 460 stands at 503.5 on a tall
// display and arriving figures move with it.
double PlayerController::shift() const { return tandril().isTallNonAndroidDisplay() ? 43.5 : 0; }

PlayerController& PlayerController::setVisual(Size size) {
  const Look look = lookOf(size);
  platform::Display& display = tandril().engine().display();
  shadow_ = display.newCircle(look.shadowRadius);
  const auto sheet = framework_.resources().getImageSheet(look.sheet);
  sprite_ = display.newSprite(sheet ? sheet->sheet : nullptr, figureSequences());
  sprite_->setSequence("idle");
  currentAnim_ = "idle";

  if (platform::Physics* physics = tandril().services().physics) {
    physics->start();
    physics->setGravity(0, 0);
  }
  shadow_->setFillColor({0, 0, 0, 1});
  shadow_->alpha = 0.3;

  platform::Group* g = group();
  if (const auto spawn = Spawn::fromValue(callbacks().Game_GetFlag(spawnFlag)); spawn && g) {
    g->x = spawn->x + shift();
    g->y = spawn->y;
    g->rotation = spawn->rotation;
  }
  // Emptied once read, so a screen entered by another way keeps the layout's position instead of
  // an old arrival point.
  callbacks().Game_SetFlag(spawnFlag, Value{});
  if (g) sceneVisual_.insert(element_->getVisual());
  placeSprite();
  return *this;
}

Zone& PlayerController::addZone(const ZoneSpec& spec) {
  auto zone = std::make_unique<Zone>();
  zone->scene = spec.scene;
  zone->effect = spec.effect;
  zone->playerSpawn = spec.playerSpawn;
  platform::Group* parent = group() ? group()->parent() : &sceneVisual_;
  zone->body = tandril().engine().display().newCircle(10, parent ? parent : &sceneVisual_);
  zone->body->x = spec.x + shift();
  zone->body->y = spec.y;
  zone->body->alpha = 0;
  zones_.push_back(std::move(zone));
  // The zone sits behind its own pointer, so the reference outlasts growth of the list and ends
  // with cleanUp().
  return *zones_.back();
}

void PlayerController::setAlpha(double alpha) {
  if (sprite_) sprite_->alpha = alpha;
  if (shadow_) shadow_->alpha = alpha;
}

void PlayerController::setState(State state) {
  state_ = state;
  setAnimation(baseName(state));
}

void PlayerController::setAnimation(const std::string& base) {
  if (!sprite_) return;
  currentAnim_ = animationName(base, hasLantern_);
  sprite_->setSequence(currentAnim_);
  sprite_->play();
}

std::optional<Point> PlayerController::getPosition() const {
  if (const platform::Group* g = group()) return Point{g->x, g->y};
  return std::nullopt;
}

double PlayerController::getRotation() const {
  const platform::Group* g = group();
  return g ? g->rotation : 0;
}

void PlayerController::stopMoving() {
  isMoving_ = false;
  target_.reset();
  velocity_.reset();
  setState(State::Idle);
  // Stopped here at once: while canMove_ is off enterFrame() returns before it sets a velocity,
  // and the body would drift on with the last one.
  if (platform::Group* g = group(); g && tandril().services().physics) {
    tandril().services().physics->bodyOf(*g).setLinearVelocity(0, 0);
  }
}

void PlayerController::pickUpLantern() {
  hasLantern_ = true;
  // The state stays as it was; setting it again picks the animation that shows the lantern.
  setState(state_);
}

void PlayerController::putDownLantern() {
  hasLantern_ = false;
  setState(state_);
}

// A touch while the figure is held still stores its course, which enterFrame() follows once
// canMove_ is on. A touch exactly on the figure's position leaves the present course alone.
void PlayerController::touch(const platform::TouchEvent& e) {
  const auto from = getPosition();
  const auto course = from ? courseTowards(*from, {e.x, e.y}, movementSpeed) : std::nullopt;
  if (!course) return;
  isMoving_ = true;
  target_ = Target{course->target, course->rotation};
  velocity_ = course->velocity;
  // Setting Walking again on each touch event of a drag would keep starting the animation anew.
  if (state_ != State::Walking) setState(State::Walking);
}

void PlayerController::enterFrame() {
  platform::Group* g = group();
  platform::Physics* physics = tandril().services().physics;
  if (!canMove_ || !g || !physics) return;
  platform::Body body = physics->bodyOf(*g);
  if (!body) return;

  if (isMoving_ && target_ && velocity_) {
    body.setLinearVelocity(velocityScale * velocity_->x, velocityScale * velocity_->y);
    g->rotation = target_->rotation;
    placeSprite();
    const Point at{g->x, g->y};
    const Point to = target_->point;
    // Offsets of 4 and 4 are 5.7 away, past the circle, yet inside the box, so the figure stops.
    if (distance(at, to) < arrival ||
        (std::abs(at.x - to.x) < arrivalBox && std::abs(at.y - to.y) < arrivalBox)) {
      isMoving_ = false;
      target_.reset();
      velocity_.reset();
      if (state_ != State::Idle) setState(State::Idle);
    }
  } else {
    body.setLinearVelocity(0, 0);
  }
  exitTest();
  // A way off just taken has run cleanUp(): g, the sprite and the zones are gone.
  if (cleanedUp_) return;
  layer();
}

// A way off is taken only while input is open: during the cross-fade that brings a
// screen in, a change of screen would be refused and leave the figure without its
// body, so the figure walks on and leaves as soon as the screen is its own.
void PlayerController::exitTest() {
  if (isInZone_ || !tandril().inputOpen()) return;
  const auto at = getPosition();
  if (!at) return;
  // Zones are tried in the order they were added; the first enabled one within reach wins.
  for (const auto& zone : zones_) {
    if (distance(*at, {zone->body->x, zone->body->y}) >= zoneReach) continue;
    if (!zone->isEnabled()) {
      // A closed way asks for its message on each frame the figure is near it, and does not keep
      // an overlapping open one from being taken.
      callbacks().HUD_ShowSpeechText(zone->getDisabledMessage(), 2000ms);
      continue;
    }
    isInZone_ = true;
    // Copies, because the change of screen empties zones_ and destroys this zone while the call
    // still runs.
    const std::string scene = zone->scene;
    const tandril::SceneEffect effect = zone->effect;
    const std::optional<Spawn> spawn = zone->playerSpawn;
    if (tandril::Scene* current = tandril().getCurrentScene()) current->cleanPhysics();
    // Must come before the change, as the next screen's setVisual() reads it while loading.
    callbacks().Game_SetFlag(spawnFlag, spawn ? spawn->toValue() : Value{});
    // This controller is cleaned up before the call returns.
    callbacks().Core_ChangeScene(scene, effect);
    return;
  }
}

void PlayerController::layer() {
  // Shadow first, so the sprite ends up above it.
  if (shadow_) shadow_->toFront();
  if (sprite_) sprite_->toFront();
}

void PlayerController::placeSprite() {
  const platform::Group* g = group();
  if (!g || !sprite_) return;
  sprite_->x = g->x;
  sprite_->y = g->y;
  sprite_->rotation = g->rotation;
  if (shadow_) {
    shadow_->x = sprite_->x;
    shadow_->y = sprite_->y;
  }
}

void PlayerController::cleanUp() {
  // The screen's leave() and the destructor both come here, so the second call must find nothing
  // to do.
  if (cleanedUp_) return;
  cleanedUp_ = true;
  listeners_.clear();
  for (const auto& zone : zones_) zone->body->removeSelf();
  zones_.clear();
  if (element_) element_->cleanUp();
  element_.reset();
  if (sprite_) sprite_->removeSelf();
  if (shadow_) shadow_->removeSelf();
  sprite_.reset();
  shadow_.reset();
  // Drops the talk box's token too, so a timer still waiting for it does nothing.
  messages_.clear();
}

}  // namespace brimvale::chainGame
