// The game family beyond flags and leaving: the game's start-up steps, reset, the
// front-end mark, data boxes, visits and photos, the image overlays; the tables
// kept in data boxes; and the game network.
#include <utility>

#include "Tandril/Callbacks.h"
#include "Tandril/GameNetworkManager.h"
#include "Tandril/Tandril.h"

namespace tandril {

namespace {
// The key under which a table lives in the data box of its name.
constexpr const char* tableKey = "table";
}  // namespace

void Callbacks::Game_CreateInventory() {
  // Like the other start-up steps, this does nothing without a current game and reports nothing,
  // so a caller that needs the result must make sure of the game first.
  if (GameInterface* g = tandril_.getCurrentGame()) g->createInventory();
}
void Callbacks::Game_Prepare() {
  if (GameInterface* g = tandril_.getCurrentGame()) g->prepare();
}
void Callbacks::Game_CreateHud() {
  if (GameInterface* g = tandril_.getCurrentGame()) g->createHud();
}

// Resets the game first and then loads the app and build data anew. The game data is not loaded
// again, unlike in Core_LoadData, and without a game nothing is loaded at all.
void Callbacks::Game_Reset() {
  GameInterface* g = tandril_.getCurrentGame();
  if (!g) return;
  g->reset();
  Core_LoadAppData();
  Core_LoadBuildData();
}

// Kept in this object and not in the game, so the mark can be set when no game is current.
void Callbacks::Game_SetIsInFrontEnd(bool inFrontEnd) { gameInFrontEnd_ = inFrontEnd; }

void Callbacks::Game_StoreData(const std::string& box, const std::string& key, Value value) {
  if (GameInterface* g = tandril_.getCurrentGame()) g->storeData(box, key, std::move(value));
}
// The key may be left out, and the game then decides what to answer for the box. Without a game
// the result is an empty Value.
Value Callbacks::Game_RetrieveData(const std::string& box, const std::optional<std::string>& key) {
  GameInterface* g = tandril_.getCurrentGame();
  return g ? g->retrieveData(box, key) : Value{};
}
void Callbacks::Game_RemoveData(const std::string& box, const std::string& key) {
  if (GameInterface* g = tandril_.getCurrentGame()) g->removeData(box, key);
}

// Gives the flag's raw Value, not a bool; the key "Attic" reads "SceneVisited_Attic".
Value Callbacks::Game_HasSceneBeenVisited(const std::string& key) {
  return Game_GetFlag("SceneVisited_" + key);
}
// Reads what Core_TakeScreenshot sets after a picture is written. The name must be the current
// scene's name as it was at that moment, since the flag is built from it.
Value Callbacks::Game_HasPhotoBeenTaken(const std::string& sceneName) {
  return Game_GetFlag("PhotoTaken_" + sceneName);
}

std::optional<std::string> Callbacks::Game_GetDataDirectory(std::optional<char> separator) {
  GameInterface* g = tandril_.getCurrentGame();
  if (!g) return std::nullopt;
  return g->getDataDirectory(separator);
}

void Callbacks::Game_LoadOverlay(const std::string& name, ImageOverlayEffect effect) {
  if (GameInterface* g = tandril_.getCurrentGame()) g->loadOverlay(name, effect);
}
void Callbacks::Game_RemoveOverlay(const std::string& name, ImageOverlayEffect effect) {
  if (GameInterface* g = tandril_.getCurrentGame()) g->removeOverlay(name, effect);
}
std::shared_ptr<platform::Picture> Callbacks::Game_GetOverlay(const std::string& name) {
  GameInterface* g = tandril_.getCurrentGame();
  // Null when there is no game, so the result must be checked before use.
  return g ? g->getOverlay(name) : nullptr;
}
void Callbacks::Game_AddAllOverlaysToGroup(platform::Group& group) {
  if (GameInterface* g = tandril_.getCurrentGame()) g->addAllOverlaysToGroup(group);
}
void Callbacks::Game_RemoveAllOverlaysFromGroup() {
  if (GameInterface* g = tandril_.getCurrentGame()) g->removeAllOverlaysFromGroup();
}

// The table "scores" is read from the box "scores" under the key "table". Reading, saving and
// deleting must use the same key, or a saved table would not be found again.
Value Callbacks::Utils_ReadInTable(const std::string& name) { return Game_RetrieveData(name, tableKey); }
void Callbacks::Utils_SaveOutTable(const std::string& name, Value table) {
  Game_StoreData(name, tableKey, std::move(table));
}
// Asks for the removal of the table's key alone, not of the whole box.
void Callbacks::Utils_DeleteTable(const std::string& name) { Game_RemoveData(name, tableKey); }

void Callbacks::GameNetwork_SetHighScore(const std::string& category, double score) {
  // Goes to the service directly and not through the current game, so scores and achievements need
  // no game; without the service they are dropped without a word.
  if (services_.gameNetwork) services_.gameNetwork->setHighScore(category, score);
}
void Callbacks::GameNetwork_UnlockAchievement(const std::string& identifier, double percentComplete) {
  if (services_.gameNetwork) services_.gameNetwork->unlockAchievement(identifier, percentComplete);
}

}  // namespace tandril
