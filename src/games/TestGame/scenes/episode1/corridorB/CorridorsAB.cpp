// Corridors A and B behind the starting room, the pin board, and the door at the
// end of corridor B whose card reader ends the first chapter. The doors to the
// patient rooms and the storage room are layout hotspots onto the door close-up.
#include <cmath>

#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/WayBack.h"
#include "platform/display/Stage.h"

namespace brimvale {

namespace {

using platform::Millis;

constexpr auto keyCard = "ep1_KidsRoom_FlashCard_Key";
constexpr auto unlocked = "ep1_CorridorB_SwipeDoor_Unlocked";
constexpr auto powerOff = "Ep1_MainPower_Off";

class CorridorA final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;
  void load(const tandril::Value&) override {
    setBackTarget("Ep1_StartingRoom");
    introDelayed({"ep1_CorridorA_IntroTextShown", "Ep1_CorridorA_IntroText", Millis{2000}});
    applyRadioFactor(0.2);
  }
};

class CorridorB final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;
  void load(const tandril::Value&) override {
    setBackTarget("Ep1_CorridorA");
    applyRadioFactor(0);
  }
};

// The far end of corridor B: the reader until the door opens, then the way on —
// unless the power is off, when only the reader answers.
class CorridorBMiddle final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;
  void load(const tandril::Value&) override { setBackTarget("Ep1_CorridorB"); }
  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name != "hotspotSwiper") return;
    const bool through = !flag(powerOff) && flag(unlocked);
    changeScene(through ? "Ep1_WaitingRoom" : "Ep1_CorridorB_SwipeDoor_SwipeBox");
  }
};

class SwipeDoor final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;
  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name == "door" && flag(unlocked)) changeScene("Ep1_WaitingRoom");
  }
};

// The card is swiped through the reader: a drag of more than 20 units from where
// the touch began.
class SwipeBox final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override { setBackTarget("Ep1_CorridorB_Middle"); }

  void onSceneElementTouch(tandril::SceneElement& e, platform::TouchPhase phase, double x, double y,
                           std::int64_t id, platform::DisplayObject*) override {
    if (e.name != "swipeBox") return;
    if (!selected(keyCard)) {
      info("Ep1_CorridorB_KeyCardNeeded", Millis{1000});
      return;
    }
    platform::Stage& stage = tandril().engine().stage();
    switch (phase) {
      case platform::TouchPhase::Began:
        start_ = {x, y};
        focused_ = true;
        stage.setFocus(e.getVisual(), id);
        break;
      case platform::TouchPhase::Ended:
        if (!focused_) break;
        [[fallthrough]];
      case platform::TouchPhase::Cancelled: {
        const platform::Point from = start_.value_or(platform::Point{0, 0});
        if (std::hypot(x - from.x, y - from.y) > 20) {
          play("keyCardSwipe");
          useCard();
        } else {
          play("genericPuzzleFail");
          speech("Ep1_CorridorB_SwipeNeeded", Millis{1000});
        }
        start_.reset();
        focused_ = false;
        stage.setFocus(nullptr, id);
        break;
      }
      default:
        break;
    }
  }

 private:
  void useCard() {
    if (flag(powerOff)) {
      info("The scanner doesn't work without power", Millis{1000});
      return;
    }
    if (flag(unlocked)) return;
    callbacks().Inventory_RemoveItem(keyCard);
    play("genericPuzzleComplete");
    setFlag(unlocked);
    info("Ep1_Generic_YouUnlockedTheDoor", Millis{1000});
    after(Millis{1000}, [this] {
      setFlag("ep1_CurrentChapterIndex", "2");
      changeScene("Ep1_NewChapter");
    });
  }

  std::optional<platform::Point> start_;
  bool focused_ = false;
};

}  // namespace

void registerCorridorsAB(tandril::SceneCodeRegistry& registry) {
  registry.add<CorridorA>("scenes.episode1.corridorA.main");
  addWayBack(registry, "scenes.episode1.corridorA.pinBoard.main", "Ep1_CorridorA");
  registry.add<CorridorB>("scenes.episode1.corridorB.main");
  registry.add<CorridorBMiddle>("scenes.episode1.corridorB.middle.main");
  registry.add<SwipeDoor>("scenes.episode1.corridorB.swipeDoor.main");
  registry.add<SwipeBox>("scenes.episode1.corridorB.swipeDoor.swipeBox.main");
}

}  // namespace brimvale
