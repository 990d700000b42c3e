// The families of the calls over the real pieces they reach: the framework on a
// virtual clock with a small game, loopback sound under the audio and music
// managers, the string tables, HTTP against a loopback server, the widget kit,
// links that are recorded instead of opened, and recording plug-ins.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Tandril/AudioManager.h"
#include "Tandril/Callbacks.h"
#include "Tandril/MusicManager.h"
#include "Tandril/ResourceManager.h"
#include "Tandril/Tandril.h"
#include "Tandril/ext/Lexora.h"
#include "harness/LoopbackServer.h"
#include "harness/PlatformRig.h"
#include "harness/TempDir.h"
#include "platform/audio/Audio.h"
#include "platform/device/DeviceProfile.h"
#include "platform/device/SystemInfo.h"
#include "platform/files/Directories.h"
#include "platform/net/Http.h"
#include "platform/net/Links.h"
#include "platform/net/Settings.h"
#include "platform/widgets/Widgets.h"

namespace calls {

using tandril::Record;
using tandril::RecordRef;
using tandril::Value;

// A game with flags and data boxes in memory, which counts its resets.
class BoxGame final : public tandril::GameInterface {
 public:
  BoxGame(std::string dir, std::string name) : dir_(std::move(dir)), name_(std::move(name)) {}

  [[nodiscard]] const std::string& getName() const override { return name_; }
  [[nodiscard]] std::string getDataDirectory(std::optional<char> sep) const override {
    std::string d = dir_;
    if (sep) std::replace(d.begin(), d.end(), '/', *sep);
    return d;
  }
  tandril::InventoryInterface* getInventory() override { return nullptr; }
  tandril::HudInterface* getHud() override { return nullptr; }
  tandril::EventCallbacks* getEventCallbacks() override { return nullptr; }
  [[nodiscard]] Value getFlag(const std::string& name) const override {
    const auto it = flags.find(name);
    return it == flags.end() ? Value{} : it->second;
  }
  void setFlag(const std::string& name, Value v) override { flags[name] = std::move(v); }
  [[nodiscard]] bool hasItemBeenPickedUp(const std::string&) const override { return false; }
  void save() override {}
  void update(const platform::FrameEvent&) override {}
  void cleanUp() override {}

  void reset() override {
    flags.clear();
    boxes.clear();
    ++resets;
  }
  void storeData(const std::string& box, const std::string& key, Value value) override {
    (*boxFor(box))[key] = std::move(value);
  }
  Value retrieveData(const std::string& box, const std::optional<std::string>& key) override {
    const RecordRef r = boxFor(box);
    if (!key) return Value(r);
    const auto it = r->find(*key);
    return it == r->end() ? Value{} : it->second;
  }
  void removeData(const std::string& box, const std::string& key) override {
    if (const auto it = boxes.find(box); it != boxes.end()) it->second->erase(key);
  }

  Record flags;
  std::map<std::string, RecordRef> boxes;
  int resets = 0;

 private:
  RecordRef boxFor(const std::string& box) {
    auto& r = boxes[box];
    if (!r) r = std::make_shared<Record>();
    return r;
  }
  std::string dir_, name_;
};

// Native popups that a test can switch on, keeping what they were asked to show.
class Popups final : public tandril::NativePopups {
 public:
  [[nodiscard]] bool canShowPopup(std::string_view name) const override {
    return available.contains(std::string(name));
  }
  void showPopup(std::string_view name, const Value& options) override {
    shown.emplace_back(std::string(name), options);
  }
  std::set<std::string> available;
  std::vector<std::pair<std::string, Value>> shown;
};

class Store final : public tandril::DesktopStore {
 public:
  [[nodiscard]] bool isLoggedOn() const override { return loggedOn; }
  bool loggedOn = true;
};

inline platform::DeviceProfile profileNamed(const std::string& name) {
  std::string error;
  return *platform::findDeviceProfile(name, error);
}

class Rig {
 public:
  explicit Rig(const std::string& device = "desktop", nlohmann::json settingsJson = {})
      : profile(profileNamed(device)),
        rig(harness::testDisplay(profile.screenWidth, profile.screenHeight)),
        widgets(rig.engine),
        dirs([this] {
          std::string error;
          return *platform::Directories::open(resources.path(), documents.path(), error);
        }()),
        system(profile, "2.0.2", {"en", "US"}),
        settings(settingsJson.is_null() ? nlohmann::json::object() : std::move(settingsJson)),
        links(settings.links(), [this](const std::string& url) {
          opened.push_back(url);
          return true;
        }) {}

  // Writes the string tables; the first language is the default.
  void languages(const std::map<std::string, nlohmann::json>& tables, const std::string& first) {
    nlohmann::json names = nlohmann::json::array();
    for (const auto& [name, table] : tables) {
      names.push_back(name);
      std::ofstream(strings / (name + ".language")) << table.dump();
    }
    std::ofstream(strings / "language.lexora")
        << nlohmann::json{{"languages", names}, {"default", first}}.dump();
    lexora.initiate();
  }

  // The framework with the game loaded and everything handed to the calls.
  void start(Record appData = {{"Name", "Brimvale"}}, Record buildData = {{"Type", "HD"}}) {
    tandril = std::make_unique<tandril::Tandril>(
        tandril::FrameworkServices{rig.engine, dirs, system}, tandril::SceneCodeRegistry{},
        [this](tandril::Tandril&, const std::string& dir, const std::string& name) {
          auto g = std::make_unique<BoxGame>(dir, name);
          game = g.get();
          return g;
        },
        tandril::GameTables{std::move(appData), std::move(buildData)});
    cb().Core_LoadData("Brimvale");
    cb().attach(tandril::CallServices{.device = &system,
                                      .http = &http,
                                      .settings = &settings,
                                      .links = &links,
                                      .widgets = &widgets,
                                      .audio = &audioManager,
                                      .music = &music,
                                      .lexora = &lexora,
                                      .plugIns = {.popups = &popups, .desktopStore = storePlugIn}});
  }

  tandril::Callbacks& cb() { return tandril->callbacks(); }

  // Runs frames until the condition holds; the network answers in real time.
  bool frameUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      rig.frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // Runs frames until HTTP has nothing left to answer.
  bool settle() {
    return frameUntil([this] { return http.pending() == 0; });
  }

  platform::DeviceProfile profile;
  harness::PlatformRig rig;
  platform::Widgets widgets;
  harness::TempDir resources, documents, strings;
  platform::Directories dirs;
  platform::SystemInfo system;
  platform::Settings settings;
  std::vector<std::string> opened;
  platform::Links links;
  platform::Audio audio{rig.clock, {platform::AudioBackend::Loopback}};
  platform::Http http;
  tandril::AudioManager audioManager{audio, rig.engine.timers(), dirs, [this] {
                                       return tandril ? cb().Game_GetFlag("Global_SFXVolume").asNumber(1) : 1;
                                     }};
  tandril::ResourceManager resourceManager{rig.display(), dirs, audioManager, "games/Brimvale"};
  tandril::MusicManager music{audioManager, resourceManager, [] { return 0.3; }};
  tandril::Lexora lexora{strings.path()};
  Popups popups;
  tandril::DesktopStore* storePlugIn = nullptr;
  harness::LoopbackServer server;
  BoxGame* game = nullptr;
  std::unique_ptr<tandril::Tandril> tandril;

 private:
  platform::Subscription frames = rig.engine.addService([this](const platform::FrameEvent&) {
    audio.update();
    http.poll();
  });
};

}  // namespace calls
