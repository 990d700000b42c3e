// The nursery off corridor C: two flash cards on the floor, the cabinet whose
// drawer the music box unlocks, the table with its picture book, and the jigsaw
// on the wall, which shows each piece once it is placed.
#include <array>
#include <utility>

#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/Press.h"
#include "platform/display/Stage.h"

namespace brimvale {

namespace {

using platform::Millis;

constexpr auto roomKey = "Ep1_KidsRoom";
// Set by the music box when its tune is played; this code only reads it.
constexpr auto tuneSolved = "ep1_KidsRoom_MusicPuzzle_Completed";
// The drawer's saved state, which decides both the sound and whether the items inside are shown.
constexpr auto drawerOpen = "ep1_KidsRoom_Cabinet_IsOpen";

const DoorRecord nurseryDoor{"nursery.jpg", roomKey, "Ep1_CorridorC"};

// Each of the jigsaw's gaps in the room's picture, and the flag of its piece placed.
constexpr std::array<std::pair<const char*, const char*>, 4> jigsawPieces{{
    {"jigsawPiece1", "ep1_KidsRoom_JigsawPuzzle_PieceOneUsed"},
    {"jigsawPiece2", "ep1_KidsRoom_JigsawPuzzle_PieceTwoUsed"},
    {"jigsawPiece3", "ep1_KidsRoom_JigsawPuzzle_PieceThreeUsed"},
    {"jigsawPiece4", "ep1_KidsRoom_JigsawPuzzle_PieceFourUsed"},
}};

// Items used anywhere in the nursery have no effect.
class NurseryScreen : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;
  tandril::ItemUse onItemUse(const tandril::ItemRef&, tandril::SceneElement&, double, double) override {
    return tandril::ItemUse::NoEffect;
  }
};

class KidsRoom final : public NurseryScreen {
 public:
  using NurseryScreen::NurseryScreen;
  void load(const tandril::Value&) override {
    applyRadioFactor(0.5);
    setBackTargetThroughDoor(nurseryDoor);
    showUntaken("starCard", "ep1_KidsRoom_FlashCard_Star");
    showUntaken("dogCard", "ep1_KidsRoom_FlashCard_Dog");
    for (const auto& [name, placed] : jigsawPieces) {
      // Only raises the alpha of placed pieces; the others stay as the layout has them.
      if (tandril::SceneElement* piece = element(name); piece && flag(placed)) piece->alpha = 1;
    }
  }

 private:
  // Makes a card visible while its item has not been picked up. A card already taken is left at
  // the layout's alpha.
  void showUntaken(const char* name, const char* item) const {
    if (tandril::SceneElement* card = element(name); card && !pickedUp(item)) card->alpha = 1;
  }
};

class Cabinet final : public NurseryScreen {
 public:
  using NurseryScreen::NurseryScreen;

  void load(const tandril::Value&) override {
    setBackTarget(roomKey);
    // Once the tune is solved the drawer opens on arrival. Since leaving closes it, the opening
    // sound is heard on each visit.
    flag(tuneSolved) ? openDrawer() : closeDrawer();
    // Must follow the drawer call, because it reads the flag that call has just written.
    updateItems();
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name == "cabinetDrawer") {
      if (flag(tuneSolved)) {
        // Each press flips the drawer, but only after the tune is solved; until then the flag
        // stays false and the items stay hidden.
        flag(drawerOpen) ? closeDrawer() : openDrawer();
      } else {
        info("Ep1_KidsRoom_CabinetLocked", Millis{1000});
      }
    }
    // Runs after a press on any element, not just the drawer, so the items shown keep up with what
    // has been picked up.
    updateItems();
  }

  void onOverlaySceneRemoved(const std::string&) override { callbacks().HUD_ShowElement("backButton"); }

 private:
  void openDrawer() const {
    // The old flag is tested before it is overwritten, so opening an open drawer is silent.
    // closeDrawer works the same way in reverse.
    if (!flag(drawerOpen)) play("kidsRoomDrawer");
    showDrawer(true);
    setFlag(drawerOpen);
  }

  void closeDrawer() const {
    if (flag(drawerOpen)) play("kidsRoomDrawer");
    showDrawer(false);
    setFlag(drawerOpen, false);
  }

  void showDrawer(bool open) const {
    if (tandril::SceneElement* back = element("back")) {
      // The two components are switched as a pair, so that exactly one drawer picture is left
      // showing.
      open ? back->showComponent("open") : back->showComponent("closed");
      open ? back->hideComponent("closed") : back->hideComponent("open");
    }
  }

  void updateItems() const {
    const bool open = flag(drawerOpen);
    const std::pair<const char*, const char*> items[] = {
        {"puzzlePiece", "ep1_KidsRoom_JigsawPuzzle_PieceTwo"},
        {"keyCard", "ep1_KidsRoom_FlashCard_Key"},
        {"ballCard", "ep1_KidsRoom_FlashCard_Ball"}};
    for (const auto& [name, item] : items) {
      tandril::SceneElement* e = element(name);
      if (!e) continue;
      // An item needs both an open drawer and not to have been taken; failing either, it is
      // hidden.
      open && !pickedUp(item) ? e->show() : e->hide();
    }
  }

  void leave() override {
    // Leaving shuts the drawer in the saved state too, with its sound if it was open.
    setFlag("ep1_KidsRoom_Cabinet_ForceClose");
    closeDrawer();
    updateItems();
  }
};

class Table final : public NurseryScreen {
 public:
  using NurseryScreen::NurseryScreen;
  void load(const tandril::Value&) override { setBackTarget(roomKey); }
};

// Four pages; a touch on the page turns to the next, round again after the last.
class PictureBook final : public NurseryScreen {
 public:
  using NurseryScreen::NurseryScreen;

  void load(const tandril::Value&) override {
    setOverlayBackTarget("Ep1_KidsRoom_Table");
    // The first page goes through the same path as the others, so opening the book also plays the
    // page sound.
    showPage(1);
  }

 private:
  void showPage(int n) {
    play("kidsRoomQuarn");
    // The old page goes before the new one is drawn, or the pages would pile up on the screen.
    if (page_) page_->removeSelf();
    page_ = drawPicture("scenes/episode1/kidsRoom/table/book/page" + std::to_string(n) + ".jpg", 480, 360);
    current_ = n;
    // Clears any half-finished press, so the new page starts with none of the old page's touch.
    press_ = {};
    touch_ = page_->onTouch([this](const platform::TouchEvent& e) {
      // The turn is put off with a zero delay because showPage replaces touch_, the subscription
      // whose handler is still running here. Page 1 gives 1 % 4 + 1 = 2, and page 4 gives 4 % 4 +
      // 1 = 1.
      if (press_.feed(tandril().engine().stage(), page_, e.phase, e.id) == Press::Step::Completed)
        after(Millis{0}, [this] { showPage(current_ % 4 + 1); });
      return true;
    });
  }

  void leave() override {
    // The subscription ends first, so no touch can reach a page that is being removed.
    touch_.reset();
    if (page_) page_->removeSelf();
    // Gives the table beneath its own back target again, the same one Table sets on loading.
    setBackTarget(roomKey);
  }

  std::shared_ptr<platform::Picture> page_;
  // Belongs to the page now shown; assigning a new one drops the handler of the page before.
  platform::Subscription touch_;
  int current_ = 1;
  Press press_;
};

}  // namespace

// The names are the keys under which the scenes find their code, so they must match the scenes'
// own.
void registerKidsRoom(tandril::SceneCodeRegistry& registry) {
  registry.add<KidsRoom>("scenes.episode1.kidsRoom.main");
  registry.add<Cabinet>("scenes.episode1.kidsRoom.cabinet.main");
  registry.add<Table>("scenes.episode1.kidsRoom.table.main");
  registry.add<PictureBook>("scenes.episode1.kidsRoom.table.book.main");
}

}  // namespace brimvale
