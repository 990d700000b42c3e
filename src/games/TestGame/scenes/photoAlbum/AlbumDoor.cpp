/*
 * Puts the game under an album to rest and wakes it again. The two functions share state only
 * through the back button's "originalAlpha" field, so each open() should be followed by one
 * close().
 */
#include "games/TestGame/scenes/photoAlbum/AlbumDoor.h"

#include "Tandril/Callbacks.h"
#include "Tandril/Scene.h"
#include "Tandril/SceneElement.h"
#include "games/TestGame/Events.h"
#include "games/TestGame/scenes/photoAlbum/AlbumEvents.h"
#include "platform/input/Dispatcher.h"

namespace brimvale::albumDoor {

void open(tandril::Callbacks& cb, platform::Dispatcher& events, tandril::Scene& album,
          std::span<const char* const> buttons) {
  if (tandril::SceneElement* back = cb.HUD_GetElement("backButton")) {
    // Saved before the alpha is cleared; a second open() without a close() would save 0.
    back->fields["originalAlpha"] = back->alpha;
    back->alpha = 0;
  }
  cb.Inventory_DeselectItem(true);
  cb.Game_SetFlag("Ep1_SpecialGlasses_On", false);
  events.dispatch(SpecialGlassesDeactivatedEvent{});
  cb.Core_StopShakingCurrentScene();
  cb.Inventory_SetItemToSelectOnNextShow(nullptr);
  cb.HUD_RemoveCurrentMessage();
  cb.HUD_RemoveCurrentInventoryIcon();
  for (const char* name : buttons) {
    if (tandril::SceneElement* e = album.getElement(name)) e->hideComponent("over");
  }
}

void close(tandril::Callbacks& cb, platform::Dispatcher& events) {
  if (tandril::SceneElement* back = cb.HUD_GetElement("backButton")) {
    // Without a saved value the present alpha stays. An alpha of 0.8 is saved, set to 0 and
    // becomes 0.8 again here.
    back->alpha = back->field("originalAlpha").asNumber(back->alpha);
    const tandril::Scene* current = cb.Core_GetCurrentScene();
    if (current && current->getHideBackButtonOnLoad()) back->hide();
  }
  events.dispatch(PhotoAlbumClosedEvent{});
}

}  // namespace brimvale::albumDoor
