// The tablet's top-down prototype: a world without gravity walled in along the
// screen's edges, the walking figure and its HUD, the current area's bodies, the
// walking game's message boxes, and a fade that hides a change of screen. Whoever
// runs it calls `update` every frame, names the area and adds its zones and
// bodies, and calls `cleanUp` when the game ends.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tandril/Framework.h"
#include "games/TestGame/scenes/episode1/chainGame/ChainMessages.h"
#include "games/TestGame/scenes/episode1/tvRoom/ipad/GameHud.h"
#include "games/TestGame/scenes/episode1/tvRoom/ipad/RetroPlayer.h"
#include "platform/display/Group.h"
#include "platform/display/Shapes.h"

namespace brimvale::retro {

class RetroGame {
 public:
  explicit RetroGame(tandril::Framework& framework);
  ~RetroGame();
  RetroGame(const RetroGame&) = delete;
  RetroGame& operator=(const RetroGame&) = delete;

  RetroPlayer& createPlayer();
  void destroyPlayer();
  [[nodiscard]] RetroPlayer* getPlayer() const { return player_.get(); }
  [[nodiscard]] platform::Group& getVisual() const { return *group_; }
  [[nodiscard]] GameHud* getHud() const { return hud_.get(); }

  void createLevelBorders();
  // A static body of the current area, named after it.
  void addPhysicsObject(double x, double y, double width, double height, std::optional<double> rotation,
                        const std::string& name);
  // The current area's bodies leave the screen and the list.
  void clearPhysics();
  void addZone(RetroZone zone);
  void clearZones();
  // Both, as an area is left.
  void clearArea();
  [[nodiscard]] const std::vector<std::shared_ptr<platform::RectShape>>& physicsObjects() const {
    return physics_;
  }

  void update();

  using Choice = chainGame::ChainMessages::Choice;
  void createTextMessage(const std::optional<chainGame::ImageRecord>& text,
                         const std::optional<chainGame::ImageRecord>& options, int count, Choice callback) {
    messages_.createTextMessage(text, options, count, std::move(callback));
  }
  void destroyTextMessage() { messages_.destroyTextMessage(); }
  [[nodiscard]] bool hasTextMessage() const { return messages_.hasTextMessage(); }
  void createPickupMessage(const std::string& image, bool exit, bool carryOn) {
    messages_.createPickupMessage(image, exit, carryOn);
  }
  void destroyPickupMessage() { messages_.destroyPickupMessage(); }
  [[nodiscard]] bool hasPickupMessage() const { return messages_.hasPickupMessage(); }

  // Shows a picture of `object` over the screen and fades it out.
  void fakeExitTransition(const platform::DisplayObject& object);

  // Disabled at once, released a moment later, after a change of screen too.
  void cleanUp();
  [[nodiscard]] bool isRunning() const { return running_; }

  std::string areaName;

 private:
  [[nodiscard]] bool isIPad() const;
  void release();

  tandril::Framework& framework_;
  platform::GroupRef group_;
  std::vector<std::shared_ptr<platform::RectShape>> physics_;
  std::unique_ptr<RetroPlayer> player_;
  std::unique_ptr<GameHud> hud_;
  std::shared_ptr<platform::RectShape> topWall_, bottomWall_, leftWall_, rightWall_;
  chainGame::ChainMessages messages_;
  bool running_ = true;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace brimvale::retro
