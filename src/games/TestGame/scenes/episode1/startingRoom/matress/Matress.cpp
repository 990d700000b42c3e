// The mattress, close up. Something hard is sewn inside it: with the knife, a tap
// stabs it and a long stroke rips it open along the stroke, showing the bathroom
// key and using the knife up. Without the knife a touch only comments on it.
#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "Tandril/Utils.h"
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"

namespace brimvale {

namespace {

using platform::Millis;

constexpr auto knifeId = "ep1_StartingRoom_Knife";
constexpr auto rippedFlag = "ep1_StartingRoom_Matress_Ripped";
constexpr auto knifeStuckFlag = "ep1_StartingRoom_Matress_KnifeStuck";
constexpr auto surface = "matressOverlay";
// A stroke longer than this rips; anything shorter ends as a stab.
constexpr double ripLength = 50;
constexpr std::size_t keptStabs = 10;

class Matress final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_StartingRoom");
    if (!flag(knifeStuckFlag)) hideElement("knife");
    if (!flag(rippedFlag)) {
      hideElement("rip");
      hideElement("key");
    }
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name == "knife") callbacks().Inventory_AddItem(e);
  }

  void onItemPickup(const tandril::ItemRef& item) override {
    if (!item || item->id != knifeId) return;
    hideElement("knife");
    setFlag(knifeStuckFlag, false);
  }

  void onSceneElementTouch(tandril::SceneElement& e, platform::TouchPhase phase, double x, double y,
                           std::int64_t, platform::DisplayObject*) override {
    if (e.name != surface) return;
    if (selected(knifeId)) {
      if (phase == platform::TouchPhase::Began) {
        strokeStart_ = platform::Point{x, y};
      } else if (phase == platform::TouchPhase::Ended) {
        const platform::Point start = strokeStart_.value_or(platform::Point{0, 0});
        strokeStart_.reset();
        const platform::Point end{x, y};
        if (std::hypot(end.x - start.x, end.y - start.y) > ripLength) rip(end, start);
      }
      return;
    }
    if (phase != platform::TouchPhase::Ended && phase != platform::TouchPhase::Cancelled) return;
    if (flag(rippedFlag)) {
      info("Ep1_StartingRoom_Mattress_PostRip", Millis{2000});
    } else {
      info("Ep1_StartingRoom_Mattress_PreRip", Millis{1500});
    }
  }

  // A knife touch that did not rip, ending on the mattress, is a stab.
  tandril::ItemUse onItemUse(const tandril::ItemRef& item, tandril::SceneElement& e, double x,
                             double y) override {
    if (item->id != knifeId || e.name != surface) return tandril::ItemUse::NoEffect;
    stab(x, y);
    return tandril::ItemUse::Used;
  }

 private:
  void hideElement(const std::string& name) const {
    if (tandril::SceneElement* e = element(name)) e->hide();
  }

  void stab(double x, double y) {
    info("Ep1_StartingRoom_Mattress_Stab", Millis{1000});
    play("mattressStab");
    auto mark = drawPictureAt("scenes/episode1/startingRoom/matress/rip.png", 190, 59, x, y);
    if (!mark) return;
    mark->xScale = mark->yScale = 0.2;
    mark->rotation = tandril().engine().random().range(0, 360);
    stabs_.push_back(mark);
    if (stabs_.size() <= keptStabs) return;
    auto oldest = stabs_.front();
    stabs_.pop_front();
    tandril().transitionTo(oldest, {.alpha = 0.0},
                           {.time = Millis{500}, .onComplete = [oldest] { oldest->removeSelf(); }});
  }

  // The tear runs along the stroke: its picture lies level for a stroke from right
  // to left.
  void rip(platform::Point end, platform::Point start) const {
    // Put away as well as removed, so that the end of this touch is no stab.
    callbacks().Inventory_RemoveItem(knifeId);
    callbacks().Inventory_DeselectItem(true);
    callbacks().Inventory_Hide();
    info("Ep1_StartingRoom_Mattress_Rip", Millis{2000});
    setFlag(rippedFlag);
    if (tandril::SceneElement* tear = element("rip")) {
      tear->setRotation(tandril::Utils::getAngleBetween(end, start) - 90);
      tear->show();
    }
    if (tandril::SceneElement* key = element("key")) key->show();
    constexpr std::array<const char*, 3> tearing{"mattressRip1", "mattressRip2", "mattressRip3"};
    play(tearing[static_cast<std::size_t>(tandril().engine().random().range(0, 2))]);
  }

  std::optional<platform::Point> strokeStart_;
  // This visit's stab marks, oldest first.
  std::deque<std::shared_ptr<platform::Picture>> stabs_;
};

}  // namespace

void registerMattress(tandril::SceneCodeRegistry& registry) {
  registry.add<Matress>("scenes.episode1.startingRoom.matress.main");
}

}  // namespace brimvale
