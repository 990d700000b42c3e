// The walking figure of the tablet's top-down prototype: a sprite of its own with
// a shadow, in a world without gravity, that walks 1.5 units a frame towards a
// touch, stops 3 units short of it or on a double tap, and leaves the screen
// through the first of its zones, in the order added, that it stands in. It
// shares its looks, sequences and course with the tablet's walking game.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tandril/Framework.h"
#include "Tandril/Transitions.h"
#include "games/TestGame/scenes/episode1/chainGame/PlayerController.h"
#include "platform/display/Shapes.h"
#include "platform/display/Sprite.h"
#include "platform/input/Signal.h"

namespace brimvale::retro {

class RetroGame;

// A way off an area: within `range` of its centre the figure goes to `level`.
struct RetroZone {
  double x = 0;
  double y = 0;
  double range = 0;
  std::string level;
  tandril::SceneEffect effect = tandril::SceneEffect::Crossfade;
  std::optional<chainGame::Spawn> spawnPosition;
  // The figure leaves the scene's display as it goes.
  bool isExit = false;
  // The area the zone belongs to, which clearing goes by.
  std::string name;
  platform::DisplayRef visual;
};

class RetroPlayer {
 public:
  using Size = chainGame::Size;
  static constexpr double movementSpeed = 1.5;

  // `game` is the running game whose area a zone clears as it fires; nothing runs
  // the player on its own.
  RetroPlayer(tandril::Framework& framework, platform::Group& group, RetroGame* game = nullptr);
  ~RetroPlayer();
  RetroPlayer(const RetroPlayer&) = delete;
  RetroPlayer& operator=(const RetroPlayer&) = delete;

  // A new sprite and shadow in the old one's place, turn and group.
  void setVisual(Size size);
  void setAnimation(const std::string& state);
  void setPosition(std::optional<double> x, std::optional<double> y);
  [[nodiscard]] std::optional<platform::Point> getPosition() const;
  [[nodiscard]] std::optional<double> getRotation() const;
  void move(double dx, double dy);
  void rotate(double angle);
  void update();
  void stopMoving();
  void cleanUp();

  void addZone(RetroZone zone);
  // The area's zones leave the list, their markers the screen, and zones are armed again.
  void clearZones(const std::string& areaName);
  [[nodiscard]] const std::vector<RetroZone>& zones() const { return zones_; }

  void removeFromGroup();
  void insertInGroup();
  void toFront();

  void pickUpLantern() { hasLantern_ = true; }
  void putDownLantern() { hasLantern_ = false; }
  void disableMovement() { canMove_ = false; }
  void enableMovement() { canMove_ = true; }
  [[nodiscard]] bool canMove() const { return canMove_; }
  void disable() { isEnabled_ = false; }

  // The game's group, which the figure's bodies share a world with.
  [[nodiscard]] platform::Group& group() const { return group_; }
  [[nodiscard]] bool isWalking() const { return isWalking_; }
  [[nodiscard]] const std::string& currentAnim() const { return currentAnim_; }
  [[nodiscard]] const std::optional<chainGame::Spawn>& spawnPosition() const { return spawnPosition_; }
  [[nodiscard]] platform::Sprite* sprite() const { return sprite_.get(); }
  [[nodiscard]] platform::CircleShape* shadow() const { return shadow_.get(); }

 private:
  void touch(const platform::TouchEvent& e);
  void testZones();
  void fire(const RetroZone& zone);
  // What a fired zone does a moment later: the area cleared, on to its level.
  void leaveBy(const RetroZone& zone);
  [[nodiscard]] tandril::Tandril& tandril() const { return framework_.tandril(); }

  tandril::Framework& framework_;
  platform::Group& group_;
  RetroGame* game_;
  std::vector<RetroZone> zones_;
  // Settings of the walk.
  bool stopMovementOnRelease_ = false;
  bool stopMovementOnDoubleTap_ = true;
  bool stopMovementOnScreenChange_ = true;

  bool isEnabled_ = true;
  bool cleanedUp_ = false;
  bool canMove_ = true;
  bool isWalking_ = false;
  bool zoneEntered_ = false;
  bool hasLantern_ = false;
  std::shared_ptr<platform::Sprite> sprite_;
  std::shared_ptr<platform::CircleShape> shadow_;
  std::string currentState_ = "idle";
  std::string currentAnim_;
  std::optional<chainGame::Course> course_;
  std::optional<chainGame::Spawn> spawnPosition_;
  std::vector<platform::Subscription> listeners_;
  // Lets the player's timers tell whether it is still there.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace brimvale::retro
