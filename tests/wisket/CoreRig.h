// The core root object with every library system on a headless engine, for the
// tests of the service systems: loopback sound, temporary folders, a device
// profile by name, and plug-ins that record every request and answer as told.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "harness/PlatformRig.h"
#include "harness/TempDir.h"
#include "platform/audio/Audio.h"
#include "platform/device/DeviceProfile.h"
#include "platform/device/SystemInfo.h"
#include "platform/display/Shapes.h"
#include "platform/files/Directories.h"
#include "platform/files/FilePreferences.h"
#include "platform/net/Http.h"
#include "platform/net/Settings.h"
#include "platform/physics/Physics.h"
#include "wisket/Core.h"

namespace wisket::rigs {

struct PluginCall {
  std::string request;
  Record params;
  friend bool operator==(const PluginCall&, const PluginCall&) = default;
};

// Answers each request by its name from `answers`, keeps the last listener given
// with each request, and writes every call down.
class RecordingPlugin final : public StorePlugin {
 public:
  Record call(std::string_view request, const Record& params, Listener listener) override {
    calls.push_back({std::string(request), params});
    if (onCall) onCall(calls.back());
    if (listener) listeners[std::string(request)] = std::move(listener);
    const auto it = answers.find(request);
    return it == answers.end() ? Record() : it->second;
  }
  std::shared_ptr<platform::DisplayObject> newImageRect(platform::Group& parent, const Record& imageHandle,
                                                        double width, double height) override {
    calls.push_back({"newImageRect", {{"imageHandle", imageHandle}, {"width", width}, {"height", height}}});
    auto rect = std::make_shared<platform::RectShape>(width, height);
    parent.insert(rect);
    return rect;
  }

  // What the plug-in's listener for that request hears.
  void reply(const std::string& request, const Record& record) { listeners.at(request)(record); }
  [[nodiscard]] std::vector<std::string> requests() const {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.request);
    return out;
  }
  // The parameters of the last call of that request, or null.
  [[nodiscard]] Record last(std::string_view request) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
      if (it->request == request) return it->params;
    }
    return nullptr;
  }

  std::vector<PluginCall> calls;
  std::map<std::string, Record, std::less<>> answers;
  std::map<std::string, Listener> listeners;
  // Looks at each call as it comes.
  std::function<void(const PluginCall&)> onCall;
};

class CoreRig {
 public:
  // `model` replaces the profile's model, as a Kindle's "KFTT".
  explicit CoreRig(const std::string& device = "desktop", std::string_view model = {})
      : device_(device), model_(model) {
    services_ = rig.engine.addService([this](const platform::FrameEvent&) {
      audio.update();
      http.poll();
    });
  }

  // The root object, built afresh, with the plug-ins added so far.
  Core& start(nlohmann::json settingsJson = nlohmann::json::object()) {
    core.reset();
    std::string error;
    profile = platform::findDeviceProfile(device_, error).value();
    if (!model_.empty()) profile->model = model_;
    info.emplace(*profile, "2.0.2");
    settings = platform::Settings(std::move(settingsJson));
    CoreServices services{rig.engine, audio, physics, *dirs, *info, prefs};
    services.http = &http;
    services.settings = &settings;
    services.plugins = plugins;
    core = std::make_unique<Core>(services, Core::librarySystems());
    return *core;
  }

  template <class T>
  T& system() {
    T* found = core->find<T>();
    if (!found) throw std::runtime_error("no such system");
    return *found;
  }

  // Runs frames until HTTP has answered everything, for at most ten seconds of
  // real time, since the loopback server answers on its own threads.
  bool settle() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (http.pending() != 0) {
      if (std::chrono::steady_clock::now() > end) return false;
      rig.frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  RecordingPlugin& plugin(std::string_view name) {
    auto& slot = recorders_[std::string(name)];
    if (!slot) {
      slot = std::make_unique<RecordingPlugin>();
      plugins.add(std::string(name), *slot);
    }
    return *slot;
  }

  harness::PlatformRig rig;
  harness::TempDir temp;
  platform::Audio audio{rig.clock, {.backend = platform::AudioBackend::Loopback}};
  platform::Physics physics{rig.engine};
  std::optional<platform::Directories> dirs = harness::openFolders(temp);
  platform::FilePreferences prefs{temp / "prefs.json"};
  platform::Http http;
  platform::Settings settings;
  std::optional<platform::DeviceProfile> profile;
  std::optional<platform::SystemInfo> info;
  PluginSet plugins;
  std::unique_ptr<Core> core;

 private:
  std::string device_;
  std::string_view model_;
  std::map<std::string, std::unique_ptr<RecordingPlugin>> recorders_;
  platform::Subscription services_;
};

}  // namespace wisket::rigs
