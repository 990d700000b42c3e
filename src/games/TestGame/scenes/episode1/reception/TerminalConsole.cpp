/*
 * Decides what the login terminal does with a typed entry and which text keys each of its screens
 * shows, keeping no state of its own. answer takes the current Screen and an entry and gives the
 * next Screen with an Effect, or nothing when the entry has no meaning there. lines then turns a
 * Screen into keys, reading the prompt, the reason and the record number that answer put in it.
 * The caller therefore has to hold the Screen between entries, and after a door toggle has to set
 * the reason before asking for lines.
 */
#include "games/TestGame/scenes/episode1/reception/TerminalConsole.h"

#include <algorithm>
#include <array>

namespace brimvale::terminal {

namespace {

constexpr auto username = "qzpwent";
// The second form reads the zero as a letter, as anyone copying it by hand might.
constexpr std::array passwords{"h0ldg4te", "holdg4te"};

constexpr auto key = "Ep1_Reception_Computer_";

std::string lower(std::string text) {
  // Only A to Z change, whatever the locale; other bytes, such as those of accented letters, pass
  // through as they are.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return text;
}

std::string k(const std::string& name) { return key + name; }

}  // namespace

bool isUsername(const std::string& typed) { return lower(typed) == username; }

bool isPassword(const std::string& typed) {
  const std::string l = lower(typed);
  // l is a std::string, so == compares the text and not two addresses.
  return std::any_of(passwords.begin(), passwords.end(), [&](const char* p) { return l == p; });
}

bool isLogin(Prompt prompt) { return prompt == Prompt::Username || prompt == Prompt::Password; }

std::optional<Step> answer(const Screen& from, const std::string& entry) {
  const auto menu = [](Reason reason = Reason::First) { return Screen{Prompt::MainMenu, reason}; };
  switch (from.prompt) {
    case Prompt::Username:
      if (isUsername(entry)) return Step{{Prompt::Password}, Effect::Accepted};
      return Step{{Prompt::Username, Reason::Rejected}, Effect::Rejected};
    case Prompt::Password:
      if (isPassword(entry)) return Step{menu(), Effect::Accepted};
      return Step{{Prompt::Password, Reason::Rejected}, Effect::Rejected};
    case Prompt::MainMenu:
      if (entry == "1") return Step{{Prompt::PatientMenu}};
      if (entry == "2") return Step{{Prompt::StaffMenu}};
      if (entry == "3") return Step{menu(), Effect::ToggleDoor};
      if (entry == "4") return Step{{Prompt::Username, Reason::LoggedOut}};
      return std::nullopt;
    case Prompt::PatientMenu:
    case Prompt::StaffMenu: {
      const Prompt record = from.prompt == Prompt::PatientMenu ? Prompt::PatientRecord : Prompt::StaffRecord;
      // The length is tested first, so an empty entry never has its first character read and "12"
      // is refused. "2" gives '2' - '0', which is record 2.
      if (entry.size() == 1 && entry[0] >= '1' && entry[0] <= '3') {
        return Step{{record, Reason::First, entry[0] - '0'}};
      }
      if (entry == "4") return Step{menu()};
      return std::nullopt;
    }
    case Prompt::PatientRecord:
      if (entry == "1") return Step{{Prompt::PatientMenu}};
      return std::nullopt;
    case Prompt::StaffRecord:
      if (entry == "1") return Step{{Prompt::StaffMenu}};
      return std::nullopt;
  }
  // Reached only when the prompt holds none of the enumerators' values.
  return std::nullopt;
}

std::vector<std::string> lines(const Screen& screen, bool doorUnlocked) {
  switch (screen.prompt) {
    case Prompt::Username:
      if (screen.reason == Reason::Rejected) return {k("IncorrectUsername")};
      if (screen.reason == Reason::LoggedOut) return {k("LoggedOut"), k("UsernamePrompt")};
      return {k("UsernamePrompt")};
    case Prompt::Password:
      return {screen.reason == Reason::Rejected ? k("IncorrectPassword") : k("PasswordPrompt")};
    case Prompt::MainMenu: {
      const std::string header = screen.reason == Reason::DoorUnlocked ? k("DoorUnlocked")
                                 : screen.reason == Reason::DoorLocked ? k("DoorLocked")
                                                                       : k("MainPrompt");
      return {header, k("MainMenu_Option1"), k("MainMenu_Option2"),
              doorUnlocked ? k("MainMenu_Option3B") : k("MainMenu_Option3A"), k("MainMenu_Option4")};
    }
    case Prompt::PatientMenu:
      return {k("PatientMenuPrompt"), k("PatientMenu_Option1"), k("PatientMenu_Option2"),
              k("PatientMenu_Option3"), k("BackToMainMenu")};
    case Prompt::StaffMenu:
      return {k("StaffMenuPrompt"), k("StaffMenu_Option1"), k("StaffMenu_Option2"), k("StaffMenu_Option3"),
              k("BackToMainMenu")};
    case Prompt::PatientRecord:
    case Prompt::StaffRecord: {
      const bool patient = screen.prompt == Prompt::PatientRecord;
      // For staff record 2 the stem is "Staff2_", and its part A becomes
      // "Ep1_Reception_Computer_Staff2_A".
      const std::string record = (patient ? "Patient" : "Staff") + std::to_string(screen.record) + "_";
      std::vector<std::string> out;
      for (const char* part : {"A", "B", "C", "D"}) out.push_back(k(record + part));
      // Patient 1 alone has a fifth part. The others take a blank key, which lacks the terminal's
      // prefix, so that a record page is six lines long either way.
      out.push_back(patient && screen.record == 1 ? k("Patient1_E") : "Ep1_Generic_Blank");
      out.push_back(patient ? k("BackToPatientMenu") : k("BackToStaffMenu"));
      return out;
    }
  }
  return {};
}

}  // namespace brimvale::terminal
