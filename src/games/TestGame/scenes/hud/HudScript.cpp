/*
 * Runs the buttons that lie over the game and keeps their looks in step with the game's state. The
 * constructor subscribes to framework events and the back key, and load() then sets the tutorial
 * flag, gives each button its touch handler and puts the buttons in their first state. A completed
 * press runs one of the press or toggle methods, which act through callbacks(); scene, inventory
 * and overlay events come back to the listeners, which set the icons again. The flags "hasCamera"
 * and the tutorial stage decide when the camera and album buttons appear. cleanUp() ends the
 * listening, while the re-enabling timers run on until the destructor.
 */
#include "games/TestGame/scenes/hud/HudScript.h"

#include "Tandril/Callbacks.h"
#include "Tandril/Events.h"
#include "Tandril/Scene.h"
#include "Tandril/SceneElement.h"
#include "Tandril/Tandril.h"
#include "platform/device/SystemInfo.h"

namespace brimvale {

namespace {

using namespace std::chrono_literals;
using platform::TouchPhase;
using tandril::SceneElement;

constexpr const char* cameraItem = "cameraAndPhotoAlbum";
constexpr const char* radioItem = "ep1_Reception_Radio";
constexpr const char* mapScene = "Ep1_Map";
constexpr const char* radioScene = "Ep1_Reception_Radio";
constexpr const char* firstRoom = "Ep1_StartingRoom";
constexpr const char* tutorialStageFlag = "ep1_CameraTutorialStage";
constexpr const char* tutorialHint = "cameraTutorialStage";
// Also the stage that tutorialStage() falls back on when the flag holds no number, so that no step
// of the tutorial matches it.
constexpr int tutorialFinished = 10;
constexpr platform::Millis buttonRest = 500ms;
constexpr platform::Millis inventoryTime = 250ms;

// The hint elements are named by their stage: hint(7) is "cameraTutorialStage7". The bare prefix
// is also the component name by which placeHints() finds them.
std::string hint(int stage) { return tutorialHint + std::to_string(stage); }

}  // namespace

HudScript::HudScript(tandril::Scene& scene, PhotoCapture capture)
    : SceneCode(scene), capture_(std::move(capture)) {
  scene.setAutoSaveOnLoad(false);
  // Heard before the HUD scene's own key handling, which ends the back key there.
  keys_ = tandril().engine().stage().onKey([this](const platform::KeyEvent& e) {
    // Both phases of the back key are consumed, but only the release acts, so that one press goes
    // back one screen.
    if (e.keyName != "back") return false;
    if (e.phase == platform::KeyPhase::Up) onKey(e);
    return true;
  });
  auto& events = tandril().engine().events();
  listening_.push_back(events.listen<tandril::InventoryOpenEvent>([this](const tandril::InventoryOpenEvent&) {
    if (isTall()) return;
    if (SceneElement* e = this->scene().getElement("inventoryButton")) {
      e->showComponent("inventoryOpenButton");
      e->hideComponent("inventoryClosedButton");
    }
  }));
  listening_.push_back(
      events.listen<tandril::InventoryCloseEvent>([this](const tandril::InventoryCloseEvent&) {
        if (SceneElement* e = this->scene().getElement("inventoryButton")) {
          e->showComponent("inventoryClosedButton");
          e->hideComponent("inventoryOpenButton");
        }
      }));
  listening_.push_back(events.listen<tandril::SceneChangeEvent>(
      [this](const tandril::SceneChangeEvent& e) { onSceneChange(e.scene); }));
  listening_.push_back(
      events.listen<tandril::OverlaySceneRemovedEvent>([this](const tandril::OverlaySceneRemovedEvent& e) {
        // Other overlays, such as the map, leave the album icon alone.
        if (e.scene == albumKey) updatePhotoAlbumIcon();
      }));
  listening_.push_back(
      events.listen<PictureInPictureModeEnabledEvent>([this](const PictureInPictureModeEnabledEvent& e) {
        // The album closes even when the event carries no photo. A photo is kept in the list even
        // if there is no current scene to enable it on, so that clearPIPPhotos() reaches it later.
        callbacks().Core_RemoveOverlayScene(albumKey);
        if (!e.photo) return;
        if (tandril::Scene* current = tandril().getCurrentScene()) e.photo->enableForPIP(*current);
        activePIPPhotos_.push_back(e.photo);
      }));
  listening_.push_back(events.listen<PictureInPictureModeDisabledEvent>(
      [this](const PictureInPictureModeDisabledEvent&) { clearPIPPhotos(); }));
}

HudScript::~HudScript() {
  // The timers' callbacks hold a bare pointer to this object, so none may fire once it is gone.
  for (auto& timer : enableTimers_) timer.cancel();
}

bool HudScript::hasCamera() const { return callbacks().Game_GetFlag("hasCamera").truthy(); }

int HudScript::tutorialStage() const {
  return static_cast<int>(callbacks().Game_GetFlag(tutorialStageFlag).asNumber(tutorialFinished));
}

bool HudScript::isTall() const { return tandril().isTallNonAndroidDisplay(); }

bool HudScript::isAndroidOrMac() const {
  const std::string_view platform = tandril().services().system.platformName();
  return platform == "Android" || platform == "Mac OS X";
}

// An element counts as shown when its alpha is above zero, it is visible itself, and its "default"
// picture, if it has one, is visible too. Without a "default" component the first two tests
// decide.
bool HudScript::isShown(const std::string& name) const {
  SceneElement* e = scene().getElement(name);
  if (!e || e->alpha <= 0 || !e->isVisible()) return false;
  // The element's group is shown again every frame; its pictures keep the state.
  const tandril::Component* picture = e->getComponent("default");
  return !picture || (picture->getVisual() && picture->getVisual()->isVisible);
}

// Load -------------------------------------------------------------------------

void HudScript::load(const tandril::Value&) {
  placeHints();
  // Only a missing flag starts the tutorial at stage 1; a stage that is already stored is kept.
  if (callbacks().Game_GetFlag(tutorialStageFlag).isNil()) callbacks().Game_SetFlag(tutorialStageFlag, 1);
  wireButtons();
  setFirstLooks();
  placeButtons();
}

bool HudScript::isIPad() const { return tandril().services().system.model() == "iPad"; }

void HudScript::placeHints() {
  const bool iPad = isIPad();
  // On the iPad hints near the upper and lower edges move outwards: one at y 50 goes to 30, one at
  // 210 goes to 230, and those from 60 to 200 keep their height. Hint 7 also moves 20 to the left
  // there, while on Android and the Mac it gets a fixed place whatever the scene gave it.
  for (SceneElement* e : scene().getElementsWithComponent(tutorialHint)) {
    if (iPad) {
      if (e->y < 60) e->y -= 20;
      if (e->y > 200) e->y += 20;
      if (e->name == hint(7)) e->x -= 20;
    }
    if (isAndroidOrMac() && e->name == hint(7)) e->setPosition(255, 120);
  }
}

void HudScript::wireButtons() {
  const auto locked = [this] { return !tandril().inputOpen(); };
  // The element is used here without a null test, because wire() installs these functions only on
  // an element it has found. The name is captured as a bare pointer, so callers must pass a string
  // that outlives the handler, such as a literal.
  const auto lockedOrResting = [this](const char* name) {
    return [this, name] { return !tandril().inputOpen() || !scene().getElement(name)->isEnabled(); };
  };
  const auto pressedLook = [this](const char* name) {
    return [this, name] { scene().getElement(name)->showComponent("over"); };
  };
  wire("backButton", {.ignored = locked, .began = pressedLook("backButton"), .completed = [this] {
                        scene().getElement("backButton")->hideComponent("over");
                        onBackButtonPress();
                      }});
  // This button does not ask for the input lock, so the inventory can be opened and closed while
  // other input is held.
  wire("inventoryButton",
       {.ignored = [] { return false; }, .began = {}, .completed = [this] { toggleInventory(); }});
  wire("cameraButton", {.ignored = lockedOrResting("cameraButton"),
                        .began = pressedLook("cameraButton"),
                        .completed = [this] { onCameraButtonPress(); }});
  wire("photoAlbumButton", {.ignored =
                                [this] {
                                  return !scene().getElement("photoAlbumButton")->isEnabled() ||
                                         (!tandril().inputOpen() && !isAndroidOrMac());
                                },
                            .began = {},
                            .completed = [this] { togglePhotoAlbum(); }});
  wire("homeButton", {.ignored = lockedOrResting("homeButton"),
                      .began =
                          [this] {
                            // Starts the count that update() raises each frame and
                            // onHomeButtonPress() reads to tell a tap from a long hold.
                            homeButtonFrames_ = 1;
                            scene().getElement("homeButton")->showComponent("over");
                          },
                      .completed = [this] { onHomeButtonPress(); }});
  wire("submitButton", {.ignored = lockedOrResting("submitButton"),
                        .began = pressedLook("submitButton"),
                        .completed = [this] { onSubmitButtonPress(); }});
  // Shown only when their flags are set, which nothing in the episode does: a press
  // toggles the radio or the floor plan.
  wire("radioButton", {.ignored = locked, .began = {}, .completed = [this] { toggleRadio(); }});
  wire("mapButton", {.ignored = locked, .began = {}, .completed = [this] { toggleMap(); }});
}

void HudScript::setFirstLooks() {
  if (SceneElement* inventory = scene().getElement("inventoryButton")) {
    const bool open = callbacks().Inventory_IsOpen() == true;
    inventory->showComponent(open ? "inventoryOpenButton" : "inventoryClosedButton");
    inventory->hideComponent(open ? "inventoryClosedButton" : "inventoryOpenButton");
    if (isTall()) inventory->alpha = 0;
  }
  if (SceneElement* camera = scene().getElement("cameraButton")) {
    if (hasCamera()) {
      camera->show();
    } else {
      camera->hide();
    }
    // Enabled even while hidden, because showElement() only shows the button when the camera is
    // picked up later and does not enable it.
    camera->enable();
  }
  if (SceneElement* album = scene().getElement("photoAlbumButton")) {
    if (hasCamera()) {
      album->show();
      updatePhotoAlbumIcon();
    } else {
      album->hide();
    }
  }
  for (const char* name : {"homeButton", "submitButton"}) {
    if (SceneElement* e = scene().getElement(name)) e->enable();
  }
}

void HudScript::placeButtons() {
  // These shifts are relative to where the elements stand, so a second run on the same elements
  // would move them twice: 40 instead of 20.
  if (isIPad()) {
    for (const char* name : {"inventoryButton", "cameraButton", "photoAlbumButton", "backButton"}) {
      if (SceneElement* e = scene().getElement(name)) e->y += 20;
    }
    for (const char* name : {"homeButton", "submitButton"}) {
      if (SceneElement* e = scene().getElement(name)) e->y -= 20;
    }
  }

  // Kept so that update() can raise the two buttons every frame without looking them up. They stay
  // empty if the scene lacks the element, which update() tests for.
  if (SceneElement* home = scene().getElement("homeButton")) homeButtonVisual_ = home->getVisual();
  if (SceneElement* submit = scene().getElement("submitButton")) submitButtonVisual_ = submit->getVisual();
  for (const char* name : {"backButton", "cameraButton", "homeButton", "submitButton"}) {
    if (SceneElement* e = scene().getElement(name)) e->hideComponent("over");
  }

  if (isTall()) {
    if (SceneElement* back = scene().getElement("backButton")) back->y += 45;
  }
}

// Each button takes the touch on "began" and acts when the touch ends on it; a
// touch it ignores goes on to what lies below.
void HudScript::wire(const std::string& name, Button button) {
  SceneElement* element = scene().getElement(name);
  if (!element) return;
  element->replaceTouchHandling([this, element, button = std::move(button)](const platform::TouchEvent& e) {
    if (button.ignored()) return false;
    auto& stage = tandril().engine().stage();
    const platform::GroupRef& visual = element->getVisual();
    switch (e.phase) {
      case TouchPhase::Began:
        stage.setFocus(visual, e.id);
        if (button.began) button.began();
        break;
      case TouchPhase::Moved:
        break;
      case TouchPhase::Ended:
      case TouchPhase::Cancelled:
        // The end of a touch counts only if that touch still has its focus on this button, which
        // "began" gave it. A finger that came down elsewhere and lifts here is consumed without
        // any action.
        if (e.phase == TouchPhase::Ended && (!visual || stage.focusOf(e.id) != visual.get())) break;
        // The focus is given back before completed() runs, since that call may change the scene or
        // leave the game.
        stage.setFocus(nullptr, e.id);
        button.completed();
        break;
    }
    return true;
  });
}

void HudScript::enableAgainLater(const std::string& name) {
  // Handles of timers that have fired are dropped first, so the list does not grow with every
  // press.
  std::erase_if(enableTimers_, [](const platform::TimerHandle& t) { return !t.active(); });
  enableTimers_.push_back(tandril().performWithDelay(
      buttonRest,
      [this, name](const platform::TimerEvent&) {
        // The element is looked up by name when the timer fires, not captured, since half a second
        // has passed and it may no longer be there.
        if (SceneElement* e = scene().getElement(name)) e->enable();
      },
      1, tandril::Owned::No));
}

// Every frame ----------------------------------------------------------------

void HudScript::update() {
  // Counts only between the start of a touch on home and its completion; outside that the optional
  // is empty.
  if (homeButtonFrames_) ++*homeButtonFrames_;
  if (homeButtonVisual_) homeButtonVisual_->toFront();
  if (submitButtonVisual_) submitButtonVisual_->toFront();
  if (isTall()) hideElement("inventoryButton");
}

bool HudScript::show() {
  // Switches the HUD's scene as a whole, so each button keeps its own shown or hidden state
  // beneath it.
  scene().getVisual().isVisible = true;
  return true;
}

bool HudScript::hide() {
  scene().getVisual().isVisible = false;
  return true;
}

// Presses ----------------------------------------------------------------------

void HudScript::onBackButtonPress() {
  callbacks().Audio_PlaySFX("button6");
  goToPreviousScreen();
}

void HudScript::goToPreviousScreen() { callbacks().Core_PreviousScreen(); }

void HudScript::onKey(const platform::KeyEvent&) { onBackButtonPress(); }

void HudScript::onHomeButtonPress() {
  // The count starts at 1, so 300 updates during the touch bring it to 301, which is above
  // longHomePress and leads to the first room. With 299 updates it is 300, and the press goes home
  // as a tap does.
  const bool held = homeButtonFrames_ && *homeButtonFrames_ > longHomePress;
  homeButtonFrames_.reset();
  if (held) {
    callbacks().Core_ChangeScene(firstRoom);
  } else {
    returnHome();
  }
  // The game may be gone now; the button is then an inert record.
  rest("homeButton");
}

void HudScript::onCameraButtonPress() {
  if (isAndroidOrMac()) {
    takePhotoEx();
  } else {
    takePhoto();
  }
  rest("cameraButton");
}

// Released, and deaf to presses for half a second.
void HudScript::rest(const std::string& name) {
  if (SceneElement* button = scene().getElement(name)) {
    button->hideComponent("over");
    button->disable();
  }
  enableAgainLater(name);
}

void HudScript::returnHome() {
  // The picture must be taken before the exit, while there is still a current scene to take it
  // from.
  if (tandril::Scene* current = tandril().getCurrentScene()) {
    callbacks().Core_TakeScreenshot({.name = "mainMenuBack", .object = current->visualRef()});
  }
  // Dropped before the exit, so that a back key pressed afterwards no longer reaches this HUD.
  keys_.reset();
  callbacks().Game_Exit();
}

void HudScript::onSubmitButtonPress() {
  callbacks().Audio_PlaySFX("button6");
  tandril().engine().events().dispatch(SubmitButtonPressedEvent{});
  rest("submitButton");
}

void HudScript::takePhoto() {
  // Without a capture no photo is taken, but the tutorial still moves on from stage 1.
  if (capture_) capture_(callbacks(), PhotoNames::Second);
  stepTutorial(1);
}

void HudScript::takePhotoEx() {
  if (capture_) capture_(callbacks(), PhotoNames::SecondTwice);
  stepTutorial(1);
}

void HudScript::toggleInventory() {
  if (callbacks().Inventory_IsOpen() == true) {
    callbacks().Inventory_Hide(inventoryTime);
    return;
  }
  // Opening the inventory closes the album, just as togglePhotoAlbum() hides the inventory before
  // it opens the album. Closing the inventory returns above and leaves the album as it is.
  callbacks().Inventory_Show(isTall() ? tandril::ViewMode::SmallVertical : tandril::ViewMode::Small,
                             inventoryTime);
  callbacks().Core_RemoveOverlayScene(albumKey);
  updatePhotoAlbumIcon();
}

void HudScript::togglePhotoAlbum() {
  if (callbacks().Core_IsOverlaySceneLoaded(albumKey)) {
    callbacks().Core_RemoveOverlayScene(albumKey);
    // The first room hides its way back while the album is over it.
    const tandril::Scene* current = tandril().getCurrentScene();
    if (!current || current->getName() != std::optional<std::string>("StartingRoom")) showBackButton();
  } else {
    callbacks().Inventory_Hide();
    clearPIPPhotos();
    callbacks().Core_LoadOverlayScene(albumKey, tandril::OverlayEffect::None, std::nullopt, albumKey, true);
  }
  // Each call acts only at its own stage, so one toggle moves the tutorial by one step at most: at
  // stage 2 the first call sets 3, and the second then finds 3 instead of 8 and does nothing.
  stepTutorial(2);
  stepTutorial(8);
  updatePhotoAlbumIcon();
}

void HudScript::updatePhotoAlbumIcon() {
  // The icon is set from whether the album is loaded, not flipped, so the repeated calls from the
  // toggles, the scene change and the removal event agree.
  if (!hasCamera()) return;
  SceneElement* album = scene().getElement("photoAlbumButton");
  if (!album) return;
  // A hidden button, both of its icons hidden, stays hidden.
  const auto iconShown = [album](const char* icon) {
    const tandril::Component* c = album->getComponent(icon);
    return c && c->getVisual() && c->getVisual()->isVisible;
  };
  if (!iconShown("photoAlbumOpenButton") && !iconShown("photoAlbumClosedButton")) return;
  const bool open = callbacks().Core_IsOverlaySceneLoaded(albumKey);
  album->showComponent(open ? "photoAlbumOpenButton" : "photoAlbumClosedButton");
  album->hideComponent(open ? "photoAlbumClosedButton" : "photoAlbumOpenButton");
}

// The tutorial is finished in play; its steps are reached only below stage 10.
void HudScript::stepTutorial(int from) {
  // Acts only at the named stage, so presses out of turn change nothing. From 1, it stores 2,
  // hides "cameraTutorialStage1" and shows "cameraTutorialStage2"; a stage without a hint element
  // is passed over quietly.
  if (tutorialStage() != from) return;
  callbacks().Game_SetFlag(tutorialStageFlag, from + 1);
  hideElement(hint(from));
  showElement(hint(from + 1));
}

void HudScript::onItemPickup(const tandril::ItemRef& item) {
  if (!item || item->id != cameraItem) return;
  callbacks().Game_SetFlag("hasCamera", true);
  showElement("cameraButton");
  // At stage 1 the album button is held back; onSceneChange() shows it once the stage is higher.
  // showElement() has to come first, because updatePhotoAlbumIcon() leaves a button alone while
  // both its icons are hidden.
  if (tutorialStage() > 1) {
    showElement("photoAlbumButton");
    updatePhotoAlbumIcon();
  }
}

void HudScript::onInventoryItemSelected(const tandril::ItemRef& item, bool) {
  if (!item || item->id != cameraItem) return;
  // Remembers whether the back button was shown, so that shouldShowBackButton() can bring it back.
  hideBackButton();
  callbacks().Core_LoadOverlayScene(albumKey, tandril::OverlayEffect::None, std::nullopt, albumKey, false);
}

void HudScript::onSceneChange(const std::string& key) {
  // What was remembered belongs to the screen being left and must not bring the back button up on
  // the next one.
  backButtonWasVisible_ = false;
  // A screen that hid the whole HUD for a moment may be left in that moment; the
  // next screen hides it again in its own load if it wants it hidden.
  scene().getVisual().isVisible = true;
  // The radio screen has no album button. Elsewhere it appears once the player has the camera and
  // is past stage 1; otherwise its state is not touched.
  if (key == radioScene) {
    hideElement("photoAlbumButton");
  } else if (hasCamera() && tutorialStage() > 1) {
    showElement("photoAlbumButton");
  }
  clearPIPPhotos();
  updatePhotoAlbumIcon();
  if (SceneElement* back = scene().getElement("backButton")) back->hideComponent("over");
}

void HudScript::clearPIPPhotos() {
  // The list is emptied before the first cleanUp() runs, so a cleanUp() that leads back here finds
  // no photo to clean twice and cannot disturb this loop.
  for (const auto& photo : std::exchange(activePIPPhotos_, {})) photo->cleanUp();
}

// Operations for controls that other screens may give the HUD ------------------

void HudScript::toggleRadio() {
  // Hands the radio to the game's own hook as if the player had chosen it in the inventory.
  // Without a game, hooks or inventory nothing happens.
  tandril::GameInterface* game = tandril().getCurrentGame();
  tandril::EventCallbacks* hooks = game ? game->getEventCallbacks() : nullptr;
  tandril::InventoryInterface* inventory = game ? game->getInventory() : nullptr;
  if (hooks && inventory) hooks->onInventoryItemSelected(inventory->getItemData(radioItem), false);
}

void HudScript::toggleMap() {
  if (callbacks().Core_IsOverlaySceneLoaded(mapScene)) {
    callbacks().Core_RemoveOverlayScene(mapScene, tandril::OverlayEffect::Crossfade);
  } else {
    callbacks().Core_LoadOverlayScene(mapScene, tandril::OverlayEffect::Crossfade, std::nullopt, std::nullopt,
                                      true);
  }
}

void HudScript::toggleElementVisibility(const std::string& name) {
  if (isShown(name)) {
    hideElement(name);
  } else {
    showElement(name);
  }
}

void HudScript::shouldShowBackButton() {
  // What hideBackButton() remembered is used up here, so a second call shows nothing.
  if (backButtonWasVisible_) showBackButton();
  backButtonWasVisible_ = false;
}

void HudScript::shouldHideBackButton() {
  // While a remembered state waits to be restored, hideBackButton() has already done the hiding.
  if (!backButtonWasVisible_) hideElement("backButton");
}

// On the HUD's own scene: the framework's HUD calls reach it only once the HUD stands.
void HudScript::showElement(const std::string& name) {
  if (name == "inventoryButton" && isTall()) return;
  SceneElement* e = scene().getElement(name);
  if (!e) return;
  e->show();
  // Only a fully transparent element is made opaque; one at alpha 0.5, say, keeps it.
  if (e->alpha == 0) e->alpha = 1;
  e->hideComponent("over");
}

void HudScript::hideElement(const std::string& name) {
  if (SceneElement* e = scene().getElement(name)) e->hide();
}

void HudScript::showBackButton() { showElement("backButton"); }

void HudScript::hideBackButton() {
  // Has to be read before the hiding. A second call before shouldShowBackButton() would find the
  // button hidden and remember that instead.
  backButtonWasVisible_ = isShown("backButton");
  hideElement("backButton");
}

void HudScript::cleanUp() {
  // After this neither events nor the back key reach the HUD, even if the object lives on for a
  // while.
  listening_.clear();
  keys_.reset();
}

void registerHud(tandril::SceneCodeRegistry& registry, PhotoCapture capture) {
  // Each HUD the registry makes gets its own copy of the capture, so the factory can be called
  // again.
  registry.add(HudScript::modulePath, HudScript::className,
               [capture = std::move(capture)](tandril::Scene& scene) {
                 return std::make_unique<HudScript>(scene, capture);
               });
}

}  // namespace brimvale
