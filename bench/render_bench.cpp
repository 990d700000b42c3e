// The renderer's costs: a cross-fade of two full-screen pictures drawn at three
// times the content size, and a still screen, which must cost no drawing at all.
#include <benchmark/benchmark.h>

#include <cmath>
#include <stdexcept>

#include "harness/PlatformRig.h"
#include "harness/TempDir.h"

using namespace platform;

namespace {

// A full-screen picture with detail everywhere, so that scaling and blending work
// as hard as on a rendered room.
std::filesystem::path makePicture(const harness::TempDir& dir, const std::string& name, double hue) {
  harness::PlatformRig flat(harness::testDisplay(1440, 960));
  auto g = flat.display().newGroup();
  for (int i = 0; i < 60; ++i) {
    auto r = flat.display().newRect(40 + (i * 37) % 200, 30 + (i * 53) % 150, g.get());
    r->x = (i * 97) % 480;
    r->y = (i * 61) % 320;
    r->rotation = i * 13;
    r->setFillColor(
        {0.5 + 0.5 * std::sin(hue + i), 0.5 + 0.5 * std::sin(hue + 2 * i), 0.5 + 0.5 * std::cos(i), 1});
  }
  auto back = flat.display().newRect(480, 320, g.get());
  back->anchorX = back->anchorY = 0;
  back->toBack();
  const auto file = dir / name;
  if (!flat.display().capture(*g)->save(file)) throw std::runtime_error("cannot write " + file.string());
  return file;
}

void BM_CrossFadeFullScreen1440x960(benchmark::State& state) {
  harness::TempDir dir;
  const auto a = makePicture(dir, "a.jpg", 0);
  const auto b = makePicture(dir, "b.jpg", 2);
  harness::PlatformRig rig(harness::testDisplay(960, 640));
  auto& renderer = rig.display().renderer();
  renderer.setOutputSize(1440, 960);
  auto oldScene = rig.display().newImage(a, 480, 320);
  auto newScene = rig.display().newImage(b, 480, 320);
  oldScene->x = newScene->x = 240;
  oldScene->y = newScene->y = 160;
  renderer.frame();
  double t = 0;
  for (auto _ : state) {
    t += 0.02;
    const double k = 0.5 + 0.5 * std::sin(t);
    oldScene->alpha = 1 - k;
    newScene->alpha = k;
    benchmark::DoNotOptimize(renderer.frame());
  }
}
BENCHMARK(BM_CrossFadeFullScreen1440x960)->Unit(benchmark::kMillisecond);

void BM_StillScreen(benchmark::State& state) {
  harness::TempDir dir;
  const auto a = makePicture(dir, "a.jpg", 1);
  harness::PlatformRig rig(harness::testDisplay(960, 640));
  auto& renderer = rig.display().renderer();
  renderer.setOutputSize(1440, 960);
  auto still = rig.display().newImage(a, 480, 320);
  still->x = 240;
  still->y = 160;
  renderer.frame();
  const auto drawnBefore = renderer.framesDrawn;
  for (auto _ : state) {
    // What the framework does every frame: set the same fields, raise the same things.
    still->x = 240;
    still->toFront();
    benchmark::DoNotOptimize(renderer.frame());
  }
  state.counters["redrawn frames"] = static_cast<double>(renderer.framesDrawn - drawnBefore);
}
BENCHMARK(BM_StillScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
