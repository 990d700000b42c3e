// The whole game without a window, on a virtual clock with a seeded generator,
// loopback sound and real save files: what the driver and the game's tests run.
// Input goes in through the same road as a mouse's; pictures come from the same
// renderer.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Application.h"
#include "platform/display/Geometry.h"
#include "platform/time/Clock.h"

namespace harness {

using FrameTimes = std::function<void(std::chrono::duration<double, std::milli>)>;

struct GameRigOptions {
  std::filesystem::path saveDir;
  std::optional<std::filesystem::path> dataDir;
  std::string device = "desktop";
  std::optional<std::pair<int, int>> size;
  std::uint64_t seed = 1;
  // The game to load; without one, the platform runs alone.
  std::function<std::optional<tandril::GameDefinition>()> game;
  // For benchmarks: when set, every frame is also drawn, as the window draws it, and
  // the real time it took, with the input handled just before it, is told here.
  FrameTimes frameTimes;
};

class GameRig {
 public:
  // Nothing, with `error`, when the game cannot start with these options.
  static std::unique_ptr<GameRig> create(const GameRigOptions& options, std::string& error);

  [[nodiscard]] brimvale::Application& app() { return *app_; }
  [[nodiscard]] platform::Engine& engine() { return app_->engine(); }
  [[nodiscard]] platform::VirtualClock& clock() { return *clock_; }

  // Runs whole logic frames until that much game time has passed.
  void wait(platform::Millis time);
  void down(platform::Point p, std::optional<std::int64_t> finger = std::nullopt);
  void move(platform::Point p, std::optional<std::int64_t> finger = std::nullopt);
  void up(platform::Point p, std::optional<std::int64_t> finger = std::nullopt);
  void tap(platform::Point p);
  void type(const std::string& text);
  void key(const std::string& name);

  // The screen as drawn now, at the picture size asked for (by default the device's).
  std::shared_ptr<const platform::Bitmap> shot();
  // The colour drawn now at a point of the content area.
  [[nodiscard]] platform::Color pixel(platform::Point p);
  // Every text now visible on screen, front to back order not promised.
  [[nodiscard]] std::vector<std::string> visibleTexts();
  // The centre of the visible text field, if there is one.
  [[nodiscard]] std::optional<platform::Point> visibleField();

 private:
  GameRig() = default;
  std::unique_ptr<platform::VirtualClock> clock_;
  std::unique_ptr<brimvale::Application> app_;
  std::optional<std::pair<int, int>> size_;
  FrameTimes frameTimes_;
  // When the input that the next frame follows was handed in.
  std::optional<std::chrono::steady_clock::time_point> inputAt_;
  void input();
};

}  // namespace harness
