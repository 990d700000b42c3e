// The prototype's HUD: so far it only knows the player and the speed a stick
// would give it.
#pragma once

#include "platform/display/Group.h"

namespace brimvale::retro {

class RetroPlayer;

class GameHud {
 public:
  GameHud(platform::Group& group, RetroPlayer& player) : group_(group), player_(player) {}

  void update() {}
  void disable() { isEnabled_ = false; }
  void cleanUp() {}
  [[nodiscard]] platform::Group& group() const { return group_; }
  [[nodiscard]] RetroPlayer& player() const { return player_; }
  [[nodiscard]] bool isEnabled() const { return isEnabled_; }
  [[nodiscard]] double playerSpeed() const { return playerSpeed_; }

 private:
  platform::Group& group_;
  RetroPlayer& player_;
  double playerSpeed_ = 1.5;
  bool isEnabled_ = true;
};

}  // namespace brimvale::retro
