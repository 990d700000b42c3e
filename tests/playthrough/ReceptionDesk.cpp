// The reception desk's notepad and terminal: the pencil brings up the password
// pressed into the notepad, and the terminal, with the director's user name from
// the staff sheet, releases the electronic door to the secret room.
#include "playthrough/Player.h"

namespace playthrough {

namespace {

// Types an answer into the console's field and sends it, giving the field the
// keyboard first when it has lost it.
void answer(Player& p, const std::string& text) {
  const auto field = p.state()["field"];
  p.require(!field.is_null(), "no field to type into");
  p.run("tap " + field[0].dump() + " " + field[1].dump());
  p.run("type " + text);
  p.run("key enter");
  p.wait(200);
}

}  // namespace

void rubTheNotepad(Player& p) {
  p.select("ep1_PatientRoom2_Pencil");
  // Back and forth over the middle of the sheet, where the dent is.
  for (int row = 0; row < 4; ++row) {
    const double y = 130 + row * 12;
    p.run("down 180 " + std::to_string(y));
    for (int step = 1; step <= 8; ++step)
      p.run("move " + std::to_string(180 + step * 18) + " " + std::to_string(y));
    p.run("up 324 " + std::to_string(y));
  }
  p.wait(300);
  p.require(p.flag("Ep1_NotepadClueRevealed"), "the rubbing shows nothing");
}

void logInAndReleaseTheDoor(Player& p) {
  p.require(p.sees("BRIMVALE HOUSE - RECEPTION TERMINAL. USER NAME:"), "the terminal asks for no name");
  answer(p, "qzpwent");
  p.require(p.sees("PASSWORD:"), "the user name was not taken");
  answer(p, "h0ldg4te");
  p.require(p.sees("WELCOME BACK, DOCTOR. CHOOSE A NUMBER:"), "the password was not taken");
  // The first patient's record, on the way.
  answer(p, "1");
  answer(p, "1");
  EXPECT_TRUE(p.sees("NOTE:      HE WRITES ON THE WALLS. LET HIM."));
  answer(p, "1");
  answer(p, "4");
  answer(p, "3");
  p.require(p.sees("ELECTRONIC DOOR RELEASED. CHOOSE A NUMBER:"), "the door was not released");
  p.require(p.flag("Ep1_Reception_ElectronicDoor_Unlocked"), "the door flag is not set");
}

void receptionNotepad(Player& p) {
  p.go("notepad", "Ep1_Reception_Desk_Notepad");
  rubTheNotepad(p);
  p.back("Ep1_Reception_Desk");
}

void receptionTerminal(Player& p) {
  p.go("computer", "Ep1_Reception_Desk_Computer");
  logInAndReleaseTheDoor(p);
  p.back("Ep1_Reception_Desk");
}

}  // namespace playthrough
