// The library behind the electronic door: its book, the computer keyboard that the
// office desk lacks, and two walls seen up close.
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"

namespace brimvale {

namespace {

using platform::Millis;

// Used both to add the item and to ask whether it was already taken, so the two must agree.
constexpr auto keyboardItem = "ep1_Library_ComputerKeyboard";

class Library final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_CorridorD_ElectronicDoor");
    introAtOnce({"ep1_Library_IntoTextShown", "Ep1_Library_IntroText", Millis{1500}});
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name == "book") {
      // The book overlay is the one named for patient room 3; the index is saved first so that it
      // is in place when the overlay loads.
      setFlag("Ep1_PatientRoom3_CurrentBookIndex", 8);
      callbacks().Core_LoadOverlayScene("Ep1_PatientRoom3_BookOpen", tandril::OverlayEffect::Crossfade,
                                        std::nullopt, "SceneCode", true);
    } else if (e.name == "hotspotKeyboard" && !pickedUp(keyboardItem)) {
      // The pickedUp test above keeps the keyboard from being added twice.
      callbacks().Inventory_AddItem(tandril::Record{{"inventoryID", keyboardItem}});
      // The touch area and the picture are separate elements, so both are hidden.
      e.hide();
      play("genericItemPickup");
      if (tandril::SceneElement* keyboard = element("keyboard")) keyboard->hide();
    }
  }
};

// A close-up whose code does nothing but point the back button at the library.
class Wall final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;
  void load(const tandril::Value&) override { setBackTarget("Ep1_Library"); }
};

// The pencil has a line of its own here.
class LeftWall final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;
  void load(const tandril::Value&) override { setBackTarget("Ep1_Library"); }
  tandril::ItemUse onItemUse(const tandril::ItemRef& item, tandril::SceneElement& e, double,
                             double) override {
    // Both must match: the pencil, and the element named "back". Anything else is reported as
    // having no effect.
    if (item->id != "ep1_PatientRoom2_Pencil" || e.name != "back") return tandril::ItemUse::NoEffect;
    info("Ep1_Generic_ItemDoesntWork1", Millis{1500});
    // Reports Used although the message says the item does not work, so the caller does not see an
    // item without effect. The pencil is not removed from the inventory here.
    return tandril::ItemUse::Used;
  }
};

}  // namespace

// The left wall has a class of its own for its item handling, while the front wall gets by with
// the plain one.
void registerLibrary(tandril::SceneCodeRegistry& registry) {
  registry.add<Library>("scenes.episode1.library.main");
  registry.add<Wall>("scenes.episode1.library.frontWall.main");
  registry.add<LeftWall>("scenes.episode1.library.leftWall.main");
}

}  // namespace brimvale
