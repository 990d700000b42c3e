// Patient room 2 off the middle of corridor B: its book, its desk and its lock
// box, four dials that each turn through three angles and give the radio's
// wave-band dial when all stand right.
#include <array>
#include <memory>

#include "Tandril/Tandril.h"
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/Press.h"
#include "games/TestGame/scenes/episode1/WayBack.h"
#include "platform/display/Stage.h"

namespace brimvale {

namespace {

using platform::Millis;

constexpr auto roomKey = "Ep1_PatientRoom2";
constexpr auto lockBoxKey = "Ep1_PatientRoom2_LockBox";
constexpr auto solvedFlag = "ep1_PatientRoom2_CirclePuzzle_Complete";
constexpr auto knobItem = "ep1_Reception_RadioKnob";

// Named for the third door of the corridor.
const DoorRecord roomDoor{"patientRoom3.jpg", roomKey, "Ep1_CorridorB_Middle"};

// The knob is the box's reward whenever it is solved: also when the player left
// or quit before it was handed over.
void handOverKnob(tandril::Callbacks& cb) {
  if (!cb.Game_GetFlag(solvedFlag).truthy() || cb.Game_HasItemBeenPickedUp(knobItem).value_or(false)) return;
  cb.Audio_PlaySFX("genericItemPickup");
  cb.Inventory_AddItem(tandril::Record{{"inventoryID", knobItem}});
}

class PatientRoom2 final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTargetThroughDoor(roomDoor);
    if (tandril::SceneElement* mirror = element("mirror");
        mirror && flag("ep1_PatientRoom2_MirrorWall_MirrorOnWall")) {
      mirror->alpha = 1;
    }
    if (tandril::SceneElement* painting = element("painting");
        painting && (!pickedUp("ep1_PatientRoom2_MirrorWall_Painting") ||
                     flag("ep1_PatientRoom2_MirrorWall_PaintingOnWall"))) {
      painting->alpha = 1;
    }
    knobDue_ = true;
  }

  // A box solved just before a quit hands its knob over here, on the first frame
  // after entry: on Continue the inventory is rebuilt from the save after the
  // room has loaded, and would drop an item added in the load.
  void update() override {
    if (!knobDue_) return;
    knobDue_ = false;
    handOverKnob(callbacks());
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name != "book") return;
    setFlag("Ep1_PatientRoom3_CurrentBookIndex", 6);
    callbacks().Core_LoadOverlayScene("Ep1_PatientRoom3_BookOpen", tandril::OverlayEffect::Crossfade,
                                      std::nullopt, "SceneCode", true);
  }

 private:
  bool knobDue_ = false;
};

struct DialSpec {
  const char* picture;
  double x, y;
  std::array<double, 3> angles;
  double solving;
};

// Drawn 77 by 74 about their centres.
constexpr std::array<DialSpec, 4> dialSpecs{{
    {"top.png", 233.5, 106, {135, 180, 225}, 225},
    {"left.png", 173.4, 164, {135, 90, 45}, 90},
    {"right.png", 295.1, 164, {225, 270, 315}, 225},
    {"bottom.png", 233.5, 226.5, {0, 45, 315}, 0},
}};

class LockBox final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setOverlayBackTarget(roomKey);
    completed_ = flag(solvedFlag);
    createCircles();
    if (completed_) handOverKnob(callbacks());
  }

 private:
  struct Dial {
    std::shared_ptr<platform::Picture> picture;
    const DialSpec* spec = nullptr;
    int rotationIndex = 0;  // 0 to 2
    platform::Subscription touch;
  };

  void createCircles() {
    auto& display = tandril().engine().display();
    auto& random = tandril().engine().random();
    for (std::size_t i = 0; i < dials_.size(); ++i) {
      Dial& dial = dials_[i];
      dial.spec = &dialSpecs[i];
      dial.picture = display.newImage(
          gameFile(std::string("scenes/episode1/patientRoom2/lockBox/") + dial.spec->picture), 77, 74,
          &scene().getVisual());
      dial.picture->x = dial.spec->x + drawnOffset();
      dial.picture->y = dial.spec->y;
      if (completed_) {
        dial.picture->rotation = dial.spec->solving;
        continue;
      }
      // Never the solving angle to begin with.
      do {
        dial.rotationIndex = random.range(0, 2);
      } while (angle(dial) == dial.spec->solving);
      dial.picture->rotation = angle(dial);
      dial.touch = dial.picture->onTouch([this, &dial](const platform::TouchEvent& e) {
        touchDial(dial, e);
        return true;
      });
    }
  }

  static double angle(const Dial& dial) { return dial.spec->angles[dial.rotationIndex]; }

  void touchDial(Dial& dial, const platform::TouchEvent& e) {
    if (press_.feed(tandril().engine().stage(), dial.picture, e.phase, e.id, &dial) != Press::Step::Completed)
      return;
    if (completed_) return;
    rotateCircle(dial);
    if (verifyCircleRotations()) onPuzzleComplete();
  }

  void rotateCircle(Dial& dial) {
    dial.rotationIndex = (dial.rotationIndex + 1) % 3;
    dial.picture->rotation = angle(dial);
    play("patientRoom2PuzzleRotate");
  }

  [[nodiscard]] bool verifyCircleRotations() const {
    return std::all_of(dials_.begin(), dials_.end(),
                       [](const Dial& d) { return angle(d) == d.spec->solving; });
  }

  void onPuzzleComplete() {
    completed_ = true;
    info("Ep1_Generic_PuzzleCompleted", Millis{1000});
    setFlag(solvedFlag);
    play("patientRoom2LockBoxOpen");
    // Not the screen's own timer: the knob comes even if the player walks away.
    tandril().performWithDelay(
        Millis{2000},
        [&cb = callbacks()](const platform::TimerEvent&) {
          handOverKnob(cb);
          cb.Core_RemoveOverlayScene(lockBoxKey);
        },
        1, tandril::Owned::No);
  }

  void leave() override {
    for (Dial& dial : dials_) {
      dial.touch.reset();
      if (dial.picture) dial.picture->removeSelf();
    }
    setBackTargetThroughDoor(roomDoor);
  }

  std::array<Dial, 4> dials_;
  bool completed_ = false;
  Press press_;
};

}  // namespace

void registerPatientRoom2(tandril::SceneCodeRegistry& registry) {
  registry.add<PatientRoom2>("scenes.episode1.patientRoom2.main");
  addWayBack(registry, "scenes.episode1.patientRoom2.desk.main", roomKey);
  registry.add<LockBox>("scenes.episode1.patientRoom2.lockBox.main");
  registerMirrorWall(registry);
}

}  // namespace brimvale
