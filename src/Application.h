// Owns one of everything: the platform's pieces, the core services, the framework
// and the game, and the order in which they start and stop. The shipped program
// runs it in a window on the system clock; the test harness runs the same object
// headless on a virtual clock.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Tandril/Framework.h"
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/device/SystemInfo.h"
#include "platform/files/Directories.h"
#include "platform/files/FilePreferences.h"
#include "platform/net/Http.h"
#include "platform/net/Links.h"
#include "platform/net/Settings.h"
#include "platform/physics/Physics.h"
#include "platform/widgets/Widgets.h"

namespace brimvale {

struct Options {
  std::optional<std::filesystem::path> saveDir;
  std::optional<std::filesystem::path> dataDir;
  std::string device = "desktop";
  // The window's size, or in the harness the picture's; the device's by default.
  std::optional<std::pair<int, int>> size;
  bool fullscreen = false;
};

// What the harness changes: where time and chance come from, and where sound goes.
struct Environment {
  const platform::Clock& clock;
  std::uint64_t seed;
  platform::AudioBackend audio = platform::AudioBackend::Real;
};

// The data folder beside the program, in the build tree above it, or installed.
std::optional<std::filesystem::path> findDataFolder();

class Application {
 public:
  // Nothing, with `error` as one line to print, when the options cannot be met.
  // The game, when given, is loaded into the framework and started.
  static std::unique_ptr<Application> create(const Options& options, const Environment& environment,
                                             std::string& error,
                                             std::optional<tandril::GameDefinition> game = std::nullopt);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Opens the window and plays until it closes. The exit status.
  int runInWindow();

  [[nodiscard]] platform::Engine& engine() { return *engine_; }
  [[nodiscard]] platform::Audio& audio() { return *audio_; }
  [[nodiscard]] platform::Http& http() { return *http_; }
  [[nodiscard]] platform::Physics& physics() { return *physics_; }
  [[nodiscard]] platform::Widgets& widgets() { return *widgets_; }
  [[nodiscard]] const platform::Directories& directories() const { return *directories_; }
  [[nodiscard]] const platform::SystemInfo& system() const { return *system_; }
  [[nodiscard]] const platform::Settings& settings() const { return *settings_; }
  [[nodiscard]] platform::Preferences& preferences() { return *preferences_; }
  [[nodiscard]] const Options& options() const { return options_; }
  // The framework with the game, or nothing when no game was given.
  [[nodiscard]] tandril::Framework* framework() { return framework_.get(); }

 private:
  Application(Options options, platform::Directories directories, platform::DeviceProfile profile,
              const Environment& environment, std::optional<tandril::GameDefinition> game);

  Options options_;
  std::optional<platform::Directories> directories_;
  std::unique_ptr<platform::SystemInfo> system_;
  std::unique_ptr<platform::Settings> settings_;
  std::unique_ptr<platform::FilePreferences> preferences_;
  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<platform::Audio> audio_;
  std::unique_ptr<platform::Http> http_;
  std::unique_ptr<platform::Physics> physics_;
  std::unique_ptr<platform::Widgets> widgets_;
  std::unique_ptr<platform::Links> links_;
  std::unique_ptr<tandril::Framework> framework_;
  std::vector<platform::Subscription> services_;
};

}  // namespace brimvale
