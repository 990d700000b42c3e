// What the framework is handed by the application: the platform's pieces. The
// framework reaches the machine only through these, so a test can hand it a
// headless engine on a virtual clock.
#pragma once

namespace platform {
class Engine;
class Audio;
class Http;
class Physics;
class Directories;
class SystemInfo;
class Settings;
class Preferences;
}  // namespace platform

namespace tandril {

struct Services {
  platform::Engine& engine;
  platform::Audio& audio;
  platform::Http& http;
  platform::Physics& physics;
  const platform::Directories& directories;
  platform::SystemInfo& system;
  const platform::Settings& settings;
  platform::Preferences& preferences;
};

}  // namespace tandril
