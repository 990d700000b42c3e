// The five cutscenes as data: each a list of full-screen pictures that fade into
// one another, with their sounds, flashes and spoken lines, and the screen that
// follows each. Nothing here draws; the cutscene screen plays these lists.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Tandril/Value.h"
#include "platform/time/Clock.h"

namespace brimvale {

// A line spoken during a stage, `delay` after the picture has faded in.
struct CutsceneLine {
  std::string text;
  platform::Millis time{1500};
  platform::Millis delay{0};
};

struct CutsceneStage {
  // The picture scenes/episode1/cutscene/<n>/<imageName>.jpg.
  std::string imageName;
  // The fade-in of the picture (the one before fades out alike), then the hold.
  platform::Millis time{0};
  platform::Millis duration{0};
  std::optional<std::string> soundName;
  std::vector<CutsceneLine> lines;
  bool flash = false;
  bool shake = false;
  double initialAlpha = 0;
  std::optional<double> scaleFrom;
  double scaleTo = 1;
};

inline constexpr int cutsceneCount = 5;

// The cutscene a stored index names: a whole number from 1 to 5, else the first.
[[nodiscard]] int cutsceneNumber(const tandril::Value& stored);

// The stages of cutscene n (1 to 5); none for any other number.
[[nodiscard]] std::vector<CutsceneStage> cutsceneStages(int n);

}  // namespace brimvale
