// One banner of the HUD: a text on a dark band across the top of the screen,
// shown at once, kept for its time and faded out, or kept until replaced. It lies
// at the top level of the display, not inside the HUD scene.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "platform/display/Text.h"
#include "platform/time/Timers.h"
#include "platform/time/Tweens.h"

namespace tandril {

class Tandril;

class HudMessage {
 public:
  static constexpr platform::Millis fadeTime{500};
  static constexpr double bandHeight = 60;
  // The text wraps inside the band's middle, clear of the HUD's home button, which
  // stands over the band's top-left corner (up to x 44) and is raised above it.
  static constexpr double textWidth = 388;

  // With a time, the banner starts to fade out after that many ms and is cleaned
  // up when the fade ends; `instant` shows it at once instead of fading it in.
  // `onRemoved` is called once, by the clean-up.
  HudMessage(Tandril& tandril, const std::string& text, const std::string& font, double size,
             platform::Color colour, std::optional<platform::Millis> time, bool instant,
             std::function<void(HudMessage&)> onRemoved);
  ~HudMessage();
  HudMessage(const HudMessage&) = delete;
  HudMessage& operator=(const HudMessage&) = delete;

  void show(std::optional<platform::Millis> time, std::function<void()> onComplete = nullptr);
  void hide(std::optional<platform::Millis> time, std::function<void()> onComplete = nullptr);
  void toFront();
  void update() { toFront(); }
  // Stops its timer and fades, removes the banner; a second call does nothing.
  void cleanUp();

  [[nodiscard]] bool isRemoved() const { return visual_ == nullptr; }
  [[nodiscard]] platform::Group* getVisual() const { return visual_.get(); }
  [[nodiscard]] platform::Text* getText() const { return text_.get(); }

 private:
  void afterShow();

  Tandril& tandril_;
  platform::GroupRef visual_;
  std::shared_ptr<platform::RectShape> overlay_;
  std::shared_ptr<platform::Text> text_;
  std::optional<platform::Millis> time_;
  std::function<void(HudMessage&)> onDestroy_;
  platform::TweenHandle showTransition_, hideTransition_;
  platform::TimerHandle hideTimer_;
};

}  // namespace tandril
