// The one object through which game code, the game-wide hooks and the front end
// reach the framework. Its methods are named family and action. Each checks that
// what it needs exists and forwards; without a game, an inventory, a HUD or a
// current scene a call does nothing and answers nothing.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Tandril/AudioManager.h"
#include "Tandril/Item.h"
#include "Tandril/Neighbours.h"
#include "Tandril/PlugIns.h"
#include "Tandril/Transitions.h"
#include "Tandril/Value.h"
#include "Tandril/ext/Lexora.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"
#include "platform/time/Clock.h"

namespace platform {
class Alert;
class Group;
class Http;
class Links;
class Picture;
class Settings;
class SystemInfo;
class Widgets;
}  // namespace platform

namespace tandril {

class Tandril;
class Scene;
class SceneElement;
class MusicManager;
class GameNetworkManager;

// What the system, network, sound, music and language calls reach beyond the
// framework object, handed over by whoever made them. A call whose piece is
// missing does nothing and answers nothing.
struct CallServices {
  platform::SystemInfo* device = nullptr;  // vibration and the exit request
  platform::Http* http = nullptr;
  const platform::Settings* settings = nullptr;
  const platform::Links* links = nullptr;
  platform::Widgets* widgets = nullptr;
  AudioManager* audio = nullptr;
  MusicManager* music = nullptr;
  Lexora* lexora = nullptr;
  GameNetworkManager* gameNetwork = nullptr;  // none where the platform has no game network
  PlugIns plugIns;
};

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
  void Inventory_Show(std::optional<ViewMode> mode = ViewMode::Small,
                      std::optional<platform::Millis> time = {},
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
  void SceneElement_ShowDescription(const ElementOrName& element,
                                    platform::Millis time = platform::Millis{1000});
  void SceneElement_ShowSpeech(const ElementOrName& element, platform::Millis time = platform::Millis{1000});

  // HUD calls: the running game's HUD and its scene.
  std::shared_ptr<HudMessage> HUD_ShowText(const std::string& text, const std::string& font, double size,
                                           platform::Color colour, std::optional<platform::Millis> time = {});
  std::shared_ptr<HudMessage> HUD_ShowItemPickupText(const std::string& text,
                                                     std::optional<platform::Millis> time = {});
  std::shared_ptr<HudMessage> HUD_ShowInformationText(const std::string& text,
                                                      std::optional<platform::Millis> time = {});
  std::shared_ptr<HudMessage> HUD_ShowSpeechText(const std::string& text,
                                                 std::optional<platform::Millis> time = {});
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
  // Whether the last save failed, so that nothing tells the player the game is saved.
  [[nodiscard]] bool Game_LastSaveFailed();
  // Leaves the game for the main menu.
  void Game_Exit();
  [[nodiscard]] std::optional<bool> Game_HasItemBeenPickedUp(const std::string& id);

  // Hands over what the families below reach.
  void attach(const CallServices& services) { services_ = services; }

  // System calls: the platform, its popups, fonts, backup marks and stores.
  void System_RequestExit();
  [[nodiscard]] bool System_IsDesktop();
  [[nodiscard]] bool System_IsWeb();
  [[nodiscard]] bool System_IsOSX();
  [[nodiscard]] bool System_IsWindows();
  [[nodiscard]] bool System_IsAndroid();
  [[nodiscard]] bool System_IsIOS();
  [[nodiscard]] bool System_IsKindleFire();
  [[nodiscard]] bool System_IsSimulator();
  [[nodiscard]] bool System_IsMacAppStore();
  [[nodiscard]] std::optional<std::string> System_GetInfo(const std::string& key);
  [[nodiscard]] std::string System_GetPlatform();
  [[nodiscard]] std::string System_GetPlatformName();
  // "steam" on a desktop whose store plug-in has a player logged on, else the
  // store the build targets.
  [[nodiscard]] std::string System_GetAppStore();
  // Texts that are localisation keys with a string are shown as that string.
  // Without a title, the game's name. Nothing without the widget kit.
  std::shared_ptr<platform::Alert> System_ShowAlert(std::optional<std::string> title = std::nullopt,
                                                    const std::string& message = "",
                                                    const std::vector<std::string>& buttons = {},
                                                    std::function<void(int button)> listener = {});
  void System_Vibrate();
  // The font file shipped for a family name; any other name unchanged.
  [[nodiscard]] std::string System_GetAndroidFontName(const std::string& font);
  void System_EnableBackup(const std::filesystem::path& file);
  void System_DisableBackup(const std::filesystem::path& file);
  // A text of the game's settings by its path ("links/otherGames/steam"); empty
  // when unset.
  [[nodiscard]] std::string System_GetSetting(const std::string& path) const;
  // Whether the link was handed on: only web, mail and the settings' store links.
  bool System_OpenUrl(const std::string& url);
  [[nodiscard]] bool System_CanShowPopup(const std::string& name);
  void System_ShowPopup(const std::string& name, const Value& options = {});
  void System_SendEmail(const std::string& to, const std::string& subject, const std::string& body,
                        const std::string& attachment = "");
  void System_RequestAppRating();
  // The cross-promotion's store identifiers: the store sheet, where there is one.
  void System_RequestAppStore(const Value& appIDs);
  [[nodiscard]] std::vector<std::string> Game_GetSupportedStores();
  // The store identifier of the build's edition; nothing for a store outside the
  // table.
  [[nodiscard]] std::optional<std::string> Game_GetAppID(const std::string& store);

  // Network and content calls. Answers arrive later, on the game's thread.
  // Whether the settings' connection-check host answers on port 80 (or the port
  // written after it, "host:8080") within a second; false at once when no host is set.
  [[nodiscard]] bool Network_CheckForConnection();
  // The decoded answer; false on a network error, nothing for a body that is not
  // JSON.
  void Network_DownloadJSONData(const std::string& url, std::function<void(const Value&)> onDone = {});
  // A picture on the stage at (50, 50); nothing on a network error, an error page
  // or a file that is no picture.
  void Network_DownloadImage(const std::string& url,
                             std::function<void(std::shared_ptr<platform::Picture>)> onDone = {});
  // Downloads a content archive into the temporary folder and unpacks it into the
  // documents; the completion comes once every entry is written.
  void Content_DownloadContent(const std::string& url, const std::string& archiveName,
                               std::function<void()> onDone = {});
  void Content_DownloadPacks(const Value& first = {}, const Value& second = {});

  // Game calls: the running game.
  void Game_CreateInventory();
  void Game_Prepare();
  void Game_CreateHud();
  // Empties the save boxes, then sets the App_ and Build_ flags again.
  void Game_Reset();
  void Game_SetIsInFrontEnd(bool inFrontEnd);
  [[nodiscard]] std::optional<bool> Game_GetIsInFrontEnd() const { return gameInFrontEnd_; }
  void Game_StoreData(const std::string& box, const std::string& key, Value value);
  [[nodiscard]] Value Game_RetrieveData(const std::string& box, const std::optional<std::string>& key = {});
  void Game_RemoveData(const std::string& box, const std::string& key);
  [[nodiscard]] Value Game_HasSceneBeenVisited(const std::string& key);
  [[nodiscard]] Value Game_HasPhotoBeenTaken(const std::string& sceneName);
  [[nodiscard]] std::optional<std::string> Game_GetDataDirectory(
      std::optional<char> separator = std::nullopt);
  void Game_LoadOverlay(const std::string& name, ImageOverlayEffect effect = ImageOverlayEffect::None);
  void Game_RemoveOverlay(const std::string& name, ImageOverlayEffect effect = ImageOverlayEffect::None);
  [[nodiscard]] std::shared_ptr<platform::Picture> Game_GetOverlay(const std::string& name);
  void Game_AddAllOverlaysToGroup(platform::Group& group);
  void Game_RemoveAllOverlaysFromGroup();

  // Game-network calls: nothing without a game network.
  void GameNetwork_SetHighScore(const std::string& category, double score);
  void GameNetwork_UnlockAchievement(const std::string& identifier, double percentComplete = 100);

  // Audio calls: channels 1 to 32, of which 1 to 3 are reserved.
  // A sound effect on the first free channel from 4, at the sound-effect volume,
  // with `onComplete` (any completion in the options is replaced). A name reads
  // "-" as "_". The channel chosen, also when no such sound exists; none, and
  // nothing played, when every channel is busy.
  Channel Audio_PlaySFX(std::string_view name, PlayOptions options = {}, Completion onComplete = {});
  Channel Audio_PlaySFX(const platform::Sound& sound, PlayOptions options = {}, Completion onComplete = {});
  void Audio_MarkChannelAsSFX(Channel channel);
  Channel Audio_PlaySound(std::string_view name, PlayOptions options = {});
  Channel Audio_PlaySound(const platform::Sound& sound, PlayOptions options = {});
  void Audio_StopChannel(Channel channel);
  void Audio_FadeChannel(Channel channel, platform::Millis time, double volume);
  void Audio_FadeOutChannel(Channel channel, platform::Millis time);
  void Audio_SetVolume(Channel channel, double volume);
  [[nodiscard]] std::optional<double> Audio_GetVolume(Channel channel);

  // Music calls.
  void Music_PlayBackgroundTracks(std::vector<std::string> tracks);
  void Music_StopBackgroundTracks(std::optional<platform::Millis> fade = std::nullopt);
  void Music_PlaySceneTrack(const std::string& name, PlayOptions options = {}, Completion onComplete = {});
  void Music_StopCurrentSceneTrack();
  // The level the background music comes back to after a scene track has ducked it.
  void Music_SetBackgroundMusicVolume(double volume);

  // Language calls: the localisation tables.
  [[nodiscard]] std::vector<std::string> Language_GetSupportedLanguageNames();
  [[nodiscard]] std::map<std::string, Lexora::StringTable, std::less<>> Language_GetSupportedLanguages();
  // Only a language that exists becomes current and is kept in the flag
  // currentLanguage.
  void Language_SetLanguage(const std::string& language);
  [[nodiscard]] std::optional<std::string> Language_GetLanguage();
  // The key's text; "NO STRING" when the language lacks it; nothing for a
  // language that does not exist.
  [[nodiscard]] std::optional<std::string> Language_GetString(
      const std::string& key, const std::optional<std::string>& language = std::nullopt);

  // Tables kept in the data box of their name, under the key "table".
  [[nodiscard]] Value Utils_ReadInTable(const std::string& name);
  void Utils_SaveOutTable(const std::string& name, Value table);
  void Utils_DeleteTable(const std::string& name);

  // Analytics calls: nothing is sent anywhere.
  void Analytics_Init(const std::string& key);
  void Analytics_LogEvent(const Value& event);

  // Prints the values to the log, separated by tabs.
  void Debug_Print(std::initializer_list<Value> values);

 private:
  [[nodiscard]] InventoryInterface* inventory() const;
  [[nodiscard]] HudInterface* hud() const;
  [[nodiscard]] SceneElement* hudElement(const std::string& name) const;

  Tandril& tandril_;

  CallServices services_;
  // Written by Game_SetIsInFrontEnd; nothing until then.
  std::optional<bool> gameInFrontEnd_;
  // Answers of downloads come later and must not reach a Callbacks that is gone.
  std::shared_ptr<Callbacks*> self_ = std::make_shared<Callbacks*>(this);
};

}  // namespace tandril
