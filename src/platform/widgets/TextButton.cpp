#include "platform/widgets/TextButton.h"

#include "platform/Engine.h"

namespace platform {

namespace {
constexpr double margin = 6;  // around the label, for fingers
}

TextButton::TextButton(Engine& engine, TextButtonOptions options)
    : engine_(engine), options_(std::move(options)) {
  // An invisible rectangle behind the label takes the touches, so that the gaps
  // between letters count too.
  hit_ = engine_.display().newRect(1, 1, this);
  hit_->isVisible = false;
  hit_->isHitTestable = true;
  text_ = engine_.display().newText(options_.label, options_.font, options_.fontSize, 0, 0, TextAlign::Center,
                                    this);
  text_->setColor(options_.labelColor);
  fitHitArea();
  touches_ = onTouch([this](const TouchEvent& e) { return touched(e); });
}

void TextButton::fitHitArea() {
  hit_->setSize(std::max(options_.hitWidth, text_->width() + 2 * margin),
                std::max(options_.hitHeight, text_->height() + 2 * margin));
}

void TextButton::show(bool pressed) {
  pressed_ = pressed;
  text_->setColor(pressed ? options_.pressedLabelColor : options_.labelColor);
}

bool TextButton::inside(const TouchEvent& e) const {
  const auto local = hit_->contentToLocal({e.x, e.y});
  return local && hit_->hitsLocal(*local);
}

void TextButton::letGo() {
  if (touch_) engine_.stage().setFocus(nullptr, *touch_);
  touch_.reset();
  show(false);
}

bool TextButton::touched(const TouchEvent& e) {
  if (!touch_) {
    if (e.phase != TouchPhase::Began || !options_.isEnabled) return false;
    touch_ = e.id;
    engine_.stage().setFocus(shared_from_this(), e.id);
    show(true);
    if (options_.onPress) options_.onPress();
    return true;
  }
  if (e.id != *touch_) return true;  // a second finger on a held button does nothing
  switch (e.phase) {
    case TouchPhase::Began:
    case TouchPhase::Moved:
      show(inside(e));
      break;
    case TouchPhase::Ended: {
      const bool act = inside(e);
      letGo();
      // The action may remove this button: nothing of it is used afterwards.
      if (act && options_.onRelease) {
        const auto action = options_.onRelease;
        action();
      }
      break;
    }
    case TouchPhase::Cancelled:
      letGo();
      break;
  }
  return true;
}

void TextButton::onRemoved() {
  touches_.reset();
  touch_.reset();
  pressed_ = false;
}

}  // namespace platform
