// The framework assembled over the platform: the string tables, the sound, music
// and resource managers, the save boxes, the core library, and the framework object
// with its calls. The application owns one; a test can make and drop several in
// one process. The game hands in what is its own: its name, its screens' code, its
// tables and its hooks.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Tandril/AudioManager.h"
#include "Tandril/Callbacks.h"
#include "Tandril/Game.h"
#include "Tandril/MusicManager.h"
#include "Tandril/ResourceManager.h"
#include "Tandril/Services.h"
#include "Tandril/Tandril.h"
#include "Tandril/Utils.h"
#include "Tandril/ext/Lexora.h"
#include "Tandril/olnar/Olnar.h"

namespace platform {
class Widgets;
class Links;
}  // namespace platform

namespace wisket {
class Core;
}

namespace tandril {

class Framework;

// What a game is to the framework.
struct GameDefinition {
  std::string name = "TestGame";
  SceneCodeRegistry registry;
  GameTables tables;  // app data and build data
  // The scene table, the inventory table and the hooks, made when the game loads.
  std::function<GameData(Framework&)> data;
  // The resource table's stored form: sounds, streams, image sheets, overlays.
  Value resources;
  // The start-up script, run once the framework stands.
  std::function<void(Framework&)> start;
};

class Framework {
 public:
  Framework(const Services& services, platform::Widgets& widgets, const platform::Links& links,
            GameDefinition game);
  ~Framework();
  Framework(const Framework&) = delete;
  Framework& operator=(const Framework&) = delete;

  [[nodiscard]] Tandril& tandril() { return *tandril_; }
  [[nodiscard]] Callbacks& callbacks() { return tandril_->callbacks(); }
  [[nodiscard]] AudioManager& audio() { return *audio_; }
  [[nodiscard]] MusicManager& music() { return *music_; }
  [[nodiscard]] ResourceManager& resources() { return *resources_; }
  [[nodiscard]] Utils& utils() { return *utils_; }
  [[nodiscard]] Lexora& lexora() { return *lexora_; }
  [[nodiscard]] Olnar& olnar() { return *olnar_; }
  [[nodiscard]] wisket::Core& core() { return *core_; }
  // The system's own controls (text fields, alerts), for screens that draw them.
  [[nodiscard]] platform::Widgets& widgets() { return widgets_; }
  [[nodiscard]] const GameDefinition& game() const { return game_; }
  [[nodiscard]] const Services& services() const { return services_; }
  [[nodiscard]] Game* runningGame();

  // The game's flag as a number, or a fallback: the volumes read them.
  [[nodiscard]] double numberFlag(const std::string& name, double fallback);

 private:
  struct Adapters;
  const Services services_;
  platform::Widgets& widgets_;
  GameDefinition game_;
  std::unique_ptr<wisket::Core> core_;
  std::unique_ptr<Lexora> lexora_;
  std::unique_ptr<AudioManager> audio_;
  std::unique_ptr<ResourceManager> resources_;
  std::unique_ptr<MusicManager> music_;
  std::unique_ptr<Utils> utils_;
  std::unique_ptr<Olnar> olnar_;
  std::unique_ptr<Adapters> adapters_;
  std::unique_ptr<Tandril> tandril_;
  std::vector<platform::Subscription> subscriptions_;
};

}  // namespace tandril
