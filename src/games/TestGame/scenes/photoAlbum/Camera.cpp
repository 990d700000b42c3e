/*
 * Pictures the current scene up to three times under one name: the main picture, a smaller
 * thumbnail and, when the game's album is one of the first album's editions, a copy beside the
 * store with a record in the "photos" box. The overlays join the scene's group before the first
 * picture and leave it after the last. The album button stays disabled from the start until the
 * flash is over or the main picture has failed.
 */
#include "games/TestGame/scenes/photoAlbum/Camera.h"
#include "games/TestGame/scenes/photoAlbum/FirstAlbum.h"

#include <fmt/core.h>

#include <cmath>

#include "Tandril/Callbacks.h"
#include "Tandril/Scene.h"
#include "Tandril/Tandril.h"
#include "games/TestGame/scenes/hud/HudEvents.h"
#include "games/TestGame/scenes/photoAlbum/PhotoStore.h"
#include "platform/Engine.h"
#include "platform/device/SystemInfo.h"

namespace brimvale {

namespace {

using namespace std::chrono_literals;

constexpr const char* albumButton = "photoAlbumButton";

std::string photoName(long long second, PhotoNames names) {
  return names == PhotoNames::SecondTwice ? fmt::format("{}-{}", second, second) : fmt::format("{}", second);
}

// Both values are exact binary fractions (15/32 and 15/64), so comparing doubles with == works
// here.
bool isIPadScale(double c) { return c == 0.46875 || c == 0.234375; }

}  // namespace

void takePhoto(tandril::Callbacks& cb, PhotoNames names) {
  tandril::Scene* scene = cb.Core_GetCurrentScene();
  if (!scene) return;
  tandril::Tandril& tandril = scene->tandril();
  const auto& dirs = tandril.services().directories;
  const auto& system = tandril.services().system;
  const std::string extension = cb.System_IsWeb() ? "png" : "jpg";
  const double c = system.contentScale();

  cb.HUD_DisableElement(albumButton);
  cb.Game_AddAllOverlaysToGroup(scene->getVisual());

  auto second = static_cast<long long>(std::floor(tandril.engine().clock().wallSeconds()));
  while (photos::exists(dirs, photoName(second, names) + "." + extension)) ++second;
  const std::string name = photoName(second, names);

  photos::makeFolder(dirs, "main");
  const auto main = cb.Core_TakeScreenshot({.name = name, .scale = {c, c}, .folderPrefix = "photos/main/"});
  if (main) {
    // With c = 0.5 the thumbnail is taken at 0.055 * 2 = 0.11 on both axes; with c = 0.46875 it is
    // about 0.1021 by 0.0938.
    platform::Point thumb{0.11 * c, 0.11 * c};
    if (isIPadScale(c)) thumb = {thumb.x * 0.99, thumb.y * 0.91};
    photos::makeFolder(dirs, "thumbnail");
    cb.Core_TakeScreenshot(
        {.name = name, .scale = {thumb.x * 2, thumb.y * 2}, .folderPrefix = "photos/thumbnail/"});
    // The first album keeps its photos beside the store, each with a record.
    if (const tandril::SceneEntry* album = tandril.getSceneData("PhotoAlbum");
        album && isFirstAlbum(album->code)) {
      // The record is stored only when this copy was written, so it does not name a missing
      // picture.
      if (cb.Core_TakeScreenshot({.name = name, .scale = {c, c}})) {
        cb.Game_StoreData("photos", name,
                          tandril::Value(std::make_shared<tandril::Record>(
                              tandril::Record{{"filename", tandril::Value(name)},
                                              {"extension", tandril::Value(extension)},
                                              {"time", tandril::Value(static_cast<double>(second))}})));
      }
    }
  }
  // This stands before the early return, so the overlays leave the group after a failure too.
  cb.Game_RemoveAllOverlaysFromGroup();

  if (!main) {
    cb.HUD_EnableElement(albumButton);
    return;
  }
  // Both pictures are written before the flash starts, so neither shows it.
  cb.Core_FlashCurrentScene([&cb] {
    cb.HUD_ShowInformationText("Ep1_Generic_NewPhoto", 2000ms);
    cb.HUD_EnableElement(albumButton);
  });
  cb.Audio_PlaySFX("cameraClick");
  // An open album rereads the box on this event, so the record has to be stored by now.
  tandril.engine().events().dispatch(PhotoTakenEvent{});
}

}  // namespace brimvale
