// The widget kit: text buttons, scroll views, text fields and alerts, all drawn
// with the display. Buttons and scroll views go into the game's display list like
// any object; fields and alerts stand above everything the game draws, alerts above
// fields, and take input first. The kit keeps what they share: which field has the
// keyboard focus, and the road keys and typing take. While an alert is open it
// takes every key; while a field has the focus it takes typing and every key but
// escape and back, which stay the game's.
//
// Make it right after the engine, so that it hears keys before the game does. The
// fields and alerts it made go with it.
#pragma once

#include <memory>

#include "platform/widgets/Alert.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/TextButton.h"
#include "platform/widgets/TextField.h"

namespace platform {

class Engine;
namespace detail {
struct Kit;
}

class Widgets {
 public:
  explicit Widgets(Engine& engine);
  ~Widgets();
  Widgets(const Widgets&) = delete;
  Widgets& operator=(const Widgets&) = delete;

  // On top of the parent, or of the game's display list.
  std::shared_ptr<TextButton> newTextButton(TextButtonOptions options, Group* parent = nullptr);
  std::shared_ptr<ScrollView> newScrollView(ScrollViewOptions options, Group* parent = nullptr);
  // Above the game; it does not take the focus by itself.
  std::shared_ptr<TextField> newTextField(TextFieldOptions options);
  // Above the game and every field, and above alerts shown before it.
  std::shared_ptr<Alert> showAlert(AlertOptions options);

  // Gives the keyboard to a field, ending the focus of the one before; a null field
  // only ends it.
  void setKeyboardFocus(const std::shared_ptr<TextField>& field);
  [[nodiscard]] std::shared_ptr<TextField> keyboardFocus() const;

 private:
  Engine& engine_;
  std::shared_ptr<detail::Kit> kit_;
};

}  // namespace platform
