// The framework's sound on a headless engine: the three managers over loopback
// sound, on the virtual clock, with a game folder of test tones. What plays is
// heard back as the level of the mixed output.
#pragma once

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "Tandril/AudioManager.h"
#include "Tandril/MusicManager.h"
#include "Tandril/ResourceManager.h"
#include "harness/PlatformRig.h"
#include "harness/TempDir.h"
#include "harness/WavTone.h"
#include "platform/files/Directories.h"

namespace tandril {

class SoundRig {
 public:
  SoundRig() : audioFrames_(rig.engine.addService([this](const platform::FrameEvent&) { audio.update(); })) {}

  // A tone under the game folder, entered in the table as a sound or a stream.
  void addSound(const std::string& key, const std::string& path, platform::Millis length, double peak = 0.5) {
    harness::writeTone(temp / "data/games/TestGame" / path, length, peak);
    table.sounds[key] = path;
  }
  void addStream(const std::string& key, const std::string& path, platform::Millis length,
                 double peak = 0.5) {
    harness::writeTone(temp / "data/games/TestGame" / path, length, peak);
    table.streams[key] = path;
  }
  void load() { resources.init(table); }

  // The output's level over the next stretch of time.
  double level(platform::Millis time) {
    (void)audio.takeRendered();
    rig.wait(time);
    const auto samples = audio.takeRendered();
    return harness::rms(samples.data(), samples.size());
  }
  // The level a tone of that peak has at that volume.
  static double heard(double peak, double volume) { return peak / std::numbers::sqrt2 * volume; }

  harness::PlatformRig rig;
  harness::TempDir temp;
  std::optional<platform::Directories> dirs = harness::openFolders(temp);
  platform::Audio audio{rig.clock, {platform::AudioBackend::Loopback}};
  double effectVolume = 0.8;
  double musicVolume = 0.3;
  ResourceTable table;
  AudioManager audioManager{audio, rig.engine.timers(), *dirs, [this] { return effectVolume; }};
  ResourceManager resources{rig.display(), *dirs, audioManager, "games/TestGame"};
  MusicManager music{audioManager, resources, [this] { return musicVolume; }};

 private:
  platform::Subscription audioFrames_;
};

}  // namespace tandril
