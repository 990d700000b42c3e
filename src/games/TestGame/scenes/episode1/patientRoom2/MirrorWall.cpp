// The mirror wall of patient room 2: the painting comes down, the hand mirror goes
// up in its place, and turned upright with a finger it shows a quote on the wall.
// The first visit brings back the photograph.
#include <cmath>

#include "Tandril/Events.h"
#include "Tandril/Utils.h"
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "platform/display/Stage.h"

namespace brimvale {

namespace {

using platform::Millis;

// Lets the wall hold either the painting or the mirror, tracked by two flags that onItemUse checks
// against each other. Dragging the frame or the glass changes one angle, which turns both parts
// and is saved when the screen is left. When the finger lifts with the mirror upright, the quote
// appears and the clue flag is set; the next touch hides the quote again. Loading rebuilds the
// wall from the flags and may also start a cutscene. Around a screenshot the frame is taken out of
// the scene and then put back.
constexpr auto mirrorItem = "ep1_PatientRoom1_MirrorWall_Mirror";
constexpr auto paintingItem = "ep1_PatientRoom2_MirrorWall_Painting";
constexpr auto mirrorOnWall = "ep1_PatientRoom2_MirrorWall_MirrorOnWall";
constexpr auto paintingOnWall = "ep1_PatientRoom2_MirrorWall_PaintingOnWall";
constexpr auto rotationFlag = "ep1_PatientRoom2_MirrorWall_MirrorRotation";

// These are shown and hidden together, but only the frame and the glass turn.
constexpr std::array mirrorParts{"mirrorFrame", "mirrorFrameStatic", "mirrorGlass", "reflection"};

// Upright within five degrees, whole turns apart.
bool upright(double angle) {
  // fmod keeps the sign of its first argument, so 360 is added and the remainder taken again to
  // land in 0 to 360. An angle of -3 becomes 357 and 725 becomes 5, both upright; 180 is not. NaN
  // fails both comparisons and so is not upright.
  const double a = std::fmod(std::fmod(angle, 360) + 360, 360);
  return a <= 5 || a >= 355;
}

class MirrorWall final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_PatientRoom2");
    showMirror(flag(mirrorOnWall));
    // A painting that was never picked up is still on the wall, even on the first visit when its
    // flag is unset. Setting the flag here makes onItemUse refuse the mirror until the painting is
    // taken down.
    if (!pickedUp(paintingItem) || flag(paintingOnWall)) {
      setFlag(paintingOnWall);
      if (tandril::SceneElement* painting = element("painting")) painting->show();
    }
    const tandril::Value saved = callbacks().Game_GetFlag(rotationFlag);
    // Without a usable saved angle, a random one from 50 to 310 is drawn. That lies well outside
    // the upright band, so a new mirror does not start solved.
    rotation_ = saved.isNumber() && std::isfinite(saved.asNumber())
                    ? saved.asNumber()
                    : tandril().engine().random().range(50, 310);
    turnMirror();
    auto& events = tandril().engine().events();
    listeners_.push_back(
        events.listen<tandril::PreScreenshotEvent>([this](const auto&) { preScreenshot(); }));
    listeners_.push_back(
        events.listen<tandril::PostScreenshotEvent>([this](const auto&) { postScreenshot(); }));
    if (!flag("ep1_Cutscene_5_Shown")) {
      after(Millis{1000}, [this] {
        setFlag("ep1_CurrentCutsceneIndex", 5);
        changeScene("Ep1_Cutscene");
      });
    }
    if (flag("ep1_Cutscene_5_JustShown")) {
      // Cleared at once so that the speech is given a single time after the cutscene.
      setFlag("ep1_Cutscene_5_JustShown", false);
      speech("Ep1_Flashback_Photo", Millis{1000});
    }
    // The quote starts hidden even if the saved angle is upright; the player has to turn the
    // mirror again to see it.
    hideText();
  }

  tandril::ItemUse onItemUse(const tandril::ItemRef& item, tandril::SceneElement& e, double,
                             double) override {
    if (e.name != "back") return tandril::ItemUse::NoEffect;
    // The mirror goes up only once the painting is down, and the painting only while no mirror
    // hangs. This class sets mirrorOnWall but does not clear it, so after the mirror is placed the
    // painting is refused here.
    if (item->id == mirrorItem && !flag(paintingOnWall)) {
      play("mirrorPlace");
      showMirror(true);
      callbacks().Inventory_RemoveItem(mirrorItem);
      info("Ep1_PatientRoom2_MirrorReplaced", Millis{1000});
      setFlag(mirrorOnWall);
      // The bare wall's speech is dropped now that the mirror hangs there.
      e.speech.clear();
      return tandril::ItemUse::Used;
    }
    if (item->id == paintingItem && !flag(mirrorOnWall)) {
      showMirror(false);
      callbacks().Inventory_RemoveItem(paintingItem);
      info("Ep1_PatientRoom2_PaintingReplaced", Millis{1000});
      setFlag(paintingOnWall);
      play("genericItemPickup");
      if (tandril::SceneElement* painting = element("painting")) painting->show();
      return tandril::ItemUse::Used;
    }
    return tandril::ItemUse::NoEffect;
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name != "painting") return;
    callbacks().Inventory_AddItem(tandril::Record{{"inventoryID", paintingItem}});
    e.hide();
    play("genericItemPickup");
    // Frees the wall, so the mirror can now be used on it.
    setFlag(paintingOnWall, false);
  }

  void onSceneElementTouch(tandril::SceneElement& e, platform::TouchPhase phase, double x, double y,
                           std::int64_t id, platform::DisplayObject*) override {
    if (e.name != "mirrorFrame" && e.name != "mirrorGlass") return;
    hideText();
    // About the mirror's own centre, which a tall screen moves with the screen.
    const double bearing = tandril::Utils::getAngleBetween({e.x, e.y}, {x, y});
    platform::Stage& stage = tandril().engine().stage();
    switch (phase) {
      case platform::TouchPhase::Began:
        stage.setFocus(e.getVisual(), id);
        // Keeps the angle between finger and mirror so that it does not jump when grabbed. With a
        // bearing of 100 and a rotation of 70 the offset is 30; moving the finger to 130 turns the
        // mirror to 100.
        grabOffset_ = bearing - rotation_;
        grabbed_ = true;
        turning_ = false;
        break;
      case platform::TouchPhase::Moved:
        // Moves without a grab are ignored, and a bearing that is not a number leaves the last
        // angle standing.
        if (!grabbed_ || std::isnan(bearing)) break;
        startPuzzleSlideSound();
        turning_ = true;
        turned_ = true;
        rotation_ = bearing - grabOffset_;
        turnMirror();
        break;
      // Takes the remaining phases, so a cancelled touch lets go of the mirror just as a lifted
      // finger does.
      default:
        stage.setFocus(nullptr, id);
        grabbed_ = false;
        turning_ = false;
        // turned_ stays set for the rest of the visit after the first move. Until then, a mere tap
        // on a mirror that was loaded upright reveals nothing.
        if (turned_ && upright(rotation_)) {
          setFlag("Ep1_MirrorClueRevealed");
          showText();
        }
        stopPuzzleSlideSound();
        break;
    }
  }

  void onOverlaySceneRemoved(const std::string&) override { callbacks().HUD_ShowElement("backButton"); }

 private:
  void showMirror(bool shown) const {
    for (const char* name : mirrorParts) {
      if (tandril::SceneElement* part = element(name)) shown ? part->show() : part->hide();
    }
  }

  void turnMirror() const {
    for (const char* name : {"mirrorFrame", "mirrorGlass"}) {
      if (tandril::SceneElement* part = element(name)) part->setRotation(rotation_);
    }
  }

  // The sound repeats by starting itself again on completion, as long as the finger still holds a
  // mirror it has moved. Calls made while it plays return at once, so a drag does not pile up
  // sounds.
  void startPuzzleSlideSound() {
    if (soundPlaying_) return;
    soundPlaying_ = true;
    auto& cb = callbacks();
    channel_ =
        cb.Audio_PlaySound("mirrorTurn", {.onComplete = [this, alive = std::weak_ptr<bool>(life_)](auto&) {
                             // The sound may finish after the screen is gone. This test has to
                             // come before any use of a member, since `this` would no longer be
                             // valid.
                             if (alive.expired()) return;
                             soundPlaying_ = false;
                             if (grabbed_ && turning_) startPuzzleSlideSound();
                           }});
    cb.Audio_MarkChannelAsSFX(channel_);
  }

  void stopPuzzleSlideSound() {
    soundPlaying_ = false;
    // The channel is emptied as it is stopped, so a second call, such as the one from leave after
    // the finger was lifted, does not stop it again.
    if (channel_) callbacks().Audio_StopChannel(std::exchange(channel_, std::nullopt));
  }

  void showText() const {
    if (tandril::SceneElement* quote = element("quote")) quote->show();
  }
  void hideText() const {
    if (tandril::SceneElement* quote = element("quote")) quote->hide();
  }

  // The frame turns with the finger; a photo shows the wall without it.
  void preScreenshot() {
    tandril::SceneElement* frame = element("mirrorFrame");
    if (!frame) return;
    const platform::GroupRef& visual = frame->getVisual();
    frameParent_ = visual->parent();
    tandril().engine().stage().root().insert(visual);
    frame->hide();
  }

  void postScreenshot() {
    tandril::SceneElement* frame = element("mirrorFrame");
    if (!frame || !frameParent_) return;
    frameParent_->insert(frame->getVisual());
    frameParent_ = nullptr;
    // The frame comes back only if the mirror hangs on the wall; otherwise it would appear over
    // the painting or the bare wall. The quote is then raised again, because the frame has just
    // been inserted anew.
    if (flag(mirrorOnWall)) frame->show();
    if (tandril::SceneElement* quote = element("quote")) quote->getVisual()->toFront();
  }

  void leave() override {
    stopPuzzleSlideSound();
    listeners_.clear();
    // Saved even if the mirror was not touched, so a randomly drawn starting angle is the same on
    // the next visit.
    setFlag(rotationFlag, rotation_);
  }

  double rotation_ = 0;
  double grabOffset_ = 0;
  bool grabbed_ = false, turning_ = false, turned_ = false, soundPlaying_ = false;
  tandril::Channel channel_;
  // Not owned; set only between the two screenshot events.
  platform::Group* frameParent_ = nullptr;
  std::vector<platform::Subscription> listeners_;
  // Holds the one strong reference, so the sound's weak pointer expires together with this screen.
  std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

}  // namespace

void registerMirrorWall(tandril::SceneCodeRegistry& registry) {
  registry.add<MirrorWall>("scenes.episode1.patientRoom2.mirrorWall.main");
}

}  // namespace brimvale
