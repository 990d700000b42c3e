// The per-frame states of a key or button, shared by the keyboard and controller
// input and by the mouse. Between frames only the last phase ("down" or "up") is
// recorded; once a frame each state moves on by that phase, so a press is seen for
// exactly one frame as "justPressed" and a release for one frame as "justReleased".
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wisket {

enum class ButtonState { JustPressed, Pressed, JustReleased, Released };
enum class ButtonPhase { Down, Up };

[[nodiscard]] constexpr std::string_view toString(ButtonState state) {
  constexpr std::array<std::string_view, 4> names{"justPressed", "pressed", "justReleased", "released"};
  return names[static_cast<std::size_t>(state)];
}
[[nodiscard]] constexpr std::string_view toString(ButtonPhase phase) {
  return phase == ButtonPhase::Down ? "down" : "up";
}

// The state after one frame with this phase recorded. A press that ended before the
// frame that would have held it, or a release cut short by a new press, moves on
// like any other: otherwise a quick tap would stay "justPressed" until the next press.
[[nodiscard]] constexpr ButtonState nextState(std::optional<ButtonState> current, ButtonPhase phase) {
  const bool down = phase == ButtonPhase::Down;
  if (!current) return down ? ButtonState::JustPressed : ButtonState::JustReleased;
  switch (*current) {
    case ButtonState::JustPressed:
    case ButtonState::Pressed:
      return down ? ButtonState::Pressed : ButtonState::JustReleased;
    case ButtonState::JustReleased:
    case ButtonState::Released:
      return down ? ButtonState::JustPressed : ButtonState::Released;
  }
  return *current;
}

// The questions that every system of buttons answers, one for each state. `Where`
// says whose button is meant (a controller's number), or nothing; the system gives
// the state itself as stateIn(button, where).
template <class Derived, class Where = std::monostate>
class ButtonQueries {
 public:
  [[nodiscard]] bool isButtonPressed(std::string_view button, Where where = {}) const {
    return isButtonInState(button, ButtonState::Pressed, where);
  }
  [[nodiscard]] bool isButtonReleased(std::string_view button, Where where = {}) const {
    return isButtonInState(button, ButtonState::Released, where);
  }
  [[nodiscard]] bool wasButtonJustPressed(std::string_view button, Where where = {}) const {
    return isButtonInState(button, ButtonState::JustPressed, where);
  }
  [[nodiscard]] bool wasButtonJustReleased(std::string_view button, Where where = {}) const {
    return isButtonInState(button, ButtonState::JustReleased, where);
  }
  // Exactly that state: "pressed" is not "justPressed".
  [[nodiscard]] bool isButtonInState(std::string_view button, ButtonState state, Where where = {}) const {
    return static_cast<const Derived&>(*this).stateIn(button, where) == state;
  }
};

// The states and last phases of a set of buttons, by name.
class ButtonBoard {
 public:
  [[nodiscard]] std::optional<ButtonState> state(std::string_view button) const {
    return find(states_, button);
  }
  [[nodiscard]] std::optional<ButtonPhase> phase(std::string_view button) const {
    return find(phases_, button);
  }
  void setState(const std::string& button, ButtonState state) { states_[button] = state; }
  void setPhase(const std::string& button, ButtonPhase phase) { phases_[button] = phase; }

  // Moves every button with a phase on by one frame, and names each change to
  // `announce`. The changes are found first and announced after, so that a listener
  // may record phases or clear the board.
  void advance(const std::function<void(const std::string&, ButtonState)>& announce) {
    std::vector<std::pair<std::string, ButtonState>> changes;
    for (const auto& [button, phase] : phases_) {
      const auto current = state(button);
      const ButtonState next = nextState(current, phase);
      if (next != current) changes.emplace_back(button, next);
    }
    for (const auto& [button, next] : changes) announce(button, next);
  }

 private:
  template <class Map>
  static std::optional<typename Map::mapped_type> find(const Map& map, std::string_view key) {
    const auto it = map.find(key);
    return it == map.end() ? std::nullopt : std::optional(it->second);
  }

  std::map<std::string, ButtonState, std::less<>> states_;
  std::map<std::string, ButtonPhase, std::less<>> phases_;
};

// Named actions, each standing for one or more keys or buttons.
class ActionBindings {
 public:
  // Binding a name twice lists it twice.
  void bind(const std::string& action, const std::vector<std::string>& names) {
    auto& bound = bindings_[action];
    bound.insert(bound.end(), names.begin(), names.end());
  }
  // The actions a key or button serves, in no fixed order.
  [[nodiscard]] std::vector<std::string> actionsOf(std::string_view name) const {
    std::vector<std::string> actions;
    for (const auto& [action, names] : bindings_) {
      if (std::find(names.begin(), names.end(), name) != names.end()) actions.push_back(action);
    }
    return actions;
  }
  // The same, or the name itself when it serves none.
  [[nodiscard]] std::vector<std::string> actionsOrSelf(std::string_view name) const {
    auto actions = actionsOf(name);
    if (actions.empty()) actions.emplace_back(name);
    return actions;
  }

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> bindings_;
};

}  // namespace wisket
