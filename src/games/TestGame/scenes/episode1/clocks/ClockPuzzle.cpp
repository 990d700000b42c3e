// The little case of two keys in the waiting room. Turned together they open the
// clock door, but only while the reception's clock and the waiting room's show
// exactly the same time; otherwise both spring back. Nine quick taps on the case
// open it too.
#include <cstdint>
#include <optional>
#include <string>

#include "Tandril/Tandril.h"
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/clocks/ClockTime.h"

namespace brimvale {

namespace {

using platform::Millis;

constexpr auto timesCorrect = "Ep1_ClockTimesCorrect";
constexpr auto solvedFlag = "ep1_ClockPuzzle_Completed";
constexpr int tapsToOpen = 9;

std::string keyFlag(const std::string& key) { return "ep1_ClockPuzzle_Key" + key + "_Pressed"; }

class ClockPuzzle final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_WaitingRoom");
    for (int i : {1, 2}) {
      const clocks::Time fallback = clocks::defaultTime(i);
      if (callbacks().Game_GetFlag(clocks::hourFlag(i)).isNil()) setFlag(clocks::hourFlag(i), fallback.hour);
      // Hour and minute are filled in separately, so a half-stored time keeps its stored half:
      // clock 1 with hour 3 and no minute becomes 3:10.
      if (callbacks().Game_GetFlag(clocks::minuteFlag(i)).isNil())
        setFlag(clocks::minuteFlag(i), fallback.minute);
    }
    // This must run before the keys are restored, because turnKey reads the flag it sets.
    checkTimes();
    updateKeyVisuals();
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.hasComponent("keyHotspot")) {
      // While a wrong pair waits to spring back, key taps are ignored, since the pending reset
      // would undo them.
      if (resetting_ || flag(solvedFlag)) return;
      const std::string key = keyName(e);
      if (key.empty()) return;
      if (flag(keyFlag(key))) {
        resetKey(key);
      } else {
        turnKey(key);
      }
    } else if (e.name == "back") {
      // Each tap restarts the 250 ms window, so the pause between taps counts, not the total time.
      // After taps at 0 and 200 ms, the count falls to zero at 450 ms.
      tapTimer_.cancel();
      if (++taps_ < tapsToOpen) {
        tapTimer_ = after(Millis{250}, [this] { taps_ = 0; });
      } else {
        taps_ = 0;
        fixStupidError();
      }
    }
  }

  tandril::ItemUse onItemUse(const tandril::ItemRef&, tandril::SceneElement&, double, double) override {
    return tandril::ItemUse::NoEffect;
  }

 private:
  // The key that a hotspot turns: "1" or "2".
  static std::string keyName(const tandril::SceneElement& hotspot) {
    const tandril::Value index = hotspot.field("keyIndex");
    // The comparison comes before the conversion to an integer, so 1.5 is rejected rather than cut
    // down to key 1.
    if (index.isNumber() && (index.asNumber() == 1 || index.asNumber() == 2)) {
      return std::to_string(index.asInt());
    }
    if (index.isString() && (index.asString() == "1" || index.asString() == "2")) return index.asString();
    return {};
  }

  void fixStupidError() { onKeysCorrect(); }

  void turnKey(const std::string& key) {
    setFlag(keyFlag(key));
    if (tandril::SceneElement* picture = element(key)) picture->rotation = key == "1" ? -90 : 90;
    play("keyTurn");
    // On a solved case this is reached only when load restores a turned key; going on would run
    // the success steps and change the scene again.
    if (flag(solvedFlag)) return;
    if (checkKeyTimes()) {
      onKeysCorrect();
    } else {
      onKeysIncorrect();
    }
  }

  void resetKey(const std::string& key) const {
    setFlag(keyFlag(key), false);
    if (tandril::SceneElement* picture = element(key)) picture->rotation = 0;
  }

  [[nodiscard]] bool bothTurned() const { return flag(keyFlag("1")) && flag(keyFlag("2")); }
  [[nodiscard]] bool checkKeyTimes() const { return bothTurned() && flag(timesCorrect); }

  // The solved flag is set at once while the scene change waits a second, so key taps in between
  // do nothing.
  void onKeysCorrect() const {
    after(Millis{1000}, [this] { changeScene("Ep1_WaitingRoom"); });
    play("genericPuzzleComplete");
    info("Ep1_ClockPuzzle_SameTime", Millis{1000});
    setFlag(solvedFlag);
    setFlag("ep1_ClockPuzzle_JustCompleted");
  }

  void onKeysIncorrect() {
    // A single turned key stays turned and waits for its partner; only a full pair with differing
    // times is sent back.
    if (!bothTurned()) return;
    resetting_ = true;
    info("Ep1_ClockPuzzle_DifferentTime", Millis{1000});
    resetTimer_ = after(Millis{1000}, [this] {
      resetting_ = false;
      resetKey("1");
      resetKey("2");
    });
  }

  // Pictures are rebuilt from the flags through the same turn and reset steps as a tap, so a
  // restored turned key also plays its sound.
  void updateKeyVisuals() {
    for (const char* key : {"1", "2"}) {
      if (flag(keyFlag(key))) {
        turnKey(key);
      } else {
        resetKey(key);
      }
    }
  }

  // Exactly the same time on both dials, each read as the dial shows it.
  void checkTimes() const {
    // A value that is not a number leaves that clock without a time, and the comparison below then
    // gives false. Stored 0:65 is read as 12:05, so it matches a stored 12:05.
    const auto stored = [this](int i) {
      const tandril::Value h = callbacks().Game_GetFlag(clocks::hourFlag(i));
      const tandril::Value m = callbacks().Game_GetFlag(clocks::minuteFlag(i));
      return clocks::safeTime(h.isNumber() ? std::optional(h.asNumber()) : std::nullopt,
                              m.isNumber() ? std::optional(m.asNumber()) : std::nullopt);
    };
    const auto one = stored(1);
    const auto two = stored(2);
    setFlag(timesCorrect, one && two && one->hour == two->hour && one->minute == two->minute);
  }

  void leave() override {
    resetTimer_.cancel();
    // An unsolved case forgets its turned keys on leaving, which also stands in for the reset
    // cancelled above; a solved one keeps them for the next visit.
    if (!flag(solvedFlag)) {
      setFlag(keyFlag("1"), false);
      setFlag(keyFlag("2"), false);
    }
  }

  bool resetting_ = false;
  int taps_ = 0;
  platform::TimerHandle tapTimer_, resetTimer_;
};

}  // namespace

void registerClockPuzzle(tandril::SceneCodeRegistry& registry) {
  registry.add<ClockPuzzle>("scenes.episode1.clockPuzzle.main");
}

}  // namespace brimvale
