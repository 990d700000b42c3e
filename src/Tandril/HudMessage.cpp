/*
 * Builds a banner, a dark band with centred text in a group of its own, and takes it through
 * showing, an optional wait and a fade-out. Each stage starts the next through its completion
 * callback, and cleanUp() can end the chain at any stage. An empty visual_ marks a removed banner,
 * on which show() and hide() return without calling their callback.
 */
#include "Tandril/HudMessage.h"

#include "Tandril/Tandril.h"
#include "platform/device/SystemInfo.h"

namespace tandril {

HudMessage::HudMessage(Tandril& tandril, const std::string& text, const std::string& font, double size,
                       platform::Color colour, std::optional<platform::Millis> time, bool instant,
                       std::function<void(HudMessage&)> onRemoved)
    : tandril_(tandril), time_(time), onDestroy_(std::move(onRemoved)) {
  auto& display = tandril_.engine().display();
  visual_ = display.newGroup();
  const double width = platform::Screen::contentWidth + 2;
  overlay_ = display.newRect(width, bandHeight, visual_.get());
  overlay_->setFillColor(platform::Color::bytes(0, 0, 0, 100));
  const double left = tandril_.isTallNonAndroidDisplay() ? -tandril_.services().system.screenOrigin().x : 0;
  overlay_->x = left + width / 2;
  // The band is placed by its centre: with a screen origin y of 0 it gets 0 + 60 / 2 = 30 and
  // covers 0 to 60.
  overlay_->y = tandril_.services().system.screenOrigin().y + bandHeight / 2;
  text_ = tandril_.newText(text, font, size, textWidth, 0, platform::TextAlign::Center, visual_.get());
  text_->x = overlay_->x;
  text_->y = overlay_->y;
  text_->setColor(colour);
  if (instant) {
    afterShow();
  } else {
    show(fadeTime, [this] { afterShow(); });
  }
}

HudMessage::~HudMessage() {
  // Owned to the end: nothing of it may run once it is gone.
  onDestroy_ = nullptr;
  cleanUp();
}

void HudMessage::afterShow() {
  // Without a time no timer is set, so the banner stays until something calls hide() or cleanUp().
  if (!time_) return;
  hideTimer_ = tandril_.performWithDelay(
      *time_, [this](const platform::TimerEvent&) { hide(fadeTime, [this] { cleanUp(); }); });
}

void HudMessage::show(std::optional<platform::Millis> time, std::function<void()> onComplete) {
  showTransition_.cancel();
  if (!visual_) return;
  if (!time) {
    if (onComplete) onComplete();
    return;
  }
  // Read before alpha is zeroed, or the fade would run from 0 to 0.
  const double to = visual_->alpha;
  visual_->alpha = 0;
  showTransition_ =
      tandril_.transitionTo(visual_, {.alpha = to}, {.time = *time, .onComplete = std::move(onComplete)});
}

void HudMessage::hide(std::optional<platform::Millis> time, std::function<void()> onComplete) {
  hideTransition_.cancel();
  if (!visual_) return;
  hideTransition_ = tandril_.transitionTo(
      visual_, {.alpha = 0}, {.time = time.value_or(fadeTime), .onComplete = std::move(onComplete)});
}

void HudMessage::toFront() {
  if (visual_) visual_->toFront();
}

void HudMessage::cleanUp() {
  if (!visual_) return;
  hideTimer_.cancel();
  hideTransition_.cancel();
  showTransition_.cancel();
  visual_->removeSelf();
  visual_.reset();
  overlay_.reset();
  text_.reset();
  // Moved out before the call, so it runs once and stays alive even if it destroys this message.
  if (auto removed = std::exchange(onDestroy_, nullptr)) removed(*this);
}

}  // namespace tandril
