/*
 * Turns a cutscene number into the ordered list of stages that a player steps through. One private
 * builder per cutscene writes its list as nested calls: a base helper fills in picture and timing,
 * and two wrappers add a flash or spoken lines to the copy they are handed. A stored value is
 * first narrowed to a valid number, and that number then picks the builder. No state is kept
 * between calls, so the caller owns the list it gets and may change it.
 */
#include "games/TestGame/scenes/episode1/cutscene/CutsceneStages.h"

#include "games/TestGame/scenes/episode1/StoredIndex.h"

namespace brimvale {

namespace {

using platform::Millis;

// A stage of fade-in and hold, with a sound or none.
CutsceneStage stage(const char* image, int fadeIn, int hold, const char* sound = nullptr) {
  // Fields not set here keep the struct's defaults: no flash, no lines, alpha from 0 and scale to
  // 1.
  CutsceneStage s;
  s.imageName = image;
  s.time = Millis{fadeIn};
  // The hold is counted after the fade-in, so stage("1", 500, 3700) fills 4200 ms in all.
  s.duration = Millis{hold};
  // A null pointer must not reach the string, so a stage without a sound leaves soundName empty.
  if (sound) s.soundName = sound;
  return s;
}

// The flashbacks' beat: a memory striking, shown in a flash and held.
constexpr auto strike = "observationRoomFlashback4";

// Takes and returns the stage by value, so it can wrap a stage() call directly inside an
// initialiser list.
CutsceneStage flashed(CutsceneStage s) {
  s.flash = true;
  return s;
}

// Replaces the stage's lines rather than adding to them.
CutsceneStage spoken(CutsceneStage s, std::vector<CutsceneLine> lines) {
  s.lines = std::move(lines);
  return s;
}

// Waking: the room, the tape, the corridor, half-seen between blinks, and the
// photograph last.
std::vector<CutsceneStage> waking() {
  // Stages with a fade of 0 are hard cuts and make the blinks: the first run of 80, 100, 90, 100
  // and 80 ms lasts 450 ms.
  return {
      stage("black", 1000, 1000, "newGame"),
      stage("black", 500, 1000, "introCutscene"),
      stage("1-blur", 500, 1000),
      stage("black", 0, 80),
      stage("1-blur", 0, 100),
      stage("black", 0, 90),
      stage("1", 0, 100),
      stage("black", 0, 80),
      stage("1", 1000, 50),
      stage("1-blur", 500, 50),
      stage("1", 1000, 50),
      stage("2-blur", 1000, 50),
      stage("2", 500, 50),
      stage("2-blur", 1000, 50),
      stage("2", 500, 1000),
      stage("1-blur", 1000, 300),
      stage("3-blur", 500, 1000),
      stage("black", 0, 80),
      stage("3-blur", 0, 100),
      stage("black", 0, 90),
      stage("3", 0, 100),
      stage("black", 0, 80),
      stage("3", 1000, 50),
      stage("3-blur", 500, 50),
      stage("3", 1000, 50),
      stage("1", 500, 500),
      stage("1-blur", 500, 500),
      stage("1", 500, 1000),
      stage("black", 1000, 1000),
      stage("6-blur", 1000, 1000),
      stage("black", 2000, 80),
  };
}

// The observation room: its door shuts, the glass, then memories come faster and
// faster until everything goes white.
std::vector<CutsceneStage> observationRoom() {
  // The time comes before the delay: line(key, 1000, 500) waits 500 ms after the fade-in. Lines
  // written as a bare key below take the defaults, 1500 and 0.
  const auto line = [](const char* key, int time, int delay) {
    return CutsceneLine{key, Millis{time}, Millis{delay}};
  };
  // The order is the timing: from the first strike the holds shrink from 1000 ms to 25 ms over
  // thirteen stages.
  return {
      stage("1", 500, 3700, "observationRoomDoorClosing"),
      stage("2", 0, 250),
      spoken(stage("3", 1000, 5000), {line("Ep1_Cutscene_ObservationRoom_1", 1000, 500),
                                      line("Ep1_Cutscene_ObservationRoom_2", 1000, 3000)}),
      stage("4", 1000, 2000),
      spoken(stage("4", 1, 3000), {{"Ep1_Cutscene_ObservationRoom_3"}}),
      flashed(stage("5", 1, 1000, strike)),
      flashed(stage("6", 1, 850, strike)),
      flashed(stage("7", 1, 650, strike)),
      flashed(stage("5", 1, 500, strike)),
      flashed(stage("flashback2", 1, 450, strike)),
      flashed(stage("4", 1, 400, strike)),
      flashed(stage("7", 1, 300, strike)),
      flashed(stage("5", 1, 250, strike)),
      flashed(stage("flashback1", 1, 200, strike)),
      flashed(stage("4", 1, 150, strike)),
      flashed(stage("7", 1, 100, strike)),
      flashed(stage("flashback1", 1, 50, strike)),
      flashed(stage("flashback2", 1, 25, strike)),
      stage("5", 1, 1, "observationRoomFlashbackEndNoise"),
      flashed(stage("5", 1, 25, strike)),
      stage("white", 1, 4000),
      spoken(stage("3", 2000, 2500), {{"Ep1_Cutscene_ObservationRoom_4"}}),
  };
}

// The tape recorder, in flashes.
std::vector<CutsceneStage> tape() {
  return {
      flashed(stage("tape", 1, 1000, strike)), stage("tape2", 1, 400, strike),
      stage("tape3", 1, 250, strike),          stage("tape4", 1, 300, strike),
      flashed(stage("tape", 1, 1000, strike)),
  };
}

// The newspaper, and the night it tells of.
std::vector<CutsceneStage> newspaper() {
  return {
      flashed(stage("1", 1, 1300, strike)), stage("2", 1, 400, strike), stage("3", 1, 250, strike),
      stage("4", 1, 300, strike),           stage("5", 1, 500, strike), flashed(stage("1", 1, 1000, strike)),
  };
}

// The photograph; its empty path is held long, slowly drawing closer.
std::vector<CutsceneStage> photograph() {
  // The five seconds lie in the fade, not in the hold of 1 ms. The picture starts at alpha 0.7
  // instead of 0, so it is visible from the beginning.
  CutsceneStage path = stage("3", 5000, 1, strike);
  path.initialAlpha = 0.7;
  path.scaleTo = 1.2;
  return {
      flashed(stage("0", 1, 1300, strike)), stage("1", 1, 400, strike), stage("2", 1, 250, strike), path,
      flashed(stage("0", 1, 1000, strike)),
  };
}

}  // namespace

int cutsceneNumber(const tandril::Value& stored) { return storedIndex(stored, 1, cutsceneCount).value_or(1); }

std::vector<CutsceneStage> cutsceneStages(int n) {
  // A new cutscene needs a case here and a higher cutsceneCount, which is the upper bound
  // cutsceneNumber accepts.
  switch (n) {
    case 1:
      return waking();
    case 2:
      return observationRoom();
    case 3:
      return tape();
    case 4:
      return newspaper();
    case 5:
      return photograph();
    default:
      return {};
  }
}

}  // namespace brimvale
