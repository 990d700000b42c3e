/*
 * Builds the definition the framework runs as this game in two stages: tables and screen
 * registrations are filled in at once, while whatever needs a live framework waits inside the data
 * and start callables. The episode's registration and the data callable share one services object,
 * and the framework pointer is put into it when data runs. Scenes, overlays and event hooks are
 * then drawn from that same framework.
 */
#include "games/TestGame/Episode.h"

#include "games/TestGame/EventCallbacks.h"
#include "games/TestGame/Startup.h"
#include "games/TestGame/config/GameData.h"
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/frontend/FrontEnd.h"
#include "games/TestGame/scenes/hud/HudScript.h"
#include "games/TestGame/scenes/photoAlbum/Camera.h"
#include "games/TestGame/scenes/photoAlbum/PhotoAlbum.h"

namespace brimvale {

namespace {

// The flags the menus change, written even while a front-end screen is current,
// so that a quit from the menus keeps them.
const std::vector<std::string> menuSettings{"Global_BrightnessLevel", "Global_MusicVolume",
                                            "Global_SFXVolume", "currentLanguage"};

}  // namespace

tandril::GameDefinition episodeOne(HookForm hooks) {
  tandril::GameDefinition game;
  game.name = "TestGame";
  game.tables = {.appData = config::appData(), .buildData = config::buildData()};
  game.resources = config::resourceTable();
  // Each area of the game registers its screens' code.
  registerFrontEnd(game.registry);
  registerHud(game.registry, takePhoto);
  registerPhotoAlbum(game.registry);
  auto services = std::make_shared<EpisodeServices>();
  registerEpisodeOne(game.registry, services);
  // The services are captured by value, so the object lives as long as this callable. The
  // callables made inside hold the framework by reference, so it must outlive the data returned
  // here.
  game.data = [services, hooks](tandril::Framework& framework) {
    services->framework = &framework;
    tandril::GameData data;
    data.scenes = config::sceneTable(framework.callbacks().System_GetPlatformName(),
                                     framework.callbacks().System_GetSetting("photoAlbum"));
    data.inventory = config::inventoryTable();
    data.overlays = [&framework](const std::string& name) { return framework.resources().getOverlay(name); };
    data.makeEventCallbacks = [&framework,
                               hooks](tandril::Tandril&) -> std::unique_ptr<tandril::EventCallbacks> {
      return std::make_unique<EventCallbacks>(framework, hooks);
    };
    data.frontEndFlags = menuSettings;
    return data;
  };
  game.start = startGame;
  return game;
}

}  // namespace brimvale
