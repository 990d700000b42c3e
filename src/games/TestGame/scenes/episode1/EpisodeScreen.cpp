#include "games/TestGame/scenes/episode1/EpisodeScreen.h"

#include "Tandril/Game.h"
#include "platform/files/Directories.h"

namespace brimvale {

using platform::Millis;
using tandril::Record;
using tandril::Value;

namespace {

Value backTarget(const std::string& key) { return Value::record({{"name", key}, {"effect", "crossfade"}}); }

}  // namespace

void EpisodeScreen::cleanUp() {
  if (hidHud_) showHud();
  leave();
}

bool EpisodeScreen::flag(const std::string& name) const { return callbacks().Game_GetFlag(name).truthy(); }

double EpisodeScreen::number(const std::string& name, double fallback) const {
  return callbacks().Game_GetFlag(name).asNumber(fallback);
}

void EpisodeScreen::setFlag(const std::string& name, Value value) const {
  callbacks().Game_SetFlag(name, std::move(value));
}

bool EpisodeScreen::hasItem(const std::string& id) const {
  return callbacks().Inventory_HasItem(id).value_or(false);
}

bool EpisodeScreen::pickedUp(const std::string& id) const {
  return callbacks().Game_HasItemBeenPickedUp(id).value_or(false);
}

void EpisodeScreen::give(const std::string& id) const {
  callbacks().Inventory_AddItem(Record{{"inventoryID", id}}, true);
}

void EpisodeScreen::take(const std::string& id) const {
  callbacks().Inventory_AddItem(Record{{"inventoryID", id}});
  callbacks().HUD_ShowInventoryItemIcon(id, Millis{1500});
  play("genericItemPickup");
}

bool EpisodeScreen::selected(const std::string& id) const {
  const tandril::ItemRef item = callbacks().Inventory_GetCurrentlySelectedItem();
  return item && item->id == id;
}

void EpisodeScreen::info(const std::string& text, Millis time) const {
  callbacks().HUD_ShowInformationText(text, time);
}

void EpisodeScreen::speech(const std::string& text, Millis time) const {
  callbacks().HUD_ShowSpeechText(text, time);
}

void EpisodeScreen::changeScene(const std::string& key, tandril::SceneEffect effect) const {
  callbacks().Core_ChangeScene(key, effect);
}

platform::TimerHandle EpisodeScreen::after(Millis delay, std::function<void()> fn) const {
  return tandril().performWithDelay(
      delay, [alive = std::weak_ptr<bool>(alive_), fn = std::move(fn)](const platform::TimerEvent&) {
        if (!alive.expired()) fn();
      });
}

void EpisodeScreen::setBackTarget(const std::string& key) const {
  setFlag("previousScreen", backTarget(key));
  callbacks().HUD_ShowElement("backButton");
}

void EpisodeScreen::setBackTargetThroughDoor(const DoorRecord& door) const {
  Value target = backTarget("Ep1_CloseUpDoor");
  (*target.asRecord())["door"] = door.toValue();
  setFlag("previousScreen", target);
  callbacks().HUD_ShowElement("backButton");
}

void EpisodeScreen::setOverlayBackTarget(const std::string& under) const {
  Value target = backTarget(under);
  Record& r = *target.asRecord();
  r["isOverlay"] = true;
  r["overlayName"] = sceneKey();
  setFlag("previousScreen", target);
  callbacks().HUD_ShowElement("backButton");
}

void EpisodeScreen::applyRadioFactor(double factor) const {
  const Value channel = callbacks().Game_GetFlag("ep1_Reception_Radio_CurrentGlobalChannel");
  if (!channel.isNumber()) return;
  const double volume =
      number("Global_SFXVolume", 0.8) * factor * number("ep1_Reception_Radio_CurrentVolume", 1);
  callbacks().Audio_SetVolume(channel.asInt(), volume);
}

void EpisodeScreen::introAtOnce(const IntroSpeech& intro) const {
  if (flag(intro.flag)) return;
  setFlag(intro.flag);
  speech(intro.text, intro.time);
}

void EpisodeScreen::introDelayed(const IntroSpeech& intro) const {
  if (flag(intro.flag)) return;
  after(Millis{500}, [this, intro] {
    speech(intro.text, intro.time);
    setFlag(intro.flag);
  });
}

void EpisodeScreen::introLocked(const IntroSpeech& intro, bool hidingHud) {
  if (flag(intro.flag)) return;
  tandril().setInputOpen(false);
  if (hidingHud) hideHud();
  after(Millis{1000}, [this, intro, hidingHud] {
    if (hidingHud) showHud();
    speech(intro.text, intro.time);
    setFlag(intro.flag);
    tandril().setInputOpen(true);
  });
}

void EpisodeScreen::hideSecretsUnlessGlassesOn() const {
  if (flag("Ep1_SpecialGlasses_On")) return;
  for (tandril::SceneElement* e : scene().getElementsWithComponent("secret")) e->hideComponent("secret");
}

void EpisodeScreen::completePuzzle(const PuzzleCompletion& completion) const {
  info(completion.text, completion.textTime);
  if (!completion.sound.empty()) {
    if (completion.soundDelay.count() > 0) {
      // Heard even when an overlay that was solved has closed meanwhile.
      tandril().performWithDelay(completion.soundDelay,
                                 [&cb = callbacks(), sound = completion.sound](const platform::TimerEvent&) {
                                   cb.Audio_PlaySFX(sound);
                                 });
    } else {
      play(completion.sound);
    }
  }
  for (const std::string_view name : completion.flags) setFlag(std::string(name));
  if (completion.afterwards) after(completion.delay, completion.afterwards);
}

void EpisodeScreen::hideHud() {
  hidHud_ = true;
  callbacks().HUD_Hide();
}

void EpisodeScreen::showHud() {
  hidHud_ = false;
  callbacks().HUD_Show();
}

void EpisodeScreen::restoreHudButtons(tandril::Callbacks& cb) {
  cb.HUD_ShowElement("inventoryButton");
  cb.Inventory_Hide();
  if (cb.Game_GetFlag("hasCamera").truthy()) {
    cb.HUD_ShowElement("cameraButton");
    cb.HUD_ShowElement("photoAlbumButton");
    if (tandril::SceneElement* album = cb.HUD_GetElement("photoAlbumButton")) {
      album->hideComponent("photoAlbumOpenButton");
    }
  }
  if (cb.Game_GetFlag("hasRadio").truthy()) cb.HUD_ShowElement("radioButton");
  if (cb.Game_GetFlag("hasMap").truthy()) cb.HUD_ShowElement("mapButton");
  cb.HUD_ShowElement("homeButton");
}

std::string EpisodeScreen::sceneKey() const {
  if (tandril().getCurrentScene() == &scene()) return tandril().getCurrentSceneKey().value_or("");
  for (const auto& [key, overlay] : tandril().getCurrentOverlayScenes()) {
    if (overlay.get() == &scene()) return key;
  }
  return {};
}

std::filesystem::path EpisodeScreen::gameFile(const std::string& file) const {
  const std::string dir = tandril().getCurrentGameDirectory().value_or("");
  return tandril().services().directories.path(dir + "/" + file, platform::Directory::Resources);
}

std::shared_ptr<platform::Picture> EpisodeScreen::drawPicture(const std::string& file, double width,
                                                              double height, double x, double y) const {
  return drawPictureAt(file, width, height, x + drawnOffset(), y);
}

std::shared_ptr<platform::Picture> EpisodeScreen::drawPictureAt(const std::string& file, double width,
                                                                double height, double x, double y) const {
  auto picture = tandril().engine().display().newImage(gameFile(file), width, height, &scene().getVisual());
  if (picture) {
    picture->x = x;
    picture->y = y;
  }
  return picture;
}

}  // namespace brimvale
