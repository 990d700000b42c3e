// A whole game, played by the playthrough's steps with every frame drawn at
// 960 by 640 as the window draws it: the process's peak memory, its memory after
// each scene change (which must not grow with the rooms visited), and the real
// time of each scene change with its save.
//
// A scene change's time is that of the frame that asks for it (the touch, the old
// scene's clean-up, the new scene built and drawn) and of the frame that ends it
// (the old scene gone and the game saved); the frames of the cross-fade between
// them are frames like any other.
//
// BRIMVALE_BENCH_CHANGES=1 lists every change as it ends (the scene reached and
// its time, and the peak memory so far), for finding the slow ones and the peak.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Tandril/Tandril.h"
#include "platform/device/Memory.h"
#include "playthrough/Steps.h"

namespace {

// A line of /proc/self/status, in KiB.
double statusKiB(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1));
  }
  return 0;
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::ranges::sort(v);
  return v[static_cast<std::size_t>(
      std::min<double>(static_cast<double>(v.size()) - 1, p / 100 * static_cast<double>(v.size())))];
}

// The slope of y over x by least squares.
double slope(const std::vector<double>& y) {
  const double n = static_cast<double>(y.size());
  double sx = 0, sy = 0, sxy = 0, sxx = 0;
  for (std::size_t i = 0; i < y.size(); ++i) {
    const double x = static_cast<double>(i);
    sx += x, sy += y[i], sxy += x * y[i], sxx += x * x;
  }
  const double d = n * sxx - sx * sx;
  return d == 0 ? 0 : (n * sxy - sx * sy) / d;
}

struct Changes {
  playthrough::Player* player = nullptr;
  const tandril::Scene* last = nullptr;
  bool changing = false;
  double sum = 0;
  std::vector<double> times;   // ms
  std::vector<double> memory;  // KiB after each change
  bool list = std::getenv("BRIMVALE_BENCH_CHANGES") != nullptr;

  void frame(double ms) {
    tandril::Tandril& t = player->framework().tandril();
    const tandril::Scene* now = t.getCurrentScene();
    const bool started = now != last;
    last = now;
    if (started && !changing) {
      changing = true;
      sum = 0;
    }
    if (!changing) return;
    const bool ended = !t.isChangingScene();
    if (started || ended) sum += ms;
    if (ended) {
      times.push_back(sum);
      memory.push_back(statusKiB("VmRSS"));
      if (list)
        std::fprintf(stderr, "change %3zu %7.1f ms  peak %6.1f MiB  %s\n", times.size(), sum,
                     statusKiB("VmHWM") / 1024, t.getCurrentSceneName().value_or("?").c_str());
      changing = false;
    }
  }
};

void BM_PlaythroughMemoryAndSceneChanges(benchmark::State& state) {
  for (auto _ : state) {
    const auto pagesBefore = platform::PageBlocks::pixels().figures();
    harness::TempDir saves;
    Changes changes;
    playthrough::Player player(
        saves, "final", "desktop", [] { return brimvale::episodeOne(); },
        [&changes](std::chrono::duration<double, std::milli> ms) { changes.frame(ms.count()); });
    changes.player = &player;
    playthrough::play(player, false);
    if (player.scene() != "FrontEnd_Credits" && player.scene() != "FrontEnd_MainMenu") {
      state.SkipWithError(("the playthrough ended on " + player.scene()).c_str());
    }
    const auto& m = changes.memory;
    const std::size_t third = m.size() / 3;
    state.counters["scene changes"] = static_cast<double>(changes.times.size());
    state.counters["change p50 ms"] = percentile(changes.times, 50);
    state.counters["change p95 ms"] = percentile(changes.times, 95);
    state.counters["change max ms"] = percentile(changes.times, 100);
    state.counters["peak MiB"] = statusKiB("VmHWM") / 1024;
    state.counters["RSS at a third MiB"] = third < m.size() ? m[third] / 1024 : 0;
    state.counters["RSS at the end MiB"] = m.empty() ? 0 : m.back() / 1024;
    // Growth over the last two thirds of the game, past the first rooms' fonts and
    // sounds.
    state.counters["growth KiB a change"] = slope(std::vector<double>(m.begin() + third, m.end()));
    // Pixels laid on pages already touched, against those on pages fresh from the
    // system, which are zeroed on first touch.
    const auto pages = platform::PageBlocks::pixels().figures();
    state.counters["pixels reused GiB"] = static_cast<double>(pages.reused - pagesBefore.reused) / (1 << 30);
    state.counters["pixels fresh GiB"] = static_cast<double>(pages.fresh - pagesBefore.fresh) / (1 << 30);
  }
}
BENCHMARK(BM_PlaythroughMemoryAndSceneChanges)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
