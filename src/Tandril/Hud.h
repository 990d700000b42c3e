// The HUD: the layer of the game screen that stays while scenes change. Its
// buttons come from a scene of their own, the HUD scene, built from the scene
// table's row "Hud" with the game's code class `HudScript`; around it the HUD
// keeps the message banner across the top and the icon of a picked-up item in the
// top right corner.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Tandril/Item.h"
#include "Tandril/Neighbours.h"
#include "Tandril/Scene.h"
#include "platform/Engine.h"

namespace tandril {

class Game;
class HudMessage;

// The three kinds of message that game code shows, which differ in colour.
enum class HudMessageKind { Pickup, Information, Speech };

class Hud final : public HudInterface {
 public:
  static constexpr const char* sceneKey = "Hud";
  static constexpr const char* codeClass = "HudScript";
  static constexpr const char* messageFont = "Com4t Sans Medium";
  static constexpr double messageSize = 15;
  // Added to every message's time: how long it stays fully on screen beyond it.
  static constexpr platform::Millis readingTime{2000};
  static constexpr platform::Millis defaultIconTime{1000};
  static constexpr double iconSize = 32;

  [[nodiscard]] static platform::Color colourOf(HudMessageKind kind);

  // Builds and loads the HUD scene when the scene table has one.
  explicit Hud(Game& game);
  ~Hud() override;
  Hud(const Hud&) = delete;
  Hud& operator=(const Hud&) = delete;

  [[nodiscard]] Scene* getScene() override { return retired_ ? nullptr : scene_.get(); }

  // Replaces the banner at once. With a time the banner stays that long plus
  // 2000 ms, then fades over 500 ms; without one it stays until replaced.
  std::shared_ptr<HudMessage> showText(const std::string& text, const std::string& font, double size,
                                       platform::Color colour, std::optional<platform::Millis> time) override;
  std::shared_ptr<HudMessage> showMessage(HudMessageKind kind, const std::string& text,
                                          std::optional<platform::Millis> time = std::nullopt);
  // The item's icon at the top right, faded after the delay; both times default
  // to 1000 ms and are halved.
  void showInventoryItemIcon(const ItemRef& item, std::optional<platform::Millis> delay,
                             std::optional<platform::Millis> fadeTime);
  void showInventoryItemIcon(const std::string& itemId, std::optional<platform::Millis> delay,
                             std::optional<platform::Millis> fadeTime) override;

  void removeCurrentMessage() override;
  void sendCurrentMessageToFront() override;
  void removeCurrentInventoryIcon() override;
  void toFront() override;
  // The HUD scene's buttons; the banner and the icon stay as they are.
  void hide() override;
  void show() override;
  void update(const platform::FrameEvent& frame);
  // Retires the HUD scene completely; a second call does nothing more.
  void cleanUp() override;
  // Toggles the inventory's small bar while input is open.
  void onInventoryButtonTap();

  [[nodiscard]] const std::shared_ptr<HudMessage>& getCurrentMessage() const { return currentHudMessage_; }
  [[nodiscard]] platform::DisplayObject* getInventoryIcon() const { return inventoryIcon_.get(); }

 private:
  Tandril& tandril();

  Game& game_;
  SceneRef scene_;
  bool retired_ = false;
  bool showMessagesInstantly_ = true;
  std::shared_ptr<HudMessage> currentHudMessage_;
  platform::DisplayRef inventoryIcon_;
  platform::TimerHandle iconFadeDelay_;
  platform::TweenHandle fadeTransition_;
};

}  // namespace tandril
