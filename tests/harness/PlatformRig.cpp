/*
 * Drives an engine on a virtual clock by hand: wait() moves the clock first and then steps the
 * engine, while taps and pictures happen at the present instant.
 */
#include "harness/PlatformRig.h"

namespace harness {

std::filesystem::path sourceData() {
#ifdef BRIMVALE_SOURCE_DIR
  return std::filesystem::path(BRIMVALE_SOURCE_DIR) / "data";
#else
  // Drops the file name, harness and tests in turn, which leaves the source root.
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data";
#endif
}

platform::DisplayConfig testDisplay(int pixelWidth, int pixelHeight) {
  platform::DisplayConfig c;
  c.screen = {pixelWidth, pixelHeight};
  c.variants = {{"@2x", 1.5, 2}, {"@3x", 2.1, 3}, {"@4x", 4.2, 4}};
  return c;
}

PlatformRig::PlatformRig(platform::DisplayConfig config, std::uint64_t seed)
    : engine(clock, seed, std::move(config), sourceData() / "fonts") {}

void PlatformRig::wait(platform::Millis time) {
  const platform::Millis end = clock.now() + time;
  // The tolerance keeps rounding from adding a sliver of a step. The last step is cut to fit: with
  // 40 ms frames, waiting 100 ms steps 40, 40 and 20.
  while (clock.now() + platform::Millis{1e-6} < end) {
    clock.advance(std::min(engine.frameLength(), end - clock.now()));
    engine.step();
  }
}

void PlatformRig::tap(double x, double y) {
  engine.pointer().press({x, y});
  engine.pointer().release({x, y});
}

std::shared_ptr<platform::Bitmap> PlatformRig::shot() { return display().captureScreen(); }

}  // namespace harness
