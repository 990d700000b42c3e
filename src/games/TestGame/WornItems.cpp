// The worn items and the radio: selecting one in a bar switches its effect on or
// off, and scene changes, loads, overlay scenes and pick-ups end or adjust it.
// Wearing the glasses while the view changes hurts.
#include <algorithm>
#include <array>

#include "Tandril/Game.h"
#include "Tandril/Scene.h"
#include "Tandril/SceneElement.h"
#include "games/TestGame/EventCallbacks.h"
#include "games/TestGame/Events.h"
#include "games/TestGame/config/Items.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"

namespace brimvale {

namespace {

using namespace std::chrono_literals;
using tandril::ImageOverlayEffect;

constexpr auto goggles = "Ep1_NightVisionGoggles_On";
constexpr auto glasses = "Ep1_SpecialGlasses_On";
constexpr auto powerOff = "Ep1_MainPower_Off";
constexpr auto allCluesRevealed = "Ep1_AllZodiacCluesRevealed";
constexpr auto radioScene = "Ep1_Reception_Radio";
constexpr auto daylightTime = 1000ms;
// Serves both as the length of the spoken line and as the delay before the hurt picture starts to
// fade.
constexpr auto hurtTime = 2000ms;

// Putting the glasses on in this scene, if it has a secret to show, sets this flag.
struct ZodiacClue {
  const char* scene;
  const char* flag;
};
constexpr std::array<ZodiacClue, 4> zodiacClues{{
    {"Ep1_SpecialGlassesRoom_Book", "Ep1_ZodiacClueARevealed"},
    {"Ep1_PatientRoom1_UnderBed_Banana", "Ep1_ZodiacClueBRevealed"},
    {"Ep1_ChainGame_Forest_Left", "Ep1_ZodiacClueCRevealed"},
    {"Ep1_Offices_Cabinet_Files_Page1", "Ep1_ZodiacClueDRevealed"},
}};

// A null item matches no id.
bool is(const tandril::ItemRef& item, const char* id) { return item && item->id == id; }

}  // namespace

void EventCallbacks::setSecretsShown(bool shown) {
  tandril::Scene* scene = callbacks().Core_GetCurrentScene();
  if (!scene) return;
  for (auto* element : scene->getElementsWithComponent("secret")) {
    if (shown) {
      element->showComponent("secret");
    } else {
      element->hideComponent("secret");
    }
  }
}

// A worn item's picture goes with its flag or its timer, so that none stays over
// every later screen.
void EventCallbacks::cancelDaylightTimer() {
  // The timer runs for goggles put on with the power on. Goggles put on in the dark start none, so
  // they stay on when this is called.
  if (!nightVisionTimer_.active()) return;
  takeOffGoggles();
}

// Drops both goggles pictures, so callers needn't know whether the power was on when they were
// loaded. The daylight timer's own callback ends here too.
void EventCallbacks::takeOffGoggles() {
  nightVisionTimer_.cancel();
  nightVisionTimer_ = {};
  auto& cb = callbacks();
  cb.Game_SetFlag(goggles, false);
  cb.Game_RemoveOverlay("nightVision");
  cb.Game_RemoveOverlay("nightVisionDaylight");
}

// Clears the flag and the picture and nothing more: secrets, shaking, selection and announcements
// are left to the caller. takeGlassesOff is the fuller version.
void EventCallbacks::takeOffGlasses() {
  callbacks().Game_SetFlag(glasses, false);
  callbacks().Game_RemoveOverlay("specialGlasses");
}

// Lit means that the layer exists and the group it was laid on is still alive and belongs to the
// current scene. The group is held weakly, so the torch doesn't keep a scene that has gone.
bool EventCallbacks::sceneIsLit() {
  tandril::Scene* scene = callbacks().Core_GetCurrentScene();
  const auto group = litGroup_.lock();
  return scene && uvLayer_ && group && group == scene->visualRef();
}

// The light goes out with its drag: left listening, it would take every touch that
// reaches the scene itself, and an element that lets touches through would never
// see its touch end.
void EventCallbacks::removeUvLayer() {
  if (!sceneIsLit()) return;
  uvLayer_->removeSelf();
  uvLayer_.reset();
  torchDrag_.reset();
}

// A load over the lit scene, or the torch put away: the light goes out.
void EventCallbacks::darkenLitScene() {
  if (!sceneIsLit()) return;
  const auto group = litGroup_.lock();
  // The layer goes before the deselect: should that lead back to onInventoryItemDeselected,
  // sceneIsLit is already false and the second entry returns at once.
  removeUvLayer();
  callbacks().Inventory_DeselectItem(true);
  announce<UvTorchDeactivatedEvent>();
  group->setMask(nullptr);
}

void EventCallbacks::onInventoryItemSelected(const tandril::ItemRef& item, bool reselected) {
  if (!item) return;
  auto& cb = callbacks();
  if (item->id == items::nightVisionGoggles) {
    selectGoggles(reselected);
  } else if (item->id == items::specialGlasses) {
    if (!selectGlasses(reselected)) return;
  } else if (item->id == items::radio) {
    openRadio();
  } else if (item->id == items::uvTorch) {
    if (!selectTorch()) return;
  } else {
    cancelDaylightTimer();
    // Put out by hand because darkenLitScene would also deselect, and so drop the item just
    // selected.
    if (sceneIsLit()) {
      const auto group = litGroup_.lock();
      removeUvLayer();
      group->setMask(nullptr);
    }
  }
  // Selecting another item takes the glasses off. A torch that has just lit the scene cleared the
  // flag itself, so it passes this by.
  if (item->id != items::specialGlasses && cb.Game_GetFlag(glasses).truthy()) {
    takeOffGlasses();
    announce<UvTorchDeactivatedEvent>();
    announce<SpecialGlassesDeactivatedEvent>();
    cb.Core_StopShakingCurrentScene();
    cb.Inventory_SetItemToSelectOnNextShow(nullptr);
    setSecretsShown(false);
  }
}

// A second selection takes the goggles off, unless it was made by the bar being shown again
// (reselected), which must leave worn goggles on.
void EventCallbacks::selectGoggles(bool reselected) {
  auto& cb = callbacks();
  if (cb.Game_GetFlag(goggles).truthy() && !reselected) {
    takeOffGoggles();
    cb.Inventory_SetItemToSelectOnNextShow(nullptr);
    cb.Inventory_DeselectItem();
    if (cb.Game_GetFlag(powerOff).truthy()) cb.Game_LoadOverlay("noPower");
    return;
  }
  cb.Game_RemoveOverlay("specialGlasses");
  // In the dark the goggles replace the noPower picture and stay on without a timer, marked for
  // selection when the bar is next shown. With the power on they last 1000 ms.
  if (cb.Game_GetFlag(powerOff).truthy()) {
    cb.Game_LoadOverlay("nightVision");
    cb.Game_SetFlag(goggles, true);
    cb.Game_RemoveOverlay("noPower");
    cb.Inventory_SetItemToSelectOnNextShow(cb.Inventory_GetItem(items::nightVisionGoggles));
    return;
  }
  cb.Game_LoadOverlay("nightVisionDaylight");
  cb.Game_SetFlag(goggles, true);
  // A reselection starts the period afresh: goggles put on at 0 ms and reselected at 600 ms come
  // off at 1600 ms, not at 1000 ms.
  if (nightVisionTimer_.active()) nightVisionTimer_.cancel();
  nightVisionTimer_ =
      framework_.tandril().performWithDelay(daylightTime, [this](const platform::TimerEvent&) {
        auto& c = callbacks();
        takeOffGoggles();
        takeOffGlasses();
        c.Inventory_SetItemToSelectOnNextShow(nullptr);
        c.Inventory_DeselectItem();
      });
}

bool EventCallbacks::selectGlasses(bool reselected) {
  auto& cb = callbacks();
  if (cb.Game_GetFlag(glasses).truthy() && !reselected) {
    // No answer counts as permission. On refusal nothing has changed yet, and the false result
    // ends the caller's hook.
    if (!cb.Inventory_CanDeselectItem().value_or(true)) return false;
    takeGlassesOff();
    return true;
  }
  // On a first selection the overlay scenes close while the glasses flag is still clear. A removal
  // announced after it was set would make onOverlayScene hurt the player.
  cb.Core_RemoveAllOverlayScenes();
  cb.Inventory_SelectItem(std::string(items::specialGlasses));
  if (reselected) return true;
  cb.Inventory_SetItemToSelectOnNextShow(cb.Inventory_GetItem(items::specialGlasses));
  if (cb.Game_GetFlag(powerOff).truthy()) {
    cb.Game_LoadOverlay("specialGlasses");
    cb.Game_LoadOverlay("noPower");
  } else {
    cb.Game_SetFlag(glasses, true);
    cb.Game_LoadOverlay("specialGlasses");
  }
  // This also stops the daylight timer, whose callback takes the glasses off as well: with goggles
  // chosen at 0 ms and glasses at 400 ms, a timer left running would remove the glasses at 1000
  // ms.
  takeOffGoggles();
  tandril::Scene* scene = cb.Core_GetCurrentScene();
  if (scene && !scene->getElementsWithComponent("secret").empty()) {
    cb.Audio_PlaySFX("magic");
    setSecretsShown(true);
    const auto key = cb.Core_GetCurrentSceneName();
    for (const auto& [clueScene, flag] : zodiacClues) {
      // An absent scene name equals no clue scene, so no flag is set then.
      if (key == clueScene) cb.Game_SetFlag(flag, true);
    }
    // Checked after the flag above is set, so the last clue counts at once: with A, B and C
    // already revealed, opening D's scene sets D and then this flag in the same call.
    if (std::all_of(zodiacClues.begin(), zodiacClues.end(),
                    [&](const ZodiacClue& c) { return cb.Game_GetFlag(c.flag).truthy(); })) {
      cb.Game_SetFlag(allCluesRevealed, true);
    }
  } else if (scene) {
    cb.Core_StartShakingCurrentScene(300ms, 2);
  }
  announce<SpecialGlassesActivatedEvent>();
  return true;
}

void EventCallbacks::takeGlassesOff() {
  auto& cb = callbacks();
  // The flag is cleared first, so whatever the calls below lead to finds the glasses already off.
  takeOffGlasses();
  cb.Inventory_SetItemToSelectOnNextShow(nullptr);
  cb.Inventory_DeselectItem();
  setSecretsShown(false);
  cb.Core_StopShakingCurrentScene();
  cb.Game_RemoveOverlay("hurt");
  announce<SpecialGlassesDeactivatedEvent>();
}

void EventCallbacks::openRadio() {
  auto& cb = callbacks();
  const auto key = cb.Core_GetCurrentSceneName();
  // Choosing the radio while on its own screen must not overwrite the previous screen with the
  // radio itself. Without a scene name an empty value is stored.
  if (key == radioScene) return;
  cb.Game_SetFlag("ep1_Radio_PreviousScreen", key ? tandril::Value(*key) : tandril::Value());
  cb.Core_ChangeScene(radioScene, tandril::SceneEffect::Crossfade);
}

bool EventCallbacks::selectTorch() {
  auto& cb = callbacks();
  tandril::Scene* scene = cb.Core_GetCurrentScene();
  // Choosing the torch again on a lit scene changes nothing and ends the caller's hook. Without a
  // scene nothing is lit, but the hook goes on.
  if (sceneIsLit()) return false;
  if (!scene) return true;
  announce<UvTorchActivatedEvent>();
  takeOffGlasses();
  takeOffGoggles();
  auto& tandril = framework_.tandril();
  auto& display = tandril.engine().display();
  auto& group = scene->getVisual();
  const bool live = form_ == HookForm::Live;
  const bool tall = live && tandril.isTallNonAndroidDisplay();
  uvLayer_ = display.newRect(480, 320, &group);
  uvLayer_->setFillColor(platform::Color::bytes(0, 0, 255));
  uvLayer_->alpha = 0.2;
  // Anchored at its top-left corner, the tint covers x from 0 to 480, or from 43.5 to 523.5 on a
  // tall display.
  if (live) uvLayer_->anchorX = uvLayer_->anchorY = 0;
  uvLayer_->x = tall ? 43.5 : 0;
  uvLayer_->y = 0;
  litGroup_ = scene->visualRef();
  if (auto* game = framework_.runningGame())
    mask_ = display.newMask(game->gameFile("images/uvTorchMask.png"));
  group.setMask(mask_);
  // The light starts in the middle of the 480 by 320 area.
  group.maskX = 240;
  group.maskY = 160;
  // The limit is 380, or 467 on a tall display; the extra 87 is twice the tint's 43.5 shift.
  const double rightLimit = 480 - 100 + (tall ? 87 : 0);
  // The listener sits on the group itself, so a strong reference here could keep the group alive
  // through its own listener.
  std::weak_ptr<platform::Group> weakGroup = scene->visualRef();
  torchDrag_ = group.onTouch([weakGroup, rightLimit, &display](const platform::TouchEvent& e) {
    const auto g = weakGroup.lock();
    if (!g) return true;
    auto& stage = display.stage();
    // The touch is bound to the group when it begins, and the light follows it while that focus
    // holds. Positions are clamped: a finger at (30, 310) puts the light at (100, 240).
    if (e.phase == platform::TouchPhase::Began) {
      stage.setFocus(g, e.id);
    } else if (e.phase == platform::TouchPhase::Moved && stage.focusOf(e.id) == g.get()) {
      g->maskX = std::clamp(e.x, 100.0, rightLimit);
      g->maskY = std::clamp(e.y, 80.0, 320.0 - 80);
      g->setMask(g->mask());
    } else if (e.phase == platform::TouchPhase::Ended || e.phase == platform::TouchPhase::Cancelled) {
      stage.setFocus(nullptr, e.id);
    }
    return true;
  });
  return true;
}

void EventCallbacks::onInventoryItemDeselected() { darkenLitScene(); }

// The hurt: the secrets hidden, the glasses' picture gone, the hurt
// picture shown, a line, a shake of the device, and the picture fading 2000 ms later.
void EventCallbacks::hurt(bool onSceneChange) {
  // Both callers have checked that the glasses are worn and cleared the flag. onSceneChange is
  // true for a scene change, which adds the cry and the mark set after the delay, and false for an
  // overlay scene.
  auto& cb = callbacks();
  auto& tandril = framework_.tandril();
  setSecretsShown(false);
  cb.Inventory_SetItemToSelectOnNextShow(nullptr);
  cb.Inventory_DeselectItem(true);
  cb.Game_RemoveOverlay("specialGlasses");
  cb.Game_LoadOverlay("hurt");
  if (onSceneChange) cb.Audio_PlaySFX("genericOuch");
  tandril.performWithDelay(
      1ms,
      [this](const platform::TimerEvent&) {
        callbacks().HUD_ShowSpeechText("Ep1_SpecialGlasses_Hurt", hurtTime);
      },
      1, tandril::Owned::No);
  cb.System_Vibrate();
  cb.Game_SetFlag(glasses, false);
  // The callback holds a bare this, so this object must still exist 2000 ms later.
  tandril.performWithDelay(
      hurtTime,
      [this, onSceneChange](const platform::TimerEvent&) {
        callbacks().Game_RemoveOverlay("hurt", ImageOverlayEffect::Fade);
        // A scene change during the fade takes the picture at once.
        if (onSceneChange) isRemovingHurtOverlay_ = true;
      },
      1, tandril::Owned::No);
}

void EventCallbacks::onSceneChange(const std::string&) {
  auto& cb = callbacks();
  removeUvLayer();
  cancelDaylightTimer();
  // The flag decides between a new hurt and fading out the picture of an earlier one.
  if (cb.Core_GetCurrentScene() && cb.Game_GetFlag(glasses).truthy()) {
    cb.Inventory_DeselectItem();
    cb.Core_StopShakingCurrentScene();
    cb.Game_SetFlag(glasses, false);
    hurt(true);
  } else {
    cb.Game_RemoveOverlay("hurt", ImageOverlayEffect::Fade);
  }
  // Runs on both paths and announces the end of the glasses and the torch. It leaves the goggles
  // alone, so a pair worn in the dark lasts across scenes.
  resetWornItems();
  // With a hurt at 0 ms, a scene change at 1500 ms finds no mark and just asks for a fade; one at
  // 2100 ms finds it and drops the picture at once. The mark is used up here.
  if (isRemovingHurtOverlay_) {
    isRemovingHurtOverlay_ = false;
    cb.Game_RemoveOverlay("hurt");
  }
}

void EventCallbacks::onSceneLoad() { darkenLitScene(); }

// Loading and removing an overlay scene both count as a change of view. Unlike onSceneChange, this
// leaves the torch and the daylight timer running.
void EventCallbacks::onOverlayScene() {
  auto& cb = callbacks();
  if (cb.Core_GetCurrentScene() && cb.Game_GetFlag(glasses).truthy()) {
    cb.Inventory_DeselectItem();
    cb.Core_StopShakingCurrentScene();
    cb.Game_SetFlag(glasses, false);
    hurt(false);
  } else {
    cb.Game_RemoveOverlay("hurt", ImageOverlayEffect::Fade);
  }
}

void EventCallbacks::onOverlaySceneLoaded(const std::string&) { onOverlayScene(); }
void EventCallbacks::onOverlaySceneRemoved(const std::string&) { onOverlayScene(); }

void EventCallbacks::onItemPickup(const tandril::ItemRef& item, bool) {
  auto& cb = callbacks();
  // Picking up the glasses themselves leaves the shaking as it is. A null item is treated like any
  // other item.
  if (!cb.Game_GetFlag(glasses).truthy() || is(item, items::specialGlasses)) return;
  cb.Core_StopShakingCurrentScene();
  // The shake stopped above starts again 5 ms after the pick-up, with the strength selectGlasses
  // uses.
  framework_.tandril().performWithDelay(
      5ms, [this](const platform::TimerEvent&) { callbacks().Core_StartShakingCurrentScene(300ms, 2); });
}

}  // namespace brimvale
