/*
 * Runs one scene: it builds elements from a layout, passes game events on to the scene's optional
 * code object, and plays entry, exit, flash and shake effects. Most methods offer the step to
 * code_ and then do their own part, and they work without any code too. Leaving has two stages:
 * preCleanUp silences timers, tweens, listeners and the code, and cleanUp then removes the
 * pictures and saves the game. The exit effects run the first stage before their tween and the
 * second after it. Flags make each stage run once.
 */
#include "Tandril/Scene.h"

#include "Tandril/Callbacks.h"
#include "Tandril/Tandril.h"
#include "platform/device/SystemInfo.h"
#include "platform/files/Directories.h"
#include "platform/files/Files.h"
#include "platform/files/Log.h"

namespace tandril {

namespace {
using platform::Millis;
constexpr double W = platform::Screen::contentWidth;
constexpr double H = platform::Screen::contentHeight;
constexpr const char* shakeFile = "scene.jpg";
}  // namespace

// The order matters. The code object is made first, while visual_ and the elements do not exist
// yet, so its constructor must not reach for them. Elements follow, then a first update, and
// listeners come last, so events announced during the building do not reach this scene.
Scene::Scene(Tandril& tandril, const Value& layout, std::optional<std::string> code,
             std::optional<std::string> objectName, bool isModal, std::string where)
    : tandril_(tandril), where_(std::move(where)), layout_(layout), isModal_(isModal) {
  Callbacks& callbacks = tandril_.callbacks();
  if (code) {
    const std::string prefix = tandril_.getCurrentGameDirectory('.').value_or("");
    // With the prefix "games.TestGame", the code "intro" is remembered as "games.TestGame.intro";
    // with no game directory it is remembered as "intro".
    tandril_.setPreviousSceneCodeFile(prefix.empty() ? *code : prefix + "." + *code);
    if (const SceneCodeFactory* factory = tandril_.codeRegistry().find(*code, objectName)) {
      code_ = (*factory)(*this);
    } else {
      platform::log::info("Scene {}: no code registered for {}", where_, *code);
    }
  }
  visual_ = tandril_.engine().display().newGroup();

  if (!layout_.isNil() && !layout_.isRecord()) {
    platform::log::warn("Layout of {} is not a record; no elements built", where_);
  }
  const Value elements = layout_["elements"];
  if (const ListRef list = elements.asList()) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      const RecordRef record = (*list)[i].asRecord();
      if (!record) {
        platform::log::warn("Layout of {}: element {} is not a record; skipped", where_, i + 1);
        continue;
      }
      // Labels for the log use the element's name, or else its place counted from 1: the third
      // unnamed element is "element 3".
      const std::string label = where_ + " element " + ((*record)["name"].asString(std::to_string(i + 1)));
      auto element = std::make_shared<SceneElement>(tandril_, *this, *record, label);
      visual_->insert(element->getVisual());
      elements_.push_back(element);
      // An element whose item the player already holds or has used up is still built, only hidden,
      // so getElement finds it either way.
      if (!element->inventoryID.empty() && callbacks.Game_HasItemBeenPickedUp(element->inventoryID) == true) {
        element->hide();
      }
    }
  } else if (!elements.isNil()) {
    platform::log::warn("Layout of {}: elements is not a list; no elements built", where_);
  }

  update();

  // Selections reach the code only while the scene is not an overlay. isOverlay is read at each
  // event, so it may be set after construction.
  listen<InventoryItemSelectedEvent>([this](const InventoryItemSelectedEvent& e) {
    if (!isOverlay && code_) code_->onInventoryItemSelected(e.item, e.wasSelectedOnInventoryShow);
  });
  listen<InventoryItemDeselectedEvent>([this](const InventoryItemDeselectedEvent&) {
    if (code_) code_->onInventoryItemDeselected();
  });
  // Nothing here checks that the element belongs to this scene; code that cares has to compare it
  // itself. The same goes for touches and presses.
  listen<SceneElementTapEvent>([this](const SceneElementTapEvent& e) {
    if (code_ && e.element) code_->onSceneElementTap(*e.element, e.numTaps);
  });
  listen<SceneElementTouchEvent>([this](const SceneElementTouchEvent& e) {
    if (code_ && e.element) code_->onSceneElementTouch(*e.element, e.phase, e.x, e.y, e.id, e.target);
  });
  listen<SceneElementPressEvent>([this](const SceneElementPressEvent& e) {
    if (code_ && e.element) code_->onSceneElementPress(*e.element, e.x, e.y, e.id, e.target);
  });
  listen<ItemUseEvent>([this](const ItemUseEvent& e) { onItemUse(e); });
  // The game-wide hook hears restored items too, with wasOnLoad telling them apart; the scene's
  // code hears real pickups only.
  listen<ItemPickupEvent>([this](const ItemPickupEvent& e) {
    if (EventCallbacks* hooks =
            tandril_.getCurrentGame() ? tandril_.getCurrentGame()->getEventCallbacks() : nullptr) {
      hooks->onItemPickup(e.item, e.wasOnLoad);
    }
    if (!e.wasOnLoad && code_) code_->onItemPickup(e.item);
  });
  listen<OverlaySceneLoadedEvent>([this](const OverlaySceneLoadedEvent& e) {
    if (EventCallbacks* hooks =
            tandril_.getCurrentGame() ? tandril_.getCurrentGame()->getEventCallbacks() : nullptr) {
      hooks->onOverlaySceneLoaded(e.scene);
    }
    if (code_) code_->onOverlaySceneLoaded(e.scene);
  });
  listen<OverlaySceneRemovedEvent>([this](const OverlaySceneRemovedEvent& e) {
    if (EventCallbacks* hooks =
            tandril_.getCurrentGame() ? tandril_.getCurrentGame()->getEventCallbacks() : nullptr) {
      hooks->onOverlaySceneRemoved(e.scene);
    }
    if (code_) code_->onOverlaySceneRemoved(e.scene);
  });
  listen<OverlayLoadedEvent>([this](const OverlayLoadedEvent& e) {
    if (code_) code_->onOverlayLoaded(e.overlay);
  });
  listen<OverlayRemovedEvent>([this](const OverlayRemovedEvent& e) {
    if (code_) code_->onOverlayRemoved(e.overlay);
  });
  // Every live scene hears every key, the HUD too, as with a named event.
  listeners_.push_back(
      tandril_.engine().stage().onKey([this](const platform::KeyEvent& e) { return key(e); }));
}

// Listeners and timers go first, so that no callback holding this scene can run while the rest is
// taken down. Unlike cleanUp, this does not save the game or touch the inventory.
Scene::~Scene() {
  listeners_.clear();
  cancelAllTimers();
  cancelAllTransitions();
  // A scene dropped without its clean-up still takes its pictures off the stage.
  if (blocker_) blocker_->removeSelf();
  if (testingOverlay_) testingOverlay_->removeSelf();
  for (auto& e : elements_) e->cleanUp();
  if (visual_) visual_->removeSelf();
}

template <class Event>
void Scene::listen(std::function<void(const Event&)> fn) {
  // The subscription is kept in listeners_, so clearing that one list ends them all.
  listeners_.push_back(tandril_.engine().events().listen<Event>(std::move(fn)));
}

void Scene::prepare() {
  if (code_) code_->prepare(layout_);
}

void Scene::load(const Value& param) {
  if (code_) code_->load(param);
  if (GameInterface* game = tandril_.getCurrentGame()) {
    if (EventCallbacks* hooks = game->getEventCallbacks()) hooks->onSceneLoad();
  }
}

void Scene::update() {
  // The code runs before the elements, so what it changes is seen by them in the same pass.
  if (code_) code_->update();
  // Elements may be added while updating; index rather than iterate.
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    // The copy shares ownership and keeps the element valid even if its update makes the vector
    // grow and move. An element added meanwhile is updated in this same pass, because the size is
    // read again each turn.
    const SceneElementRef e = elements_[i];
    e->update();
  }
  // Updates may have brought other pictures forward, so the veil is raised again at the end.
  if (flashVisual_) flashVisual_->toFront();
}

// Of several elements with one name, the first in the list is found. The pointer is borrowed: the
// scene owns the element.
SceneElement* Scene::getElement(const std::string& name) const {
  for (const auto& e : elements_) {
    if (e->name == name) return e.get();
  }
  return nullptr;
}

std::vector<SceneElement*> Scene::getElementsWithComponent(const std::string& componentName) const {
  std::vector<SceneElement*> out;
  for (const auto& e : elements_) {
    if (e->hasComponent(componentName)) out.push_back(e.get());
  }
  return out;
}

// Only the list is extended; the constructor's own elements are also inserted into visual_. A null
// element is refused, which lets the loops here use entries unchecked.
void Scene::addElement(SceneElementRef element) {
  if (element) elements_.push_back(std::move(element));
}

void Scene::removeElement(SceneElement* element) {
  for (const auto& e : elements_) {
    // The element is cleaned up but stays in elements_, so update's index and borrowed pointers
    // such as removedHotspots_ keep their meaning. Null, as from an unknown name, matches nothing.
    if (e.get() == element) e->cleanUp();
  }
}

void Scene::removeElement(const std::string& name) { removeElement(getElement(name)); }

void Scene::toFront() {
  if (visual_) visual_->toFront();
}

void Scene::show() {
  // Code that answers true has taken over the showing, and the elements are left alone; hide works
  // the same way.
  if (code_ && code_->show()) return;
  for (const auto& e : elements_) e->show();
}

void Scene::hide() {
  if (code_ && code_->hide()) return;
  for (const auto& e : elements_) e->hide();
}

bool Scene::key(const platform::KeyEvent& e) {
  // These two are claimed in either phase. Escape acts on release only, so one press of the key
  // exits once, and its other phase is passed on.
  if (e.keyName == "back" || e.keyName == "menu") return true;
  if (e.keyName == "escape" && e.phase == platform::KeyPhase::Up) {
    tandril_.callbacks().Game_Exit();
    return true;
  }
  return false;
}

void Scene::onItemUse(const ItemUseEvent& e) {
  if (!e.element) return;
  GameInterface* game = tandril_.getCurrentGame();
  // The hook hears the use before the scene's code, and even when there is no item; the code needs
  // one.
  if (EventCallbacks* hooks = game ? game->getEventCallbacks() : nullptr)
    hooks->onItemUse(e.item, *e.element, e.x, e.y);
  if (!code_ || !e.item) return;
  Callbacks& cb = tandril_.callbacks();
  switch (code_->onItemUse(e.item, *e.element, e.x, e.y)) {
    // Ignored leaves the selection and the bar as they are, so the player can go on and try the
    // item elsewhere.
    case ItemUse::Ignored:
      return;
    case ItemUse::Used:
      cb.Inventory_Hide();
      cb.Inventory_DeselectItem(true);
      cb.Inventory_SetItemToSelectOnNextShow(nullptr);
      return;
    // The element may have its own message for this item; otherwise the generic key is shown, for
    // a second and a half. Unlike a successful use, this does not hide the inventory.
    case ItemUse::NoEffect: {
      const std::string text = e.element->noEffectMessage(e.item->id).value_or("Ep1_Generic_ItemHasNoEffect");
      cb.Audio_PlaySFX("genericItemHasNoEffect");
      cb.HUD_ShowInformationText(text, Millis{1500});
      cb.Inventory_DeselectItem(true);
      cb.Inventory_SetItemToSelectOnNextShow(nullptr);
      return;
    }
  }
}

// Owned timers and tweens --------------------------------------------------------

void Scene::addTimer(platform::TimerHandle handle) {
  // After cancelAllTimers the list itself is gone, so a handle that arrives later is not kept.
  if (timers_) timers_->push_back(std::move(handle));
}

void Scene::addTransition(platform::TweenHandle handle) {
  if (transitions_) transitions_->push_back(std::move(handle));
}

void Scene::cancelAllTimers() {
  if (!timers_) return;
  // The handles are moved out and the list dropped before anything is cancelled, so that an
  // addTimer call in the midst of it cannot change the vector being walked. cancelAllTransitions
  // does the same.
  auto timers = std::move(*timers_);
  timers_.reset();
  for (auto& t : timers) t.cancel();
}

void Scene::cancelAllTransitions() {
  if (!transitions_) return;
  auto tweens = std::move(*transitions_);
  transitions_.reset();
  for (auto& t : tweens) t.cancel();
}

platform::TweenHandle Scene::tweenOwned(const platform::DisplayRef& object,
                                        const platform::DisplayTween& fields,
                                        platform::TweenOptions options) {
  return tandril_.transitionTo(object, fields, std::move(options), Owned::Yes);
}

// Entry and exit -----------------------------------------------------------------

void Scene::fadeIn(std::optional<Millis> time, std::function<void()> onDone) {
  // The group's own alpha is the goal, not 1, so a half-transparent scene at 0.5 fades from 0 to
  // 0.5.
  const double target = visual_->alpha;
  visual_->alpha = 0;
  // The finish step sets the end value itself, because finishEffects runs it without waiting for
  // the tween. Input opens last, after the caller and the code have heard that the scene is shown.
  entry_ = Effect{{}, [this, target, onDone = std::move(onDone)] {
                    visual_->alpha = target;
                    if (onDone) onDone();
                    if (code_) code_->onShowComplete();
                    tandril_.setInputOpen(true);
                  }};
  entry_->tween =
      tweenOwned(visual_, {.alpha = target},
                 {.time = time.value_or(defaultEffectTime), .onComplete = [this] { endEntry(); }});
}

void Scene::slideIn(Direction from, std::optional<Millis> time, std::function<void()> onDone) {
  const double x0 = visual_->x, y0 = visual_->y;
  switch (from) {
    case Direction::Left:
      // The scene starts one content width or height away and comes back to where it stood: with
      // x0 at 10, a slide from the left runs from 10 - W to 10.
      visual_->x = x0 - W;
      break;
    case Direction::Right:
      visual_->x = x0 + W;
      break;
    case Direction::Top:
      visual_->y = y0 - H;
      break;
    case Direction::Bottom:
      visual_->y = y0 + H;
      break;
  }
  entry_ = Effect{{}, [this, x0, y0, onDone = std::move(onDone)] {
                    visual_->x = x0;
                    visual_->y = y0;
                    if (onDone) onDone();
                    if (code_) code_->onShowComplete();
                    tandril_.setInputOpen(true);
                  }};
  entry_->tween =
      tweenOwned(visual_, {.x = x0, .y = y0},
                 {.time = time.value_or(defaultEffectTime), .onComplete = [this] { endEntry(); }});
}

void Scene::fadeOutAndCleanUp(std::optional<Millis> time, std::function<void()> onDone) {
  // A second exit, or one after clean-up, does nothing, and its onDone is never called.
  if (exit_ || cleanedUp_) return;
  // A running entry is dropped, not finished: its onDone and onShowComplete are not called, and
  // the fade starts from the alpha reached so far.
  if (entry_) {
    entry_->tween.cancel();
    entry_.reset();
  }
  // This must come before the exit tween is made, since it cancels the scene's transitions. The
  // code's cleanUp therefore runs while the scene is still on screen.
  preCleanUp();
  exit_ = Effect{{}, [this, onDone = std::move(onDone)] {
                   // The caller is told first, while the elements and visual_ are still in place;
                   // cleanUp then removes them.
                   if (onDone) onDone();
                   cleanUp();
                 }};
  exit_->tween = tweenOwned(visual_, {.alpha = 0.0},
                            {.time = time.value_or(defaultEffectTime), .onComplete = [this] { endExit(); }});
}

void Scene::slideOutAndCleanUp(Direction to, std::optional<Millis> time, std::function<void()> onDone) {
  if (exit_ || cleanedUp_) return;
  if (entry_) {
    entry_->tween.cancel();
    entry_.reset();
  }
  preCleanUp();
  platform::DisplayTween target;
  switch (to) {
    case Direction::Left:
      // The targets are fixed positions, not distances from the present one, and only the axis of
      // the slide is given.
      target.x = -W;
      break;
    case Direction::Right:
      target.x = W;
      break;
    case Direction::Top:
      target.y = -H;
      break;
    case Direction::Bottom:
      target.y = H;
      break;
  }
  exit_ = Effect{{}, [this, onDone = std::move(onDone)] {
                   if (onDone) onDone();
                   cleanUp();
                 }};
  exit_->tween = tweenOwned(visual_, target,
                            {.time = time.value_or(defaultEffectTime), .onComplete = [this] { endExit(); }});
}

void Scene::endEntry() {
  if (!entry_) return;
  // Taken out first: what it runs may start another effect.
  const Effect effect = std::move(*entry_);
  entry_.reset();
  effect.finish();
}

void Scene::endExit() {
  if (!exit_) return;
  // With the field emptied first, the cleanUp that this runs finds no exit to cancel, and a
  // repeated call returns at once.
  const Effect effect = std::move(*exit_);
  exit_.reset();
  effect.finish();
}

void Scene::finishEffects() {
  // The tweens' end values, reached at once.
  if (entry_) entry_->tween.cancel();
  // The entry is finished before the exit is looked at. If its onDone or onShowComplete starts an
  // exit, that exit is ended in this same call.
  endEntry();
  if (exit_) exit_->tween.cancel();
  endExit();
}

// Flash and shake ----------------------------------------------------------------

void Scene::flash(std::function<void()> onDone) {
  if (flashVisual_) {
    flashTween_.cancel();
    flashVisual_->removeSelf();
    flashVisual_.reset();
  }
  // Twice the content width and three times its height, centred, so the veil reaches well past the
  // content area on each side.
  auto veil = tandril_.engine().display().newRect(W * 2, H * 3);
  veil->x = W / 2;
  veil->y = H / 2;
  flashVisual_ = veil;
  // The end removes its own veil only: a later flash has replaced the field. The
  // fade belongs to no scene and ends even after this scene has gone.
  flashTween_ =
      tandril_.engine().tweens().to(veil, {.alpha = 0.0},
                                    {.time = Millis{500},
                                     .onComplete = [this, life = std::weak_ptr<int>(life_),
                                                    weak = std::weak_ptr(veil), onDone = std::move(onDone)] {
                                       if (const auto v = weak.lock()) {
                                         v->removeSelf();
                                         // The life check has to come first: flashVisual_ may only
                                         // be read while the scene exists.
                                         if (!life.expired() && flashVisual_ == v) flashVisual_.reset();
                                       }
                                       if (onDone) onDone();
                                     }});
}

void Scene::startShaking(std::optional<Millis> time, std::optional<double> amplitude, bool fromOverlayPass) {
  const Millis t = time.value_or(Millis{300});
  const double a = amplitude.value_or(2);
  // An earlier shake is ended even if the new one then cannot start.
  stopShaking(fromOverlayPass);
  if (!visual_ || cleanedUp_) return;
  const auto& dirs = tandril_.services().directories;
  const auto file = dirs.path(shakeFile, platform::Directory::Documents);
  auto& display = tandril_.engine().display();
  // The shake moves a picture of the scene, not the scene itself, so it needs the file. If saving
  // or loading fails, it ends here without a word and the overlay scenes are not shaken either.
  if (!display.save(*visual_, file)) return;
  const double h = tandril_.services().system.model() == "iPad" ? 360 : 320;
  auto picture = display.newImage(file, W, h, visual_.get());
  if (!picture || !picture->loaded()) {
    if (picture) picture->removeSelf();
    return;
  }
  sceneImage_ = picture;
  const double restX = W / 2 + a + (tandril_.isTallNonAndroidDisplay() ? 43.5 : 0);
  const double restY = H / 2 - a;
  picture->x = restX;
  picture->y = restY;
  // Half transparent, so the moving copy blurs over the still scene beneath.
  picture->alpha = 0.5;
  shakeScaleTween_ = tweenOwned(picture, {.xScale = 1.05, .yScale = 1.05}, {.time = t / 2});
  shakeStep(picture, restX, restY, t, a);
  // Overlay scenes get the time and amplitude actually used, defaults filled in. A call made with
  // fromOverlayPass set does not pass the shake on again.
  if (!fromOverlayPass) tandril_.callbacks().Core_StartShakingOverlayScenes(t, a);
}

void Scene::shakeStep(const std::shared_ptr<platform::Picture>& picture, double restX, double restY,
                      Millis time, double amplitude) {
  shakeTween_.cancel();
  auto& random = tandril_.engine().random();
  // The fraction is cut off: 2.9 moves like 2, and anything below 1 gives no movement. With
  // amplitude 2 the picture stays within 2 units of its rest position on each axis. As restX is
  // itself 2 to the right of W / 2, x runs from W / 2 to W / 2 + 4 on displays without the extra
  // shift.
  const int amp = static_cast<int>(amplitude);
  const double dx = random.range(-amp, amp);
  const double dy = random.range(-amp, amp);
  shakeTween_ = tweenOwned(
      picture, {.x = restX + dx, .y = restY + dy, .rotation = 0.0},
      {.time = time, .onComplete = [this, weak = std::weak_ptr(picture), restX, restY, time, amplitude] {
         const auto p = weak.lock();
         // Each step starts the next, so the shake lasts until stopShaking or cleanUp, and the
         // time is that of one step. The chain ends once the picture is removed or another has
         // taken its place.
         if (p && !p->removed() && sceneImage_ == p) shakeStep(p, restX, restY, time, amplitude);
       }});
}

void Scene::stopShaking(bool fromOverlayPass) {
  if (sceneImage_) {
    shakeTween_.cancel();
    const auto picture = sceneImage_;
    tweenOwned(picture, {.alpha = 0.0},
               {.time = Millis{500}, .onComplete = [this, weak = std::weak_ptr(picture)] {
                  const auto p = weak.lock();
                  if (!p) return;
                  p->removeSelf();
                  platform::removePath(
                      tandril_.services().directories.path(shakeFile, platform::Directory::Documents));
                  // A new shake may have started during the half-second fade; its picture must not
                  // be forgotten here.
                  if (sceneImage_ == p) sceneImage_.reset();
                }});
  }
  if (!fromOverlayPass) tandril_.callbacks().Core_StopShakingOverlayScenes();
}

// Hotspots, blocker, physics -----------------------------------------------------

void Scene::removeHotspots() {
  removedHotspots_.clear();
  auto& stage = tandril_.engine().stage().root();
  for (const auto& e : elements_) {
    if (e->hasHotspot && e->getVisual()) {
      stage.insert(e->getVisual());
      // Borrowed pointers, used by insertHotspots to put back just these elements. The list is
      // rebuilt on each call.
      removedHotspots_.push_back(e.get());
    }
  }
  if (blocker_) stage.insert(blocker_);
}

void Scene::insertHotspots() {
  // After clean-up there is no group to return to, so the pictures are left where they are.
  if (!visual_ || cleanedUp_) return;
  for (SceneElement* e : removedHotspots_) {
    if (e->getVisual()) visual_->insert(e->getVisual());
  }
  removedHotspots_.clear();
  // Index 0 puts the blocker behind the elements again, as toBack did when it was made.
  if (blocker_) visual_->insert(0, blocker_);
}

void Scene::createTransparentBlocker() {
  // Removing the old one first keeps it to one blocker at a time.
  removeTransparentBlocker();
  blocker_ = tandril_.engine().display().newRect(W, H, visual_.get());
  blocker_->x = 0;
  blocker_->y = 0;
  blocker_->alpha = 0.01;
  blocker_->toBack();
  blockerListener_ = blocker_->onTouch([](const platform::TouchEvent&) { return true; });
}

void Scene::removeTransparentBlocker() {
  blockerListener_.reset();
  if (blocker_) blocker_->removeSelf();
  blocker_.reset();
}

void Scene::cleanPhysics() {
  for (const auto& e : elements_) e->cleanPhysics();
}

// Clean-up -----------------------------------------------------------------------

void Scene::preCleanUpEx() {
  if (code_) code_->preCleanUp();
}

void Scene::preCleanUp() {
  // The flag is set before the code's cleanUp runs, so a call back into here from that code
  // returns at once.
  if (preCleaned_) return;
  preCleaned_ = true;
  cancelAllTimers();
  cancelAllTransitions();
  listeners_.clear();
  if (code_) code_->cleanUp();
}

void Scene::cleanUp() {
  if (cleanedUp_) return;
  // Timers, listeners and the code's own cleanUp are not handled here but in preCleanUp, which the
  // exit effects run beforehand.
  cleanedUp_ = true;
  if (testingOverlay_) testingOverlay_->removeSelf();
  testingOverlay_.reset();
  Callbacks& cb = tandril_.callbacks();
  cb.Inventory_DeselectItem(true);
  cb.Inventory_SetItemToSelectOnNextShow(nullptr);
  platform::removePath(tandril_.services().directories.path(shakeFile, platform::Directory::Documents));
  sceneImage_.reset();
  shakeTween_.cancel();
  if (entry_) {
    entry_->tween.cancel();
    entry_.reset();
  }
  if (exit_) {
    exit_->tween.cancel();
    exit_.reset();
  }
  for (const auto& e : elements_) e->cleanUp();
  removeTransparentBlocker();
  if (visual_) visual_->removeSelf();
  // Saving comes last, when the selection has been cleared and the elements are cleaned up.
  cb.Game_Save();
}

}  // namespace tandril
