// Corridors C and D: the office door with its thumbprint scanner, held for three
// seconds, and the electronic door to the library, whose wiring panel needs its
// circuit board before the wiring can be mended.
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/Press.h"
#include "platform/display/Stage.h"

namespace brimvale {

namespace {

using platform::Millis;

// Set by the scanner on the 90th frame of a hold and read by the office door, which then opens
// without another thumbprint.
constexpr auto scannerUnlocked = "ep1_CorridorC_ThumbprintScanner_Unlocked";
constexpr auto powerOff = "Ep1_MainPower_Off";
// This flag and the board in the inventory change together: placing the board sets the flag and
// removes the item, and taking it back does the reverse.
constexpr auto boardInPlace = "ep1_CorridorD_CircuitBoard_InPlace";
constexpr auto wiringSolved = "Ep1_CorridorD_WiringPuzzle_Completed";
constexpr auto board = "ep1_CorridorE_CircuitBoard";

// A screen of these corridors: its way back and the radio's loudness here; items
// used on it have no effect.
class CorridorScreen : public EpisodeScreen {
 public:
  // The pointer is kept, not the text, so back must outlive the screen; the screens below pass
  // string literals.
  CorridorScreen(tandril::Scene& scene, const char* back, double radio)
      : EpisodeScreen(scene), back_(back), radio_(radio) {}

  void load(const tandril::Value&) override {
    setBackTarget(back_);
    applyRadioFactor(radio_);
  }

  tandril::ItemUse onItemUse(const tandril::ItemRef&, tandril::SceneElement&, double, double) override {
    return tandril::ItemUse::NoEffect;
  }

 private:
  const char* back_;
  double radio_;
};

class CorridorC final : public CorridorScreen {
 public:
  explicit CorridorC(tandril::Scene& scene) : CorridorScreen(scene, "Ep1_CorridorA", 0.55) {}
  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name == "hotspotScanner") {
      // Without power the press skips the office door's own screen and goes straight to the
      // scanner, which then only reports that it has no power.
      changeScene(flag(powerOff) ? "Ep1_CorridorC_ThumbprintScanner" : "Ep1_CorridorC_OfficeDoor");
    }
  }
};

class OfficeDoor final : public CorridorScreen {
 public:
  explicit OfficeDoor(tandril::Scene& scene) : CorridorScreen(scene, "Ep1_CorridorC", 0.55) {}
  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name == "hotspotScanner") {
      changeScene("Ep1_CorridorC_ThumbprintScanner");
    } else if (e.name == "hotspotDoor") {
      if (flag(scannerUnlocked)) {
        play("genericDoorOpen");
        changeScene("Ep1_Offices");
      } else {
        info("Ep1_Offices_StaffOnly", Millis{1500});
      }
    }
  }
};

// A thumb held on the glass for 90 frames, while the scan line runs down.
class ThumbprintScanner final : public CorridorScreen {
 public:
  static constexpr int requiredFrames = 90;

  explicit ThumbprintScanner(tandril::Scene& scene)
      : CorridorScreen(scene, "Ep1_CorridorC_OfficeDoor", 0.55) {}

  // Counts the hold one update at a time. The 90th sets the flag, beeps and ends the count, but
  // the offices open only when the thumb is lifted, through tryToOpen.
  void update() override {
    if (!scanning_) return;
    ++frames_;
    // 320.0 / 90 is about 3.56 units a frame, so the bar has gone 320 units when the hold is
    // complete; whole-number division would give 3 and end at 270.
    if (tandril::SceneElement* bar = element("bar")) bar->y += 320.0 / requiredFrames;
    if (frames_ >= requiredFrames) {
      frames_ = 0;
      play("thumbScannerBeep");
      setFlag(scannerUnlocked);
      scanning_ = false;
      complete_ = true;
    }
  }

  void onSceneElementTouch(tandril::SceneElement& e, platform::TouchPhase phase, double, double,
                           std::int64_t id, platform::DisplayObject*) override {
    if (e.name != "scanner") return;
    if (flag(powerOff)) {
      // Only the start of a touch brings the message, or each movement of the finger would bring
      // it again. The press is not fed either, so no scan begins without power.
      if (phase == platform::TouchPhase::Began) info("The scanner doesn't work without power", Millis{1000});
      return;
    }
    const Press::Step step = press_.feed(tandril().engine().stage(), e.getVisual(), phase, id);
    if (step == Press::Step::Began) {
      startScanning();
    } else if (step == Press::Step::Completed) {
      // stopScanning clears the frame count but leaves complete_ alone, which is how tryToOpen
      // still tells a full hold from a short one.
      stopScanning();
      tryToOpen();
    }
  }

 private:
  void startScanning() {
    if (complete_) return;
    channel_ = callbacks().Audio_PlaySFX("thumbScannerScan");
    if (tandril::SceneElement* bar = element("bar")) bar->alpha = 1;
    frames_ = 0;
    scanning_ = true;
  }

  // Ends a press, long enough or not, and puts the bar back to its start at -3, hidden. The
  // failure sound goes by the stored flag and not by this press: once the scanner has been
  // unlocked, a short press ends without it.
  void stopScanning() {
    tandril::SceneElement* bar = element("bar");
    if (bar) bar->alpha = 0;
    frames_ = 0;
    if (channel_) callbacks().Audio_StopChannel(std::exchange(channel_, std::nullopt));
    if (!flag(scannerUnlocked)) play("genericPuzzleFail");
    scanning_ = false;
    if (bar) bar->y = -3;
  }

  // complete_ lasts for this visit only, unlike the flag, so on a return the thumb must be held
  // for 90 frames again. opening_ keeps a further press from asking for the scene change twice.
  void tryToOpen() {
    if (!complete_ || opening_) return;
    opening_ = true;
    changeScene("Ep1_Offices");
  }

  // Leaving in the middle of a hold must end the scanning sound here, as stopScanning runs only
  // when a press completes.
  void leave() override {
    if (channel_) callbacks().Audio_StopChannel(std::exchange(channel_, std::nullopt));
  }

  int frames_ = 0;
  bool scanning_ = false, complete_ = false, opening_ = false;
  Press press_;
  tandril::Channel channel_;
};

class CorridorD final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;
  void load(const tandril::Value&) override {
    setBackTarget("Ep1_CorridorC");
    applyRadioFactor(0.8);
  }
  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name != "lockedDoor") return;
    speech("Ep1_CorridorC_EndDoor", Millis{1500});
    play("receptionLockedDoor");
  }
};

class ElectronicDoor final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_CorridorD");
    applyRadioFactor(0.8);
    if (flag(wiringSolved)) {
      if (tandril::SceneElement* door = element("doorImage")) door->hide();
    }
    showBoard();
  }

  tandril::ItemUse onItemUse(const tandril::ItemRef& item, tandril::SceneElement& e, double,
                             double) override {
    if (item->id != board || e.name != "wiringPuzzle") return tandril::ItemUse::NoEffect;
    setFlag(boardInPlace);
    callbacks().Inventory_RemoveItem(board);
    info("Ep1_CorridorD_CircuitBoardReplaced", Millis{1500});
    play("putDownBook");
    callbacks().Inventory_Hide();
    showBoard();
    // The wait is as long as the 1500 ms of the message above, so that it can be read before the
    // puzzle replaces this screen.
    after(Millis{1500}, [this] { changeScene("Ep1_CorridorD_WiringPuzzle"); });
    return tandril::ItemUse::Used;
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name == "circuitBoard") {
      // An empty socket gives nothing; without this check each press would add another board to
      // the inventory.
      if (!flag(boardInPlace)) return;
      callbacks().Inventory_AddItem(tandril::Record{{"inventoryID", board}});
      setFlag(boardInPlace, false);
      showBoard();
    } else if (e.name == "wiringPuzzle") {
      if (flag(boardInPlace) && !flag(powerOff)) {
        changeScene("Ep1_CorridorD_WiringPuzzle");
      } else {
        info("Ep1_CorridorD_CircuitBoardRequired", Millis{2000});
      }
    } else if (e.name == "door") {
      // Only the wiring counts here, so taking the board out again does not lock a door already
      // opened.
      if (flag(wiringSolved)) {
        changeScene("Ep1_Library");
      } else {
        info("Ep1_Generic_LockedDoor", Millis{2000});
      }
    }
  }

 private:
  // The board stands in its socket while it is in place, and the socket is empty
  // otherwise.
  void showBoard() const {
    // Goes by the flag, so callers change the flag first and call this afterwards.
    if (tandril::SceneElement* e = element("circuitBoard")) e->alpha = flag(boardInPlace) ? 1 : 0;
  }
};

}  // namespace

void registerCorridorsCD(tandril::SceneCodeRegistry& registry) {
  registry.add<CorridorC>("scenes.episode1.corridorC.main");
  registry.add<OfficeDoor>("scenes.episode1.corridorC.officeDoor.main");
  registry.add<ThumbprintScanner>("scenes.episode1.corridorC.thumbprintScanner.main");
  registry.add<CorridorD>("scenes.episode1.corridorD.main");
  registry.add<ElectronicDoor>("scenes.episode1.corridorD.electronicDoor.main");
}

}  // namespace brimvale
