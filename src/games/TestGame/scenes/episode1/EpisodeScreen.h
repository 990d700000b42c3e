// What every screen of the episode is built on: the few lookups all of them make,
// and the recurring pieces that rooms share — the back target, the radio's
// loudness in a room, the first-visit speech, the parts only the special glasses
// show, the end of a solved puzzle, the tall-screen shift of drawn pictures, and
// hiding the HUD for a moment without ever leaving it hidden.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Tandril/Callbacks.h"
#include "Tandril/Scene.h"
#include "Tandril/SceneCode.h"
#include "Tandril/SceneElement.h"
#include "Tandril/Tandril.h"
#include "games/TestGame/scenes/episode1/DoorRecord.h"
#include "platform/display/Picture.h"

namespace brimvale {

// The first-visit speech of a screen: guarded by a flag, shown once.
struct IntroSpeech {
  std::string flag;
  std::string text;
  platform::Millis time;
};

// How a solved puzzle ends (see EpisodeScreen::completePuzzle).
struct PuzzleCompletion {
  std::string text = "Ep1_Generic_PuzzleCompleted";
  platform::Millis textTime{1000};
  // Played at once, or after soundDelay; none for an empty name.
  std::string sound = "genericPuzzleComplete";
  platform::Millis soundDelay{0};
  std::initializer_list<std::string_view> flags;
  // What follows, after `delay`.
  platform::Millis delay{2000};
  std::function<void()> afterwards;
};

class EpisodeScreen : public tandril::SceneCode {
 public:
  explicit EpisodeScreen(tandril::Scene& scene) : SceneCode(scene) {}

  // Restores the HUD if this screen hid it, then the screen's own leaving.
  void cleanUp() final;

  // The HUD's buttons for what the player holds, as they are when no screen hides
  // any; the inventory bar closed.
  static void restoreHudButtons(tandril::Callbacks& callbacks);

 protected:
  // The screen's own part of leaving; the timers and tweens are already gone.
  virtual void leave() {}

  [[nodiscard]] tandril::SceneElement* element(const std::string& name) const {
    return scene().getElement(name);
  }

  // Flags: set, number (with the default for an unset or wrong one), writing.
  [[nodiscard]] bool flag(const std::string& name) const;
  [[nodiscard]] double number(const std::string& name, double fallback = 0) const;
  void setFlag(const std::string& name, tandril::Value value = true) const;
  [[nodiscard]] bool hasItem(const std::string& id) const;
  [[nodiscard]] bool pickedUp(const std::string& id) const;
  // Into the inventory without a word; `take` as a pick-up (icon and pick-up
  // text), then the icon held longer and the pick-up sound.
  void give(const std::string& id) const;
  void take(const std::string& id) const;
  // The item now selected in the bar is this one.
  [[nodiscard]] bool selected(const std::string& id) const;

  void play(std::string_view sound) const { callbacks().Audio_PlaySFX(sound); }
  void info(const std::string& text, platform::Millis time) const;
  void speech(const std::string& text, platform::Millis time) const;
  void changeScene(const std::string& key,
                   tandril::SceneEffect effect = tandril::SceneEffect::Crossfade) const;
  // A timer of the current main screen. An overlay's timer outlives the overlay,
  // so the call is dropped once this screen's code is gone.
  platform::TimerHandle after(platform::Millis delay, std::function<void()> fn) const;

  // The back button leads to `key`, and shows.
  void setBackTarget(const std::string& key) const;
  // The back button leads through the door close-up on the way out of a room.
  void setBackTargetThroughDoor(const DoorRecord& door) const;
  // An overlay's back button closes it; `under` is the room beneath.
  void setOverlayBackTarget(const std::string& under) const;

  // The reception radio, left playing, is heard at this fraction in the room.
  void applyRadioFactor(double factor) const;

  // The three forms of the first-visit speech: shown at once; shown half a second
  // in (a player gone by then hears it next time); or input held for a second
  // first, the HUD hidden meanwhile unless told otherwise.
  void introAtOnce(const IntroSpeech& intro) const;
  void introDelayed(const IntroSpeech& intro) const;
  void introLocked(const IntroSpeech& intro, bool hidingHud = true);

  // Hides the glasses-only parts unless the special glasses are on.
  void hideSecretsUnlessGlassesOn() const;

  // The solved puzzle's text, sound and flags, then what follows.
  void completePuzzle(const PuzzleCompletion& completion) const;

  // The HUD's whole group, hidden for a moment. Leaving the screen shows it again,
  // whatever is pending.
  void hideHud();
  void showHud();

  // The shift of a picture that the code draws at a fixed place on a tall display.
  [[nodiscard]] double drawnOffset() const { return tandril().isTallNonAndroidDisplay() ? 43.5 : 0; }
  // A picture of the game folder, width by height units, centred on (x, y) plus
  // the tall-screen shift, above the layout.
  std::shared_ptr<platform::Picture> drawPicture(const std::string& file, double width, double height,
                                                 double x = 240, double y = 160) const;
  // The same at a place that already takes the shift: an element's or a touch's.
  std::shared_ptr<platform::Picture> drawPictureAt(const std::string& file, double width, double height,
                                                   double x, double y) const;
  [[nodiscard]] std::filesystem::path gameFile(const std::string& file) const;

  // This screen's key, as a main screen or as an open overlay.
  [[nodiscard]] std::string sceneKey() const;
  [[nodiscard]] bool isSceneKey(const std::string& key) const {
    return tandril().getSceneData(key) != nullptr;
  }

 private:
  bool hidHud_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace brimvale
