// The photo album opened over the starting room with 1,000 photos in the store: the
// real time of the frame in which the album's button is released, which lists the
// store, builds the album and draws it, since the album opens without a transition.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "driver/Commands.h"
#include "games/TestGame/Episode.h"
#include "harness/GameRig.h"
#include "harness/TempDir.h"
#include "platform/Engine.h"

namespace {

namespace fs = std::filesystem;

constexpr int photoCount = 1000;

void BM_AlbumOpensWith1000Photos(benchmark::State& state) {
  harness::TempDir saves;
  std::vector<double> frames;
  std::string error;
  auto rig = harness::GameRig::create(
      {.saveDir = saves.path(),
       .game = [] { return brimvale::episodeOne(); },
       .frameTimes =
           [&frames](std::chrono::duration<double, std::milli> ms) { frames.push_back(ms.count()); }},
      error);
  if (!rig) throw std::runtime_error(error);
  driver::Commands commands(*rig);
  for (const char* line : {"wait 3000", "tap 240 160", "wait 2000", "tap 240 116", "wait 80000",
                           "give cameraAndPhotoAlbum", "wait 500", "tap 455 245", "wait 1500"}) {
    commands.run(line);
  }
  // The one photo taken, copied under 1,000 names of capture seconds, every kind of it.
  const fs::path photos = saves.path() / "photos";
  std::vector<fs::path> taken;
  for (const auto& e : fs::directory_iterator(photos / "main")) taken.push_back(e.path().filename());
  if (taken.size() != 1) throw std::runtime_error("the camera took no photo");
  for (const auto& kind : fs::directory_iterator(photos)) {
    const fs::path one = kind.path() / taken.front();
    if (!fs::exists(one)) continue;
    for (int i = 1; i < photoCount; ++i) {
      fs::copy_file(one, kind.path() / (std::to_string(1767225600 - i * 60) + one.extension().string()));
    }
  }
  for (auto _ : state) {
    rig->down({445, 292});
    frames.clear();
    rig->up({445, 292});
    state.SetIterationTime(frames.empty() ? 0 : frames.front() / 1000);
    if (commands.run("state").reply["overlays"].dump().find("PhotoAlbum") == std::string::npos) {
      state.SkipWithError("the album did not open");
      break;
    }
    state.PauseTiming();
    rig->wait(platform::Millis{500});
    rig->tap({445, 292});  // closed again
    rig->wait(platform::Millis{500});
    state.ResumeTiming();
  }
  state.counters["photos"] = photoCount;
}
BENCHMARK(BM_AlbumOpensWith1000Photos)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
