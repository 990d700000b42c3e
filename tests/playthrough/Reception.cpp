// The reception off corridor D: the plan on its wall, the staff cupboard opened
// with its key for the circuit board, and the radio fitted with its dial and tuned
// to the scratch on its FM scale. Then, once the terminal has released the steel
// door, the secret room and the writing that the UV torch shows there.
#include <string>

#include "playthrough/Player.h"

namespace playthrough {

namespace {

// The needle dragged along the scale until it stands at the tuning.
void tune(Player& p, double tuning) {
  const auto needle = p.element("dialStick");
  p.require(!needle.is_null(), "the radio has no needle");
  const double to = 80 + p.shift() + tuning * 335;
  p.swipe("dialStick", to - needle["x"].get<double>(), 0);
}

}  // namespace

void receptionCupboard(Player& p) {
  p.go("reception", "Ep1_Reception");
  p.press("hotspotElectronicDoor");
  EXPECT_TRUE(p.sees("The steel door won't move. The reader's lamp is red."));
  p.wait(2200);

  // The floor plan, and the blank room behind the desk.
  p.go("wall", "Ep1_Reception_Wall");
  p.go("map", "Ep1_Reception_Wall_Map");
  p.press("blankRoom");
  EXPECT_TRUE(
      p.sees("There's a room behind the reception that the plan leaves blank. Someone has "
             "pencilled a question mark on it."));
  p.back("Ep1_Reception_Wall");
  p.back("Ep1_Reception");

  // The cupboard: its key from the patient's desk, the circuit board on its shelf.
  p.go("desk", "Ep1_Reception_Desk");
  p.go("cabinet", "Ep1_Reception_Desk_Cabinet");
  p.press("back");
  EXPECT_TRUE(p.sees("The cupboard is locked."));
  p.wait(1600);
  p.apply("ep1_ReceptionCabinet_Key", "back");
  p.wait(1600);
  p.press("circuitBoard");
  p.wait(1200);
  p.require(p.holds("ep1_CorridorE_CircuitBoard"), "the circuit board not taken");
  p.back("Ep1_Reception_Desk");
  p.back("Ep1_Reception");
  p.back("Ep1_CorridorD");
}

void receptionRadio(Player& p) {
  // The dial from the lock box fits the band knob; on FM, switched on, the needle
  // goes to the place the screensaver named, where the tune plays.
  p.go("reception", "Ep1_Reception");
  p.go("desk", "Ep1_Reception_Desk");
  p.go("radio", "Ep1_Reception_Radio");
  p.apply("ep1_Reception_RadioKnob", "waveKnob");
  p.press("waveKnob");
  p.press("powerKnob");
  p.wait(300);
  tune(p, 0.93);
  p.require(p.flag("Ep1_RadioClueRevealed"), "the radio's clue not heard");
  p.back("Ep1_Reception_Desk");
  p.back("Ep1_Reception");
  p.back("Ep1_CorridorD");
}

void reception(Player& p) {
  receptionCupboard(p);
  receptionRadio(p);
}

void secretRoom(Player& p) {
  p.press("hotspotElectronicDoor");
  EXPECT_TRUE(p.sees("Something clicks inside the wall. The door slides back."));
  p.arrive("Ep1_SecretRoom");
  // The torch switched on lights the writing where its beam falls: the middle.
  p.select("uvTorch");
  p.wait(300);
  p.require(p.flag("Ep1_UVClueRevealed"), "the UV writing not seen");
  p.select("uvTorch");
  p.back("Ep1_Reception");
  p.back("Ep1_CorridorD");
}

}  // namespace playthrough
