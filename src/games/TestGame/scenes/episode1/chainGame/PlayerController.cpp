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

constexpr auto font = "Visitor TT1 BRK";
constexpr auto folder = "scenes/episode1/chainGame/";
constexpr double fullLevel = 0.2;  // of the game's music, at most the player's setting
constexpr auto musicFadeIn = 5000ms;
constexpr auto boxGrace = 1000ms;
// Within this of the target the figure has arrived; 2 units a frame never overshoots it.
constexpr double arrival = 3;
constexpr double arrivalBox = 5;

const platform::Color ink = platform::Color::bytes(58, 36, 22);

std::vector<platform::SpriteSequence> sequences() {
  return {
      {.name = "idle", .start = 1, .count = 1},
      {.name = "walking", .start = 2, .count = 2, .time = 400ms},
      {.name = "idleWithLantern", .start = 4, .count = 1},
      {.name = "walkingWithLantern", .start = 5, .count = 2, .time = 400ms},
  };
}

const char* baseName(PlayerController::State state) {
  return state == PlayerController::State::Walking ? "walking" : "idle";
}

double distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

Value Spawn::toValue() const { return Value::record({{"x", x}, {"y", y}, {"rotation", rotation}}); }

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
    : framework_(framework), element_(player.shared_from_this()), sceneVisual_(sceneVisual) {
  platform::Engine& engine = tandril().engine();
  listeners_.push_back(engine.onFrame([this](const platform::FrameEvent&) {
    enterFrame();
    return false;
  }));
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
  if (cb.Game_GetFlag(musicFlag).truthy()) return;
  cb.Game_SetFlag("Global_MusicPlaying", false);
  cb.Game_SetFlag(musicFlag, true);
  cb.Music_PlayBackgroundTracks({"song-theSearch"});
  // Never louder than the player asked for music to be: muted stays silent.
  const double level = std::clamp(framework_.numberFlag("Global_MusicVolume", 0.3), 0.0, fullLevel);
  framework_.audio().setVolume(tandril::Channels::BackgroundMusic, 0);
  framework_.music().setBackgroundMusicVolume(level);
  framework_.audio().fadeChannel(tandril::Channels::BackgroundMusic, musicFadeIn, level);
}

PlayerController::~PlayerController() { cleanUp(); }

platform::Group* PlayerController::group() const {
  return element_ && !element_->isCleanedUp() ? element_->getVisual().get() : nullptr;
}

double PlayerController::shift() const { return tandril().isTallNonAndroidDisplay() ? 43.5 : 0; }

PlayerController& PlayerController::setVisual(Size size) {
  const bool small = size == Size::Small;
  platform::Display& display = tandril().engine().display();
  shadow_ = display.newCircle(small ? 8 : 16);
  const auto sheet = framework_.resources().getImageSheet(small ? "ep1_TVRoom_iPad_Chain_Small"
                                                                : "ep1_TVRoom_iPad_Chain_Large");
  sprite_ = display.newSprite(sheet ? sheet->sheet : nullptr, sequences());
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
  currentAnim_ = hasLantern_ ? base + "WithLantern" : base;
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
  if (platform::Group* g = group(); g && tandril().services().physics) {
    tandril().services().physics->bodyOf(*g).setLinearVelocity(0, 0);
  }
}

void PlayerController::pickUpLantern() {
  hasLantern_ = true;
  setState(state_);
}

void PlayerController::putDownLantern() {
  hasLantern_ = false;
  setState(state_);
}

void PlayerController::touch(const platform::TouchEvent& e) {
  const auto from = getPosition();
  if (!from || (from->x == e.x && from->y == e.y)) return;
  const double heading = tandril::Utils::getAngleBetween(*from, {e.x, e.y});
  if (!std::isfinite(heading)) return;
  isMoving_ = true;
  target_ = Target{{e.x, e.y}, heading};
  const double radians = (heading - 90) * std::numbers::pi / 180;
  velocity_ = Point{movementSpeed * std::cos(radians), movementSpeed * std::sin(radians)};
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
  for (const auto& zone : zones_) {
    if (distance(*at, {zone->body->x, zone->body->y}) >= zoneReach) continue;
    if (!zone->isEnabled()) {
      callbacks().HUD_ShowSpeechText(zone->getDisabledMessage(), 2000ms);
      continue;
    }
    isInZone_ = true;
    const std::string scene = zone->scene;
    const tandril::SceneEffect effect = zone->effect;
    const std::optional<Spawn> spawn = zone->playerSpawn;
    if (tandril::Scene* current = tandril().getCurrentScene()) current->cleanPhysics();
    callbacks().Game_SetFlag(spawnFlag, spawn ? spawn->toValue() : Value{});
    // This controller is cleaned up before the call returns.
    callbacks().Core_ChangeScene(scene, effect);
    return;
  }
}

void PlayerController::layer() {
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

void PlayerController::onRelease(std::vector<platform::Subscription>& into, platform::DisplayObject& control,
                                 std::function<void()> action, std::function<void()> began) {
  platform::Stage& stage = tandril().engine().stage();
  into.push_back(control.onTouch([&stage, &control, action = std::move(action),
                                  began = std::move(began)](const platform::TouchEvent& e) {
    if (e.phase == platform::TouchPhase::Began) {
      stage.setFocus(control.shared_from_this(), e.id);
      if (began) began();
      // The touch goes on to the figure, which heads for it once it may move.
      return false;
    }
    if (e.phase == platform::TouchPhase::Ended || e.phase == platform::TouchPhase::Cancelled) {
      if (stage.focusOf(e.id) != &control) return false;
      stage.setFocus(nullptr, e.id);
      action();
      return true;
    }
    return false;
  }));
}

void PlayerController::createTextMessageEx(const std::string& text, const std::vector<std::string>& choices,
                                           Choice callback) {
  if (text.empty()) return;
  callbacks().Audio_PlaySFX("chainGameTextPopup");
  destroyTextMessage();
  disableMovement();
  stopMoving();

  platform::Display& display = tandril().engine().display();
  textMessage_ = display.newGroup();
  textMessage_->x = 240;
  textMessage_->y = 160;
  const std::string dir = tandril().getCurrentGameDirectory().value_or("");
  const auto file = [this, dir](const std::string& name) {
    return tandril().services().directories.path(dir + "/" + folder + name, platform::Directory::Resources);
  };
  auto back = display.newImage(file("forest/right/yellow.png"), 355, 217, textMessage_.get());
  auto words = tandril().newText(text, font, 20, 320, 0, platform::TextAlign::Left, textMessage_.get());
  words->setColor(ink);
  words->x = 5;
  words->y = -217.0 / 2 + 15 + words->height() / 2;
  double top = words->y + words->height() / 2 + 10;
  const auto life = std::make_shared<int>(0);
  boxLife_ = life;
  const int count = static_cast<int>(choices.size());
  for (int i = 1; i <= count; ++i) {
    auto row =
        tandril().newText(choices[i - 1], font, 17, 340, 0, platform::TextAlign::Left, textMessage_.get());
    row->setColor(ink);
    row->isHitTestable = true;
    row->x = 25;
    row->y = top + row->height() / 2;
    top += row->height();
    platform::Text* raw = row.get();
    onRelease(
        boxControls_, *row,
        [this, i, callback] {
          if (arrow_) arrow_->removeSelf();
          arrow_.reset();
          callbacks().Audio_PlaySFX("chainGameTextChoice");
          if (callback) callback(i);
        },
        [this, raw, file] {
          if (arrow_) arrow_->removeSelf();
          arrow_ = tandril().engine().display().newImage(file("forest/right/arrow.png"), 17, 15,
                                                         textMessage_.get());
          arrow_->x = raw->x - raw->width() / 2 - 10;
          arrow_->y = raw->y;
        });
  }
  if (count > 0) return;
  // A box without choices answers a touch only after a moment, so that the touch
  // that walked the figure here does not close it unread.
  tandril().performWithDelay(
      boxGrace, [this, life = std::weak_ptr<int>(life), back, callback](const platform::TimerEvent&) {
        if (life.expired()) return;
        back->isHitTestable = true;
        onRelease(boxControls_, *back, [callback] {
          if (callback) callback(std::nullopt);
        });
      });
}

void PlayerController::destroyTextMessage() {
  boxLife_.reset();
  arrow_.reset();
  boxControls_.clear();
  if (!textMessage_) return;
  textMessage_->removeSelf();
  textMessage_.reset();
}

void PlayerController::createPickupMessageEx(const std::string& image, const std::string& title, bool exit,
                                             bool carryOn) {
  destroyPickupMessage();
  platform::Display& display = tandril().engine().display();
  pickupMessage_ = display.newGroup();
  pickupMessage_->x = shift();
  const std::string dir = tandril().getCurrentGameDirectory().value_or("");
  auto banner = display.newImage(
      tandril().services().directories.path(dir + "/" + folder + image, platform::Directory::Resources), 482,
      166, pickupMessage_.get());
  banner->x = 240;
  banner->y = 320 - 166.0 / 2;
  banner->isHitTestable = true;
  auto heading =
      tandril().newText(title, font, 24, 220, 0, platform::TextAlign::Center, pickupMessage_.get());
  heading->setColor(ink);
  heading->x = 190;
  heading->y = 210;

  const auto leave = [this] {
    // Kept while a change of screen would be refused, to be touched again.
    if (!tandril().inputOpen()) return;
    destroyPickupMessage();
    callbacks().Core_ChangeScene(desktopKey, tandril::SceneEffect::Crossfade);
  };
  const auto goOn = [this] {
    destroyPickupMessage();
    enableMovement();
  };
  const auto label = [&](const char* key, double x) {
    auto text = tandril().newText(key, font, 24, 240, 0, platform::TextAlign::Center, pickupMessage_.get());
    text->setColor(ink);
    text->x = x;
    text->y = 275;
  };
  if (exit && carryOn) {
    for (const auto& [x, action] :
         {std::pair{100.0, std::function<void()>(leave)}, std::pair{290.0, std::function<void()>(goOn)}}) {
      auto button = display.newRect(140, 50, pickupMessage_.get());
      button->x = x;
      button->y = 280;
      button->alpha = 0.01;
      button->isHitTestable = true;
      onRelease(bannerControls_, *button, action);
    }
    label("Ep1_ChainGame_ExitGame", 100);
    label("Ep1_ChainGame_TapToContinue", 290);
  } else if (exit) {
    onRelease(bannerControls_, *banner, leave);
    label("Ep1_ChainGame_ExitGame", 230);
  } else if (carryOn) {
    onRelease(bannerControls_, *banner, goOn);
    label("Ep1_ChainGame_TapToContinue", 170);
  }
  disableMovement();
  stopMoving();
}

void PlayerController::destroyPickupMessage() {
  bannerControls_.clear();
  if (!pickupMessage_) return;
  pickupMessage_->removeSelf();
  pickupMessage_.reset();
}

void PlayerController::cleanUp() {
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
  boxControls_.clear();
  bannerControls_.clear();
  boxLife_.reset();
  if (textMessage_) textMessage_->removeSelf();
  if (pickupMessage_) pickupMessage_->removeSelf();
  textMessage_.reset();
  pickupMessage_.reset();
  arrow_.reset();
}

}  // namespace brimvale::chainGame
