// The dark theatre behind the token slot: a projector throws a riddle on the wall
// and four numbered doors answer it. A wrong door locks them all for a hundred
// seconds of the system clock, shown large on the wall; the right one puts the
// projector out and leads on into the room behind.
#include <algorithm>
#include <array>
#include <cmath>

#include "fmt/format.h"
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/Press.h"
#include "platform/display/Stage.h"
#include "platform/display/Text.h"

namespace brimvale {

namespace {

using platform::Millis;

// Runs a riddle room as a loop of choice, penalty and new riddle, plus the plain room it leads to.
// Loading either sets up the solved room and stops there, or builds the clock, shows a riddle and
// resumes a running countdown. A completed press on a door solves the room or starts the
// countdown, which update() wears down until another riddle is drawn. Flags carry this state
// between visits, while flicker, shake and grain are loops that schedule their own next turn.
constexpr auto correctFlag = "ep1_Reception_DarkRoom_Riddle_Correct";
// Set by right and wrong answers alike, and while it is set the doors do nothing. Only
// endCountdown() clears it, so after a wrong answer a countdown must be active or the doors would
// stay locked.
constexpr auto answeredFlag = "ep1_Reception_DarkRoom_Riddle_Answered";
constexpr auto riddleFlag = "ep1_Reception_DarkRoom_CurrentRiddleIndex";
constexpr auto clockActiveFlag = "ep1_Reception_DarkRoom_CurrentRiddle_ClockIsActive";
constexpr auto clockTimeFlag = "ep1_Reception_DarkRoom_CurrentRiddle_Time";
constexpr auto remainingFlag = "ep1_Reception_DarkRoom_CurrentRiddle_RemainingTime";
constexpr int lockSeconds = 100;

struct Riddle {
  const char* picture;
  int door;
};
// Riddle numbers start at 1, so riddle 2 is entry 1. load() and showRandomRiddle() have the range
// 1 to 3 written out and must follow a change of this table.
constexpr std::array<Riddle, 3> riddles{{{"riddle1.png", 3}, {"riddle2.png", 1}, {"riddle3.png", 4}}};

class DarkRoom final : public EpisodeScreen {
 public:
  DarkRoom(tandril::Scene& scene, EpisodeServicesRef services)
      : EpisodeScreen(scene), services_(std::move(services)) {
    applyRadioFactor(0);
  }

  void load(const tandril::Value&) override {
    hideQuestions();
    setBackTarget("Ep1_CorridorE");
    // The solved room leaves clock_, picture_ and projector_ empty. Door presses are stopped by
    // the answered flag, which rightDoor() sets along with this one.
    if (flag(correctFlag)) {
      for (const char* name :
           {"filmGrain1", "filmGrain2", "filmGrain3", "square", "projectorBeam", "light"}) {
        if (tandril::SceneElement* e = element(name)) e->hide();
      }
      if (tandril::SceneElement* dark = element("dark")) dark->show();
      if (tandril::SceneElement* way = element("fakeDoorHotspot")) way->alpha = 0.01;
      return;
    }
    if (tandril::SceneElement* way = element("fakeDoorHotspot")) way->alpha = 0;
    projector_ = services_->playStream("projector", -1);
    setAlpha("light", 1);
    setAlpha("dark", 0);
    createClock();
    // Each toFront() goes over those before it, so the order of calls is the stacking from back to
    // front: light, dark, doors, clock, grain, beam, square.
    for (const char* name : {"light", "dark"}) raise(name);
    for (tandril::SceneElement* door : scene().getElementsWithComponent("door")) door->getVisual()->toFront();
    if (clock_) clock_->toFront();
    for (tandril::SceneElement* grain : scene().getElementsWithComponent("grain"))
      grain->getVisual()->toFront();
    raise("projectorBeam");
    raise("square");
    hideQuestions();
    // A stored riddle outside the three is none: a fresh one is drawn.
    const int stored = callbacks().Game_GetFlag(riddleFlag).asInt(0);
    stored >= 1 && stored <= 3 ? showRiddle(stored) : showRandomRiddle();
    // Comes after showRiddle(), because startCountdown() hides the picture drawn there. If the
    // time ran out during the absence, createClock() has already cleared the active flag.
    if (flag(clockActiveFlag) && remaining_ > 0) startCountdown();
  }

  void update() override {
    // Thirty updates take one off the count; the wall clock serves only to work out the time spent
    // away.
    if (running_ && ++frames_ >= 30) {
      frames_ = 0;
      --remaining_;
      showTime();
      if (remaining_ <= 0) endCountdown();
    }
    raise("fakeDoorHotspot");
  }

  void onSceneElementTouch(tandril::SceneElement& e, platform::TouchPhase phase, double, double,
                           std::int64_t id, platform::DisplayObject*) override {
    if (!e.hasComponent("door")) return;
    // The press is fed before the answered flag is checked, so press_ follows door touches even
    // while the doors are locked.
    if (press_.feed(tandril().engine().stage(), e.getVisual(), phase, id, &e) != Press::Step::Completed)
      return;
    if (flag(answeredFlag)) return;
    const int door = tandril::Value(e.name).asInt(0);
    door == riddles[riddle_ - 1].door ? rightDoor() : wrongDoor();
  }

 private:
  void setAlpha(const char* name, double alpha) const {
    if (tandril::SceneElement* e = element(name)) e->alpha = alpha;
  }
  void raise(const char* name) const {
    if (tandril::SceneElement* e = element(name)) e->getVisual()->toFront();
  }

  // The layout's written riddles, if any, stay hidden: the picture shows the riddle
  // in every language.
  void hideQuestions() const {
    if (!element("answerA1")) return;
    for (int i = 1; i <= 3; ++i) {
      for (const char* part : {"question", "answerA", "answerB", "answerC", "answerD"}) {
        if (tandril::SceneElement* e = element(part + std::to_string(i))) e->hide();
      }
    }
  }

  // Three digits of the countdown, each a little askew.
  void createClock() {
    auto& display = tandril().engine().display();
    clock_ = display.newGroup(&scene().getVisual());
    double x = 0;
    for (int i = 0; i < 3; ++i) {
      auto digit =
          tandril().newText("0", "American Typewriter", 60, 0, 0, platform::TextAlign::Left, clock_.get());
      digit->setColor(platform::Color::bytes(255, 255, 255));
      digit->alpha = 0.2;
      digit->rotation = 1;
      digit->yScale = i == 1 ? 0.95 : i == 2 ? 0.9 : 1;
      digit->anchorX = 0;
      digit->x = x;
      x += digit->width();
      digits_[i] = digit;
    }
    clock_->x = 240 - clock_->contentBounds().width() / 2 - 20 + drawnOffset();
    clock_->y = 160 - 40;
    clock_->alpha = 0;
    remaining_ = lockSeconds;
    if (const tandril::Value stored = callbacks().Game_GetFlag(remainingFlag); stored.isNumber()) {
      remaining_ = stored.asInt(lockSeconds);
    }
    // Whole seconds since the stored moment come off: 80 left and 30.7 seconds away gives 80 - 30
    // = 50. After 95.2 seconds it gives -15, which the clamp turns into 0, and the countdown ends
    // below.
    if (flag(clockActiveFlag)) {
      const tandril::Value since = callbacks().Game_GetFlag(clockTimeFlag);
      if (since.isNumber()) remaining_ -= static_cast<int>(std::floor(now() - since.asNumber()));
    }
    // A clock set back, or a damaged save, never locks the doors for more than the
    // hundred seconds.
    remaining_ = std::clamp(remaining_, 0, lockSeconds);
    showTime();
    // Needs clock_ and the digits in place. It already draws a new riddle and stores its number,
    // which load() then shows again.
    if (remaining_ <= 0) endCountdown();
    shakeClock();
  }

  [[nodiscard]] double now() const { return tandril().engine().clock().wallSeconds(); }

  void showTime() const {
    // Padding gives each of the three digits a character, as 7 becomes 007; the ceiling of 100
    // keeps the text from growing longer.
    const std::string text = fmt::format("{:03d}", std::max(remaining_, 0));
    for (int i = 0; i < 3; ++i) {
      if (digits_[i]) digits_[i]->setText(std::string(1, text[i]));
    }
  }

  void showRiddle(int i) {
    riddle_ = i;
    setFlag(riddleFlag, i);
    if (picture_) picture_->removeSelf();
    hideQuestions();
    // Shown in every language: it is the only place the riddle is written, and a
    // wall without it would leave the doors to guessing.
    picture_ =
        drawPicture("scenes/episode1/reception/darkRoom/riddles/" + std::string(riddles[i - 1].picture), 312,
                    173, 240 - 35, 160);
    picture_->alpha = running_ ? 0 : 0.8;
    // flicker() and grain() renew themselves, so they start once per screen; starting them with
    // each riddle would run several loops side by side.
    if (!effectsStarted_) {
      effectsStarted_ = true;
      flicker(true);
      shakeRiddle();
      grain();
    } else {
      // The shake went with the picture it moved: the new riddle shakes in its place.
      shakeRiddle();
    }
  }

  void showRandomRiddle() {
    const int current = callbacks().Game_GetFlag(riddleFlag).asInt(0);
    int i = 0;
    // Draws until the number differs from the last riddle: after 2, only 1 or 3 can come. With
    // none stored, current is 0 and the first draw is taken. The loop needs at least two riddles
    // to end.
    do {
      i = tandril().engine().random().range(1, 3);
    } while (i == current);
    showRiddle(i);
  }

  void rightDoor() {
    hideQuestions();
    play("genericPuzzleComplete");
    // Both flags are set before the two-second wait, so further presses are ignored and the room
    // counts as solved even if the player leaves early.
    setFlag(correctFlag);
    setFlag(answeredFlag);
    shutProjectorDown();
    info("Ep1_TheatreRoom_CorrectAnswer", Millis{1500});
    after(Millis{2000}, [this] {
      play("genericDoorOpen");
      changeScene("Ep1_Dreamatorium");
    });
  }

  void wrongDoor() {
    play("genericPuzzleFail");
    hideQuestions();
    info("Ep1_TheatreRoom_WrongAnswer", Millis{1500});
    setFlag(correctFlag, false);
    setFlag(answeredFlag);
    // Must come before startCountdown(), which stores remaining_ in its flag.
    remaining_ = lockSeconds;
    showTime();
    startCountdown();
  }

  void shutProjectorDown() {
    stopProjector();
    // flicker(), grain() and shakeRiddle() return when they see this, so a turn already scheduled
    // does not start the loop again.
    stopped_ = true;
    for (tandril::SceneElement* g : scene().getElementsWithComponent("grain")) g->hide();
    for (const char* name : {"projectorBeam", "square"}) {
      if (tandril::SceneElement* e = element(name)) e->hide();
    }
    if (picture_) picture_->removeSelf();
    picture_.reset();
  }

  void stopProjector() {
    // The exchange empties projector_, so the later call from leave() does not stop the same
    // channel twice.
    if (projector_) callbacks().Audio_StopChannel(std::exchange(projector_, std::nullopt));
    for (auto& tween : flickerTweens_) tween.cancel();
  }

  // The time is stored when the countdown starts too, so that a quit before
  // leaving the screen still lets it run on.
  void startCountdown() {
    setFlag(clockActiveFlag);
    // A resumed countdown writes both values afresh too: remaining_ already lacks the time away,
    // and the old moment would take it off a second time.
    setFlag(clockTimeFlag, now());
    setFlag(remainingFlag, remaining_);
    running_ = true;
    if (clock_) clock_->alpha = 1;
    if (picture_) picture_->alpha = 0;
    // A tween still under way would bring the hidden picture back. With running_ set, flicker()
    // starts no new one for it.
    riddleFlickerTween_.cancel();
    hideQuestions();
  }

  void stopCountdown() {
    setFlag(clockActiveFlag, false);
    running_ = false;
    if (clock_) clock_->alpha = 0;
  }

  // The countdown stops before the new riddle is drawn, because showRiddle() makes its picture
  // invisible while running_ is set.
  void endCountdown() {
    setFlag(answeredFlag, false);
    stopCountdown();
    showRandomRiddle();
    remaining_ = lockSeconds;
    showTime();
  }

  [[nodiscard]] Millis randomMs(int lo, int hi) const {
    return Millis{tandril().engine().random().range(lo, hi)};
  }

  // Bright and dim in turns, each a fresh 50 to 1000 ms; the lamp's tween leads.
  void flicker(bool bright) {
    if (stopped_) return;
    const Millis time = randomMs(50, 1000);
    for (auto& tween : flickerTweens_) tween.cancel();
    flickerTweens_.clear();
    const double squareScale = bright ? 1 : 0.99;
    tweenElement("dark", {.alpha = bright ? 0.0 : 0.3}, {.time = time});
    tweenElement("square", {.xScale = squareScale, .yScale = squareScale}, {.time = time});
    if (picture_ && !running_) {
      const double s = bright ? 1 : 0.997;
      riddleFlickerTween_ = tandril().transitionTo(
          picture_, {.alpha = bright ? 0.5 : 0.3, .xScale = s, .yScale = s}, {.time = time});
    }
    tweenElement("light", {.alpha = bright ? 1.0 : 0.7}, {.time = time, .onComplete = [this, bright] {
                                                            riddleFlickerTween_.cancel();
                                                            flicker(!bright);
                                                          }});
  }

  // Takes the first element of that name. If there is none, onComplete is never called, so without
  // "light" the flicker would end after one turn.
  void tweenElement(const std::string& name, const platform::DisplayTween& fields,
                    platform::TweenOptions options) {
    for (const auto& e : scene().getElements()) {
      if (e && e->name == name) {
        flickerTweens_.push_back(tandril().transitionTo(e, fields, std::move(options)));
        return;
      }
    }
  }

  void shakeRiddle() {
    riddleShake_.cancel();
    if (!picture_ || stopped_) return;
    // Each step is measured from this fixed base, not from the current position, so the picture
    // never drifts away however long it shakes.
    const double baseX = 240 - 35 + drawnOffset(), baseY = 160;
    riddleShake_ =
        tandril().transitionTo(picture_,
                               {.x = baseX + tandril().engine().random().range(-1, 1),
                                .y = baseY + tandril().engine().random().range(-1, 1)},
                               {.time = randomMs(100, 150), .onComplete = [this] { shakeRiddle(); }});
  }

  void shakeClock() {
    if (!clock_) return;
    // The width is measured anew at each step, so the centring follows the changing digits. The
    // loop also runs while the clock is invisible.
    const double baseX = 240 - 20 + drawnOffset() - clockWidth() / 2, baseY = 160 - 40;
    tandril().transitionTo(clock_,
                           {.x = baseX + tandril().engine().random().range(-1, 1),
                            .y = baseY + tandril().engine().random().range(-1, 1)},
                           {.time = randomMs(100, 150), .onComplete = [this] { shakeClock(); }});
  }

  [[nodiscard]] double clockWidth() const {
    double w = 0;
    for (const auto& d : digits_) w += d ? d->width() : 0;
    return w;
  }

  void grain() {
    if (stopped_) return;
    const auto grains = scene().getElementsWithComponent("grain");
    // With no grain elements the index range would be 0 to -1, so the choice is skipped while the
    // timer goes on.
    if (!grains.empty()) {
      for (tandril::SceneElement* g : grains) g->alpha = 0;
      grains[tandril().engine().random().range(0, static_cast<int>(grains.size()) - 1)]->alpha = 1;
    }
    after(randomMs(50, 150), [this] { grain(); });
  }

  void leave() override {
    // Leaving with 64 left stores 64 and the moment; a return 20.9 seconds later goes on from 44.
    setFlag(clockActiveFlag, running_);
    if (running_) {
      setFlag(clockTimeFlag, now());
      setFlag(remainingFlag, remaining_);
    }
    stopProjector();
  }

  EpisodeServicesRef services_;
  int remaining_ = lockSeconds;
  int frames_ = 0;
  int riddle_ = 1;
  bool running_ = false, effectsStarted_ = false, stopped_ = false;
  platform::GroupRef clock_;
  std::array<std::shared_ptr<platform::Text>, 3> digits_;
  std::shared_ptr<platform::Picture> picture_;
  tandril::Channel projector_;
  std::vector<platform::TweenHandle> flickerTweens_;
  // Kept apart from flickerTweens_ so that startCountdown() can stop the riddle's flicker while
  // the rest of the room goes on.
  platform::TweenHandle riddleFlickerTween_;
  platform::TweenHandle riddleShake_;
  Press press_;
};

// The room behind the right door: its back target is the dark room, the door is heard closing half
// a second after loading, and items have no effect.
class Dreamatorium final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;
  void load(const tandril::Value&) override {
    setBackTarget("Ep1_Reception_DarkRoom");
    after(Millis{500}, [this] { play("genericDoorClose"); });
  }
  tandril::ItemUse onItemUse(const tandril::ItemRef&, tandril::SceneElement&, double, double) override {
    return tandril::ItemUse::NoEffect;
  }
};

}  // namespace

void registerDarkRoom(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services) {
  // DarkRoom needs the services besides the scene, so it is registered with a factory that holds
  // its own copy of the reference.
  registry.add("scenes.episode1.reception.darkRoom.main", tandril::SceneCodeRegistry::defaultClass,
               [services](tandril::Scene& scene) { return std::make_unique<DarkRoom>(scene, services); });
  registry.add<Dreamatorium>("scenes.episode1.dreamatorium.main");
}

}  // namespace brimvale
