// The one object through which game code, the game-wide hooks and the front end
// reach the framework. Its methods are named family and action. Each checks that
// what it needs exists and forwards; without a game, an inventory, a HUD or a
// current scene a call does nothing and answers nothing.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Tandril/Item.h"
#include "Tandril/Neighbours.h"
#include "Tandril/Transitions.h"
#include "Tandril/Value.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"
#include "platform/time/Clock.h"

namespace platform {
class Group;
}

namespace tandril {

class Tandril;
class Scene;
class SceneElement;

// An element given by name (the current scene's first of that name), by itself,
// or a plain record that only carries an `inventoryID`.
class ElementOrName {
 public:
  ElementOrName(const char* name) : v_(std::string(name)) {}
  ElementOrName(std::string name) : v_(std::move(name)) {}
  ElementOrName(SceneElement& element) : v_(&element) {}
  ElementOrName(SceneElement* element) : v_(element) {}
  ElementOrName(Record record) : v_(std::move(record)) {}
  [[nodiscard]] const std::variant<std::string, SceneElement*, Record>& value() const { return v_; }

 private:
  std::variant<std::string, SceneElement*, Record> v_;
};

struct ScreenshotRequest {
  std::optional<std::string> name;  // default: the time in whole seconds
  bool wholeStage = false;
  platform::DisplayRef object;  // used when not the whole stage
  std::string suffix;
  platform::Point scale{1, 1};
  std::string folderPrefix;  // inside the documents folder, ending in "/"
};

struct Screenshot {
  std::string fileName;  // name + suffix + "." + extension
  std::string name;
  std::string extension;
};

// Where the HUD's back button leads: the flag previousScreen.
struct PreviousScreen {
  std::string name;
  SceneEffect effect = SceneEffect::None;
  std::optional<platform::Millis> time;
  bool isOverlay = false;
  std::string overlayName;
  [[nodiscard]] static std::optional<PreviousScreen> fromValue(const Value& v);
};

class Callbacks {
 public:
  explicit Callbacks(Tandril& tandril) : tandril_(tandril) {}
  Callbacks(const Callbacks&) = delete;
  Callbacks& operator=(const Callbacks&) = delete;

  // Inventory calls: the running game's inventory.
  void Inventory_EnableForceToFront();
  void Inventory_DisableForceToFront();
  [[nodiscard]] std::optional<bool> Inventory_IsOpen();
  void Inventory_ToggleShowHide(ViewMode mode = ViewMode::Small);
  void Inventory_Show(std::optional<ViewMode> mode = ViewMode::Small, std::optional<platform::Millis> time = {},
                      std::optional<platform::Millis> hideAfter = {});
  void Inventory_Hide(std::optional<platform::Millis> time = {}, bool remember = false, bool instant = false);
  void Inventory_SetVisible(bool visible);
  [[nodiscard]] ItemRef Inventory_GetItem(const std::string& id);
  [[nodiscard]] std::optional<bool> Inventory_HasItem(const std::string& id);
  void Inventory_AddItem(const ElementOrName& element, bool silent = false);
  void Inventory_DeselectItem(bool force = false);
  void Inventory_SelectItem(const std::string& id);
  void Inventory_SelectItem(int iconIndex);
  void Inventory_RemoveItem(const std::string& id);
  [[nodiscard]] ItemRef Inventory_GetCurrentlySelectedItem();
  [[nodiscard]] std::optional<bool> Inventory_CanDeselectItem();
  void Inventory_SetItemToSelectOnNextShow(ItemRef item);
  void Inventory_HideCurrentItemDescription();
  void Inventory_AddAllItemsToInventory();
  void Inventory_RemoveAllItemsFromInventory();

  // Element calls, on the current scene's elements.
  void SceneElement_PickupElement(const ElementOrName& element);
  void SceneElement_ShowDescription(const ElementOrName& element, platform::Millis time = platform::Millis{1000});
  void SceneElement_ShowSpeech(const ElementOrName& element, platform::Millis time = platform::Millis{1000});

  // HUD calls: the running game's HUD and its scene.
  std::shared_ptr<HudMessage> HUD_ShowText(const std::string& text, const std::string& font, double size,
                                           platform::Color colour, std::optional<platform::Millis> time = {});
  std::shared_ptr<HudMessage> HUD_ShowItemPickupText(const std::string& text,
                                                     std::optional<platform::Millis> time = {});
  std::shared_ptr<HudMessage> HUD_ShowInformationText(const std::string& text,
                                                      std::optional<platform::Millis> time = {});
  std::shared_ptr<HudMessage> HUD_ShowSpeechText(const std::string& text, std::optional<platform::Millis> time = {});
  void HUD_RemoveCurrentMessage();
  void HUD_SendCurrentMessageToFront();
  void HUD_RemoveCurrentInventoryIcon();
  [[nodiscard]] platform::Group* HUD_GetVisual();
  [[nodiscard]] SceneElement* HUD_GetElement(const std::string& name);
  void HUD_EnableElement(const std::string& name);
  void HUD_DisableElement(const std::string& name);
  void HUD_ShowElement(const std::string& name);
  void HUD_HideElement(const std::string& name);
  // Shows a hidden element and hides a shown one.
  void HUD_ToggleElementVisibility(const std::string& name);
  void HUD_ToFront();
  void HUD_Hide();
  void HUD_Show();
  void HUD_ShowInventoryItemIcon(const std::string& itemId, std::optional<platform::Millis> delay = {},
                                 std::optional<platform::Millis> fadeTime = {});
  void HUD_CleanUp();

  // Scene calls, on the current scene.
  [[nodiscard]] SceneElement* Scene_GetElement(const std::string& name);
  [[nodiscard]] std::optional<std::vector<SceneElement*>> Scene_GetElementsWithComponent(
      const std::string& componentName);

  // Core calls: the framework object.
  void Core_SetBrightness(double level);
  void Core_LoadData(const std::string& gameName);
  void Core_LoadGameData(const std::string& gameName);
  void Core_LoadAppData();
  void Core_LoadBuildData();
  void Core_ChangeScene(const std::string& key, SceneEffect effect = SceneEffect::None,
                        std::optional<platform::Millis> time = {}, const Value& param = {});
  void Core_PreviousScreen();
  void Core_EnableGoingToPreviousScreen();
  void Core_DisableGoingToPreviousScreen();
  [[nodiscard]] bool Core_CanGoToPreviousScreen();
  [[nodiscard]] GameInterface* Core_GetCurrentGame();
  [[nodiscard]] std::optional<std::string> Core_GetCurrentGameName();
  [[nodiscard]] Scene* Core_GetCurrentScene();
  [[nodiscard]] const struct SceneEntry* Core_GetCurrentSceneData();
  [[nodiscard]] std::optional<std::string> Core_GetCurrentSceneName();
  void Core_FlashCurrentScene(std::function<void()> onDone = {});
  void Core_StartShakingCurrentScene(std::optional<platform::Millis> period = {},
                                     std::optional<double> amplitude = {});
  void Core_StopShakingCurrentScene();
  void Core_StartShakingOverlayScenes(std::optional<platform::Millis> period = {},
                                      std::optional<double> amplitude = {});
  void Core_StopShakingOverlayScenes();
  Scene* Core_LoadOverlayScene(const std::string& key, OverlayEffect effect = OverlayEffect::None,
                               std::optional<platform::Millis> time = {},
                               std::optional<std::string> objectName = std::nullopt, bool isModal = false);
  [[nodiscard]] Scene* Core_GetOverlayScene(const std::string& key);
  void Core_RemoveOverlayScene(const std::string& key, OverlayEffect effect = OverlayEffect::None,
                               std::optional<platform::Millis> time = {});
  [[nodiscard]] bool Core_IsOverlaySceneLoaded(const std::string& key);
  [[nodiscard]] Scene* Core_AreAnyModalOverlayScenesLoaded();
  [[nodiscard]] std::vector<Scene*> Core_GetAllModalOverlayScenes();
  void Core_RemoveAllOverlayScenes();
  [[nodiscard]] const std::map<std::string, std::shared_ptr<Scene>>& Core_GetAllOverlayScenes();
  // Writes a picture of the screen into the documents folder: aside first, then in
  // place of the old one. Nothing on failure, and no photo flag.
  std::optional<Screenshot> Core_TakeScreenshot(const ScreenshotRequest& request = {});
  void Core_DisableInput();
  void Core_EnableInput();

  // The few calls of the game's other families that the framework itself makes.
  [[nodiscard]] Value Game_GetFlag(const std::string& name);
  void Game_SetFlag(const std::string& name, Value value);
  void Game_Save();
  // Leaves the game for the main menu.
  void Game_Exit();
  [[nodiscard]] std::optional<bool> Game_HasItemBeenPickedUp(const std::string& id);
  void Audio_PlaySFX(const std::string& name);
  [[nodiscard]] std::optional<std::string> Language_GetString(const std::string& key);
  [[nodiscard]] std::string System_GetAndroidFontName(const std::string& font);

 private:
  [[nodiscard]] InventoryInterface* inventory() const;
  [[nodiscard]] HudInterface* hud() const;
  [[nodiscard]] SceneElement* hudElement(const std::string& name) const;

  Tandril& tandril_;
};

}  // namespace tandril
