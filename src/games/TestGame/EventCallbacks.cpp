#include "games/TestGame/EventCallbacks.h"

#include "games/TestGame/scenes/episode1/EpisodeScreen.h"

#include <filesystem>
#include <system_error>

#include "Tandril/Game.h"
#include "Tandril/Scene.h"
#include "Tandril/Utils.h"
#include "games/TestGame/Events.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "platform/device/SystemInfo.h"

namespace brimvale {

namespace {

using tandril::Channels;
using namespace std::chrono_literals;

constexpr auto musicFadeIn = 5000ms;

struct Setting {
  const char* flag;
  double fallback;
};
constexpr std::array<Setting, 3> settings{{
    {"Global_BrightnessLevel", 1},
    {"Global_MusicVolume", 0.3},
    {"Global_SFXVolume", 0.8},
}};

// The writes that every lifecycle hook but the resume makes. The tutorial's write
// also opens the input lock and ends the tutorial's stages.
void endPlayOnlyState(tandril::Callbacks& cb) {
  cb.Game_SetFlag("ep1_CameraTutorial_Active", false);
  cb.Game_SetFlag("ep1_TvRoom_iPad_MusicPlaying", false);
}

}  // namespace

const std::vector<std::string> runningAudioFlags{
    "Global_MusicPlaying",
    "ep1_ChainGame_MusicPlaying",
    "ep1_TvRoom_iPad_MusicPlaying",
    "ep1_Reception_Radio_CurrentGlobalChannel",
    "ep1_StartingRoom_Bathroom_Sink_ColdTap_WaterChannel",
    "ep1_StartingRoom_Bathroom_Sink_HotTap_WaterChannel",
    "ep1_TvRoom_StaticChannel",
    "ep1_TvRoom_StaticStreamCreated",
    "ep1_CreepyBoyRoom_StaticChannel",
    "ep1_CreepyBoyRoom_StaticStreamCreated",
};

void fillDefaultSettings(tandril::Callbacks& callbacks) {
  for (const auto& [flag, fallback] : settings) {
    if (!callbacks.Game_GetFlag(flag).truthy()) callbacks.Game_SetFlag(flag, fallback);
  }
}

void fadeInBackgroundTracks(tandril::Framework& framework, std::vector<std::string> tracks) {
  auto& cb = framework.callbacks();
  cb.Music_PlayBackgroundTracks(std::move(tracks));
  const double volume = framework.numberFlag("Global_MusicVolume", 0.3);
  framework.audio().setVolume(Channels::BackgroundMusic, 0);
  framework.music().setBackgroundMusicVolume(volume);
  framework.audio().fadeChannel(Channels::BackgroundMusic, musicFadeIn, volume);
}

void EventCallbacks::startInGameMusic() {
  auto& cb = callbacks();
  if (cb.Game_GetFlag("Global_MusicPlaying").truthy() ||
      cb.Game_GetFlag("ep1_ChainGame_MusicPlaying").truthy())
    return;
  cb.Game_SetFlag("Global_MusicPlaying", true);
  fadeInBackgroundTracks(framework_, {"song-slowDarkness", "song-darkThoughts"});
}

void EventCallbacks::resetWornItems() {
  auto& cb = callbacks();
  cb.Inventory_DeselectItem(true);
  takeOffGlasses();
  announce<UvTorchDeactivatedEvent>();
  announce<SpecialGlassesDeactivatedEvent>();
  cb.Core_StopShakingCurrentScene();
  cb.Inventory_SetItemToSelectOnNextShow(nullptr);
}

// The picture of the scene alone that the main menu shows behind its buttons.
void EventCallbacks::saveMenuBackdrop() {
  auto& cb = callbacks();
  // The front-end mark, and the screens that are the front end whether or not
  // they set it: the splash comes before any screen sets the mark.
  const tandril::Game* game = framework_.runningGame();
  if (cb.Game_GetIsInFrontEnd().value_or(false) || (game && game->getIsInFrontEnd())) return;
  tandril::Scene* scene = cb.Core_GetCurrentScene();
  if (!scene) return;
  (void)cb.Core_TakeScreenshot({.name = "mainMenuBack", .wholeStage = false, .object = scene->visualRef()});
}

void EventCallbacks::onGameStart() {
  auto& cb = callbacks();
  cb.Game_SetIsInFrontEnd(false);
  endPlayOnlyState(cb);
  if (!cb.Game_GetFlag("Global_StartTime").truthy()) {
    cb.Game_SetFlag("Global_StartTime",
                    static_cast<long long>(framework_.tandril().engine().clock().wallSeconds()));
  }
  fillDefaultSettings(cb);
  startInGameMusic();
  if (!cb.Game_GetFlag("Global_GameFinished").truthy()) return;
  // A finished game's HUD shows what it had; only a HUD of an earlier start is there.
  framework_.tandril().performWithDelay(5ms, [this](const platform::TimerEvent&) {
    EpisodeScreen::restoreHudButtons(callbacks());
    callbacks().HUD_HideElement("backButton");
  });
}

void EventCallbacks::onGameResume() { startInGameMusic(); }

void EventCallbacks::onGameExit() {
  auto& cb = callbacks();
  cb.Music_StopBackgroundTracks();
  cb.Game_SetFlag("Global_MusicPlaying", false);
  endPlayOnlyState(cb);
  cb.Game_SetFlag("ep1_ChainGame_MusicPlaying", false);
  framework_.audio().cleanUp();
  framework_.resources().cleanUp();
  saveMenuBackdrop();
  resetWornItems();
  cb.Game_Save();
}

void EventCallbacks::onGameEnd() {
  auto& cb = callbacks();
  endPlayOnlyState(cb);
  framework_.resources().cleanUp();
  saveMenuBackdrop();
  resetWornItems();
  cb.Game_Save();
}

void EventCallbacks::onGameSuspend() {
  auto& cb = callbacks();
  saveMenuBackdrop();
  endPlayOnlyState(cb);
  resetWornItems();
  cb.Game_Save();
}

void EventCallbacks::onGameReset() {
  auto& cb = callbacks();
  cb.Music_StopBackgroundTracks();
  fillDefaultSettings(cb);
  fadeInBackgroundTracks(framework_, {"song-menu"});
  cb.Game_SetFlag("Global_MusicPlaying", false);
  endPlayOnlyState(cb);
  const auto& services = framework_.tandril().services();
  const std::string backdrop = services.system.platform() == "html5" && form_ == HookForm::Live
                                   ? "mainMenuBack.png"
                                   : "mainMenuBack.jpg";
  std::error_code ignored;
  std::filesystem::remove(services.directories.path(backdrop, platform::Directory::Documents), ignored);
  deletePhotos();
}

// Each photo kind's folder is emptied of its pictures and removed, then the photos
// folder. Links are never followed: a link in place of a folder is passed over like
// a plain file, and one in place of the photos folder ends the walk.
void EventCallbacks::deletePhotos() {
  namespace fs = std::filesystem;
  const fs::path photos =
      framework_.tandril().services().directories.path("photos", platform::Directory::Documents);
  std::error_code error;
  if (!fs::is_directory(fs::symlink_status(photos, error))) return;
  // A folder that can't be read further ends its walk instead of throwing.
  const auto eachEntry = [](const fs::path& folder, const auto& visit) {
    std::error_code walking;
    for (fs::directory_iterator it(folder, walking), end; !walking && it != end; it.increment(walking)) {
      visit(*it);
    }
  };
  eachEntry(photos, [&](const fs::directory_entry& entry) {
    const auto name = entry.path().filename().string();
    if (fs::is_directory(entry.symlink_status(error))) {
      eachEntry(entry.path(), [&](const fs::directory_entry& file) {
        if (fs::is_directory(file.symlink_status(error))) return;
        if (tandril::Utils::getExtensionFromFilename(file.path().filename().string())) {
          fs::remove(file.path(), error);
        }
      });
      fs::remove(entry.path(), error);
    } else if (name == ".DS_Store") {
      fs::remove(entry.path(), error);
    }
  });
  fs::remove(photos, error);
}

void EventCallbacks::onItemUse(const tandril::ItemRef&, tandril::SceneElement&, double, double) {
  callbacks().Inventory_DeselectItem(true);
  callbacks().Inventory_SetItemToSelectOnNextShow(nullptr);
}

}  // namespace brimvale
