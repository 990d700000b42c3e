// The game's answers to the moments the framework announces for the whole game:
// play starting and ending, the application closing, leaving and coming back, a
// reset, scene changes and loads, overlay scenes, and items picked up, used,
// selected and deselected. The worn items (goggles, glasses, UV torch) and the
// radio act through the same hooks; their bodies are in WornItems.cpp.
#pragma once

#include <memory>
#include <string>

#include "Tandril/Framework.h"
#include "Tandril/Neighbours.h"
#include "Tandril/Tandril.h"
#include "platform/Engine.h"
#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "platform/input/Signal.h"

namespace brimvale {

// The flags that describe audio running now. A new run starts with none playing,
// so the start-up clears them.
extern const std::vector<std::string> runningAudioFlags;

// Plays a list of tracks on the background-music channel, rising from silence to
// the music volume over 5000 ms.
void fadeInBackgroundTracks(tandril::Framework& framework, std::vector<std::string> tracks);

// Gives each settings flag its default when it is unset.
void fillDefaultSettings(tandril::Callbacks& callbacks);

// The hooks come in two forms. The older one, kept as a setting of the same code,
// deletes the menu backdrop as a .jpg on every platform, lays the UV torch's tint
// centred on the content origin with no tall-screen offset, and keeps the torch
// within one set of limits on every display.
enum class HookForm { Live, Older };

class EventCallbacks final : public tandril::EventCallbacks {
 public:
  explicit EventCallbacks(tandril::Framework& framework, HookForm form = HookForm::Live)
      : framework_(framework), form_(form) {}

  void onGameStart() override;
  void onGameEnd() override;
  void onGameReset() override;
  void onGameExit() override;
  void onGameSuspend() override;
  void onGameResume() override;
  void onItemUse(const tandril::ItemRef& item, tandril::SceneElement& element, double x, double y) override;

  // The worn items.
  void onSceneChange(const std::string& key) override;
  void onSceneLoad() override;
  void onOverlaySceneLoaded(const std::string& key) override;
  void onOverlaySceneRemoved(const std::string& key) override;
  void onItemPickup(const tandril::ItemRef& item, bool wasOnLoad) override;
  void onInventoryItemSelected(const tandril::ItemRef& item, bool wasSelectedOnInventoryShow) override;
  void onInventoryItemDeselected() override;

 private:
  tandril::Callbacks& callbacks() { return framework_.callbacks(); }
  void startInGameMusic();
  void resetWornItems();
  void saveMenuBackdrop();
  void deletePhotos();

  void selectGoggles(bool reselected);
  // False when the glasses could not be taken off yet: the hook then ends.
  bool selectGlasses(bool reselected);
  void openRadio();
  // False when the torch already shines on this scene.
  bool selectTorch();
  // Switching the glasses off on a second selection.
  void takeGlassesOff();
  // A flag cleared with its pictures; the goggles' timer goes too.
  void takeOffGlasses();
  void takeOffGoggles();
  void hurt(bool onSceneChange);
  void onOverlayScene();
  [[nodiscard]] bool sceneIsLit();
  void removeUvLayer();
  void darkenLitScene();
  void cancelDaylightTimer();
  void setSecretsShown(bool shown);
  template <class Event>
  void announce() {
    framework_.tandril().engine().events().dispatch(Event{});
  }

  tandril::Framework& framework_;
  HookForm form_;
  platform::TimerHandle nightVisionTimer_;
  std::shared_ptr<const platform::Mask> mask_;
  bool isRemovingHurtOverlay_ = false;
  // The torch's layer and the scene group it lies on.
  std::weak_ptr<platform::Group> litGroup_;
  std::shared_ptr<platform::RectShape> uvLayer_;
  platform::Subscription torchDrag_;
};

}  // namespace brimvale
