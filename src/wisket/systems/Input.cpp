/*
 * Collects key and axis events per controller and turns key phases into button states once a
 * frame. A key event only records a phase under each action the key serves; update then advances
 * the boards, and each new state is stored and dispatched. Axis values skip that step and can be
 * read at once. The board's own rules decide how a phase becomes a state.
 */
#include "wisket/systems/Input.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "platform/display/Stage.h"
#include "platform/input/Dispatcher.h"

namespace wisket {

Input::Input(platform::Stage& stage, platform::Dispatcher& events) : events_(events) {
  // Indexing creates controller 1, so it exists before any event has come.
  controllers_[1];
  keys_ = stage.onKey([this](const platform::KeyEvent& e) {
    key(e);
    return false;
  });
  axes_ = stage.onAxis([this](const platform::AxisEvent& e) {
    axis(e);
    return false;
  });
}

int Input::controllerOf(std::string_view device) {
  int index = 1;
  for (const std::string_view prefix : std::array<std::string_view, 2>{"Gamepad ", "Joystick "}) {
    const auto at = device.find(prefix);
    if (at == std::string_view::npos) continue;
    // Cutting the prefix out of "Gamepad 2" leaves "2". Text around it stays, so "My Gamepad 2"
    // leaves "My 2", which is no number and gives controller 1.
    std::string rest(device.substr(0, at));
    rest += device.substr(at + prefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // The whole remainder must be a number: "2a" parses as 2 but stops early, and so falls back to
    // 1.
    index = error == std::errc{} && end == rest.data() + rest.size() ? number : 1;
  }
  return index;
}

void Input::key(const platform::KeyEvent& event) {
  const int index = controllerOf(event.device);
  const ButtonPhase phase = event.phase == platform::KeyPhase::Down ? ButtonPhase::Down : ButtonPhase::Up;
  for (const auto& button : getActionFromKey(event.keyName)) setKeyPhase(button, phase, index);
}

void Input::axis(const platform::AxisEvent& event) {
  // The threshold itself counts as centre: 0.15 becomes 0, while 0.2 passes on unscaled.
  const double value = std::abs(event.value) > deadzone ? event.value : 0;
  setAxisValue(event.axis, value, controllerOf(event.device));
}

void Input::update(double /*delta*/) {
  // Every controller, also past a gap in the numbering.
  std::vector<int> indices;
  for (const auto& entry : controllers_) indices.push_back(entry.first);
  // The numbers were copied first because advancing dispatches events, and a listener may add or
  // clear controllers. Each is looked up again for the same reason.
  for (const int index : indices) {
    const auto it = controllers_.find(index);
    if (it == controllers_.end()) continue;
    it->second.buttons.advance(
        [&](const std::string& button, ButtonState state) { setButtonState(button, state, index); });
  }
}

const Input::Controller* Input::controller(int index) const {
  const auto it = controllers_.find(index);
  return it == controllers_.end() ? nullptr : &it->second;
}

std::optional<ButtonState> Input::getButtonState(std::string_view button, int index) const {
  const Controller* c = controller(index);
  return c ? c->buttons.state(button) : std::nullopt;
}

void Input::setButtonState(const std::string& button, ButtonState state, int index) {
  // The state is stored before the event goes out, so a listener that asks for it sees the new
  // one.
  controllers_[index].buttons.setState(button, state);
  events_.dispatch(InputEvent{state, button, index});
}

void Input::setKeyPhase(const std::string& button, ButtonPhase phase, int index) {
  controllers_[index].buttons.setPhase(button, phase);
}

std::optional<ButtonPhase> Input::getKeyPhase(std::string_view button, int index) const {
  const Controller* c = controller(index);
  return c ? c->buttons.phase(button) : std::nullopt;
}

AxisKey Input::getAxisFromName(const AxisKey& axis) const {
  if (const auto* axisName = std::get_if<std::string>(&axis)) {
    if (const auto it = namedAxis_.find(*axisName); it != namedAxis_.end()) return it->second;
  }
  // A name without a registered number stays as it is and serves as an axis of its own.
  return axis;
}

void Input::setAxisValue(const AxisKey& axis, double value, int index) {
  controllers_[index].axes[getAxisFromName(axis)] = value;
}

double Input::getAxisValue(const AxisKey& axis, int index) const {
  const Controller* c = controller(index);
  if (!c) return 0;
  const auto it = c->axes.find(getAxisFromName(axis));
  return it == c->axes.end() ? 0 : it->second;
}

double Input::getAxisDistance(const AxisKey& axisX, const AxisKey& axisY, int index) const {
  return std::hypot(getAxisValue(axisX, index), getAxisValue(axisY, index));
}

std::optional<double> Input::getAxisAngle(const AxisKey& axisX, const AxisKey& axisY, int index) {
  double x = getAxisValue(axisX, index);
  double y = getAxisValue(axisY, index);
  // A stick back at the centre points where it last pointed.
  if (const auto it = previousAxisValues_.find(index); it != previousAxisValues_.end()) {
    const auto remembered = [&](const AxisKey& key) {
      const auto v = it->second.find(key);
      return v == it->second.end() ? 0.0 : v->second;
    };
    // Each axis falls back separately, so a stick that has left the centre on one axis alone
    // combines the new value with the other's remembered one.
    if (x == 0) x = remembered(axisX);
    if (y == 0) y = remembered(axisY);
  }
  if (x == 0 || y == 0) return std::nullopt;
  auto& remember = previousAxisValues_[index];
  remember[axisX] = x;
  remember[axisY] = y;
  // The angle within the quadrant, from 0 to 90, with negative y as up. For x = -1 and y = -1 it
  // is 45, and the result 315, up and left; for x = 1 and y = 1 the result is 135.
  const double a = std::atan(std::abs(y) / std::abs(x)) * 180 / std::numbers::pi;
  if (x < 0) return y < 0 ? 270 + a : 270 - a;
  return y > 0 ? 90 + a : 90 - a;
}

// Recorded axis values go too, and so does controller 1 until something is next recorded for it.
// Remembered stick directions and bindings stay.
void Input::clearStates() { controllers_.clear(); }

void Input::destroy() {
  keys_.reset();
  axes_.reset();
}

}  // namespace wisket
