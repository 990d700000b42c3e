// The core root object with the library's own systems on a headless engine, run a
// frame at a time on the virtual clock.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "harness/PlatformRig.h"
#include "harness/TempDir.h"
#include "platform/audio/Audio.h"
#include "platform/device/SystemInfo.h"
#include "platform/files/Directories.h"
#include "platform/files/FilePreferences.h"
#include "platform/physics/Physics.h"
#include "wisket/Core.h"

namespace wisket {

struct CoreRig {
  CoreRig() {
    std::string error;
    profile = platform::findDeviceProfile("desktop", error);
    info.emplace(*profile, "2.0.2");
    core = std::make_unique<Core>(CoreServices{rig.engine, audio, physics, *dirs, *info, prefs},
                                  Core::librarySystems());
  }

  template <class T>
  [[nodiscard]] T& get() const {
    return *core->find<T>();
  }
  void frame() { rig.frame(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rig.frame();
  }
  [[nodiscard]] platform::Stage& stage() { return rig.engine.stage(); }

  harness::PlatformRig rig;
  harness::TempDir temp;
  platform::Audio audio{rig.clock, {platform::AudioBackend::Silent}};
  platform::Physics physics{rig.engine};
  std::optional<platform::Directories> dirs = harness::openFolders(temp);
  platform::FilePreferences prefs{temp / "prefs.json"};
  std::optional<platform::DeviceProfile> profile;
  std::optional<platform::SystemInfo> info;
  std::unique_ptr<Core> core;
};

}  // namespace wisket
