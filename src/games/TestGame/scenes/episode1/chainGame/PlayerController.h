// The figure of the tablet's walking game: the screen's layout element `player`,
// whose group carries a body in a world without gravity, shown as a turning
// sprite with a shadow above everything. It walks towards the last touch, leaves
// the screen through exit zones that carry it to a spawn point on the next screen,
// and shows the game's dialogue boxes and item banners. Every screen of the game
// makes one on entry; the first one made starts the game's own music.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tandril/Framework.h"
#include "Tandril/SceneElement.h"
#include "Tandril/Transitions.h"
#include "Tandril/Value.h"
#include "games/TestGame/scenes/episode1/chainGame/ChainMessages.h"
#include "platform/display/Geometry.h"
#include "platform/display/Group.h"
#include "platform/display/Picture.h"
#include "platform/display/Shapes.h"
#include "platform/display/Sprite.h"
#include "platform/display/Text.h"
#include "platform/input/Signal.h"
#include "platform/time/Timers.h"

namespace brimvale::chainGame {

// Where the figure stands on arriving: content units, heading in degrees
// (0 up, 90 right). It travels to the next screen in a flag.
struct Spawn {
  double x = 0;
  double y = 0;
  double rotation = 0;

  [[nodiscard]] tandril::Value toValue() const;
  // Nothing for a value that holds no place.
  [[nodiscard]] static std::optional<Spawn> fromValue(const tandril::Value& v);
};

inline constexpr auto spawnFlag = "ep1_ChainGame_PlayerSpawn";
inline constexpr auto musicFlag = "ep1_ChainGame_MusicPlaying";
inline constexpr auto desktopKey = "Ep1_TvRoom_iPad_Desktop";

// A way off the screen: reached within 20 units of its marker.
class Zone {
 public:
  std::string scene;
  tandril::SceneEffect effect = tandril::SceneEffect::Crossfade;
  std::optional<Spawn> playerSpawn;
  // The invisible marker whose place the exit test measures against.
  std::shared_ptr<platform::CircleShape> body;

  [[nodiscard]] bool isEnabled() const { return enabled_; }
  void enable() { enabled_ = true; }
  // Closed, the zone only says the message while the figure stands at it.
  void disable(std::string message) {
    enabled_ = false;
    disabledMessage_ = std::move(message);
  }
  [[nodiscard]] const std::string& getDisabledMessage() const { return disabledMessage_; }

 private:
  bool enabled_ = true;
  std::string disabledMessage_;
};

struct ZoneSpec {
  double x = 0;
  double y = 0;
  std::string scene;
  std::optional<Spawn> playerSpawn;
  tandril::SceneEffect effect = tandril::SceneEffect::Crossfade;
};

// The figure's two looks, the same four sequences on sheets of two sizes.
enum class Size { Small, Large };
struct Look {
  const char* sheet;
  double shadowRadius;
};
[[nodiscard]] Look lookOf(Size size);
[[nodiscard]] std::vector<platform::SpriteSequence> figureSequences();
// A sequence's name: the state's, with the lantern when it is carried.
[[nodiscard]] std::string animationName(const std::string& base, bool hasLantern);

// Where a touch sends the figure: the point, the bearing to it in degrees (0 up,
// 90 right) and `speed` units a frame along it. Nothing for a touch on the figure.
struct Course {
  platform::Point target;
  double rotation = 0;
  platform::Point velocity;
};
[[nodiscard]] std::optional<Course> courseTowards(platform::Point from, platform::Point to, double speed);

class PlayerController {
 public:
  enum class State { Idle, Walking };
  using Size = chainGame::Size;

  static constexpr double movementSpeed = 1.5;
  // The body's velocity is this many times the heading times the speed: 60 units a second.
  static constexpr double velocityScale = 40;
  static constexpr double zoneReach = 20;

  PlayerController(tandril::Framework& framework, tandril::SceneElement& player,
                   platform::Group& sceneVisual);
  ~PlayerController();
  PlayerController(const PlayerController&) = delete;
  PlayerController& operator=(const PlayerController&) = delete;

  // The sprite, its shadow and the body's world; the figure at the spawn point
  // that the last screen left, else at its layout place.
  PlayerController& setVisual(Size size);
  Zone& addZone(const ZoneSpec& spec);

  void setAlpha(double alpha);
  [[nodiscard]] State getState() const { return state_; }
  void setState(State state);
  void setAnimation(const std::string& base);
  // Nothing once the figure's element is gone.
  [[nodiscard]] std::optional<platform::Point> getPosition() const;
  [[nodiscard]] double getRotation() const;
  void stopMoving();
  void disableMovement() { canMove_ = false; }
  void enableMovement() { canMove_ = true; }
  [[nodiscard]] bool isMovementEnabled() const { return canMove_; }
  void pickUpLantern();
  void putDownLantern();

  // The game's talk boxes and item banners; showing one stops the figure.
  using Choice = ChainMessages::Choice;
  void createTextMessageEx(const std::string& text, const std::vector<std::string>& choices,
                           Choice callback) {
    messages_.createTextMessageEx(text, choices, std::move(callback));
  }
  void createTextMessage(const std::optional<ImageRecord>& text, const std::optional<ImageRecord>& choices,
                         int count, Choice callback) {
    messages_.createTextMessage(text, choices, count, std::move(callback));
  }
  void destroyTextMessage() { messages_.destroyTextMessage(); }
  [[nodiscard]] bool hasTextMessage() const { return messages_.hasTextMessage(); }
  // Touching the banner goes back to the tablet, or on.
  void createPickupMessageEx(const std::string& image, const std::string& title, bool exit, bool carryOn) {
    messages_.createPickupMessageEx(image, title, exit, carryOn);
  }
  void createPickupMessage(const std::string& image, bool exit, bool carryOn) {
    messages_.createPickupMessage(image, exit, carryOn);
  }
  void destroyPickupMessage() { messages_.destroyPickupMessage(); }
  [[nodiscard]] bool hasPickupMessage() const { return messages_.hasPickupMessage(); }

  void cleanUp();

 private:
  void touch(const platform::TouchEvent& e);
  void enterFrame();
  void exitTest();
  void layer();
  void placeSprite();
  [[nodiscard]] platform::Group* group() const;
  [[nodiscard]] double shift() const;
  [[nodiscard]] tandril::Callbacks& callbacks() const { return framework_.callbacks(); }
  [[nodiscard]] tandril::Tandril& tandril() const { return framework_.tandril(); }

  tandril::Framework& framework_;
  std::shared_ptr<tandril::SceneElement> element_;
  platform::Group& sceneVisual_;
  std::vector<std::unique_ptr<Zone>> zones_;
  State state_ = State::Idle;
  std::string currentAnim_;
  bool hasLantern_ = false;
  std::shared_ptr<platform::Sprite> sprite_;
  std::shared_ptr<platform::CircleShape> shadow_;
  bool canMove_ = false;
  bool isMoving_ = false;
  struct Target {
    platform::Point point;
    double rotation = 0;
  };
  std::optional<Target> target_;
  std::optional<platform::Point> velocity_;
  bool isInZone_ = false;
  std::vector<platform::Subscription> listeners_;
  ChainMessages messages_;
  bool cleanedUp_ = false;
};

}  // namespace brimvale::chainGame
