// The reception notepad with a long rubbing behind it: 5,000 pencil marks, each a
// picture of its own and a record of the saved game, as years of play could leave.
// A frame that redraws the whole sheet, and a frame of rubbing that adds one more
// mark, must both stay inside the 33 ms of a frame at 30 a second.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

#include "Tandril/Framework.h"
#include "Tandril/Scene.h"
#include "Tandril/SceneElement.h"
#include "driver/Commands.h"
#include "games/TestGame/Episode.h"
#include "harness/GameRig.h"
#include "harness/TempDir.h"
#include "platform/Engine.h"

namespace {

constexpr int markCount = 5000;

// The stored marks: rows of short strokes across the sheet, as a player's hand
// would leave them.
std::string storedMarks() {
  nlohmann::json marks = nlohmann::json::array();
  for (int i = 0; i < markCount; ++i) {
    const int row = i / 100, column = i % 100;
    marks.push_back({{"x", 140 + column * 1.8},
                     {"y", 30 + row * 5.4},
                     {"xScale", 0.3},
                     {"yScale", 0.1},
                     {"alpha", 1},
                     {"rotation", 90},
                     {"fillColour", {60, 60, 60}}});
  }
  return marks.dump();
}

struct Notepad {
  Notepad() {
    std::string error;
    rig = harness::GameRig::create({.saveDir = saves.path(), .game = [] { return brimvale::episodeOne(); }},
                                   error);
    if (!rig) throw std::runtime_error(error);
    commands = std::make_unique<driver::Commands>(*rig);
    // From the title through New Game, then straight to the desk.
    run("wait 3000");
    run("tap 240 160");
    run("wait 2000");
    const auto menu = commands->run("state").reply;
    for (const auto& e : menu["elements"]) {
      if (e["name"] == "startButton" && !e["point"].is_null()) {
        run("tap " + e["point"][0].dump() + " " + e["point"][1].dump());
      }
    }
    run("wait 1500");
    run("flag Ep1_Reception_Desk_Notepad_ChalkImageData " + storedMarks());
    run("give ep1_PatientRoom2_Pencil");
    run("jump Ep1_Reception_Desk_Notepad");
    run("wait 1000");
    renderer().setOutputSize(960, 640);
    renderer().frame();
  }
  void run(const std::string& line) {
    const auto reply = commands->run(line).reply;
    if (reply.contains("error")) throw std::runtime_error(line.substr(0, 60) + ": " + reply.dump());
  }
  platform::Renderer& renderer() { return rig->engine().display().renderer(); }

  harness::TempDir saves;
  std::unique_ptr<harness::GameRig> rig;
  std::unique_ptr<driver::Commands> commands;
};

// The lamp's light over the whole sheet changes, so every mark under it is drawn.
void BM_NotepadWholeSheetWith5000Marks(benchmark::State& state) {
  Notepad pad;
  tandril::Scene* scene = pad.rig->app().framework()->tandril().getCurrentScene();
  tandril::SceneElement* overlay = scene ? scene->getElement("overlay") : nullptr;
  if (!overlay) throw std::runtime_error("the notepad has no light");
  platform::DisplayObject* light = overlay->getVisual().get();
  int frame = 0;
  for (auto _ : state) {
    light->alpha = (++frame % 2) ? 0.99 : 1;
    benchmark::DoNotOptimize(pad.renderer().frame());
  }
  state.counters["marks"] = markCount;
}
BENCHMARK(BM_NotepadWholeSheetWith5000Marks)->Unit(benchmark::kMillisecond);

// The pencil selected and a stroke in progress: each frame one more mark.
void BM_NotepadRubbingOverWith5000Marks(benchmark::State& state) {
  Notepad pad;
  pad.run("tap 25 295");
  pad.run("wait 600");
  const auto icons = pad.commands->run("state").reply["icons"];
  if (!icons.contains("ep1_PatientRoom2_Pencil")) throw std::runtime_error("no pencil in the bar");
  pad.rig->tap(
      {icons["ep1_PatientRoom2_Pencil"][0].get<double>(), icons["ep1_PatientRoom2_Pencil"][1].get<double>()});
  pad.rig->down({180, 150});
  double x = 180;
  for (auto _ : state) {
    x = x >= 300 ? 180 : x + 3;
    pad.rig->move({x, 150});
    benchmark::DoNotOptimize(pad.renderer().frame());
  }
  pad.rig->up({x, 150});
}
BENCHMARK(BM_NotepadRubbingOverWith5000Marks)->Unit(benchmark::kMillisecond);

}  // namespace
