// The core family: scene changes, overlay scenes, the back road, flash and shake,
// the input lock and screenshots; and the few calls of the game, sound and
// language families that the framework itself makes.
#include <fmt/core.h>

#include <cmath>

#include "Tandril/Callbacks.h"
#include "Tandril/Scene.h"
#include "Tandril/Tandril.h"
#include "platform/device/SystemInfo.h"
#include "platform/files/Directories.h"
#include "platform/files/Files.h"
#include "platform/files/Log.h"

namespace tandril {

namespace {
using platform::Millis;
// Shared by Core_DisableInput, Core_EnableInput and the tutorial case of Game_SetFlag, which must
// all write the same flag.
constexpr const char* inputFlag = "Global_CurrentScreenIsActive";
}  // namespace

// Reads the record that Core_PreviousScreen finds in the "previousScreen" flag. Anything but a
// record gives an empty result; within a record, a time that is not a number leaves the field at
// its default instead of failing the whole.
std::optional<PreviousScreen> PreviousScreen::fromValue(const Value& v) {
  if (!v.isRecord()) return std::nullopt;
  PreviousScreen p;
  p.name = v["name"].asString();
  p.effect = parseSceneEffect(v["effect"].asString());
  if (const auto t = v["time"].number()) p.time = Millis{*t};
  p.isOverlay = v["isOverlay"].asBool();
  p.overlayName = v["overlayName"].asString();
  return p;
}

void Callbacks::Core_SetBrightness(double level) { tandril_.setBrightness(level); }

// Loads the game's data first, then the app's and the build's. Game_Reset repeats only the last
// two, so a step added here does not run on a reset.
void Callbacks::Core_LoadData(const std::string& gameName) {
  Core_LoadGameData(gameName);
  Core_LoadAppData();
  Core_LoadBuildData();
}

void Callbacks::Core_LoadGameData(const std::string& gameName) { tandril_.loadGameData(gameName); }
void Callbacks::Core_LoadAppData() { tandril_.loadAppData(); }
void Callbacks::Core_LoadBuildData() { tandril_.loadBuildData(); }

void Callbacks::Core_ChangeScene(const std::string& key, SceneEffect effect, std::optional<Millis> time,
                                 const Value& param) {
  tandril_.loadScene(key, effect, time, param);
}

void Callbacks::Core_PreviousScreen() {
  // The switch set by the enable and disable calls below is asked before the record is read, so a
  // stored screen alone is not enough to go back.
  if (!tandril_.canGoToPreviousScreen()) return;
  const auto back = PreviousScreen::fromValue(Game_GetFlag("previousScreen"));
  if (!back) return;
  // Going back from an overlay means removing it from above the scene that is still there; only a
  // record of a full scene loads one.
  if (back->isOverlay) {
    // Overlay effects share the fade's name; the record never names a slide.
    Core_RemoveOverlayScene(
        back->overlayName,
        back->effect == SceneEffect::Crossfade ? OverlayEffect::Crossfade : OverlayEffect::None, back->time);
  } else {
    tandril_.loadScene(back->name, back->effect, back->time);
  }
}

void Callbacks::Core_EnableGoingToPreviousScreen() { tandril_.enableGoingToPreviousScreen(); }
void Callbacks::Core_DisableGoingToPreviousScreen() { tandril_.disableGoingToPreviousScreen(); }
bool Callbacks::Core_CanGoToPreviousScreen() { return tandril_.canGoToPreviousScreen(); }
GameInterface* Callbacks::Core_GetCurrentGame() { return tandril_.getCurrentGame(); }
std::optional<std::string> Callbacks::Core_GetCurrentGameName() {
  if (GameInterface* g = tandril_.getCurrentGame()) return g->getName();
  return std::nullopt;
}
Scene* Callbacks::Core_GetCurrentScene() { return tandril_.getCurrentScene(); }
const SceneEntry* Callbacks::Core_GetCurrentSceneData() { return tandril_.getCurrentSceneData(); }
std::optional<std::string> Callbacks::Core_GetCurrentSceneName() { return tandril_.getCurrentSceneName(); }

void Callbacks::Core_FlashCurrentScene(std::function<void()> onDone) {
  // Without a current scene the callback is dropped, so onDone is not certain to run.
  if (Scene* s = tandril_.getCurrentScene()) s->flash(std::move(onDone));
}
void Callbacks::Core_StartShakingCurrentScene(std::optional<Millis> period, std::optional<double> amplitude) {
  if (Scene* s = tandril_.getCurrentScene()) s->startShaking(period, amplitude);
}
void Callbacks::Core_StopShakingCurrentScene() {
  if (Scene* s = tandril_.getCurrentScene()) s->stopShaking();
}
void Callbacks::Core_StartShakingOverlayScenes(std::optional<Millis> period,
                                               std::optional<double> amplitude) {
  tandril_.startShakingOverlayScenes(period, amplitude);
}
void Callbacks::Core_StopShakingOverlayScenes() { tandril_.stopShakingOverlayScenes(); }

Scene* Callbacks::Core_LoadOverlayScene(const std::string& key, OverlayEffect effect,
                                        std::optional<Millis> time, std::optional<std::string> objectName,
                                        bool isModal) {
  return tandril_.loadOverlayScene(key, effect, time, std::move(objectName), isModal);
}
Scene* Callbacks::Core_GetOverlayScene(const std::string& key) { return tandril_.getOverlayScene(key); }
void Callbacks::Core_RemoveOverlayScene(const std::string& key, OverlayEffect effect,
                                        std::optional<Millis> time) {
  tandril_.removeOverlayScene(key, effect, time);
}
bool Callbacks::Core_IsOverlaySceneLoaded(const std::string& key) {
  return tandril_.isOverlaySceneLoaded(key);
}
// Despite the question in its name, this passes on a scene pointer, not a bool.
Scene* Callbacks::Core_AreAnyModalOverlayScenesLoaded() { return tandril_.areAnyModalOverlayScenesLoaded(); }
std::vector<Scene*> Callbacks::Core_GetAllModalOverlayScenes() { return tandril_.getAllModalOverlayScenes(); }
void Callbacks::Core_RemoveAllOverlayScenes() { tandril_.removeAllOverlayScenes(); }
// Hands out a reference rather than a copy; a caller that needs a lasting list must make its own.
const std::map<std::string, std::shared_ptr<Scene>>& Callbacks::Core_GetAllOverlayScenes() {
  return tandril_.getCurrentOverlayScenes();
}

void Callbacks::Core_DisableInput() { Game_SetFlag(inputFlag, false); }
void Callbacks::Core_EnableInput() { Game_SetFlag(inputFlag, true); }

// Screenshots --------------------------------------------------------------------

namespace {

// Where a group was, so that it can go back there.
struct Place {
  platform::GroupRef group;
  // A bare pointer that does not keep the parent alive, while the group itself is held by
  // reference.
  platform::Group* parent = nullptr;
  std::size_t index = 0;
};

Place lift(const platform::GroupRef& g, platform::Group& into) {
  // Parent and index must be read before the insert below, which moves the group into its new
  // parent. A group without a parent gets index 0, and putBack then leaves it alone.
  Place p{g, g->parent(), g->parent() ? g->parent()->indexOf(g.get()) : 0};
  into.insert(g);
  return p;
}

void putBack(const Place& p) {
  // The index is cut to the present number of children, as the parent may have shrunk meanwhile:
  // index 5 in a parent with 3 children becomes 3, the end.
  if (p.parent && !p.parent->removed()) p.parent->insert(std::min(p.index, p.parent->numChildren()), p.group);
}

}  // namespace

// Captures the stage, one object or the scene with its overlays, writes the picture to the
// documents and gives back its names. The result is empty when there is no scene, the name is
// refused or the file cannot be written.
std::optional<Screenshot> Callbacks::Core_TakeScreenshot(const ScreenshotRequest& request) {
  Scene* scene = tandril_.getCurrentScene();
  if (!scene) return std::nullopt;
  platform::Engine& engine = tandril_.engine();
  // From here on each way out must also send PostScreenshotEvent, so that listeners can pair the
  // two. The return above, without a scene, sends neither.
  engine.events().dispatch(PreScreenshotEvent{});

  const auto& system = tandril_.services().system;
  const std::string extension = system.platform() == "html5" ? "png" : "jpg";
  const std::string platformName(system.platformName());
  // Four platforms share the longer default name, the unlimited capture size, the removal of
  // overlay hotspots and no backup exclusion. Adding a platform here changes all of these
  // together.
  const bool desktopOrWeb = platformName == "Android" || platformName == "Mac OS X" ||
                            platformName == "Win" || platformName == "HTML5";
  std::string name;
  if (request.name) {
    name = *request.name;
  } else {
    const auto seconds = static_cast<long long>(std::floor(engine.clock().wallSeconds()));
    // At 1234.9 seconds the name is "1234-1234" on the platforms above and "1234" elsewhere. Two
    // unnamed pictures in the same second, with equal folder and suffix, share one file.
    name = desktopOrWeb ? fmt::format("{}-{}", seconds, seconds) : fmt::format("{}", seconds);
  }
  const std::string fileName = name + request.suffix + "." + extension;
  // A name becomes a file of the folder: one that would reach outside it is refused.
  if (fileName.find_first_of("/\\") != std::string::npos || fileName.front() == '.') {
    platform::log::warn("Screenshot name {} is not a plain file name", fileName);
    engine.events().dispatch(PostScreenshotEvent{});
    return std::nullopt;
  }
  const auto& dirs = tandril_.services().directories;
  const auto target = dirs.path(request.folderPrefix + fileName, platform::Directory::Documents);
  // Written beside the old picture and moved over it only once complete.
  const auto aside = dirs.path(request.folderPrefix + "." + name + request.suffix + ".partial." + extension,
                               platform::Directory::Documents);

  auto& display = engine.display();
  const double contentScale = system.contentScale();
  // Shrinks an object whose content box is too large, each axis by itself, so proportions can
  // change. With a content scale of 0.5 the limits are 720 by 540: a box 1440 wide and 500 high
  // has xScale halved and yScale untouched. It multiplies the present scale, so the requested
  // scale must be set first.
  auto capScale = [&](platform::DisplayObject& o) {
    if (desktopOrWeb || contentScale == 1) return;
    const platform::Box b = o.contentBounds();
    const double maxW = 480 * (1 + contentScale), maxH = 360 * (1 + contentScale);
    if (b.width() > maxW) o.xScale *= maxW / b.width();
    if (b.height() > maxH) o.yScale *= maxH / b.height();
  };

  std::shared_ptr<platform::Bitmap> pixels;
  // The whole stage takes precedence over an object given in the same request.
  if (request.wholeStage) {
    pixels = display.captureScreen();
  } else if (request.object) {
    // The scale is written to the caller's own object and stays on it after the capture.
    request.object->xScale = request.scale.x;
    request.object->yScale = request.scale.y;
    capScale(*request.object);
    pixels = display.capture(*request.object);
  } else {
    const auto holder = display.newGroup();
    scene->removeHotspots();
    std::vector<Place> places{lift(scene->visualRef(), *holder)};
    std::vector<Scene*> lifted;
    for (const auto& [key, overlay] : tandril_.getCurrentOverlayScenes()) {
      // The album stays out of the picture, and a scene already cleaned up is not touched.
      if (key == "PhotoAlbum" || overlay->isCleanedUp()) continue;
      if (desktopOrWeb) {
        overlay->removeHotspots();
        // Only scenes whose hotspots were removed are noted, so that the later insert matches the
        // removal; places, by contrast, holds every lifted group.
        lifted.push_back(overlay.get());
      }
      places.push_back(lift(overlay->visualRef(), *holder));
    }
    holder->xScale = request.scale.x;
    holder->yScale = request.scale.y;
    capScale(*holder);
    pixels = display.capture(*holder);
    holder->setMask(nullptr);
    // Backwards, because each index was taken after the earlier groups had left. If A and B are
    // first and second in one parent, both are lifted from index 0; putting B back and then A
    // restores A, B, while the other order would give B, A.
    for (auto it = places.rbegin(); it != places.rend(); ++it) putBack(*it);
    for (Scene* s : lifted) s->insertHotspots();
    scene->insertHotspots();
    // Only now, when the groups have been put back, may the holder go; removed earlier, it would
    // still contain them.
    holder->removeSelf();
  }

  std::optional<Screenshot> result;
  // Each step runs only if the one before succeeded, so a failed save is never moved over the
  // target. Any failure ends in the branch that deletes the partial file.
  if (pixels && pixels->save(aside) && platform::renamePath(aside, target)) {
    // Shown again at once, as the menu's backdrop is, it needs no decoding; a JPEG
    // shows a picture with transparent parts on black, so only an opaque one is kept.
    if (extension == "png" || pixels->opaque()) display.images().keep(target, pixels);
    // Game_HasPhotoBeenTaken reads this flag by the same prefix, so the two must change together.
    if (const auto sceneName = tandril_.getCurrentSceneName()) Game_SetFlag("PhotoTaken_" + *sceneName, true);
    result = Screenshot{fileName, name, extension};
  } else {
    platform::removePath(aside);
    platform::log::warn("Screenshot {} could not be written", fileName);
  }
  engine.events().dispatch(PostScreenshotEvent{});
  if (result && !desktopOrWeb) platform::excludeFromBackup(target);
  return result;
}

// Calls of the other families --------------------------------------------------

Value Callbacks::Game_GetFlag(const std::string& name) {
  // Without a game the answer is an empty Value, so callers need no check of their own.
  GameInterface* g = tandril_.getCurrentGame();
  return g ? g->getFlag(name) : Value{};
}

void Callbacks::Game_SetFlag(const std::string& name, Value value) {
  GameInterface* g = tandril_.getCurrentGame();
  if (!g) return;
  // The value passed in is ignored: even writing true stores false, sets the stage to 10 and turns
  // input back on. The writes go straight to the game, as calling this method again with the same
  // name would never end.
  if (name == "ep1_CameraTutorial_Active") {
    // Every write ends the camera tutorial at its last stage.
    g->setFlag(name, false);
    g->setFlag("ep1_CameraTutorialStage", 10);
    g->setFlag(inputFlag, true);
    return;
  }
  g->setFlag(name, std::move(value));
}

void Callbacks::Game_Save() { tandril_.saveCurrentGame(); }

// False also when there is no game, so it does not prove that a save took place.
bool Callbacks::Game_LastSaveFailed() {
  GameInterface* game = tandril_.getCurrentGame();
  return game != nullptr && game->lastSaveFailed();
}

// Message, icon, HUD and inventory are taken down while the game still exists. The overlays and
// the change to the main menu follow even when there was no game.
void Callbacks::Game_Exit() {
  HUD_RemoveCurrentMessage();
  HUD_RemoveCurrentInventoryIcon();
  HUD_CleanUp();
  Inventory_Hide(Millis{0}, false, true);
  GameInterface* g = tandril_.getCurrentGame();
  if (g) {
    // The hook must come before cleanUp, so that it runs on a game not yet taken apart.
    if (EventCallbacks* hooks = g->getEventCallbacks()) hooks->onGameEnd();
    g->cleanUp();
  }
  Core_RemoveAllOverlayScenes();
  Core_ChangeScene("FrontEnd_MainMenu");
}

// Three answers: empty means no game to ask, which a caller must not read as false.
std::optional<bool> Callbacks::Game_HasItemBeenPickedUp(const std::string& id) {
  GameInterface* g = tandril_.getCurrentGame();
  if (!g) return std::nullopt;
  return g->hasItemBeenPickedUp(id);
}

}  // namespace tandril
