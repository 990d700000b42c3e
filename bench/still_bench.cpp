// A still screen with its music: the main menu once its music has faded in, and the
// starting room once its speech has gone. Each frame the game runs its logic and
// the renderer repaints what changed, as the window does; a still screen should
// repaint nothing, so that the window presents nothing and sleeps.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "driver/Commands.h"
#include "games/TestGame/Episode.h"
#include "harness/GameRig.h"
#include "harness/TempDir.h"
#include "platform/Engine.h"

namespace {

struct Still {
  explicit Still(const std::string& to) {
    std::string error;
    rig = harness::GameRig::create({.saveDir = saves.path(), .game = [] { return brimvale::episodeOne(); }},
                                   error);
    if (!rig) throw std::runtime_error(error);
    commands = std::make_unique<driver::Commands>(*rig);
    run("wait 3000");
    run("tap 240 160");
    run("wait 2000");
    if (to == "room") {
      run("tap 240 116");
      run("wait 80000");
      if (commands->run("state").reply["scene"] != "Ep1_StartingRoom") throw std::runtime_error("no room");
    }
    run("wait 6000");
  }
  void run(const std::string& line) {
    const auto reply = commands->run(line).reply;
    if (reply.contains("error")) throw std::runtime_error(line + ": " + reply.dump());
  }
  harness::TempDir saves;
  std::unique_ptr<harness::GameRig> rig;
  std::unique_ptr<driver::Commands> commands;
};

void stillFrames(benchmark::State& state, const std::string& where) {
  Still still(where);
  auto& engine = still.rig->engine();
  auto& renderer = engine.display().renderer();
  renderer.setOutputSize(960, 640);
  renderer.frame();
  const auto drawn = renderer.framesDrawn;
  const auto pixels = renderer.pixelsDrawn;
  std::int64_t frames = 0;
  for (auto _ : state) {
    still.rig->wait(engine.frameLength());
    benchmark::DoNotOptimize(renderer.frame());
    ++frames;
  }
  state.counters["repainted frames %"] = 100.0 * static_cast<double>(renderer.framesDrawn - drawn) /
                                         static_cast<double>(std::max<std::int64_t>(frames, 1));
  state.counters["pixels a frame"] = static_cast<double>(renderer.pixelsDrawn - pixels) /
                                     static_cast<double>(std::max<std::int64_t>(frames, 1));
}

void BM_StillMainMenu(benchmark::State& state) { stillFrames(state, "menu"); }
BENCHMARK(BM_StillMainMenu)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_StillStartingRoom(benchmark::State& state) { stillFrames(state, "room"); }
BENCHMARK(BM_StillStartingRoom)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
