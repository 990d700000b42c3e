// The reception terminal's rules, apart from its drawing: the states of its green
// console, what each prompt shows, and where each entry leads. The user name and the
// password are answers to the building's puzzles, so they live here, in the game.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brimvale::terminal {

enum class Prompt {
  Username,
  Password,
  MainMenu,
  PatientMenu,
  StaffMenu,
  PatientRecord,
  StaffRecord,
};

// Why the prompt is shown: the same state has other opening lines after a mistake,
// a log-out or a door toggle.
enum class Reason { First, Rejected, LoggedOut, DoorUnlocked, DoorLocked };

struct Screen {
  Prompt prompt = Prompt::Username;
  Reason reason = Reason::First;
  int record = 0;  // 1 to 3 on a record page
};

// What an entry does besides moving to the next screen.
enum class Effect { None, Accepted, Rejected, ToggleDoor };

struct Step {
  Screen next;
  Effect effect = Effect::None;
};

// Case does not matter; nothing is trimmed, so a stray space makes the entry wrong.
[[nodiscard]] bool isUsername(const std::string& typed);
[[nodiscard]] bool isPassword(const std::string& typed);

// Where an entry leads from a screen; nothing when the screen does not take it, so
// that the prompt stays and waits. The door toggle's own outcome is the caller's:
// a ToggleDoor step leads to the main menu with the reason still to be chosen.
[[nodiscard]] std::optional<Step> answer(const Screen& from, const std::string& entry);

// The lines of a screen, as text keys, in order; the door's state picks the main
// menu's third option.
[[nodiscard]] std::vector<std::string> lines(const Screen& screen, bool doorUnlocked);

// Login prompts take any text; menus and pages take a digit.
[[nodiscard]] bool isLogin(Prompt prompt);

}  // namespace brimvale::terminal
