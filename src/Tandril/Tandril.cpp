/*
 * Runs a scene-based game: it keeps one main scene plus a map of overlay scenes, and moves between
 * them under an input lock that is itself a game flag. A main change starts in loadScene, which
 * closes the lock, builds the new scene and leaves a pending change; startTransition then blends
 * the two sides, and completeChange cleans up the old scene and opens the lock again. Overlays
 * follow a similar close, animate, open path but live in their own map. Scenes that are left go to
 * a retired list and are released at the start of the next frame, since their own code may still
 * be running. A game has to be loaded before any main scene, because without one the lock reads as
 * closed.
 */
#include "Tandril/Tandril.h"

#include <regex>

#include <nlohmann/json.hpp>

#include <algorithm>

#include "Tandril/Callbacks.h"
#include "platform/device/Memory.h"
#include "platform/device/SystemInfo.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Directories.h"
#include "platform/files/Files.h"
#include "platform/files/Log.h"

namespace tandril {

namespace {
// The input lock has no member of its own; it lives in the game's flags under this name, so game
// code that sets the flag also works the lock.
constexpr const char* inputFlag = "Global_CurrentScreenIsActive";
// Both picture files go to the documents folder and are used only when transitions run from saved
// pictures instead of pictures held in memory.
constexpr const char* previousSceneFile = "previousScene.jpg";
constexpr const char* currentSceneFile = "currentScene.jpg";
using platform::Millis;
}  // namespace

// The match is exact and case-sensitive; an empty or unknown name gives None, which changes scenes
// without a blend.
SceneEffect parseSceneEffect(std::string_view name) {
  if (name == "crossfade") return SceneEffect::Crossfade;
  if (name == "fade") return SceneEffect::Fade;
  if (name == "instant") return SceneEffect::Instant;
  return SceneEffect::None;
}

// The names give the side an overlay enters from. Removal takes the same values and sends the
// overlay out at the opposite side.
OverlayEffect parseOverlayEffect(std::string_view name) {
  if (name == "crossfade") return OverlayEffect::Crossfade;
  if (name == "moveFromLeft") return OverlayEffect::MoveFromLeft;
  if (name == "moveFromRight") return OverlayEffect::MoveFromRight;
  if (name == "moveFromTop") return OverlayEffect::MoveFromTop;
  if (name == "moveFromBottom") return OverlayEffect::MoveFromBottom;
  return OverlayEffect::None;
}

// Callbacks receives a reference to this object while the members declared after callbacks_, such
// as scenes_ and game_, are not yet constructed, so its constructor must not use them.
Tandril::Tandril(const FrameworkServices& services, SceneCodeRegistry registry, GameFactory makeGame,
                 GameTables tables, Neighbours neighbours)
    : services_(services),
      registry_(std::move(registry)),
      makeGame_(std::move(makeGame)),
      tables_(std::move(tables)),
      neighbours_(neighbours),
      callbacks_(std::make_unique<Callbacks>(*this)) {
  // Both listeners capture this. Their subscriptions are the last members declared, so they are
  // the first members destroyed once the destructor's body has run.
  frameListener_ = engine().onFrame([this](const platform::FrameEvent& f) {
    enterFrame(f);
    return false;
  });
  systemListener_ = engine().onSystem([this](const platform::SystemEvent& e) {
    system(e.type);
    return false;
  });
  if (neighbours_.strings) neighbours_.strings->setCurrentLanguage("english");
}

Tandril::~Tandril() {
  // Nothing of this object may run once it is gone; scenes and the game go before
  // the callbacks they reach.
  for (auto& t : transitions_) t.cancel();
  // The start timer's function captures this, so it is cancelled before the pending change, which
  // also holds the old scene, is dropped.
  if (pending_) pending_->start.cancel();
  pending_.reset();
  overlays_.clear();
  current_.reset();
  retired_.clear();
  game_.reset();
  if (brightness_) brightness_->removeSelf();
}

// The layout path is resolved against the current game's folder, so the game must be loaded before
// its scenes are registered. A missing file leaves the layout empty without a message, while
// malformed JSON also logs a warning; the entry is stored either way. Registering a key again
// replaces its entry, and a row without a name uses its key as the name.
void Tandril::registerScene(const std::string& key, const SceneRow& row) {
  SceneEntry entry{row.code, row.layout, {}, row.name.value_or(key)};
  if (const auto text = platform::readFile(gameFile(row.layout))) {
    try {
      entry.layout = Value::fromJson(nlohmann::json::parse(*text));
    } catch (const nlohmann::json::exception& e) {
      platform::log::warn("Layout {} of scene {} is not JSON: {}", row.layout, key, e.what());
    }
  }
  scenes_[key] = std::move(entry);
}

const SceneEntry* Tandril::getSceneData(const std::string& key) const {
  const auto it = scenes_.find(key);
  return it == scenes_.end() ? nullptr : &it->second;
}

Value Tandril::getSceneLayout(const std::string& key) const {
  const SceneEntry* e = getSceneData(key);
  return e ? e->layout : Value{};
}

// For the name "demo" the factory gets the directory "games/demo". The game is stored in game_
// before init() runs, so init can already reach it through the framework. The language is read
// after init and falls back to "english" when the flag is empty. If the factory returns nothing,
// the former game is gone as well.
void Tandril::loadGameData(const std::string& name) {
  if (!makeGame_) return;
  game_ = makeGame_(*this, "games/" + name, name);
  if (!game_) return;
  game_->init();
  if (neighbours_.loadResources) neighbours_.loadResources();
  if (neighbours_.strings) {
    const Value language = game_->getFlag("currentLanguage");
    neighbours_.strings->setCurrentLanguage(language ? language.asString("english") : "english");
  }
}

// Copies the table into the running game's flags with a prefix, so a key "Version" becomes
// "App_Version". Without a game nothing is kept for later, so this must follow loadGameData.
void Tandril::loadAppData() {
  if (!game_) return;
  for (const auto& [key, value] : tables_.appData) game_->setFlag("App_" + key, value);
}

void Tandril::loadBuildData() {
  if (!game_) return;
  for (const auto& [key, value] : tables_.buildData) game_->setFlag("Build_" + key, value);
}

std::optional<std::string> Tandril::getCurrentGameDirectory(std::optional<char> separator) const {
  if (!game_) return std::nullopt;
  return game_->getDataDirectory(separator);
}

// With the game directory "games/demo", "scenes/hud/layout.dat" becomes
// "games/demo/scenes/hud/layout.dat" under the resources folder.
std::filesystem::path Tandril::gameFile(const std::string& path) const {
  const std::string dir = getCurrentGameDirectory().value_or("");
  return services_.directories.path(dir.empty() ? path : dir + "/" + path, platform::Directory::Resources);
}

void Tandril::saveCurrentGame() {
  if (game_) game_->save();
}

// No game means closed, which makes loadScene do nothing until a game is loaded and has set the
// flag.
bool Tandril::inputOpen() const { return game_ && game_->getFlag(inputFlag).truthy(); }

void Tandril::setInputOpen(bool open) { callbacks_->Game_SetFlag(inputFlag, open); }

bool Tandril::isTallNonAndroidDisplay() const {
  return services_.system.pixelHeight() == 1136 && services_.system.platform() != "android";
}

// Takes a share in the scene so that code still running inside it does not lose its object;
// enterFrame drops that share. An empty reference is ignored.
void Tandril::retire(SceneRef scene) {
  if (scene) retired_.push_back(std::move(scene));
}

void Tandril::enterFrame(const platform::FrameEvent& frame) {
  // Whatever was left during the last frame's dispatches can go now, and the memory
  // that its pictures held goes back with it.
  if (!retired_.empty()) {
    retired_.clear();
    platform::returnFreedMemory();
  }
  // With updateFrame_ at 1 each frame passes; at 3 only frames 3, 6, 9 and so on would. It must
  // not be 0, as it is the divisor. Retired scenes are released above this test, so skipped frames
  // release them too.
  ++frameCount_;
  if (frameCount_ % static_cast<std::uint64_t>(updateFrame_) != 0) return;
  // The local copy keeps the scene alive if its update changes the current scene.
  if (const SceneRef current = current_) current->update();
  // An update may add or remove overlays, which would upset a loop over the map itself, so the
  // loops run over a copy that also keeps each scene alive.
  std::vector<SceneRef> overlays;
  for (const auto& [key, scene] : overlays_) overlays.push_back(scene);
  for (const auto& scene : overlays) {
    scene->update();
    // Bringing each to the front in turn stacks the overlays in key order, with the last key on
    // top.
    scene->toFront();
  }
  // A second pass lifts the forced ones above the rest, whatever their keys.
  for (const auto& scene : overlays) {
    if (scene->forceToFront) scene->toFront();
  }
  if (game_) game_->update(frame);
  // Comes last so that the veil also covers whatever was raised earlier in the frame.
  if (brightness_) brightness_->toFront();
}

// Hooks exist only while a game runs and offers them; event types not listed in the switch are
// ignored.
void Tandril::system(platform::SystemEventType type) {
  EventCallbacks* hooks = game_ ? game_->getEventCallbacks() : nullptr;
  if (!hooks) return;
  switch (type) {
    case platform::SystemEventType::Exit:
      hooks->onGameExit();
      break;
    case platform::SystemEventType::Suspend:
      hooks->onGameSuspend();
      break;
    case platform::SystemEventType::Resume:
      hooks->onGameResume();
      break;
  }
}

void Tandril::setBrightness(double level) {
  // The black rectangle is made on first use and then kept; later calls change only its alpha.
  if (!brightness_) {
    brightness_ = engine().display().newRect(platform::Screen::contentWidth, 360);
    brightness_->x = platform::Screen::contentWidth / 2;
    brightness_->y = platform::Screen::contentHeight / 2;
    brightness_->setFillColor({0, 0, 0, 1});
  }
  // Level 1 gives alpha 0 and level 0.5 gives 0.5; level 0.2 would give 0.8 but is held at 0.7, so
  // the screen never goes fully black.
  brightness_->alpha = std::clamp(1 - level, 0.0, 0.7);
}

// Scene changes ------------------------------------------------------------------

Scene* Tandril::loadScene(const std::string& key, SceneEffect effect, std::optional<Millis> time,
                          const Value& param) {
  // Callers must expect nullptr: a change asked for while another is running is dropped, not
  // queued.
  if (!inputOpen()) return nullptr;
  const SceneEntry* entry = getSceneData(key);
  if (!entry) return nullptr;
  // The lock may have been opened during a transition: finish that change first,
  // so that its old scene is cleaned up rather than stranded.
  if (pending_) completeChange();
  // Overlays entering or leaving run on the current scene's tweens, which go now.
  settleOverlays();
  removeScreenTransitionImages();

  // This reference keeps the old scene alive after current_ is replaced, until completeChange
  // retires it.
  SceneRef old = current_;
  if (old) {
    old->cleanPhysics();
    old->preCleanUpEx();
  }
  // Closed before any hook or scene code below runs, so a nested loadScene from there returns at
  // once unless that code opens the lock itself.
  setInputOpen(false);
  const Value layout = getSceneLayout(key);
  // Code and name are copied because the hooks below may register the key again and so overwrite
  // the entry.
  const std::string code = entry->code;
  const std::string name = entry->name;

  callbacks_->HUD_RemoveCurrentMessage();
  callbacks_->HUD_RemoveCurrentInventoryIcon();
  callbacks_->HUD_HideElement("backButton");

  callbacks_->Game_SetFlag("currentScreen", key);
  // From here to the creation of the new scene, the current key already names the new scene while
  // current_ is still the old one. Listeners to the change event and onSceneChange see that mixed
  // state.
  currentKey_ = key;
  platform::log::info("Scene {}", key);
  engine().events().dispatch(SceneChangeEvent{key});
  if (EventCallbacks* hooks = game_ ? game_->getEventCallbacks() : nullptr) hooks->onSceneChange(key);

  // The old screen must be captured before the clean-up below takes the scene apart.
  const bool pictures = useScreenshots_ && effect != SceneEffect::None && old;
  if (pictures) {
    if (useInMemoryScreenshots_) {
      previousSceneImage_ = pictureOfScreen();
    } else {
      saveSceneGroup(*old, previousSceneFile);
    }
  }
  if (old) {
    old->preCleanUp();
    // With pictures the old scene can go now. Otherwise its live group is still needed for the
    // blend, and completeChange cleans it up.
    if (useScreenshots_) old->cleanUp();
  }

  // From this assignment on, owned timers and tweens attach to the new scene, including those
  // started by its prepare and load.
  current_ = std::make_shared<Scene>(*this, layout, code.empty() ? std::nullopt : std::optional(code),
                                     std::nullopt, false, key);
  const SceneRef scene = current_;
  scene->prepare();
  scene->load(param);

  // Has to be set before either branch, since both startTransition and completeChange return at
  // once without a pending change.
  pending_ = PendingChange{old, key, {}};
  if (old && effect != SceneEffect::None) {
    // The blend starts from a timer, after this call has returned, and not in the middle of the
    // load. Without an old scene or an effect there is nothing to blend, so the change completes
    // here.
    pending_->start = performWithDelay(
        Millis{0}, [this, effect, time](const platform::TimerEvent&) { startTransition(effect, time); });
  } else {
    completeChange();
  }
  // The flag uses the scene's name, not its key, so scenes that share a name share the flag.
  callbacks_->Game_SetFlag("SceneVisited_" + name, true);
  return scene.get();
}

void Tandril::startTransition(SceneEffect effect, std::optional<Millis> time) {
  if (!pending_ || !current_) return;
  platform::Group& incoming = current_->getVisual();
  // Fully visible first, so that the picture of the new screen taken below shows it.
  incoming.alpha = 1;
  const SceneRef old = pending_->old;
  // What blends: the two scenes' groups, or pictures of the two screens.
  platform::DisplayRef oldSide = old && !old->isCleanedUp() ? old->visualRef() : nullptr;
  platform::DisplayRef newSide = current_->visualRef();
  if (useScreenshots_) {
    if (useInMemoryScreenshots_) {
      currentSceneImage_ = pictureOfScreen();
    } else {
      saveSceneGroup(*current_, currentSceneFile);
      previousSceneImage_ = loadScenePicture(previousSceneFile);
      currentSceneImage_ = loadScenePicture(currentSceneFile);
    }
    // Hidden only after its picture is taken; from here the pictures stand in for both scenes.
    incoming.alpha = 0;
    // The previous picture is sent back last and so ends up behind the current one.
    for (const auto& picture : {currentSceneImage_, previousSceneImage_}) {
      if (picture) picture->toBack();
    }
    if (currentSceneImage_) currentSceneImage_->alpha = 0;
    oldSide = previousSceneImage_;
    newSide = currentSceneImage_;
  }
  for (auto& t : transitions_) t.cancel();
  transitions_.clear();
  // Without pictures the blend starts with the old group fully shown and the new one hidden.
  if (oldSide && !useScreenshots_) {
    oldSide->alpha = 1;
    incoming.alpha = 0;
  }
  auto done = [this] { completeChange(); };
  // A given time wins even for Instant; without one, Instant takes 0 and the others the default.
  const Millis t = time.value_or(effect == SceneEffect::Instant ? Millis{0} : defaultEffectTime);
  auto& tweens = engine().tweens();
  switch (effect) {
    case SceneEffect::Crossfade:
      if (oldSide) transitions_.push_back(tweens.to(oldSide, {.alpha = 0.0}, {.time = t}));
      if (newSide) {
        // Completion hangs on the incoming side alone. If its picture could not be made, the
        // change completes at once, which also cancels the fade-out just started.
        transitions_.push_back(tweens.to(newSide, {.alpha = 1.0}, {.time = t, .onComplete = done}));
      } else {
        completeChange();
      }
      break;
    case SceneEffect::Fade:
    case SceneEffect::Instant:
      if (oldSide) {
        // Only the old side is animated; the new scene appears when completeChange sets its alpha
        // to 1.
        transitions_.push_back(tweens.to(oldSide, {.alpha = 0.0}, {.time = t, .onComplete = done}));
      } else {
        completeChange();
      }
      break;
    case SceneEffect::None:
      completeChange();
      break;
  }
}

// Ends a change from any point: by a finished tween, directly when there is nothing to blend, or
// early when loadScene is called again. The pending change is moved out first, so a repeated or
// nested call finds nothing and returns.
void Tandril::completeChange() {
  if (!pending_) return;
  PendingChange change = std::move(*pending_);
  pending_.reset();
  // Matters when the change is finished before its blend began; the timer would otherwise still
  // fire for it.
  change.start.cancel();
  for (auto& t : transitions_) t.cancel();
  transitions_.clear();
  if (change.old) {
    change.old->cleanUp();  // done already in the picture mode
    retire(change.old);
  }
  if (!current_) return;
  current_->getVisual().alpha = 1;
  removeScreenTransitionImages();
  if (current_->getAutoSaveOnLoad()) callbacks_->Game_SetFlag("Global_CurrentScreenName", change.key);
  if (!current_->getHideBackButtonOnLoad()) callbacks_->HUD_ShowElement("backButton");
  if (isTallNonAndroidDisplay()) callbacks_->Inventory_Show(ViewMode::SmallVertical);
  // Opened last, when the old scene is cleaned up and the new one is fully shown.
  setInputOpen(true);
}

void Tandril::settleOverlays() {
  // Finishing an exit can erase the overlay from overlays_ through finishOverlayRemoval, so the
  // loop needs its own copy.
  std::vector<SceneRef> overlays;
  for (const auto& [key, scene] : overlays_) overlays.push_back(scene);
  for (const auto& scene : overlays) scene->finishEffects();
}

// The loading, blending and picture removal steps each read these fields afresh, so they should
// stay the same for the length of a change.
void Tandril::setTransitionMethod(bool useScreenshots, bool inMemory) {
  useScreenshots_ = useScreenshots;
  useInMemoryScreenshots_ = inMemory;
}

void Tandril::removeScreenTransitionImages() {
  for (auto* picture : {&previousSceneImage_, &currentSceneImage_}) {
    if (*picture) (*picture)->removeSelf();
    picture->reset();
  }
  if (!useInMemoryScreenshots_) {
    for (const char* file : {previousSceneFile, currentSceneFile}) {
      platform::removePath(services_.directories.path(file, platform::Directory::Documents));
    }
  }
}

// The HUD and inventory are hidden only for the capture and shown again before the result is
// tested, so a failed capture does not leave them hidden. The picture is sized and centred to the
// screen's box.
std::shared_ptr<platform::Picture> Tandril::pictureOfScreen() {
  callbacks_->HUD_Hide();
  callbacks_->Inventory_SetVisible(false);
  auto& display = engine().display();
  const auto pixels = display.captureScreen();
  callbacks_->Inventory_SetVisible(true);
  callbacks_->HUD_Show();
  if (!pixels) return nullptr;
  const platform::Box screen = display.screen().box();
  auto picture = display.newImage(pixels, screen.width(), screen.height());
  picture->x = screen.centre().x;
  picture->y = screen.centre().y;
  return picture;
}

bool Tandril::saveSceneGroup(const Scene& scene, const char* file) {
  return engine().display().save(scene.getVisual(),
                                 services_.directories.path(file, platform::Directory::Documents));
}

std::shared_ptr<platform::Picture> Tandril::loadScenePicture(const char* file) {
  const bool iPad = services_.system.model() == "iPad";
  auto picture = engine().display().newImage(services_.directories.path(file, platform::Directory::Documents),
                                             platform::Screen::contentWidth, iPad ? 360 : 320);
  // A picture that did not load is taken off the display and reported as nullptr, which
  // startTransition treats as a side with nothing to blend.
  if (!picture->loaded()) {
    picture->removeSelf();
    return nullptr;
  }
  picture->x = platform::Screen::contentWidth / 2;
  picture->y = platform::Screen::contentHeight / 2 + (iPad ? 1 : 0);
  return picture;
}

// Looks the key up at each call, so a scene registered again under the current key shows its new
// entry here at once.
const SceneEntry* Tandril::getCurrentSceneData() const {
  return currentKey_ ? getSceneData(*currentKey_) : nullptr;
}

std::optional<std::string> Tandril::getCurrentSceneName() const {
  if (const SceneEntry* e = getCurrentSceneData()) return e->name;
  return std::nullopt;
}

// Overlay scenes -----------------------------------------------------------------

Scene* Tandril::loadOverlayScene(const std::string& key, OverlayEffect effect, std::optional<Millis> time,
                                 std::optional<std::string> objectName, bool isModal) {
  // Stricter than loadScene: an overlay needs both a layout and code. It does not ask whether the
  // lock is open, so overlays can be loaded while input is closed.
  const SceneEntry* entry = getSceneData(key);
  if (!entry || !entry->layout || entry->code.empty()) return nullptr;
  setInputOpen(false);
  // Loading a key that is already open replaces that overlay. The old one is retired, not
  // destroyed, because the call may come from its own code.
  if (const auto it = overlays_.find(key); it != overlays_.end()) {
    const SceneRef open = it->second;
    if (open->isLeaving()) {
      // Leaving already: pre-cleaned once; finishing the exit cleans it up once.
      open->finishEffects();
    } else {
      open->preCleanUp();
      open->cleanUp();
    }
    // Erased by key and not by iterator, as finishing the exit may already have removed the entry
    // and made the iterator invalid.
    overlays_.erase(key);
    retire(open);
  }
  const SceneRef scene =
      std::make_shared<Scene>(*this, entry->layout, entry->code, std::move(objectName), isModal, key);
  overlays_[key] = scene;
  // Handed to the entry effects so that input opens when they end; without an effect it is opened
  // directly.
  auto openLock = [this] { setInputOpen(true); };
  switch (effect) {
    case OverlayEffect::Crossfade:
      scene->fadeIn(time, openLock);
      break;
    case OverlayEffect::MoveFromLeft:
      scene->slideIn(Direction::Left, time, openLock);
      break;
    case OverlayEffect::MoveFromRight:
      scene->slideIn(Direction::Right, time, openLock);
      break;
    case OverlayEffect::MoveFromTop:
      scene->slideIn(Direction::Top, time, openLock);
      break;
    case OverlayEffect::MoveFromBottom:
      scene->slideIn(Direction::Bottom, time, openLock);
      break;
    case OverlayEffect::None:
      setInputOpen(true);
      break;
  }
  scene->load();
  engine().events().dispatch(OverlaySceneLoadedEvent{key});
  if (EventCallbacks* hooks = game_ ? game_->getEventCallbacks() : nullptr) hooks->onOverlaySceneLoaded(key);
  scene->isOverlay = true;
  // Loading or the listeners may have removed the overlay again, in which case it gets no blocker.
  if (!scene->isCleanedUp()) scene->createTransparentBlocker();
  return scene.get();
}

void Tandril::finishOverlayRemoval(const std::string& key, const SceneRef& overlay) {
  // Compares the scene as well as the key: if the key has since been given to a newer overlay,
  // that one stays in the map.
  if (const auto it = overlays_.find(key); it != overlays_.end() && it->second == overlay)
    overlays_.erase(it);
  retire(overlay);
  setInputOpen(true);
}

void Tandril::removeOverlayScene(const std::string& key, OverlayEffect effect, std::optional<Millis> time) {
  const auto it = overlays_.find(key);
  if (it == overlays_.end()) return;
  const SceneRef overlay = it->second;
  // Already on its way out: it is pre-cleaned and will be cleaned up once.
  if (overlay->isLeaving()) return;
  setInputOpen(false);
  // The weak reference keeps the callback from owning the scene it is handed to; if the scene is
  // gone by then, the callback does nothing.
  auto done = [this, key, weak = std::weak_ptr<Scene>(overlay)] {
    if (const SceneRef o = weak.lock()) finishOverlayRemoval(key, o);
  };
  switch (effect) {
    case OverlayEffect::Crossfade:
      overlay->fadeOutAndCleanUp(time, done);
      break;
    case OverlayEffect::MoveFromLeft:
      // The side is reversed, so an overlay that came in from the left goes out to the right.
      overlay->slideOutAndCleanUp(Direction::Right, time, done);
      break;
    case OverlayEffect::MoveFromRight:
      overlay->slideOutAndCleanUp(Direction::Left, time, done);
      break;
    case OverlayEffect::MoveFromTop:
      overlay->slideOutAndCleanUp(Direction::Bottom, time, done);
      break;
    case OverlayEffect::MoveFromBottom:
      overlay->slideOutAndCleanUp(Direction::Top, time, done);
      break;
    case OverlayEffect::None:
      // Without an effect the whole removal is done here, so the overlay has left the map before
      // the event below is sent. An animated one may still be there and leaving.
      overlay->removeTransparentBlocker();
      overlay->preCleanUp();
      overlay->cleanUp();
      finishOverlayRemoval(key, overlay);
      break;
  }
  engine().events().dispatch(OverlaySceneRemovedEvent{key});
  if (EventCallbacks* hooks = game_ ? game_->getEventCallbacks() : nullptr) hooks->onOverlaySceneRemoved(key);
}

void Tandril::removeAllOverlayScenes() {
  // The keys are copied first because each removal can erase from the map.
  std::vector<std::string> keys;
  for (const auto& [key, scene] : overlays_) keys.push_back(key);
  for (const auto& key : keys) callbacks_->Core_RemoveOverlayScene(key);
}

Scene* Tandril::getOverlayScene(const std::string& key) const {
  const auto it = overlays_.find(key);
  return it == overlays_.end() ? nullptr : it->second.get();
}

// Returns the first modal overlay in key order, which need not be the one on top, or nullptr. The
// caller does not own it.
Scene* Tandril::areAnyModalOverlayScenesLoaded() const {
  for (const auto& [key, scene] : overlays_) {
    if (scene->isModal()) return scene.get();
  }
  return nullptr;
}

std::vector<Scene*> Tandril::getAllModalOverlayScenes() const {
  std::vector<Scene*> out;
  for (const auto& [key, scene] : overlays_) {
    if (scene->isModal()) out.push_back(scene.get());
  }
  return out;
}

void Tandril::startShakingOverlayScenes(std::optional<Millis> time, std::optional<double> amplitude) {
  std::vector<SceneRef> overlays;
  for (const auto& [key, scene] : overlays_) overlays.push_back(scene);
  for (const auto& s : overlays) s->startShaking(time, amplitude, true);
}

void Tandril::stopShakingOverlayScenes() {
  std::vector<SceneRef> overlays;
  for (const auto& [key, scene] : overlays_) overlays.push_back(scene);
  for (const auto& s : overlays) s->stopShaking(true);
}

// The platform's timers, tweens and texts ----------------------------------------

platform::TimerHandle Tandril::performWithDelay(Millis delay,
                                                std::function<void(const platform::TimerEvent&)> fn,
                                                int iterations, Owned owned) {
  platform::TimerHandle h = engine().timers().start(delay, std::move(fn), iterations);
  // The timer goes to the scene that is current at the time of the call. With no current scene it
  // belongs to none, so the caller's handle is the means to cancel it.
  if (owned == Owned::Yes && current_) current_->addTimer(h);
  return h;
}

platform::TweenHandle Tandril::transitionTo(const platform::DisplayRef& target,
                                            const platform::DisplayTween& fields,
                                            platform::TweenOptions options, Owned owned) {
  platform::TweenHandle h = engine().tweens().to(target, fields, std::move(options));
  if (owned == Owned::Yes && current_) current_->addTransition(h);
  return h;
}

platform::TweenHandle Tandril::transitionFrom(const platform::DisplayRef& target,
                                              const platform::DisplayTween& fields,
                                              platform::TweenOptions options, Owned owned) {
  // Swaps start and end: each given value is set on the target at once, and the value it had
  // becomes the tween's goal. With x at 100 and a given x of 20, the target jumps to 20 and moves
  // back to 100. Fields not given are left alone.
  platform::DisplayTween back;
  if (target) {
    auto swap = [](std::optional<double> from, double& field, std::optional<double>& to) {
      if (!from) return;
      to = field;
      field = *from;
    };
    swap(fields.x, target->x, back.x);
    swap(fields.y, target->y, back.y);
    swap(fields.alpha, target->alpha, back.alpha);
    swap(fields.rotation, target->rotation, back.rotation);
    swap(fields.xScale, target->xScale, back.xScale);
    swap(fields.yScale, target->yScale, back.yScale);
  }
  return transitionTo(target, back, std::move(options), owned);
}

platform::TweenHandle Tandril::transitionTo(const SceneElementRef& element,
                                            const platform::DisplayTween& fields,
                                            platform::TweenOptions options, Owned owned) {
  std::vector<platform::TweenField> moves;
  // An empty element adds no fields, so the tween is started with an empty list.
  if (element) platform::addPlaceFields(fields, *element, moves);
  platform::TweenHandle h = engine().tweens().toFields(element, std::move(moves), std::move(options));
  if (owned == Owned::Yes && current_) current_->addTransition(h);
  return h;
}

namespace {
// Texts that name a string of the tables look like "Ep1_StartingRoom_IntroText".
bool looksLikeKey(const std::string& text) {
  // Needs a leading letter, an underscore and no spaces or punctuation: "Intro_Text" matches,
  // "Hello world" does not. The pattern is static, so it is compiled once.
  static const std::regex key(R"([A-Za-z][A-Za-z0-9]*_[A-Za-z0-9_]+)");
  return std::regex_match(text, key);
}
}  // namespace

// "NO STRING" counts as not found. Plain wording simply comes back as it is, while a text shaped
// like a key is also recorded as missing, which keeps ordinary sentences out of that record.
std::string Tandril::localise(const std::string& text) const {
  const auto found = callbacks_->Language_GetString(text);
  if (found && *found != "NO STRING") return *found;
  if (looksLikeKey(text)) engine().observations().missing("text " + text);
  return text;
}

std::shared_ptr<platform::Text> Tandril::newText(const std::string& text, const std::string& font,
                                                 double size, double width, double height,
                                                 platform::TextAlign align, platform::Group* parent) {
  return engine().display().newText(localise(text), callbacks_->System_GetAndroidFontName(font), size, width,
                                    height, align, parent);
}

}  // namespace tandril
