// The framework's named events, announced on the platform's dispatcher. Every live
// scene hears the element and item events and hands them to its code.
#pragma once

#include <string>

#include "Tandril/Item.h"
#include "platform/input/Events.h"

namespace platform {
// Declared only, as the events hold pointers to it; code that follows a pointer must include the
// full type.
class DisplayObject;
}

namespace tandril {

class SceneElement;

// The name belongs to the type, so it can be read without making an event.
struct SceneChangeEvent {
  static constexpr const char* name = "sceneChange";
  std::string scene;
};
struct OverlaySceneLoadedEvent {
  static constexpr const char* name = "overlaySceneLoaded";
  std::string scene;
};
struct OverlaySceneRemovedEvent {
  static constexpr const char* name = "overlaySceneRemoved";
  std::string scene;
};
// Carries an overlay's name under its own event name, separate from the overlay scene events
// above, so a listener for one does not stand in for the other.
struct OverlayLoadedEvent {
  static constexpr const char* name = "overlayLoaded";
  std::string overlay;
};
struct OverlayRemovedEvent {
  static constexpr const char* name = "overlayRemoved";
  std::string overlay;
};
// The element pointer does not own its target and is null until the sender sets it.
struct SceneElementTapEvent {
  static constexpr const char* name = "sceneElementTap";
  SceneElement* element = nullptr;
  std::optional<int> numTaps;  // none when the tap comes from a press
};
// phase starts as Began, so a sender must set it for every other phase. id tells apart touches
// that are down at the same time.
struct SceneElementTouchEvent {
  static constexpr const char* name = "sceneElementTouch";
  SceneElement* element = nullptr;
  platform::DisplayObject* target = nullptr;
  platform::TouchPhase phase = platform::TouchPhase::Began;
  double x = 0, y = 0;
  std::int64_t id = 0;
};
// Has no phase, unlike the touch event; a press is announced as a single moment.
struct SceneElementPressEvent {
  static constexpr const char* name = "sceneElementPress";
  SceneElement* element = nullptr;
  platform::DisplayObject* target = nullptr;
  double x = 0, y = 0;
  std::int64_t id = 0;
};
// Pairs the item with an element; element is null by default, so a listener should test it before
// use.
struct ItemUseEvent {
  static constexpr const char* name = "itemUse";
  ItemRef item;
  SceneElement* element = nullptr;
  double x = 0, y = 0;
};
// wasOnLoad is false unless the sender sets it.
struct ItemPickupEvent {
  static constexpr const char* name = "itemPickup";
  ItemRef item;
  bool wasOnLoad = false;
};
// Both flags default to false, so a sender sets only the one that applies.
struct InventoryItemSelectedEvent {
  static constexpr const char* name = "inventoryItemSelected";
  ItemRef item;
  bool wasSelectedOnInventoryShow = false;
  bool wasForced = false;
};
struct InventoryItemDeselectedEvent {
  static constexpr const char* name = "inventoryItemDeselected";
  ItemRef item;
};
// Like the other events without fields, it says everything through its name and type.
struct InventoryOpenEvent {
  static constexpr const char* name = "inventoryOpen";
};
struct InventoryCloseEvent {
  static constexpr const char* name = "inventoryClose";
};
struct GameResetEvent {
  static constexpr const char* name = "gameReset";
};
struct PreScreenshotEvent {
  static constexpr const char* name = "preScreenshot";
};
struct PostScreenshotEvent {
  static constexpr const char* name = "postScreenshot";
};
// Announced by the game when play begins: a new game, or continuing one.
struct GameStartedEvent {
  static constexpr const char* name = "gameStarted";
};

}  // namespace tandril
