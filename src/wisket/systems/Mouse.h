// The mouse as a pointer position and per-frame states of its three buttons, which
// may be bound to named actions. Every change of state is announced as a "mouse"
// event of the core's own, apart from the platform's mouse events by its type.
// Position and phases follow every platform event; states move on only in frames
// the core is not paused, and catch up after a pause.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/input/Events.h"
#include "platform/input/Signal.h"
#include "wisket/systems/ButtonStates.h"

namespace platform {
class Dispatcher;
class Stage;
}  // namespace platform

namespace wisket {

struct MouseButtonEvent {
  static constexpr const char* name = "mouse";
  ButtonState phase = ButtonState::Released;
  std::string button;   // the button's name or an action's
  double x = 0, y = 0;  // the last known position, 0 when none
};

class Mouse : public ButtonQueries<Mouse> {
 public:
  static constexpr std::string_view name = "mouse";
  static constexpr std::string_view primary = "primary";
  static constexpr std::string_view secondary = "secondary";
  static constexpr std::string_view middle = "middle";

  Mouse(platform::Stage& stage, platform::Dispatcher& events);

  // Never claims the event.
  void mouse(const platform::MouseEvent& event);
  void update(double delta);

  [[nodiscard]] std::optional<ButtonState> getButtonState(std::string_view button) const {
    return buttons_.state(button);
  }
  [[nodiscard]] std::optional<ButtonState> stateIn(std::string_view button,
                                                   std::monostate /*anywhere*/) const {
    return getButtonState(button);
  }
  void setButtonState(const std::string& button, ButtonState state);
  // For the button itself and for every action bound to it.
  void setButtonPhase(const std::string& button, ButtonPhase phase);
  [[nodiscard]] std::optional<ButtonPhase> getButtonPhase(std::string_view button) const {
    return buttons_.phase(button);
  }

  void registerAction(const std::string& action, const std::vector<std::string>& buttons) {
    actions_.bind(action, buttons);
  }
  void registerAction(const std::string& action, const std::string& button) {
    actions_.bind(action, {button});
  }
  // The actions bound to the button, or the button itself when none is.
  [[nodiscard]] std::vector<std::string> getActionFromButton(std::string_view button) const {
    return actions_.actionsOrSelf(button);
  }

  void setPosition(const platform::MouseEvent& event) { position_ = platform::Point{event.x, event.y}; }
  // Nothing before the first mouse event.
  [[nodiscard]] std::optional<platform::Point> getPosition() const { return position_; }
  [[nodiscard]] double getX() const { return position_ ? position_->x : 0; }
  [[nodiscard]] double getY() const { return position_ ? position_->y : 0; }

  void destroy() { listening_.reset(); }

 private:
  platform::Dispatcher& events_;
  ButtonBoard buttons_;
  std::optional<platform::Point> position_;
  ActionBindings actions_;
  platform::Subscription listening_;
};

}  // namespace wisket
