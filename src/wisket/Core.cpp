#include "wisket/Core.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Engine.h"
#include "platform/device/SystemInfo.h"
#include "platform/display/Group.h"
#include "platform/files/Directories.h"
#include "platform/physics/Physics.h"
#include "wisket/ServiceSystems.h"
#include "wisket/systems/Camera.h"
#include "wisket/systems/Data.h"
#include "wisket/systems/Input.h"
#include "wisket/systems/Maths.h"
#include "wisket/systems/Mouse.h"
#include "wisket/systems/Random.h"
#include "wisket/systems/System.h"
#include "wisket/systems/Time.h"
#include "wisket/systems/Timer.h"
#include "wisket/systems/Transition.h"
#include "wisket/systems/Utils.h"

namespace wisket {

namespace {

bool isKindle(const platform::SystemInfo& info) {
  const auto model = info.model();
  return info.environment() == "device" &&
         (model == "Kindle Fire" || model == "WFJWI" || model.starts_with("KF"));
}

// Apple TV and Amazon's; an Android TV is known only from launch arguments, which
// this platform never has.
bool isTV(const platform::SystemInfo& info) { return info.platform() == "tvos" || info.model() == "AFTB"; }

Random& randomOf(const Core& core) {
  auto* random = core.find<Random>();
  if (!random) throw std::runtime_error("the random system is missing");
  return *random;
}

}  // namespace

SystemModules Core::librarySystems() {
  SystemModules modules;
  modules.add(std::string(Utils::name), [](Core& core) {
    const CoreServices& s = core.services();
    return makeSystem<Utils>(s.directories.folders(), s.engine.random(),
                             static_cast<int>(s.engine.display().config().framesPerSecond));
  });
  modules.add(std::string(Data::name), [](Core& core) {
    const CoreServices& s = core.services();
    return makeSystem<Data>(s.preferences, s.directories.root(platform::Directory::Documents), &s.engine);
  });
  modules.add(std::string(Input::name), [](Core& core) {
    auto& engine = core.services().engine;
    return makeSystem<Input>(engine.stage(), engine.events());
  });
  modules.add(std::string(Maths::name),
              [](Core& core) { return makeSystem<Maths>(core.services().engine.display().screen()); });
  modules.add(std::string(Mouse::name), [](Core& core) {
    auto& engine = core.services().engine;
    return makeSystem<Mouse>(engine.stage(), engine.events());
  });
  modules.add(std::string(System::name), [](Core& core) {
    const CoreServices& s = core.services();
    return makeSystem<System>(s.engine, s.system, s.directories.folders(), s.openUrl);
  });
  modules.add(std::string(Random::name), [](Core& core) {
    const CoreServices& s = core.services();
    return makeSystem<Random>(s.engine.random(), s.engine.clock());
  });
  modules.add(std::string(Time::name), [](Core& core) {
    auto& engine = core.services().engine;
    return makeSystem<Time>(engine.clock(), engine.display().config().framesPerSecond);
  });
  // Named timers and tweens draw their names from the random sequence, built before them.
  modules.add(std::string(Timer::name),
              [](Core& core) { return makeSystem<Timer>(core.services().engine.timers(), randomOf(core)); });
  modules.add(std::string(Transition::name), [](Core& core) {
    return makeSystem<Transition>(core.services().engine.tweens(), randomOf(core));
  });
  addServiceSystems(modules);
  return modules;
}

Core::Core(CoreServices services, const SystemModules& modules) : services_(services) {
  for (const auto name : systemOrder) build(name, modules);

  const auto& info = services_.system;
  const auto platform = info.platform();
  if (platform == "ios") {
    build("gameCentre", modules);
  } else if (isKindle(info)) {
    build("gameCircle", modules);
  } else if (platform == "android") {
    build("gpgs", modules);
  }
  // A television neither dims nor sleeps while the game runs.
  if (isTV(info)) services_.system.setIdleTimer(false);
  if (platform == "ios" || platform == "android") build("admob", modules);

  frames_ = services_.engine.onFrame([this](const platform::FrameEvent& e) {
    enterFrame(e);
    return false;
  });

  // The second pass: every system exists now, so each may reach the others. The
  // store is loaded before the sound systems read their volumes from it.
  for (const auto& slot : systems_) slot->postInit();
  setPrimaryCamera(createCamera());
}

Core::~Core() { destroy(); }

void Core::build(std::string_view name, const SystemModules& modules) {
  // A system not in the modules is not built, and the table goes on; a plug-in
  // system is absent on most platforms by design.
  if (auto slot = modules.loadOptional(name, *this)) systems_.push_back(std::move(slot));
}

SystemSlot* Core::find(std::string_view name) const {
  const auto it =
      std::find_if(systems_.begin(), systems_.end(), [&](const auto& slot) { return slot->name() == name; });
  return it == systems_.end() ? nullptr : it->get();
}

void Core::enterFrame(const platform::FrameEvent& event) {
  if (destroyed_) return;
  // Frame time goes first, also while paused. Without a frame-time system the
  // frame is measured here, in frames at the display rate.
  SystemSlot* time = find("time");
  if (time) time->enterFrame(event);
  const double delta =
      (time ? time->delta() : std::nullopt).value_or(event.elapsed / services_.engine.frameLength());

  // Key input keeps its states while paused, so a held key is still seen when the
  // game goes on.
  if (paused_) {
    if (auto* input = find("input")) input->update(delta);
    return;
  }

  for (std::size_t i = 0; i < systems_.size(); ++i) {
    SystemSlot& slot = *systems_[i];
    ++slot.lifetimeFrames;
    slot.update(delta);
  }

  // From the end, so that entries can leave during the walk.
  for (std::size_t i = cameras_.size(); i-- > 0;) {
    if (i >= cameras_.size()) continue;
    const auto camera = cameras_[i];
    if (camera->finished()) {
      cameras_.erase(cameras_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++camera->lifetimeFrames;
    camera->update(delta);
  }
  for (std::size_t i = gameObjects_.size(); i-- > 0;) {
    if (i >= gameObjects_.size()) continue;
    const auto object = gameObjects_[i];
    if (object->finished()) {
      // Out of the list first, so that it is destroyed only once.
      gameObjects_.erase(gameObjects_.begin() + static_cast<std::ptrdiff_t>(i));
      object->destroy();
      continue;
    }
    object->update(delta);
  }
}

std::shared_ptr<Camera> Core::createCamera() {
  auto camera = std::make_shared<Camera>(*this);
  camera->postInit();
  addCamera(camera);
  return camera;
}

std::shared_ptr<Camera> Core::primaryCamera() const { return std::dynamic_pointer_cast<Camera>(camera_); }

void Core::addCamera(std::shared_ptr<Driven> camera) {
  if (!camera) return;
  if (!camera_) camera_ = camera;
  cameras_.push_back(std::move(camera));
}

void Core::addGameObject(std::shared_ptr<Driven> object) {
  if (object) gameObjects_.push_back(std::move(object));
}

void Core::destroyAllGameObjects() {
  while (!gameObjects_.empty()) {
    const auto object = std::move(gameObjects_.back());
    gameObjects_.pop_back();
    object->destroy();
  }
}

void Core::pause() {
  paused_ = true;
  if (services_.physics.running()) services_.physics.pause();
  for (const auto& slot : systems_) slot->onPause();
}

void Core::resume() {
  paused_ = false;
  if (services_.physics.running()) services_.physics.resume();
  for (const auto& slot : systems_) slot->onResume();
}

void Core::togglePause() {
  if (paused_) {
    resume();
  } else {
    pause();
  }
}

void Core::zSortGroup(platform::Group& group) {
  std::vector<std::pair<double, platform::DisplayRef>> keyed;
  keyed.reserve(group.numChildren());
  for (const auto& child : group.children()) keyed.emplace_back(child->y + child->height() / 2, child);
  insertionSort(keyed);
  for (const auto& [key, child] : keyed) group.insert(child);
}

void Core::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  frames_.reset();
  for (const auto& slot : systems_) slot->destroy();
  systems_.clear();
}

}  // namespace wisket
