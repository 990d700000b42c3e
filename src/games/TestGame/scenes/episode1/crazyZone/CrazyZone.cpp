// The crazy zone, where the wing ends: a book to pick up and read, the locked door
// of the constellation room, writing that only the special glasses show, and the
// ways to the creepy-boy room and the rock wall.
#include "Tandril/Scene.h"
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/Press.h"
#include "platform/display/Stage.h"

namespace brimvale {

namespace {

using platform::Millis;

constexpr auto book = "ep1_Book";
constexpr auto doorKey = "ep1_CrazyZone_ConstellationRoomKey";
constexpr auto doorUnlocked = "ep1_ConstellationRoom_Door_Unlocked";

class CrazyZone final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_CorridorG");
    if (pickedUp(book)) {
      if (tandril::SceneElement* e = element("book")) e->alpha = 0;
    }
    hideSecretsUnlessGlassesOn();
  }

  tandril::ItemUse onItemUse(const tandril::ItemRef& item, tandril::SceneElement& e, double,
                             double) override {
    if (item->id != doorKey || e.name != "constellationRoomDoor") return tandril::ItemUse::NoEffect;
    callbacks().Inventory_RemoveItem(doorKey);
    info("Ep1_Generic_YouUnlockedTheDoor", Millis{1000});
    setFlag(doorUnlocked);
    return tandril::ItemUse::Used;
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name == "book" && !bookImage_) {
      pickUpBook(e);
    } else if (e.name == "constellationRoomDoor") {
      // The door opens only once its key has been turned in it.
      if (flag(doorUnlocked)) {
        changeScene("Ep1_ConstellationRoom");
      } else {
        info("Ep1_CrazyZone_ConstellationRoomDoor_Locked", Millis{1500});
        play("genericDoorLocked");
      }
    }
  }

 private:
  // The book goes into the bar and opens over the screen; a touch anywhere on it
  // closes it when the finger lifts. Back meanwhile reloads the zone at once.
  void pickUpBook(tandril::SceneElement& e) {
    setFlag("previousScreen", tandril::Value::record({{"name", "Ep1_CrazyZone"}}));
    callbacks().HUD_ShowElement("backButton");
    callbacks().Inventory_AddItem(tandril::Record{{"inventoryID", book}});
    callbacks().HUD_ShowInventoryItemIcon(book, Millis{1500});
    e.hide();
    play("pageTurn");
    bookImage_ = drawPicture("scenes/episode1/crazyZone/bookClose.jpg", 482, 361);
    if (!bookImage_) return;
    bookTouch_ = bookImage_->onTouch([this](const platform::TouchEvent& t) {
      if (press_.feed(tandril().engine().stage(), bookImage_, t.phase, t.id) == Press::Step::Completed)
        closeBook();
      return true;
    });
  }

  void closeBook() {
    bookTouch_.reset();
    bookImage_->removeSelf();
    bookImage_.reset();
    setBackTarget("Ep1_CorridorG");
  }

  void leave() override {
    bookTouch_.reset();
    if (bookImage_) bookImage_->removeSelf();
  }

  std::shared_ptr<platform::Picture> bookImage_;
  platform::Subscription bookTouch_;
  Press press_;
};

}  // namespace

void registerCrazyZone(tandril::SceneCodeRegistry& registry) {
  registry.add<CrazyZone>("scenes.episode1.crazyZone.main");
}

}  // namespace brimvale
