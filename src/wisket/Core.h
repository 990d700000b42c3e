// The core services library's root object: created first at start-up, it builds
// one object per service ("system") in a fixed order, runs their second pass, and
// then drives them on every frame together with its cameras and game objects. It
// also fans pause and resume out to the systems and offers two depth-order helpers.
//
// Systems are modules: each is made by the factory registered under its name, so
// the library's table is fixed here while each system lives in its own files. A
// system whose factory is not registered is not built; one whose factory fails is
// logged and left out, and the others go on.
#pragma once

#include <functional>

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/input/Signal.h"
#include "wisket/Plugins.h"
#include "wisket/SystemSlot.h"
#include "wisket/ext/ModuleLoader.h"

namespace platform {
class Audio;
class Directories;
class Engine;
class Group;
class Http;
class Physics;
class Preferences;
class Settings;
class SystemInfo;
struct FrameEvent;
}  // namespace platform

namespace wisket {

// The platform's pieces that systems are built from.
struct CoreServices {
  platform::Engine& engine;
  platform::Audio& audio;
  platform::Physics& physics;
  const platform::Directories& directories;
  platform::SystemInfo& system;
  platform::Preferences& preferences;
  // Opens a link, for the store page; none in tests that need no links.
  std::function<bool(const std::string&)> openUrl;
  // Requests and the hosts they may reach; without them nothing is fetched.
  platform::Http* http = nullptr;
  const platform::Settings* settings = nullptr;
  // The outside services' plug-ins this platform offers: none in the shipped game.
  PluginSet plugins = {};
};

class Core;
class Camera;
using SystemModules = ModuleLoader<SystemSlot, Core&>;

// What the loop drives besides its systems: a camera or a game object.
class Driven {
 public:
  Driven() = default;
  Driven(const Driven&) = delete;
  Driven& operator=(const Driven&) = delete;
  virtual ~Driven() = default;

  virtual void update(double delta) = 0;
  // A camera that was destroyed, or a game object marked for removal.
  [[nodiscard]] virtual bool finished() const = 0;
  virtual void destroy() = 0;

  std::uint64_t lifetimeFrames = 0;
};

class Core {
 public:
  // The systems every platform has, in creation order.
  static constexpr std::array<std::string_view, 37> systemOrder{
      "utils",       "data",      "achievements", "adid",     "adverts",      "analytics", "audio", "battery",
      "cloud",       "collision", "colour",       "config",   "encryption",   "facebook",  "file",  "font",
      "gameNetwork", "input",     "instagram",    "language", "leaderboards", "maths",     "mouse", "music",
      "network",     "random",    "sound",        "steam",    "social",       "system",    "time",  "timer",
      "transition",  "twitter",   "udid",         "uuid",     "zip"};

  // The factories of the systems this library has, under their names.
  [[nodiscard]] static SystemModules librarySystems();

  // Builds the systems from the modules, in order, then the platform's own:
  // a game-network system on iOS, Kindle or Android and the advert system on iOS
  // and Android. Optional plug-ins that are absent are skipped in silence. The
  // second pass follows at once, and the frame handler is registered.
  Core(CoreServices services, const SystemModules& modules);
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;
  ~Core();

  [[nodiscard]] const CoreServices& services() const { return services_; }

  // The systems in creation order.
  [[nodiscard]] const std::vector<std::unique_ptr<SystemSlot>>& systems() const { return systems_; }
  [[nodiscard]] SystemSlot* find(std::string_view name) const;
  template <class T>
  [[nodiscard]] T* find() const {
    for (const auto& slot : systems_) {
      if (slot->type() == typeid(T)) return static_cast<T*>(slot->object());
    }
    return nullptr;
  }

  // One frame: the frame-time system first, then each system's update (only
  // `input` while paused), then the cameras and the game objects from the last to
  // the first, taking out finished ones.
  void enterFrame(const platform::FrameEvent& event);

  // A camera joins the loop and leaves it in the first unpaused frame after it is
  // destroyed. The core makes its primary camera after the second pass.
  std::shared_ptr<Camera> createCamera();
  [[nodiscard]] std::shared_ptr<Camera> primaryCamera() const;
  void addCamera(std::shared_ptr<Driven> camera);
  void setPrimaryCamera(std::shared_ptr<Driven> camera) { camera_ = std::move(camera); }
  [[nodiscard]] const std::shared_ptr<Driven>& camera() const { return camera_; }
  [[nodiscard]] const std::vector<std::shared_ptr<Driven>>& cameras() const { return cameras_; }

  // A game object is destroyed once, after it is out of the list: in the first
  // unpaused frame after it is marked, or by destroyAllGameObjects.
  void addGameObject(std::shared_ptr<Driven> object);
  void destroyAllGameObjects();
  [[nodiscard]] const std::vector<std::shared_ptr<Driven>>& gameObjects() const { return gameObjects_; }

  // Not a count: two pauses are undone by one resume. A running physics world
  // pauses and resumes with the systems.
  void pause();
  void resume();
  void togglePause();
  [[nodiscard]] bool isPaused() const { return paused_; }

  // Children ordered by their lower edge (y plus half the height), lowest at the
  // back; keys within 1 of each other keep their order.
  static void zSortGroup(platform::Group& group);
  // Insertion sort on the keys, ascending, in place: an entry moves back past an
  // earlier one only while that one's key exceeds its own by more than 1.
  template <class T>
  static std::vector<std::pair<double, T>>& insertionSort(std::vector<std::pair<double, T>>& list) {
    for (std::size_t i = 1; i < list.size(); ++i) {
      auto entry = std::move(list[i]);
      std::size_t j = i;
      while (j > 0 && list[j - 1].first - entry.first > 1) {
        list[j] = std::move(list[j - 1]);
        --j;
      }
      list[j] = std::move(entry);
    }
    return list;
  }

  // Ends the frame handler and destroys every system once, in creation order.
  void destroy();

 private:
  void build(std::string_view name, const SystemModules& modules);

  CoreServices services_;
  std::vector<std::unique_ptr<SystemSlot>> systems_;
  std::vector<std::shared_ptr<Driven>> cameras_;
  std::shared_ptr<Driven> camera_;
  std::vector<std::shared_ptr<Driven>> gameObjects_;
  bool paused_ = false;
  bool destroyed_ = false;
  platform::Subscription frames_;
};

}  // namespace wisket
