// Keyboard and controller input as per-frame button states. Keys may be bound to
// named actions, so that callers ask for "jump" rather than a key; each controller
// keeps states of its own; every change of state is announced as an "input" event.
// The states move on once a frame, also while the core is paused.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/input/Events.h"
#include "platform/input/Signal.h"
#include "wisket/systems/ButtonStates.h"

namespace platform {
class Dispatcher;
class Stage;
}  // namespace platform

namespace wisket {

// Dispatched once for every change of a button's state, during the update.
struct InputEvent {
  static constexpr const char* name = "input";
  ButtonState phase = ButtonState::Released;
  std::string button;  // the action's name, or the key's own
  int index = 1;       // the controller, from 1
};

// A controller's axis: the platform's number, or a name that stands for none.
using AxisKey = std::variant<int, std::string>;

// Which controller's button a question means; controller 1 when not said.
struct ControllerIndex {
  int value = 1;
  ControllerIndex(int index = 1) : value(index) {}  // NOLINT: a number names the controller
};

class Input : public ButtonQueries<Input, ControllerIndex> {
 public:
  static constexpr std::string_view name = "input";
  static constexpr double deadzone = 0.15;

  Input(platform::Stage& stage, platform::Dispatcher& events);

  // The platform's events; neither is ever claimed, so other listeners hear them too.
  void key(const platform::KeyEvent& event);
  void axis(const platform::AxisEvent& event);
  // "Gamepad 2" and "Joystick 2" are controller 2; anything else is controller 1.
  [[nodiscard]] static int controllerOf(std::string_view device);

  void update(double delta);

  [[nodiscard]] std::optional<ButtonState> getButtonState(std::string_view button, int index = 1) const;
  [[nodiscard]] std::optional<ButtonState> stateIn(std::string_view button, ControllerIndex index) const {
    return getButtonState(button, index.value);
  }
  void setButtonState(const std::string& button, ButtonState state, int index = 1);
  void setKeyPhase(const std::string& button, ButtonPhase phase, int index = 1);
  [[nodiscard]] std::optional<ButtonPhase> getKeyPhase(std::string_view button, int index = 1) const;

  // A key may serve several actions and an action several keys; binding a key twice
  // lists it twice.
  void registerAction(const std::string& action, const std::vector<std::string>& keys) {
    actions_.bind(action, keys);
  }
  void registerAction(const std::string& action, const std::string& key) { actions_.bind(action, {key}); }
  // The actions the key serves, or the key itself when it serves none.
  [[nodiscard]] std::vector<std::string> getActionFromKey(std::string_view key) const {
    return actions_.actionsOrSelf(key);
  }

  void registerAxis(const std::string& axisName, int axis) { namedAxis_[axisName] = axis; }
  [[nodiscard]] AxisKey getAxisFromName(const AxisKey& axis) const;
  void setAxisValue(const AxisKey& axis, double value, int index = 1);
  // 0 when nothing was recorded.
  [[nodiscard]] double getAxisValue(const AxisKey& axis, int index = 1) const;
  [[nodiscard]] double getAxisDistance(const AxisKey& axisX, const AxisKey& axisY, int index = 1) const;
  // The stick's bearing in degrees clockwise from straight up, strictly between 0 and
  // 360; a stick back at the centre keeps its last direction. Nothing while it has
  // none.
  [[nodiscard]] std::optional<double> getAxisAngle(const AxisKey& axisX, const AxisKey& axisY, int index = 1);

  // Forgets every state and phase of every controller.
  void clearStates();
  void destroy();

 private:
  struct Controller {
    ButtonBoard buttons;
    std::map<AxisKey, double> axes;
  };
  [[nodiscard]] const Controller* controller(int index) const;

  platform::Dispatcher& events_;
  // By number; numbering may have gaps, and every controller is updated.
  std::map<int, Controller> controllers_;
  ActionBindings actions_;
  std::map<std::string, int, std::less<>> namedAxis_;
  std::map<int, std::map<AxisKey, double>> previousAxisValues_;
  platform::Subscription keys_;
  platform::Subscription axes_;
};

}  // namespace wisket
