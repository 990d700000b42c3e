// The inventory, element, HUD and scene families.
#include "Tandril/Callbacks.h"

#include "Tandril/AudioManager.h"
#include "Tandril/Scene.h"
#include "Tandril/SceneElement.h"
#include "Tandril/Tandril.h"

namespace tandril {

namespace {
using platform::Millis;
// The three kinds of HUD message: one font and size, their own colours.
constexpr const char* hudFont = "Com4t Sans Medium";
constexpr double hudSize = 15;
}  // namespace

// Asked afresh on each call and not kept, so a change of game is followed at once. Null covers
// both a missing game and a game whose getInventory gives null, which is why callers test only
// this one result.
InventoryInterface* Callbacks::inventory() const {
  GameInterface* game = tandril_.getCurrentGame();
  return game ? game->getInventory() : nullptr;
}

// The same rule as for the inventory: null without a game or when the game's getHud gives null.
HudInterface* Callbacks::hud() const {
  GameInterface* game = tandril_.getCurrentGame();
  return game ? game->getHud() : nullptr;
}

// Three links can be missing here: the HUD, its scene and the element. Each gives null, so the HUD
// element calls below need a single test.
SceneElement* Callbacks::hudElement(const std::string& name) const {
  HudInterface* h = hud();
  Scene* scene = h ? h->getScene() : nullptr;
  return scene ? scene->getElement(name) : nullptr;
}

// Inventory ----------------------------------------------------------------------

void Callbacks::Inventory_EnableForceToFront() {
  if (auto* i = inventory()) i->enableForceToFront();
}
void Callbacks::Inventory_DisableForceToFront() {
  if (auto* i = inventory()) i->disableForceToFront();
}
// The answer has three states. A caller must look inside the optional: testing the optional itself
// is true for a closed inventory too, since it then holds false.
std::optional<bool> Callbacks::Inventory_IsOpen() {
  if (auto* i = inventory()) return i->isOpen();
  return std::nullopt;
}
void Callbacks::Inventory_ToggleShowHide(ViewMode mode) {
  if (auto* i = inventory()) i->toggleShowHide(mode);
}
// Leaving the mode out passes Small, the declared default, while an explicit std::nullopt reaches
// the inventory as no mode at all.
void Callbacks::Inventory_Show(std::optional<ViewMode> mode, std::optional<Millis> time,
                               std::optional<Millis> hideAfter) {
  if (auto* i = inventory()) i->show(mode, time, hideAfter);
}
void Callbacks::Inventory_Hide(std::optional<Millis> time, bool remember, bool instant) {
  auto* i = inventory();
  if (!i) return;
  // The selection is read and stored before hide runs, so that nothing hide does to the selection
  // can change what is remembered.
  if (remember) i->setItemToSelectOnNextShow(i->getCurrentlySelectedItem());
  i->hide(time, instant);
}
void Callbacks::Inventory_SetVisible(bool visible) {
  if (auto* i = inventory()) i->setVisible(visible);
}
ItemRef Callbacks::Inventory_GetItem(const std::string& id) {
  auto* i = inventory();
  return i ? i->getItem(id) : nullptr;
}
std::optional<bool> Callbacks::Inventory_HasItem(const std::string& id) {
  if (auto* i = inventory()) return i->hasItem(id);
  return std::nullopt;
}

// Reduces the three kinds of argument to an inventory id, then adds the item, takes the element
// out of its scene and announces the pick-up. Every early return comes before the first change, so
// a refused call leaves inventory and scene as they were.
void Callbacks::Inventory_AddItem(const ElementOrName& element, bool silent) {
  auto* inv = inventory();
  if (!inv) return;
  std::string id;
  SceneElement* found = nullptr;
  if (const auto* name = std::get_if<std::string>(&element.value())) {
    // A name is searched for in the current scene only. An element of an overlay scene has to be
    // handed over as a pointer.
    found = Scene_GetElement(*name);
    if (!found) return;
    id = found->inventoryID;
  } else if (const auto* e = std::get_if<SceneElement*>(&element.value())) {
    found = *e;
    if (!found) return;
    id = found->inventoryID;
  } else if (const auto* r = std::get_if<Record>(&element.value())) {
    // A record needs an inventoryID that is a string. It leaves `found` null, so no element is
    // removed from a scene later on.
    const auto it = r->find("inventoryID");
    if (it == r->end() || !it->second.string()) return;
    id = *it->second.string();
  }
  // An item already held ends the call here: its element stays in the scene, and neither icon,
  // text nor sound follows.
  if (id.empty() || inv->hasItem(id)) return;
  // An id without item data is refused before anything changes; the data is also needed below for
  // the pick-up text.
  const ItemRef item = inv->getItemData(id);
  if (!item) return;
  inv->addItem(id, false);
  // The element leaves the scene that holds it: a close-up opened over the room
  // loses its picked-up thing as the room does.
  if (found) found->scene().removeElement(found);
  // From here on only `id` and `item` are used, not `found`, which has just been taken out of its
  // scene. `silent` holds back the icon and the text, but not the sound below.
  if (!silent) {
    HUD_ShowInventoryItemIcon(id, Millis{2000}, Millis{1000});
    if (!item->onPickupDescription.empty()) HUD_ShowItemPickupText(item->onPickupDescription, Millis{2000});
  }
  // The item's own pick-up sound, where the resource table has one: most items have
  // none, and their silence is no missing file.
  const std::string pickupSound = "itemPickup-" + id;
  // getSound takes its name exactly as given, so the key is converted first: id "key" makes
  // "itemPickup-key", looked up as "itemPickup_key". Audio_PlaySFX gets the unconverted name
  // because it reads "-" as "_" itself.
  if (!services_.audio || services_.audio->getSound(resourceKey(pickupSound))) Audio_PlaySFX(pickupSound);
}

void Callbacks::Inventory_DeselectItem(bool force) {
  if (auto* i = inventory()) i->deselectItem(force);
}
void Callbacks::Inventory_SelectItem(const std::string& id) {
  if (auto* i = inventory()) i->selectItem(id);
}
void Callbacks::Inventory_SelectItem(int iconIndex) {
  if (auto* i = inventory()) i->selectItemAt(iconIndex);
}
void Callbacks::Inventory_RemoveItem(const std::string& id) {
  auto* i = inventory();
  if (!i) return;
  // Plays whether or not the item is held, as removeItem's outcome is not consulted.
  Audio_PlaySFX("putDownBook");
  i->removeItem(id);
}
ItemRef Callbacks::Inventory_GetCurrentlySelectedItem() {
  auto* i = inventory();
  return i ? i->getCurrentlySelectedItem() : nullptr;
}
std::optional<bool> Callbacks::Inventory_CanDeselectItem() {
  auto* i = inventory();
  return i ? i->canDeselectItem() : std::nullopt;
}
void Callbacks::Inventory_SetItemToSelectOnNextShow(ItemRef item) {
  if (auto* i = inventory()) i->setItemToSelectOnNextShow(std::move(item));
}
void Callbacks::Inventory_HideCurrentItemDescription() {
  if (auto* i = inventory()) i->hideItemDescription();
}
void Callbacks::Inventory_AddAllItemsToInventory() {
  if (auto* i = inventory()) i->addAllItemsToInventory();
}
void Callbacks::Inventory_RemoveAllItemsFromInventory() {
  if (auto* i = inventory()) i->removeAllItemsFromInventory();
}

// Elements -----------------------------------------------------------------------

namespace {
// A record resolves to null, as does a null element pointer, so callers must test the result.
// Description and speech calls therefore do nothing for a record.
SceneElement* resolve(Callbacks& cb, const ElementOrName& e) {
  if (const auto* name = std::get_if<std::string>(&e.value())) return cb.Scene_GetElement(*name);
  if (const auto* el = std::get_if<SceneElement*>(&e.value())) return *el;
  return nullptr;
}
}  // namespace

void Callbacks::SceneElement_PickupElement(const ElementOrName& element) {
  // Records are handled first because resolve would turn them into null and the pick-up would be
  // lost.
  if (const auto* record = std::get_if<Record>(&element.value())) {
    const auto sound = record->find("pickupSound");
    Audio_PlaySFX(sound != record->end() && sound->second.string() ? *sound->second.string()
                                                                   : "genericItemPickup");
    Inventory_AddItem(element, false);
    return;
  }
  SceneElement* e = resolve(*this, element);
  if (!e) return;
  // The sound name is read before Inventory_AddItem, which may take the element out of its scene.
  // It also means the sound is heard when the item is then refused, for instance because it is
  // already held.
  Audio_PlaySFX(e->pickupSound.empty() ? "genericItemPickup" : e->pickupSound);
  // Hands on the element found, not the name, so that a second lookup cannot pick another one.
  Inventory_AddItem(e, false);
}

void Callbacks::SceneElement_ShowDescription(const ElementOrName& element, Millis time) {
  SceneElement* e = resolve(*this, element);
  if (e && !e->description.empty()) HUD_ShowInformationText(e->description, time);
}

void Callbacks::SceneElement_ShowSpeech(const ElementOrName& element, Millis time) {
  SceneElement* e = resolve(*this, element);
  if (e && !e->speech.empty()) HUD_ShowSpeechText(e->speech, time);
}

// HUD ----------------------------------------------------------------------------

std::shared_ptr<HudMessage> Callbacks::HUD_ShowText(const std::string& text, const std::string& font,
                                                    double size, platform::Color colour,
                                                    std::optional<Millis> time) {
  HudInterface* h = hud();
  // Empty text shows nothing and leaves the current message alone. The result is then null, so
  // callers must test it before use.
  if (!h || text.empty()) return nullptr;
  return h->showText(text, System_GetAndroidFontName(font), size, colour, time);
}
std::shared_ptr<HudMessage> Callbacks::HUD_ShowItemPickupText(const std::string& text,
                                                              std::optional<Millis> time) {
  // Light blue marks pick-ups; information is orange and speech green in the two calls below.
  return HUD_ShowText(text, hudFont, hudSize, platform::Color::bytes(82, 185, 219), time);
}
std::shared_ptr<HudMessage> Callbacks::HUD_ShowInformationText(const std::string& text,
                                                               std::optional<Millis> time) {
  return HUD_ShowText(text, hudFont, hudSize, platform::Color::bytes(255, 172, 0), time);
}
std::shared_ptr<HudMessage> Callbacks::HUD_ShowSpeechText(const std::string& text,
                                                          std::optional<Millis> time) {
  return HUD_ShowText(text, hudFont, hudSize, platform::Color::bytes(113, 196, 43), time);
}
void Callbacks::HUD_RemoveCurrentMessage() {
  if (auto* h = hud()) h->removeCurrentMessage();
}
void Callbacks::HUD_SendCurrentMessageToFront() {
  if (auto* h = hud()) h->sendCurrentMessageToFront();
}
void Callbacks::HUD_RemoveCurrentInventoryIcon() {
  if (auto* h = hud()) h->removeCurrentInventoryIcon();
}
// The group belongs to the HUD's scene, and the pointer is good only as long as that scene lives.
platform::Group* Callbacks::HUD_GetVisual() {
  HudInterface* h = hud();
  Scene* scene = h ? h->getScene() : nullptr;
  return scene ? &scene->getVisual() : nullptr;
}
SceneElement* Callbacks::HUD_GetElement(const std::string& name) { return hudElement(name); }
void Callbacks::HUD_EnableElement(const std::string& name) {
  if (auto* e = hudElement(name)) e->enable();
}
void Callbacks::HUD_DisableElement(const std::string& name) {
  if (auto* e = hudElement(name)) e->disable();
}
void Callbacks::HUD_ShowElement(const std::string& name) {
  SceneElement* e = hudElement(name);
  if (!e) return;
  e->show();
  // An element faded out to alpha 0 would stay unseen after show alone. Only exactly 0 is raised
  // to 1; a partial alpha such as 0.5 is kept.
  if (e->alpha == 0) e->alpha = 1;
  // Comes after show, so that the element appears without its "over" component.
  e->hideComponent("over");
}
void Callbacks::HUD_HideElement(const std::string& name) {
  if (auto* e = hudElement(name)) e->hide();
}
void Callbacks::HUD_ToggleElementVisibility(const std::string& name) {
  SceneElement* e = hudElement(name);
  if (!e) return;
  // isVisible alone decides. Showing goes through HUD_ShowElement, so a toggle also gets its alpha
  // and "over" handling.
  if (e->isVisible()) {
    HUD_HideElement(name);
  } else {
    HUD_ShowElement(name);
  }
}
void Callbacks::HUD_ToFront() {
  if (auto* h = hud()) h->toFront();
}
void Callbacks::HUD_Hide() {
  if (auto* h = hud()) h->hide();
}
void Callbacks::HUD_Show() {
  if (auto* h = hud()) h->show();
}
void Callbacks::HUD_ShowInventoryItemIcon(const std::string& itemId, std::optional<Millis> delay,
                                          std::optional<Millis> fadeTime) {
  if (auto* h = hud()) h->showInventoryItemIcon(itemId, delay, fadeTime);
}
void Callbacks::HUD_CleanUp() {
  if (auto* h = hud()) h->cleanUp();
}

// Scene --------------------------------------------------------------------------

SceneElement* Callbacks::Scene_GetElement(const std::string& name) {
  Scene* scene = tandril_.getCurrentScene();
  return scene ? scene->getElement(name) : nullptr;
}

std::optional<std::vector<SceneElement*>> Callbacks::Scene_GetElementsWithComponent(
    const std::string& componentName) {
  Scene* scene = tandril_.getCurrentScene();
  // None means there is no current scene, which a caller can tell apart from a scene that answers
  // with an empty list.
  if (!scene) return std::nullopt;
  return scene->getElementsWithComponent(componentName);
}

}  // namespace tandril
