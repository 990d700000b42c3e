// The rings room: a heavy door that the rings lock beside it raises. The lock is a
// modal overlay of four rings stacked smallest in front; a ring follows the finger
// round the centre of the screen, and the lock opens when all four stand upright
// as the painting in corridor E shows them. A ring is taken only on its own disc.
#include <cmath>
#include <limits>
#include <vector>

#include "Tandril/Scene.h"
#include "Tandril/Utils.h"
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/concentricCirclePuzzleRoom/Rings.h"
#include "platform/display/Stage.h"

namespace brimvale {

namespace {

using platform::Millis;
using platform::TouchPhase;

constexpr auto roomKey = "Ep1_ConcentricCirclePuzzleRoom";
constexpr auto puzzleKey = "Ep1_ConcentricCirclePuzzleRoom_Puzzle";
constexpr auto solvedFlag = "ep1_ConcentricCirclePuzzle_Completed";
constexpr auto raisingFlag = "ep1_ConcentricCirclePuzzleRoom_DoorRaising";
constexpr auto raisedFlag = "ep1_ConcentricCirclePuzzleRoom_DoorRaised";
constexpr double raisedY = 60;

std::string rotationFlag(int ring) {
  return "ep1_ConcentricCirclePuzzle_Circle" + std::to_string(ring) + "_Rotation";
}

class RingsRoom final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_CorridorF");
    door_ = element("door");
    updateDoorVisual();
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name != "concentricCirclePuzzle") return;
    if (flag(solvedFlag) && flag(raisedFlag)) {
      changeScene("Ep1_CorridorG");
    } else if (!flag(raisingFlag)) {
      callbacks().Core_LoadOverlayScene(puzzleKey, tandril::OverlayEffect::Crossfade, std::nullopt,
                                        std::nullopt, true);
    }
  }

  void onOverlaySceneRemoved(const std::string& key) override {
    if (key == puzzleKey) updateDoorVisual();
  }

 private:
  // Down until the rings are solved; then up, rising once from where the layout
  // puts it whenever the room is entered before the rise has ended.
  void updateDoorVisual() {
    if (!flag(solvedFlag) || !door_) return;
    if (flag(raisedFlag)) {
      door_->y = raisedY;
      return;
    }
    setFlag(raisingFlag);
    after(Millis{1000}, [this] {
      play("concentricCirclePuzzleDoorOpening");
      tandril().transitionTo(door_->shared_from_this(), {.y = raisedY},
                             {.time = Millis{3000}, .onComplete = [this] {
                                setFlag(raisedFlag);
                                setFlag(raisingFlag, false);
                              }});
    });
  }

  tandril::SceneElement* door_ = nullptr;
};

class RingsPuzzle final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setOverlayBackTarget(roomKey);
    setUpRings();
    introAtOnce(
        {"ep1_ConcentricCirclePuzzle_IntroText_Shown", "Ep1_ConcentricCirclePuzzle_IntroText", Millis{1500}});
  }

  void update() override {
    for (tandril::SceneElement* ring : rings_) {
      if (ring->rotation > 360) ring->rotation -= 360;
    }
  }

  void onSceneElementTouch(tandril::SceneElement& e, TouchPhase phase, double x, double y, std::int64_t id,
                           platform::DisplayObject*) override {
    if (flag(solvedFlag)) return;
    drag(e, phase, x, y, id);
    if (checkCircleRotations()) onAllRotationsCorrect();
  }

 private:
  void leave() override {
    // Let go first, so that the stopped sound does not start itself again.
    held_ = nullptr;
    turning_ = false;
    stopPuzzleSlideSound();
    setBackTarget("Ep1_CorridorF");
    for (int i = 1; i <= 4; ++i) {
      if (const tandril::SceneElement* ring = element("circle" + std::to_string(i)))
        setFlag(rotationFlag(i), ring->rotation);
    }
  }

  // Each ring where the lock was last left, else at a fresh angle away from upright.
  void setUpRings() {
    const auto withDisc = scene().getElementsWithComponent("circle");
    for (int i = 1; i <= static_cast<int>(withDisc.size()); ++i) {
      tandril::SceneElement* ring = element("circle" + std::to_string(i));
      if (!ring) continue;
      const tandril::Value stored = callbacks().Game_GetFlag(rotationFlag(i));
      double rotation = stored.isNumber()
                            ? stored.asNumber(0)
                            : tandril().engine().random().range(rings::firstStart, rings::lastStart);
      if (rotation > 360) rotation -= 360;
      ring->rotation = rotation;
      rings_.push_back(ring);
    }
  }

  // A ring is taken on its own disc only: the corners of its picture belong to
  // the rings behind it, which then get the same touch.
  [[nodiscard]] static bool onDisc(const tandril::SceneElement& ring, double x, double y) {
    const tandril::Component* disc = ring.getComponent("circle");
    if (!disc) return false;
    const auto radius = disc->fields.find("radius");
    if (radius == disc->fields.end()) return false;
    return std::hypot(x - ring.x, y - ring.y) <= radius->second.asNumber(0);
  }

  // About the ring's own centre, which a tall screen moves with the screen.
  [[nodiscard]] static double bearing(const tandril::SceneElement& ring, double x, double y) {
    if (x == ring.x && y == ring.y) return std::numeric_limits<double>::quiet_NaN();
    return tandril::Utils::getAngleBetween({ring.x, ring.y}, {x, y});
  }

  void drag(tandril::SceneElement& e, TouchPhase phase, double x, double y, std::int64_t id) {
    platform::Stage& stage = tandril().engine().stage();
    const bool isHeld = held_ == &e;
    if (phase == TouchPhase::Began) {
      if (held_ || !e.hasComponent("circle") || !onDisc(e, x, y)) return;
      held_ = &e;
      turning_ = false;
      stage.setFocus(e.getVisual(), id);
      rotation0_ = bearing(e, x, y) - e.rotation;
      return;
    }
    if (!isHeld) return;
    if (phase == TouchPhase::Moved) {
      if (!soundPlaying_) startPuzzleSlideSound();
      turning_ = true;
      const double r = bearing(e, x, y) - rotation0_;
      if (!std::isnan(r)) e.rotation = r;
    } else if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
      held_ = nullptr;
      turning_ = false;
      stage.setFocus(nullptr, id);
      stopPuzzleSlideSound();
    }
  }

  // Solved when every ring stands upright and none is held: at the release.
  [[nodiscard]] bool checkCircleRotations() const {
    if (held_ || rings_.empty()) return false;
    std::vector<double> rotations;
    for (const tandril::SceneElement* ring : rings_) rotations.push_back(ring->rotation);
    return rings::allInPlace(rotations);
  }

  void onAllRotationsCorrect() {
    stopPuzzleSlideSound();
    completePuzzle({.sound = "", .flags = {solvedFlag}, .afterwards = [this] {
                      callbacks().Core_RemoveOverlayScene(puzzleKey, tandril::OverlayEffect::Crossfade);
                    }});
  }

  // The grinding plays over and over while a turned ring is held, and ends at the
  // release. Only the latest play may start the next one.
  void startPuzzleSlideSound() {
    if (flag(solvedFlag)) return;
    soundPlaying_ = true;
    const int play = ++plays_;
    tandril::PlayOptions options;
    options.onComplete = [this, play, live = std::weak_ptr<bool>(live_)](const platform::PlayEnd&) {
      if (live.expired() || play != plays_) return;
      soundPlaying_ = false;
      if (held_ && turning_) startPuzzleSlideSound();
    };
    channel_ = callbacks().Audio_PlaySound("concentricCirclePuzzleTurn", options);
    callbacks().Audio_MarkChannelAsSFX(channel_);
  }

  void stopPuzzleSlideSound() {
    soundPlaying_ = false;
    ++plays_;
    if (channel_) callbacks().Audio_StopChannel(channel_);
    channel_.reset();
  }

  std::vector<tandril::SceneElement*> rings_;
  tandril::SceneElement* held_ = nullptr;
  bool turning_ = false;
  bool soundPlaying_ = false;
  int plays_ = 0;
  double rotation0_ = 0;
  tandril::Channel channel_;
  std::shared_ptr<bool> live_ = std::make_shared<bool>(true);
};

}  // namespace

void registerRingsRoom(tandril::SceneCodeRegistry& registry) {
  registry.add<RingsRoom>("scenes.episode1.concentricCirclePuzzleRoom.main");
  registry.add<RingsPuzzle>("scenes.episode1.concentricCirclePuzzleRoom.puzzle.main");
}

}  // namespace brimvale
