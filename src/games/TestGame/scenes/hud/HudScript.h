// The HUD screen's code: the back, home, inventory, camera, photo album and submit
// buttons that lie over every game screen, kept in step with the inventory bar,
// the photo album and the current scene, and the device's back key. The capture
// of a photo is a piece of its own, handed in when the HUD is registered.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tandril/SceneCode.h"
#include "games/TestGame/scenes/hud/HudEvents.h"
#include "platform/display/Group.h"
#include "platform/input/Signal.h"
#include "platform/time/Timers.h"

namespace tandril {
class Callbacks;
}  // namespace tandril

namespace brimvale {

// How a photo is named: the capture's second, or that second twice with a hyphen
// between, on the platforms whose album keeps a last-modified part in the name.
enum class PhotoNames { Second, SecondTwice };

// Takes a photo of the screen; called when a press of the camera button completes.
using PhotoCapture = std::function<void(tandril::Callbacks&, PhotoNames)>;

class HudScript final : public tandril::SceneCode {
 public:
  static constexpr const char* modulePath = "scenes.hud.main";
  static constexpr const char* className = "HudScript";
  static constexpr const char* albumKey = "PhotoAlbum";
  // A touch on home held longer than this many frames leads to the first room.
  static constexpr int longHomePress = 300;

  HudScript(tandril::Scene& scene, PhotoCapture capture);
  ~HudScript() override;

  void load(const tandril::Value& param) override;
  void update() override;
  bool show() override;
  bool hide() override;
  void onItemPickup(const tandril::ItemRef& item) override;
  void onInventoryItemSelected(const tandril::ItemRef& item, bool wasSelectedOnInventoryShow) override;
  void cleanUp() override;

  // The button presses and what they lead to.
  void onBackButtonPress();
  void onHomeButtonPress();
  void onCameraButtonPress();
  void onSubmitButtonPress();
  void goToPreviousScreen();
  void toggleInventory();
  void togglePhotoAlbum();
  void updatePhotoAlbumIcon();
  void returnHome();
  void clearPIPPhotos();
  void takePhoto();
  void takePhotoEx();

  // For presses that no HUD control makes yet.
  void toggleRadio();
  void toggleMap();
  void toggleElementVisibility(const std::string& name);
  void shouldShowBackButton();
  void shouldHideBackButton();

  void showElement(const std::string& name);
  void hideElement(const std::string& name);
  void showBackButton();
  void hideBackButton();

  [[nodiscard]] std::optional<int> homeButtonFrames() const { return homeButtonFrames_; }

 private:
  struct Button {
    std::function<bool()> ignored;
    std::function<void()> began;
    std::function<void()> completed;
  };
  void placeHints();
  void wireButtons();
  void setFirstLooks();
  void placeButtons();
  void wire(const std::string& name, Button button);
  void rest(const std::string& name);
  void enableAgainLater(const std::string& name);
  void onSceneChange(const std::string& key);
  void onKey(const platform::KeyEvent& e);
  void stepTutorial(int from);
  [[nodiscard]] bool hasCamera() const;
  [[nodiscard]] int tutorialStage() const;
  [[nodiscard]] bool isTall() const;
  [[nodiscard]] bool isIPad() const;
  // Hyphenated photo names, and an album button that the input lock does not hold.
  [[nodiscard]] bool isAndroidOrMac() const;
  [[nodiscard]] bool isShown(const std::string& name) const;

  PhotoCapture capture_;
  std::vector<std::shared_ptr<PictureInPicturePhoto>> activePIPPhotos_;
  std::optional<int> homeButtonFrames_;
  platform::GroupRef homeButtonVisual_, submitButtonVisual_;
  bool backButtonWasVisible_ = false;
  std::vector<platform::Subscription> listening_;
  platform::Subscription keys_;
  // The buttons' re-enabling outlives scene changes, but not the HUD.
  std::vector<platform::TimerHandle> enableTimers_;
};

// Registers the HUD's code; without a capture the camera button takes no photo.
void registerHud(tandril::SceneCodeRegistry& registry, PhotoCapture capture = {});

}  // namespace brimvale
