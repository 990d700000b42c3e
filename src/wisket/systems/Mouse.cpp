#include "wisket/systems/Mouse.h"

#include "platform/display/Stage.h"
#include "platform/input/Dispatcher.h"

namespace wisket {

Mouse::Mouse(platform::Stage& stage, platform::Dispatcher& events) : events_(events) {
  for (const std::string_view button : {primary, secondary, middle}) {
    buttons_.setState(std::string(button), ButtonState::Released);
    buttons_.setPhase(std::string(button), ButtonPhase::Up);
  }
  listening_ = stage.onMouse([this](const platform::MouseEvent& e) {
    mouse(e);
    return false;
  });
}

void Mouse::mouse(const platform::MouseEvent& event) {
  setPosition(event);
  // In this order, so that an action bound to several buttons takes the last one's.
  const auto phase = [](bool down) { return down ? ButtonPhase::Down : ButtonPhase::Up; };
  setButtonPhase(std::string(primary), phase(event.primary));
  setButtonPhase(std::string(secondary), phase(event.secondary));
  setButtonPhase(std::string(middle), phase(event.middle));
}

void Mouse::update(double /*delta*/) {
  buttons_.advance([this](const std::string& button, ButtonState state) { setButtonState(button, state); });
}

void Mouse::setButtonState(const std::string& button, ButtonState state) {
  buttons_.setState(button, state);
  events_.dispatch(MouseButtonEvent{state, button, getX(), getY()});
}

void Mouse::setButtonPhase(const std::string& button, ButtonPhase phase) {
  buttons_.setPhase(button, phase);
  for (const auto& action : actions_.actionsOf(button)) buttons_.setPhase(action, phase);
}

}  // namespace wisket
