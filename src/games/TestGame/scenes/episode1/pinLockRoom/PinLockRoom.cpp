// The pin-lock room off the waiting room: three steel keypads in a row, each with
// its letter and a green lamp above it, and the keypad overlay that one of them
// opens. The digits typed are never shown; four of them in the right order and
// the green key open the lock, and the third lock opens the laser door.
#include <array>
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Tandril/Tandril.h"
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/Press.h"
#include "platform/display/Picture.h"
#include "platform/display/Stage.h"
#include "platform/display/Text.h"

namespace brimvale {

namespace {

using platform::Millis;

constexpr auto roomKey = "Ep1_PinlockRoom";
constexpr auto keypadKey = "Ep1_PinlockRoom_PinLock";
constexpr auto currentLockFlag = "ep1_PinlockRoom_CurrentPinlock";
constexpr auto imageFolder = "scenes/episode1/pinLockRoom/pinLock/";
constexpr std::size_t maxDigits = 4;

struct Lock {
  const char* name;
  int code;
  const char* letterPicture;
};
constexpr std::array<Lock, 3> locks{{
    {"pinLockA", 3961, "a.png"},
    {"pinLockB", 5087, "b.png"},
    {"pinLockC", 2694, "c.png"},
}};

std::string unlockedFlag(const std::string& lock) { return "ep1_PinlockRoom_" + lock + "_Unlocked"; }

// The lock that the flag names; lock A for none or for a name of no lock.
const Lock& lockNamed(const tandril::Value& name) {
  for (const Lock& lock : locks) {
    if (name.isString() && name.asString() == lock.name) return lock;
  }
  return locks[0];
}

class PinLockRoom final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_WaitingRoom");
    lampA_ = element("greenlightA");
    setFlag(currentLockFlag, tandril::Value());
    updateLightVisuals();
  }

  // A lock opened in the keypad lights its lamp in the next frame.
  void update() override { updateLightVisuals(); }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (!e.hasComponent("pinLock")) return;
    setFlag(currentLockFlag, e.name);
    callbacks().Core_LoadOverlayScene(keypadKey, tandril::OverlayEffect::Crossfade, std::nullopt, "SceneCode",
                                      true);
  }

  tandril::ItemUse onItemUse(const tandril::ItemRef&, tandril::SceneElement&, double, double) override {
    return tandril::ItemUse::NoEffect;
  }

 private:
  // A keypad belongs to this room: however the room is left, also by the change
  // after the third code with a keypad opened again meanwhile, it goes too, or it
  // would stay over every later screen.
  void leave() override {
    if (callbacks().Core_IsOverlaySceneLoaded(keypadKey)) callbacks().Core_RemoveOverlayScene(keypadKey);
  }

  void updateLightVisuals() const {
    if (!lampA_) return;
    for (tandril::SceneElement* lock : scene().getElementsWithComponent("pinLock")) {
      if (lock->name.size() != std::string("pinLockA").size()) continue;
      if (tandril::SceneElement* lamp = element("greenlight" + lock->name.substr(7))) {
        lamp->alpha = flag(unlockedFlag(lock->name)) ? 1 : 0;
      }
    }
  }

  tandril::SceneElement* lampA_ = nullptr;
};

class Keypad final : public EpisodeScreen {
 public:
  explicit Keypad(tandril::Scene& scene) : EpisodeScreen(scene) {
    if (callbacks().Game_GetFlag(currentLockFlag).isNil()) setFlag(currentLockFlag, "pinLockA");
    lock_ = &lockNamed(callbacks().Game_GetFlag(currentLockFlag));
  }

  void load(const tandril::Value&) override {
    updateLightVisual();
    platform::Group& group = scene().getVisual();
    // Drawn where the content is on every display; the buttons are brought over it.
    keypad_ = drawPictureAt(std::string(imageFolder) + "pinLock.png", 480, 360, 240, 160);
    // The letter sits in its socket at the top of the plate, inside what every display shows.
    letter_ = drawPictureAt(std::string(imageFolder) + lock_->letterPicture, 26, 29, 240, 160 - 140);
    if (keypad_) {
      keypad_->removeSelf();
      group.insert(0, keypad_);
    }
    setOverlayBackTarget(roomKey);
    // The entry is kept, unseen: the keypad shows no digits.
    digitText_ = tandril().newText("", "Helvetica", 30, 0, 0, platform::TextAlign::Center, &group);
    digitText_->x = 240;
    digitText_->y = 160;
    digitText_->alpha = 0;
    for (tandril::SceneElement* button : scene().getElementsWithComponent("button")) {
      button->y -= 5;
      // The framework shifts layout elements on a tall display; the keypad picture
      // is drawn unshifted, so its buttons go back over it.
      if (tandril().isTallNonAndroidDisplay()) button->x -= 43.5;
    }
  }

  void onSceneElementTouch(tandril::SceneElement& e, platform::TouchPhase phase, double, double,
                           std::int64_t id, platform::DisplayObject*) override {
    if (!e.hasComponent("button") && e.name != "clear" && e.name != "submit") return;
    const Press::Step step = press_.feed(tandril().engine().stage(), e.getVisual(), phase, id, &e);
    if (step == Press::Step::Began) {
      createButtonOverlay(e);
    } else if (step == Press::Step::Completed) {
      play("keypad");
      removeButtonOverlay();
    }
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (!e.hasComponent("button")) return;
    int digit = 0;
    const auto* end = e.name.data() + e.name.size();
    if (!e.name.empty() && std::from_chars(e.name.data(), end, digit).ptr == end) {
      onNumberButtonPress(e.name);
    } else if (e.name == "clear") {
      onClearButtonPress();
    } else if (e.name == "submit") {
      onSubmitButtonPress();
    }
  }

  tandril::ItemUse onItemUse(const tandril::ItemRef&, tandril::SceneElement&, double, double) override {
    return tandril::ItemUse::NoEffect;
  }

 private:
  [[nodiscard]] bool unlocked() const { return flag(unlockedFlag(lock_->name)); }

  void createButtonOverlay(const tandril::SceneElement& e) {
    removeButtonOverlay();
    highlight_ = drawPictureAt(std::string(imageFolder) + "buttonOver.png", 43, 42, e.x + 43 / 2.0, e.y + 21);
  }

  void removeButtonOverlay() {
    if (highlight_) highlight_->removeSelf();
    highlight_.reset();
  }

  void onNumberButtonPress(const std::string& digit) {
    if (unlocked()) return;
    ++presses_;
    if (presses_ > maxDigits) return;
    entry_ += digit;
    digitText_->setText(entry_);
  }

  void onClearButtonPress() {
    if (unlocked()) return;
    entry_.clear();
    digitText_->setText(entry_);
    presses_ = 0;
  }

  void onSubmitButtonPress() {
    if (unlocked()) return;
    int number = 0;
    const auto* end = entry_.data() + entry_.size();
    const bool read = !entry_.empty() && std::from_chars(entry_.data(), end, number).ptr == end;
    if (read && number == lock_->code) {
      onCorrectCode();
    } else {
      onIncorrectCode();
    }
    updateLightVisual();
  }

  void onCorrectCode() {
    if (unlocked()) return;
    setFlag(unlockedFlag(lock_->name));
    play("genericPuzzleComplete");
    if (allUnlocked()) {
      onAllCodesCorrect();
      return;
    }
    info("Ep1_PinLock_CorrectCode", Millis{1000});
    // This keypad's own timer: a keypad closed by hand and another opened within
    // the time stays open.
    after(Millis{1500},
          [this] { callbacks().Core_RemoveOverlayScene(keypadKey, tandril::OverlayEffect::Crossfade); });
  }

  void onAllCodesCorrect() const {
    setFlag("ep1_PinlockRoom_AllPinUnlocked");
    info("Ep1_Generic_YouUnlockedTheDoor", Millis{1000});
    callbacks().Core_RemoveOverlayScene(keypadKey, tandril::OverlayEffect::Crossfade);
    // The room's timer, which outlives this keypad; a keypad opened again in the
    // meantime goes with the room.
    tandril().performWithDelay(Millis{1500}, [&cb = callbacks()](const platform::TimerEvent&) {
      cb.Core_ChangeScene("Ep1_WaitingRoom", tandril::SceneEffect::Crossfade);
    });
  }

  void onIncorrectCode() {
    if (unlocked()) return;
    play("receptionPasswordIncorrect");
    entry_.clear();
    digitText_->setText(entry_);
    presses_ = 0;
    info("Ep1_PinLock_IncorrectCode", Millis{1000});
  }

  [[nodiscard]] bool allUnlocked() const {
    for (const Lock& lock : locks) {
      if (!flag(unlockedFlag(lock.name))) return false;
    }
    return true;
  }

  // The keypad shows no lamp of its own; the room's lamp follows the lock.
  void updateLightVisual() const { (void)unlocked(); }

  void leave() override {
    removeButtonOverlay();
    setBackTarget("Ep1_WaitingRoom");
  }

  const Lock* lock_ = nullptr;
  std::string entry_;
  std::size_t presses_ = 0;
  Press press_;
  std::shared_ptr<platform::Picture> keypad_, letter_, highlight_;
  std::shared_ptr<platform::Text> digitText_;
};

}  // namespace

void registerPinLockRoom(tandril::SceneCodeRegistry& registry) {
  registry.add<PinLockRoom>("scenes.episode1.pinLockRoom.main");
  registry.add<Keypad>("scenes.episode1.pinLockRoom.pinLock.main");
}

}  // namespace brimvale
