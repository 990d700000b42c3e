// The platform alone on a virtual clock: for the platform's own tests. Frames run
// only when told to, and pictures are drawn only when asked for.
#pragma once

#include <filesystem>

#include "platform/Engine.h"

namespace harness {

// The data folder of the source tree, whatever the working directory.
std::filesystem::path sourceData();

platform::DisplayConfig testDisplay(int pixelWidth = 960, int pixelHeight = 640);

class PlatformRig {
 public:
  explicit PlatformRig(platform::DisplayConfig config = testDisplay(), std::uint64_t seed = 1);

  platform::VirtualClock clock;
  platform::Engine engine;

  [[nodiscard]] platform::Display& display() { return engine.display(); }
  [[nodiscard]] platform::Group& stage() { return engine.stage().root(); }

  // Runs whole logic frames until that much time has passed.
  void wait(platform::Millis time);
  void frame() { wait(engine.frameLength()); }
  void tap(double x, double y);
  // The screen as drawn now, at the device's pixel size.
  std::shared_ptr<platform::Bitmap> shot();
};

}  // namespace harness
