// A single-line text field drawn above everything the game draws. It takes the
// typing while it has the keyboard focus, which one field at a time holds: a field
// takes it when touched and loses it to a touch anywhere else, to another field, or
// to the caller. Text is UTF-8; backspace takes off the last code point. A masked
// field shows a bullet for each character, a numeric one accepts digits only.
//
// Its listener hears "began" when it gains the focus, "editing" after each change by
// typing, "submitted" for the enter key, and "ended" when it loses the focus. Code
// that sets the text hears nothing. It hides with isVisible, and takes no typing
// while hidden; removeSelf() ends it, focus and all, without a word.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "platform/display/Text.h"
#include "platform/time/Timers.h"
#include "platform/widgets/Theme.h"

namespace platform {

class Engine;
namespace detail {
struct Kit;
}

enum class TextFieldPhase { Began, Editing, Submitted, Ended };

struct TextFieldEvent {
  TextFieldPhase phase = TextFieldPhase::Began;
  std::string text;  // the field's text after the change
};

enum class InputType { Text, Number };

struct TextFieldOptions {
  // The field's centre and size, in content units.
  double x = 0, y = 0, width = 200, height = 30;
  std::string font = theme::font;
  double fontSize = 16;
  InputType inputType = InputType::Text;
  bool isSecure = false;
  std::string text;
  std::string hint;
  // Without it the field is only its text and caret, for callers who draw their own.
  bool hasBackground = true;
  Color textColor = theme::ink;
  std::function<void(const TextFieldEvent&)> listener;
};

class TextField final : public Group {
 public:
  // Made by Widgets::newTextField.
  TextField(Engine& engine, std::weak_ptr<detail::Kit> kit, TextFieldOptions options);

  [[nodiscard]] const std::string& text() const { return text_; }
  void setText(std::string text);
  void setListener(std::function<void(const TextFieldEvent&)> listener) {
    options_.listener = std::move(listener);
  }

  [[nodiscard]] bool hasFocus() const { return focused_; }
  // The field's box on the stage.
  [[nodiscard]] Box bounds() const { return box_->contentBounds(); }
  // What the field shows: the text, its bullets, or the hint.
  [[nodiscard]] const std::string& shownText() const { return shown_->text(); }

  // Blink half-period of the caret.
  static constexpr Millis blink{500};

 private:
  friend struct detail::Kit;
  // Called by the kit, which keeps the focus.
  void gainFocus();
  void loseFocus();
  void type(const std::string& typed);
  void backspace();
  void submit();

  void refresh();
  void restartBlink();
  void tell(TextFieldPhase phase);
  void onRemoved() override;

  Engine& engine_;
  std::weak_ptr<detail::Kit> kit_;
  TextFieldOptions options_;
  std::string text_;
  std::shared_ptr<RectShape> box_;
  std::shared_ptr<Text> shown_;
  std::shared_ptr<RectShape> caret_;
  bool focused_ = false;
  TimerHandle blinking_;
  Subscription touches_;
};

}  // namespace platform
