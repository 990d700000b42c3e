// Chapter 3, from the ladder room that the third chapter card opens to the
// credits: up the ladder and through the corridors under the clinic, the lift to
// the top floor, the memory in corridor L, the report behind the observation
// room's mirror, the scientist room's monitors, and the last corridors, where
// everything carried is left behind, up to the light.
#include "playthrough/Player.h"

namespace playthrough {

void downUnderTheClinic(Player& p) {
  // The card may still be showing: it takes ten seconds.
  p.arrive("Ep1_LadderRoom", 15000);
  p.wait(1000);
  p.require(p.sees("Down here the air is cold. A ladder goes up."), "the ladder room says nothing");
  p.press("hatch");
  p.go("ladder", "Ep1_CorridorI");
  p.go("forward", "Ep1_CorridorJ");
  p.go("forward", "Ep1_CorridorJ2");
  p.press("notice");
  p.go("forward", "Ep1_CorridorK");
}

void upToTheObservationRoom(Player& p) {
  // The lift: its panel, a ride up, and out on the top floor.
  p.go("hotspotCentre", "Ep1_Lift");
  p.go("button", "Ep1_Lift_Controls");
  p.press("up");
  p.arrive("Ep1_Lift", 9000);
  p.go("door", "Ep1_CorridorL");
  p.press("portrait");

  // The observation room's door brings the memory back; after it there is no
  // way back down.
  p.go("hotspotCentre", "Ep1_Cutscene");
  p.arrive("Ep1_ObservationRoom", 60000);
  p.require(p.element("backButton")["point"].is_null(), "the observation room offers a way back");
}

void intoTheLight(Player& p) {
  p.go("mirror", "Ep1_ObservationRoom_Mirror");
  p.go("report", "Ep1_ObservationRoom_Mirror_Report");
  p.require(p.sees("Closing report. Attempt nine."), "the report cannot be read");
  p.back("Ep1_ObservationRoom_Mirror");
  p.back("Ep1_ObservationRoom");

  p.go("sideDoor", "Ep1_ScientistRoom");
  p.go("monitors", "Ep1_ScientistRoom_Monitors");
  p.wait(1200);
  p.require(p.sees("Every room I woke in. Someone watched it all."), "the monitors say nothing");
  p.back("Ep1_ScientistRoom");
  p.go("doorM", "Ep1_CorridorM");
  p.go("forward", "Ep1_CorridorN");

  // Everything is left on the table; then the light.
  p.press("hotspotCentre");
  p.require(p.state()["inventory"].empty(), "something is still carried");
  p.arrive("Ep1_CorridorO", 8000);
  p.press("hotspotCentre");
  p.arrive("FrontEnd_Credits", 8000);
}

void chapterThree(Player& p) {
  downUnderTheClinic(p);
  upToTheObservationRoom(p);
  intoTheLight(p);
}

}  // namespace playthrough
