/*
 * Starts the program in two steps: the static factory settles what can fail with a message (the
 * device, the data folder, the directories), and the private constructor then builds the pieces,
 * each after those it is given. A per-frame service registered with the engine keeps sound and
 * network moving and carries the game's request to quit to the engine. The game is started last,
 * once the rest is in place, and the window loop then runs on the finished object.
 */
#include "Application.h"

#include <unistd.h>

#include <array>
#include <system_error>

#include "games/TestGame/config/DisplayConfiguration.h"
#include "platform/files/Log.h"
#include "platform/window/Window.h"

namespace brimvale {

namespace {

// The link names the running binary, so the result does not depend on the folder the game was
// started from. readlink writes no terminating zero, hence the string is built from the returned
// length. If the link cannot be read, the current folder stands in.
std::filesystem::path programFolder() {
  std::array<char, 4096> buffer{};
  const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) return std::filesystem::current_path();
  return std::filesystem::path(std::string(buffer.data(), static_cast<std::size_t>(n))).parent_path();
}

// With the error code, a missing or unreadable path gives false instead of throwing, so candidates
// can simply be tried in turn.
bool isDataFolder(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p / "settings.json", ec);
}

}  // namespace

// The first candidate holding settings.json wins. For a program in /x/build/release the last one
// tried is /x/data.
std::optional<std::filesystem::path> findDataFolder() {
  const auto here = programFolder();
  // Beside an unpacked game, where an installation puts it (relative to the program, so that
  // the installed tree can move), or above a build folder (build/release/brimvale).
  for (const auto& candidate :
       {here / "data", here / BRIMVALE_DATA_FROM_PROGRAM, here.parent_path().parent_path() / "data"}) {
    // Resolves links and any ".." in the joined path, so callers get a plain one.
    if (isDataFolder(candidate)) return std::filesystem::weakly_canonical(candidate);
  }
  return std::nullopt;
}

std::unique_ptr<Application> Application::create(const Options& options, const Environment& environment,
                                                 std::string& error,
                                                 std::optional<tandril::GameDefinition> game) {
  auto profile = platform::findDeviceProfile(options.device, error);
  if (!profile) return nullptr;
  std::filesystem::path data;
  // A folder named by the caller is final: if it holds no settings.json the call fails, without
  // falling back to the search.
  if (options.dataDir) {
    data = *options.dataDir;
    if (!isDataFolder(data)) {
      error = "No game data in " + data.string();
      return nullptr;
    }
  } else if (auto found = findDataFolder()) {
    data = *found;
  } else {
    error = "Cannot find the game's data folder; name it with --data-dir";
    return nullptr;
  }
  auto directories =
      platform::Directories::open(data, options.saveDir.value_or(platform::defaultDocumentsFolder()), error);
  if (!directories) return nullptr;
  // The constructor is private, out of reach of make_unique, so the object is made with new and
  // wrapped at once.
  return std::unique_ptr<Application>(
      new Application(options, std::move(*directories), *profile, environment, std::move(game)));
}

Application::Application(Options options, platform::Directories directories, platform::DeviceProfile profile,
                         const Environment& environment, std::optional<tandril::GameDefinition> game)
    : options_(std::move(options)), directories_(std::move(directories)) {
  using platform::Directory;
  system_ = std::make_unique<platform::SystemInfo>(profile, "2.0.2");
  settings_ = std::make_unique<platform::Settings>(
      platform::Settings::load(directories_->path("settings.json", Directory::Resources)));
  preferences_ = std::make_unique<platform::FilePreferences>(
      directories_->path("preferences.json", Directory::Documents));
  const platform::Screen screen{profile.screenWidth, profile.screenHeight};
  engine_ = std::make_unique<platform::Engine>(
      environment.clock, environment.seed, displayConfiguration(std::string(profile.platformName), screen),
      directories_->root(Directory::Resources) / "fonts");
  // The widgets come right after the engine, so that they hear keys before the game.
  widgets_ = std::make_unique<platform::Widgets>(*engine_);
  audio_ = std::make_unique<platform::Audio>(environment.clock,
                                             platform::AudioOptions{.backend = environment.audio});
  http_ = std::make_unique<platform::Http>();
  physics_ = std::make_unique<platform::Physics>(*engine_);
  links_ = std::make_unique<platform::Links>(settings_->links());
  // The callback uses this, so its subscription is kept in services_, which belongs to the same
  // object.
  services_.push_back(engine_->addService([this](const platform::FrameEvent&) {
    audio_->update();
    http_->poll();
    // The game asks the system to end; the loop ends after this frame.
    if (system_->exitRequested()) engine_->requestExit();
  }));
  // The framework is handed the pieces by dereferencing them, so all of them must exist by this
  // point.
  if (game) {
    const tandril::Services services{*engine_,      *audio_,  *http_,     *physics_,
                                     *directories_, *system_, *settings_, *preferences_};
    framework_ = std::make_unique<tandril::Framework>(services, *widgets_, *links_, std::move(*game));
    // The definition was moved into the framework above, so start is read from there and no longer
    // from the parameter. framework_ is already set when it runs.
    if (const auto& start = framework_->game().start) start(*framework_);
  }
}

// The remaining members go in reverse order of declaration, services_ first and the widgets before
// the engine they were built on.
Application::~Application() {
  // The game goes before the platform pieces it stands on.
  framework_.reset();
}

// The window lives inside the try, so a failure to open it and an exception during play both end
// as a logged line and status 1.
int Application::runInWindow() {
  platform::WindowOptions w;
  w.size = options_.size;
  w.fullscreen = options_.fullscreen;
  try {
    platform::Window window(*engine_, w);
    window.run();
  } catch (const std::exception& e) {
    platform::log::error("{}", e.what());
    return 1;
  }
  return 0;
}

}  // namespace brimvale
