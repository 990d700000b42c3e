// A button that is only its label: one colour while up, another while held. Its
// action runs when a touch that went down on it comes up on it; dragging off lets
// it go, and dragging back takes it up again. It holds the touch's focus while
// pressed, so nothing else sees that touch.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/display/Group.h"
#include "platform/display/Text.h"
#include "platform/widgets/Theme.h"

namespace platform {

class Engine;
class RectShape;

struct TextButtonOptions {
  std::string label;
  std::string font = theme::font;
  double fontSize = 16;
  Color labelColor = theme::cream;
  Color pressedLabelColor = theme::creamPressed;
  // The area that takes touches, centred on the label; never smaller than the
  // label and a small margin around it.
  double hitWidth = 0, hitHeight = 0;
  std::function<void()> onPress;    // a touch went down on it
  std::function<void()> onRelease;  // that touch came up on it: the action
  bool isEnabled = true;
};

class TextButton final : public Group {
 public:
  // Made by Widgets::newTextButton.
  TextButton(Engine& engine, TextButtonOptions options);

  [[nodiscard]] const std::string& label() const { return text_->text(); }
  [[nodiscard]] bool isEnabled() const { return options_.isEnabled; }
  [[nodiscard]] bool isPressed() const { return pressed_; }
  [[nodiscard]] Color labelColor() const { return text_->color(); }

 private:
  bool touched(const TouchEvent& e);
  [[nodiscard]] bool inside(const TouchEvent& e) const;
  void show(bool pressed);
  void fitHitArea();
  void letGo();
  void onRemoved() override;

  Engine& engine_;
  TextButtonOptions options_;
  std::shared_ptr<Text> text_;
  std::shared_ptr<RectShape> hit_;
  std::optional<std::int64_t> touch_;
  bool pressed_ = false;
  Subscription touches_;
};

}  // namespace platform
