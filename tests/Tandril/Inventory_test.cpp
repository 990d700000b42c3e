/*
 * Checks the inventory at two levels: the model, with its item order, saving and selection, and
 * the bars that show it, one horizontal with pages and one standing upright. A fixture fills the
 * item table, opens a run and starts play; tests then add items, show a bar and either touch it
 * through the pointer or call it directly. Selection is shared between bar, inventory and HUD, so
 * one touch may be checked in all three. Slides, fades and the deselect guard run on the virtual
 * clock, which makes waits and frame counts part of what is tested.
 */
#include "Tandril/Inventory.h"

#include <fmt/core.h>

#include "GameFixture.h"
#include "Tandril/Events.h"
#include "Tandril/HudMessage.h"
#include "Tandril/InventoryView_Small.h"
#include "Tandril/InventoryView_Small_Vertical.h"

namespace {

using namespace gamestate;
using tandril::ItemRef;
using tandril::ViewMode;

// Turns items into their ids so that order can be compared and read in a failure message.
std::vector<std::string> ids(const std::vector<ItemRef>& items) {
  std::vector<std::string> out;
  out.reserve(items.size());
  for (const auto& i : items) out.push_back(i->id);
  return out;
}

class InventoryModel : public GameTest {
 protected:
  InventoryModel() {
    // The rows cover the cases of the list rules: a and d are plain, b is forced to the front, c
    // to a place beyond the end, e carries a hide mark, and "bad" is no record at all.
    table = inventoryTable({{"a", item(1)},
                            {"b", item(2, {{"forcedInventoryIndex", "1"}})},
                            {"c", item(3, {{"forcedInventoryIndex", "9"}})},
                            {"d", item(4)},
                            {"e", item(1, {{"hideInInventory", "false"}})},
                            {"bad", Value("not a row")}});
    open();
    startGame();
  }
};

TEST_F(InventoryModel, ForcedIndexesPlaceItemsInEveryListButNeverReorderTheHeldOnes) {
  for (const char* id : {"d", "c", "a", "b", "e"}) inventory().addItem(id, false);
  // The items were taken as d, c, a, b, e. Without the forced ones that leaves d, a, e; then b
  // goes in at 1, and c, whose 9 lies past the end, goes last.
  EXPECT_EQ(ids(inventory().getItems(false)), (std::vector<std::string>{"b", "d", "a", "e", "c"}));
  // Newest first turns only the free items round, to e, a, d. The forced b and c keep their
  // places.
  EXPECT_EQ(ids(inventory().getItems(true)), (std::vector<std::string>{"b", "e", "a", "d", "c"}));
  // A mark counts when present, even as the text "false".
  EXPECT_EQ(ids(inventory().getItemsForInventoryView(true)), (std::vector<std::string>{"b", "a", "d", "c"}));
  EXPECT_TRUE(inventory().hasItem("e"));
  // A range counts from 1, includes both ends and reads the order taken, without forced places: d,
  // then c.
  EXPECT_EQ(ids(inventory().getItemRange(1, 2)), (std::vector<std::string>{"d", "c"}));
  EXPECT_FALSE(inventory().hasItem("bad"));
}

TEST_F(InventoryModel, ARestartRestoresTheHeldItemsInTheOrderTakenWithoutSaving) {
  for (const char* id : {"d", "a"}) inventory().addItem(id, false);
  // Adding saves at once, removing does not. The restart therefore brings a back.
  inventory().removeItem("a");  // not saved until the game's next save
  open();
  startGame();
  // d before a is the order taken; sorting by id would have turned them round.
  EXPECT_EQ(ids(inventory().getItems(false)), (std::vector<std::string>{"d", "a"}));
  // Compares pointers: the held item is the very object the item data gives out, even after a
  // restart.
  EXPECT_EQ(inventory().getItem("a"), inventory().getItemData("a"));
}

TEST_F(InventoryModel, AddingEveryItemStepsEvery100msUntilTheSceneChanges) {
  wait(250ms);
  inventory().addAllItemsToInventory();
  // Steps fall at 100ms and 200ms, so a and b are in when the scene changes at 250ms. The full
  // second afterwards would have been enough for the other three.
  wait(250ms);
  go("Ep1_Corridor");
  wait(1s);
  // A range that runs past the end is cut to what is held.
  EXPECT_EQ(ids(inventory().getItemRange(1, 9)), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(stored("inventory1"), nlohmann::json({{"a", true}, {"b", true}}));
}

TEST_F(InventoryModel, TheRememberedItemIsSelectedOnEveryShowUntilCleared) {
  inventory().addItem("a", false);
  inventory().setItemToSelectOnNextShow(inventory().getItem("a"));
  int shows = 0;
  auto sub = world.rig.engine.events().listen<tandril::InventoryItemSelectedEvent>([&](const auto& e) {
    if (e.wasSelectedOnInventoryShow) ++shows;
  });
  // Two rounds, because the first show must not use the remembered item up.
  for (int i = 0; i < 2; ++i) {
    inventory().show(ViewMode::Small, std::nullopt, std::nullopt);
    EXPECT_EQ(inventory().getCurrentlySelectedItem(), inventory().getItem("a"));
    wait(1s);
    inventory().hide(std::nullopt, false);
    wait(1s);
  }
  EXPECT_EQ(shows, 2);
}

class HorizontalBar : public GameTest {
 protected:
  HorizontalBar() {
    std::vector<std::pair<std::string, Value>> items;
    // Frames repeat after four: i4 has frame 4, i5 has frame 1 again and i7 has frame 3.
    for (int i = 1; i <= 7; ++i) items.emplace_back(fmt::format("i{}", i), item((i - 1) % 4 + 1));
    table = inventoryTable(items);
    open();
    startGame();
  }
  // Needs a bar that has been shown. Hiding and showing again builds a new one, so a reference is
  // good only until then.
  tandril::InventoryView_Small& bar() { return *inventory().getCurrentView(); }
  void hold(int n) {
    for (int i = 1; i <= n; ++i) inventory().addItem(fmt::format("i{}", i), false);
  }
  // Touches the icon in a slot of the raised bar.
  void touchSlot(int slot) {
    // Slots count from 1 and icons from 0. An empty slot holds null, so the slot touched must be
    // filled.
    const auto& icon = bar().icons()[static_cast<std::size_t>(slot - 1)];
    // Goes through the sprite's own position, so the touch lands wherever the bar stands at that
    // moment.
    const platform::Point p = icon->sprite->localToContent({0, 0});
    world.rig.engine.pointer().press(p);
    world.rig.engine.pointer().release(p);
  }
};

TEST_F(HorizontalBar, DrawsTheNewestItemsInTheirSlotsAndPagesBySix) {
  hold(7);
  inventory().show(ViewMode::Small, std::nullopt, std::nullopt);
  wait(600ms);
  EXPECT_TRUE(bar().nextHighlighted());
  EXPECT_FALSE(bar().previousHighlighted());
  // Newest first: i7 (frame 3, blue) in slot 1, i6 (green) in slot 2, i5 (red) in slot 3.
  const platform::Color expected[] = {{0, 0, 1, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}};
  const double xs[] = {60, 105, 149};
  for (int s = 0; s < 3; ++s) {
    // The bar is centred on 240, so taking off half its width gives its left edge, and xs leads
    // from there to the slot. Raised, its top is at 270 (320 less its height of 50), and 24 below
    // that lies within the icons.
    const platform::Color c = pixel(240 - bar().getVisual()->width() / 2 + xs[s], 270 + 24);
    EXPECT_NEAR(c.r, expected[s].r, 0.1) << "slot " << s + 1;
    EXPECT_NEAR(c.g, expected[s].g, 0.1) << "slot " << s + 1;
    EXPECT_NEAR(c.b, expected[s].b, 0.1) << "slot " << s + 1;
  }
  bar().nextItem();
  EXPECT_TRUE(bar().previousHighlighted());
  EXPECT_FALSE(bar().nextHighlighted());
  // Six to a page, newest first: i7 to i2 fill the first page and i1 is left alone on the second.
  EXPECT_EQ(bar().icons()[0]->item->id, "i1");
  EXPECT_EQ(bar().icons()[1], nullptr);
}

TEST_F(HorizontalBar, SixItemsShowNoPageHighlight) {
  // Exactly one full page, the edge case beside the seven items above.
  hold(6);
  inventory().show(ViewMode::Small, std::nullopt, std::nullopt);
  EXPECT_FALSE(bar().nextHighlighted());
  EXPECT_FALSE(bar().previousHighlighted());
}

TEST_F(HorizontalBar, ADeselectWaitsSixteenFramesUnlessForced) {
  // Gives i3 a name before a fresh run starts, so the first touch has something to put in the name
  // box.
  world.strings.table["i3_name"] = "Spoon";
  open();
  startGame();
  hold(3);
  inventory().show(ViewMode::Small, std::nullopt, std::nullopt);
  wait(600ms);
  std::vector<std::string> deselected;
  int selected = 0;
  auto d = world.rig.engine.events().listen<tandril::InventoryItemDeselectedEvent>(
      [&](const auto& e) { deselected.push_back(e.item ? e.item->id : "none"); });
  auto s =
      world.rig.engine.events().listen<tandril::InventoryItemSelectedEvent>([&](const auto&) { ++selected; });

  touchSlot(1);
  EXPECT_EQ(inventory().getCurrentlySelectedItem()->id, "i3");
  EXPECT_NE(bar().glow(), nullptr);
  EXPECT_NE(bar().nameBox(), nullptr);
  // Counted after the first touch, so that only a click from the repeated touch would show as a
  // change.
  const int clicks = world.journal.count("sound genericClick");
  touchSlot(1);  // the same item again: announced, nothing else
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(world.journal.count("sound genericClick"), clicks);

  // Fifteen frames after the first touch the guard still holds, so the selection passes from i3 to
  // i2 without a word about i3. One frame more makes sixteen, and leaving i2 is announced. The
  // count runs from the first touch; choosing i2 did not start it again.
  for (int f = 0; f < 15; ++f) world.frame();
  touchSlot(2);  // within the guard: no deselect announced
  EXPECT_TRUE(deselected.empty());
  EXPECT_EQ(inventory().getCurrentlySelectedItem()->id, "i2");
  world.frame();
  touchSlot(3);  // after 16 frames
  EXPECT_EQ(deselected, std::vector<std::string>{"i2"});

  // Forcing passes over the guard, although i1 was chosen only a moment ago. The second call has
  // nothing left to put away and still announces, with no item, which the listener above notes as
  // "none".
  bar().deselectItem(true);
  bar().deselectItem(true);
  EXPECT_EQ(deselected, (std::vector<std::string>{"i2", "i1", "none"}));
  EXPECT_EQ(bar().glow(), nullptr);
}

TEST_F(HorizontalBar, SlidesUpOnShowAndDownOnHideAndShowAgainRebuilds) {
  hold(1);
  inventory().show(ViewMode::Small, std::nullopt, std::nullopt);
  auto* first = &bar();
  wait(600ms);
  // 320 less the bar's height of 50. Hidden, it stands at 370, wholly below the content area.
  EXPECT_DOUBLE_EQ(bar().getVisual()->y, 270);
  inventory().show(ViewMode::Small, std::nullopt, std::nullopt);
  EXPECT_EQ(&bar(), first);  // only refreshed
  inventory().hide(std::nullopt, false);
  // Closed as soon as hide() is called, while the bar is still sliding.
  EXPECT_FALSE(inventory().isOpen());
  wait(600ms);
  EXPECT_DOUBLE_EQ(bar().getVisual()->y, 320 + 50);
  // No mode is given, yet a bar comes up. The old one was dropped with the hide, so first is used
  // for its address only.
  inventory().show(std::nullopt, std::nullopt, std::nullopt);
  EXPECT_NE(&bar(), first);
}

// Closed at once after a choice, the bar still puts the choice away: the next show
// builds a new bar, which could never undo a selection it did not make.
TEST_F(HorizontalBar, HidingInsideTheGuardPutsTheSelectionAway) {
  hold(2);
  inventory().show(ViewMode::Small, std::nullopt, std::nullopt);
  wait(600ms);
  std::vector<std::string> deselected;
  auto d = world.rig.engine.events().listen<tandril::InventoryItemDeselectedEvent>(
      [&](const auto& e) { deselected.push_back(e.item ? e.item->id : "none"); });
  touchSlot(1);
  // One frame is far inside the sixteen of the guard, so an ordinary deselect would be held back
  // here. Hiding has to get past it.
  world.frame();
  inventory().hide(std::nullopt, false);
  EXPECT_EQ(deselected, std::vector<std::string>{"i2"});
  EXPECT_EQ(inventory().getCurrentlySelectedItem(), nullptr);
  wait(600ms);
  inventory().show(std::nullopt, std::nullopt, std::nullopt);
  wait(600ms);
  // Checked again after the new bar is up, since showing must not bring the old choice back.
  EXPECT_EQ(inventory().getCurrentlySelectedItem(), nullptr);
  EXPECT_EQ(bar().glow(), nullptr);
}

TEST_F(HorizontalBar, TheSelectedItemsDescriptionShowsOnTheHudUntilDeselected) {
  // Texts are found by the item's id with an ending, here "_description". The run is opened again
  // after the text is in place.
  world.strings.table["i1_description"] = "A rusty key";
  open();
  startGame();
  hold(1);
  inventory().show(ViewMode::Small, std::nullopt, std::nullopt);
  wait(600ms);
  touchSlot(1);
  ASSERT_NE(hud().getCurrentMessage(), nullptr);
  EXPECT_EQ(hud().getCurrentMessage()->getText()->text(), "A rusty key");
  bar().deselectItem(true);
  EXPECT_EQ(hud().getCurrentMessage(), nullptr);
}

TEST_F(HorizontalBar, TheGlowFollowsTheSelectedItemFromPageToPage) {
  hold(7);
  inventory().show(ViewMode::Small, std::nullopt, std::nullopt);
  wait(600ms);
  touchSlot(1);  // i7
  // Paging at once, while the deselect guard keeps the selection.
  bar().nextItem();
  EXPECT_EQ(inventory().getCurrentlySelectedItem()->id, "i7");
  // Not shown can mean that there is no glow or that it is hidden; either will do.
  const auto glowShown = [&] { return bar().glow() != nullptr && bar().glow()->isVisible; };
  EXPECT_FALSE(glowShown()) << "i7 is not on this page";
  touchSlot(1);  // i1, alone on page 2, takes the touch
  EXPECT_EQ(inventory().getCurrentlySelectedItem()->id, "i1");
  // Back on the first page, i1 is the item out of sight, so the glow must not stay on whatever now
  // fills its slot.
  bar().previousItem();
  EXPECT_FALSE(glowShown());
  bar().nextItem();
  ASSERT_TRUE(glowShown());
  EXPECT_DOUBLE_EQ(bar().glow()->x, bar().icons()[0]->sprite->x);
}

TEST_F(HorizontalBar, AnItemWhoseTextsAreMissingShowsNoneOfThem) {
  // i1 has a name only; the tables have no description or pick-up text for it.
  world.strings.table["i1_name"] = "Key";
  open();
  startGame();
  // Goes through the callback rather than addItem(), as this is the call that would show a pick-up
  // text if there were one.
  cb().Inventory_AddItem(tandril::Record{{"inventoryID", "i1"}}, false);
  EXPECT_EQ(hud().getCurrentMessage(), nullptr) << "no pick-up text";
  inventory().show(ViewMode::Small, std::nullopt, std::nullopt);
  wait(600ms);
  touchSlot(1);
  EXPECT_EQ(inventory().getCurrentlySelectedItem()->id, "i1");
  ASSERT_NE(bar().nameBox(), nullptr);
  EXPECT_EQ(hud().getCurrentMessage(), nullptr) << "no description";
  // The same for an item without any text: selected, with no name box.
  for (int f = 0; f < 16; ++f) world.frame();
  // The newest item takes slot 1 of the open bar, so the next touch meets i2 and no longer i1.
  inventory().addItem("i2", false);
  touchSlot(1);
  EXPECT_EQ(inventory().getCurrentlySelectedItem()->id, "i2");
  EXPECT_EQ(bar().nameBox(), nullptr);
  EXPECT_EQ(hud().getCurrentMessage(), nullptr);
}

class VerticalBar : public GameTest {
 protected:
  VerticalBar() : GameTest("tall-phone") {
    // Only a has full images, two of them, and their files do not exist.
    table = inventoryTable(
        {{"a", item(1, {{"fullImages", Value::list({"one.png", "two.png"})}})}, {"b", item(2)}});
    open();
    startGame();
  }
};

TEST_F(VerticalBar, StandsAtTheLeftForGoodAndHidingOnlyTakesTheSelectionAway) {
  inventory().addItem("a", false);
  inventory().addItem("b", false);
  inventory().show(ViewMode::SmallVertical, std::nullopt, std::nullopt);
  auto* bar = dynamic_cast<tandril::InventoryView_Small_Vertical*>(inventory().getCurrentView());
  ASSERT_NE(bar, nullptr);
  EXPECT_DOUBLE_EQ(bar->getVisual()->x, 18);
  EXPECT_DOUBLE_EQ(bar->icons()[0]->sprite->y, 65);
  EXPECT_EQ(bar->icons()[0]->item->id, "b");

  // Newest first puts b in slot 1, so slot 2 is a, the item with the pictures.
  ASSERT_TRUE(bar->selectItem(tandril::InventoryView_Small::Slot{2}));
  ASSERT_NE(bar->getFullImages(), nullptr);
  // One child for each listed name, even though neither file can be read.
  EXPECT_EQ(bar->getFullImages()->numChildren(), 2u);
  EXPECT_EQ(bar->nameBox(), nullptr);

  int closes = 0;
  auto sub = world.rig.engine.events().listen<tandril::InventoryCloseEvent>([&](const auto&) { ++closes; });
  inventory().hide(std::nullopt, false);
  // The close is announced and the selection goes, but the bar stays up and still counts as open.
  // Only the second hide, with true as its last argument, takes it away.
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(inventory().isOpen());
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->glow(), nullptr);
  inventory().hide(std::nullopt, true);
  EXPECT_FALSE(bar->isVisible());
  EXPECT_DOUBLE_EQ(bar->getVisual()->alpha, 0);
}

TEST_F(VerticalBar, AFullImageMovesWhenDraggedAndGoesWhenTapped) {
  inventory().addItem("a", false);
  inventory().show(ViewMode::SmallVertical, std::nullopt, std::nullopt);
  wait(1s);
  auto* bar = dynamic_cast<tandril::InventoryView_Small_Vertical*>(inventory().getCurrentView());
  ASSERT_TRUE(bar->selectItem(std::string("a")));
  auto* pictures = bar->getFullImages();
  ASSERT_EQ(pictures->numChildren(), 2u);
  // The pictures' files are missing: give the front one a size to be touched by.
  auto picture = std::dynamic_pointer_cast<platform::Picture>(pictures->children().back());
  picture->setSize(60, 60);
  const platform::Point at{picture->x, picture->y};
  auto& pointer = world.rig.engine.pointer();
  pointer.press(at);
  // A press that moves before its release is a drag: the picture follows by the same 30 and is not
  // taken for tapped.
  pointer.move({at.x + 30, at.y + 10});
  pointer.release({at.x + 30, at.y + 10});
  EXPECT_DOUBLE_EQ(picture->x, at.x + 30);
  EXPECT_FALSE(picture->removed());
  // Tapped at its new place, as the drag has moved it away from the point pressed before.
  world.tap(picture->x, picture->y);
  EXPECT_TRUE(picture->removed());
}

}  // namespace
