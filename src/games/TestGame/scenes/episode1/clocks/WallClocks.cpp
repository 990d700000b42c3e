// The close-ups of the two wall clocks, whose hands the player drags round. The
// hour hand rests on whole hours and the minute hand on whole minutes, each with a
// click when it moves on; a clock keeps its time when the close-up is left, and
// once the clock puzzle is solved the hands no longer move.
//
// Three forms share the dial: the real clock that both rooms open, an older
// close-up that opens as an overlay over the clock's room, and a revised one that
// no screen opens. They differ in where a hand turns, in how a reading becomes the
// time shown, and in how closely the two clocks must agree.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "Tandril/Tandril.h"
#include "Tandril/Utils.h"
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/StoredIndex.h"
#include "games/TestGame/scenes/episode1/clocks/ClockTime.h"
#include "platform/display/Stage.h"

namespace brimvale {

namespace {

using clocks::Time;

enum class Form { Real, CloseUp, Revised };

constexpr auto timesCorrect = "Ep1_ClockTimesCorrect";
constexpr auto puzzleSolved = "ep1_ClockPuzzle_Completed";
// Minutes within which the real clock and the close-up count two clocks as one.
constexpr double margin = 5;

class WallClock : public EpisodeScreen {
 public:
  WallClock(tandril::Scene& scene, Form form) : EpisodeScreen(scene), form_(form) {}

  void load(const tandril::Value&) override {
    // The clock's number names its flags and its face: anything but clock 2 is clock 1.
    index_ = storedIndex(callbacks().Game_GetFlag("ep1_Clock_ActiveIndex"), 1, 2).value_or(1);
    const std::string room = index_ == 1 ? "Ep1_Reception" : "Ep1_WaitingRoom";
    if (form_ == Form::Real) {
      setBackTarget(room);
    } else if (isMainScreen()) {
      // Opened by a scene change rather than over its room: the way back is the
      // screen that opens it so.
      setBackTarget("Ep1_CreepyBoyRoom_Boy");
    } else {
      setOverlayBackTarget(room);
    }

    hour_.element = element("hourHand");
    minute_.element = element("minuteHand");
    for (Hand* hand : {&hour_, &minute_}) setPivot(*hand);

    if (form_ == Form::Revised) {
      for (int i : {1, 2}) storedTime(i, true);
    }
    const Time time = storedTime(index_, form_ == Form::Real);

    if (tandril::SceneElement* face = element("back")) {
      face->hideComponent("1");
      face->hideComponent("2");
      face->showComponent(std::to_string(index_));
    }
    setHour(time.hour);
    setMinute(time.minute);
  }

  void update() override { snapHands(); }

  void onSceneElementTouch(tandril::SceneElement& e, platform::TouchPhase phase, double x, double y,
                           std::int64_t id, platform::DisplayObject*) override {
    if (!e.hasComponent("hand") || flag(puzzleSolved)) return;
    Hand* hand = &e == hour_.element ? &hour_ : &e == minute_.element ? &minute_ : nullptr;
    if (!hand) return;
    // About the hand's pivot, which a tall screen moves with the screen.
    double a = tandril::Utils::getAngleBetween({e.x, e.y}, {x, y});
    if (tandril::Utils::isNan(a)) a = 0;
    platform::Stage& stage = tandril().engine().stage();
    switch (phase) {
      case platform::TouchPhase::Began:
        stage.setFocus(e.getVisual(), id);
        hand->focused = true;
        hand->grab = a - e.getVisual()->rotation;
        break;
      case platform::TouchPhase::Moved:
        if (hand->focused) e.rotation = clocks::wrapRotation(a - hand->grab);
        break;
      default:
        stage.setFocus(nullptr, id);
        hand->focused = false;
        afterRelease();
        break;
    }
  }

  tandril::ItemUse onItemUse(const tandril::ItemRef&, tandril::SceneElement&, double, double) override {
    return tandril::ItemUse::NoEffect;
  }

 private:
  struct Hand {
    tandril::SceneElement* element = nullptr;
    bool focused = false;
    double grab = 0;
  };

  [[nodiscard]] bool isMainScreen() const { return tandril().getCurrentScene() == &scene(); }

  // The real clock's hands turn a tenth of the way down their picture; the revised
  // form's 13.5 units below the top.
  void setPivot(const Hand& hand) const {
    if (!hand.element) return;
    tandril::Component* picture = hand.element->getComponent("hand");
    if (!picture || !picture->getVisual()) return;
    const platform::DisplayRef& visual = picture->getVisual();
    double anchor = 0.1;
    if (form_ == Form::Revised && visual->height() > 0) anchor = 13.5 / visual->height();
    visual->anchorY = anchor;
  }

  // The clock's stored time, or its own for what is unset; the real clock and the
  // revised form write it back. A stored time is read as the dial shows it.
  Time storedTime(int index, bool writeBack) const {
    const Time fallback = clocks::defaultTime(index);
    Time t = clocks::safeTime(Time{number(clocks::hourFlag(index), fallback.hour),
                                   number(clocks::minuteFlag(index), fallback.minute)});
    if (writeBack) {
      setFlag(clocks::hourFlag(index), t.hour);
      setFlag(clocks::minuteFlag(index), t.minute);
    }
    return t;
  }

  void setHour(double hour) const {
    if (hour_.element) hour_.element->rotation = clocks::hourRotation(hour);
  }
  void setMinute(double minute) const {
    if (minute_.element) minute_.element->rotation = clocks::minuteRotation(minute);
  }

  void snapHands() {
    if (!hour_.element || !minute_.element) return;
    const Time t = getTime();
    setHour(t.hour);
    setMinute(t.minute);
  }

  // The time the hands show, with a click for each hand that moved on.
  Time getTime() {
    double h = std::abs(tandril::Utils::round(clocks::hourReading(hour_.element->rotation)));
    double m = std::abs(tandril::Utils::round(clocks::minuteReading(minute_.element->rotation)));
    if (form_ == Form::Revised) {
      const Time safe = clocks::safeTime(Time{h, m});
      h = safe.hour;
      m = safe.minute;
    } else {
      if (h > 12) h -= 12;
      if (h == 0) h = 12;
      if (m == 60) m = 0;
    }
    if (!shownHour_ || *shownHour_ != h) {
      play("genericClick");
      shownHour_ = h;
    }
    if (!shownMinute_ || *shownMinute_ != m) {
      play("genericClick");
      shownMinute_ = m;
    }
    return {h, m};
  }

  // Both clocks, the shown one as its hands stand now, between two marks too.
  [[nodiscard]] Time reading() const {
    return {clocks::hourReading(hour_.element->rotation), clocks::minuteReading(minute_.element->rotation)};
  }
  [[nodiscard]] Time other() const {
    const int i = index_ == 1 ? 2 : 1;
    const Time fallback = clocks::defaultTime(i);
    return {number(clocks::hourFlag(i), fallback.hour), number(clocks::minuteFlag(i), fallback.minute)};
  }

  // The time is kept at every release too, not only on leaving: a game closed in
  // the close-up would otherwise lose the hands' new places.
  void afterRelease() {
    storeShownTime();
    if (form_ == Form::Revised) {
      exactRule();
    } else {
      marginRule();
    }
  }

  void marginRule() const {
    if (!hour_.element || !minute_.element) return;
    const Time shown = reading();
    const Time rest = other();
    setFlag(timesCorrect, false);
    if (shown.hour == rest.hour && std::abs(shown.minute - rest.minute) < margin) setFlag(timesCorrect, true);
  }

  void exactRule() const {
    if (!hour_.element || !minute_.element) return;
    const Time shown = clocks::safeTime(reading());
    const Time rest = clocks::safeTime(other());
    setFlag(timesCorrect, shown.hour == rest.hour && shown.minute == rest.minute);
  }

  void storeShownTime() {
    if (!hour_.element || !minute_.element) return;
    const Time t = getTime();
    const std::string prefix = "ep1_Clock" + std::to_string(index_) + "_";
    setFlag(prefix + "hourHand_Rotation", hour_.element->rotation);
    setFlag(prefix + "minuteHand_Rotation", minute_.element->rotation);
    setFlag(clocks::hourFlag(index_), t.hour);
    setFlag(clocks::minuteFlag(index_), t.minute);
  }

  void leave() override {
    if (!hour_.element || !minute_.element) return;
    storeShownTime();
    if (form_ == Form::Revised) exactRule();
    if (form_ == Form::Real || isMainScreen()) return;
    // The room below has its own way back again once the close-up is gone.
    setBackTarget(index_ == 1 ? "Ep1_CorridorD" : "Ep1_CorridorB_Middle");
  }

  Form form_;
  int index_ = 1;
  Hand hour_, minute_;
  std::optional<double> shownHour_, shownMinute_;
};

template <Form form>
class ClockOfForm final : public WallClock {
 public:
  explicit ClockOfForm(tandril::Scene& scene) : WallClock(scene, form) {}
};

}  // namespace

void registerWallClocks(tandril::SceneCodeRegistry& registry) {
  registry.add<ClockOfForm<Form::Real>>("scenes.episode1.realClock.main");
  registry.add<ClockOfForm<Form::CloseUp>>("scenes.episode1.clock.main");
  registry.add<ClockOfForm<Form::Revised>>("scenes.episode1.clockRedux.main");
}

}  // namespace brimvale
