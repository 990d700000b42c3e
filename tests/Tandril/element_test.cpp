/*
 * Plays touches and keys into a fixture game and checks what its journal, HUD, inventory and
 * screen then show. SetUp registers the Room layout with a recording scene code, and a test that
 * needs other scenes or another code for Room registers them before the scene concerned is
 * entered. enter() starts the world, changes to Room and empties the journal, so that the lines
 * left over come from the test's own steps. The parameterised suites derive from the same fixture
 * and vary one tap, with the expected outcome as data.
 */
#include <gtest/gtest.h>

#include "Tandril/Tandril.h"
#include "fixture/FixtureGame.h"

namespace {

using namespace fixture;
using tandril::ItemUse;

// A room with a knife to pick up, a painting that speaks, a desk with a
// description and a lamp with neither; all side by side.
class Elements : public ::testing::Test {
 protected:
  // The boxes are 100 wide and start at x 0, 100, 200 and 300, so a tap at y 50 with x 50, 150,
  // 250 or 350 lands in the middle of one of them. The painting carries both a speech and a
  // description, which lets the tests see which of the two wins. Moving a box means changing the
  // taps below as well.
  void SetUp() override {
    w.scene("Room",
            layout({element("knife", {rect(0, 0, 100, 100)},
                            {{"canBePickedUp", true}, {"inventoryID", "knife"}, {"pickupSound", "knifeUp"}}),
                    element("painting", {rect(100, 0, 100, 100)},
                            {{"speech", "Painting_Speech"}, {"description", "Painting_Description"}}),
                    element("desk", {rect(200, 0, 100, 100)},
                            {{"description", "Desk_Description"},
                             {"noEffectMessages", {{"key", "Desk_KeyDoesNotFit"}}}}),
                    element("lamp", {rect(300, 0, 100, 100)})}));
    w.record("Room");
  }
  // Items are defined after start() and only when an inventory was asked for, since the game's
  // inventory is not touched here otherwise. The journal is emptied last; without that, lines
  // written while starting and loading Room would stand before each expected list.
  void enter(bool withInventory = true) {
    w.start(withInventory);
    if (withInventory) {
      w.game->inventory->define("knife", "Knife_OnPickup");
      w.game->inventory->define("key");
      // The goggles are the one item defined with the third argument set, and the check on a worn
      // item depends on it.
      w.game->inventory->define("goggles", "", true);
    }
    w.cb().Core_ChangeScene("Room");
    w.journal.lines.clear();
  }
  // The journal without the framework's own saves.
  std::vector<std::string> lines() const {
    // Drops exact matches of the save line and keeps the rest in order, so comparing the result
    // with a full list also catches extra, missing or reordered lines.
    std::vector<std::string> out;
    for (const auto& l : w.journal.lines) {
      if (l != "game:save") out.push_back(l);
    }
    return out;
  }
  World w;
};

// One tap at (x, 50) on the fixture's room, with the complete journal it must leave, in order.
struct Press {
  const char* what;
  double x;
  std::vector<std::string> expected;
};

// Elements is already a test class, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class PressRoad : public Elements, public ::testing::WithParamInterface<Press> {};

TEST_P(PressRoad, PicksUpSpeaksOrDescribesThenTellsTheCode) {
  enter();
  w.tap(GetParam().x, 50);
  EXPECT_EQ(lines(), GetParam().expected) << GetParam().what;
}

// The feedback to the player comes before the lines of the scene's code in each case that has any.
// The three elements that stay end with a second tap line, such as "Room:tap lamp 1"; the knife
// has none, because by then it has been picked up and is gone.
INSTANTIATE_TEST_SUITE_P(
    Elements, PressRoad,
    ::testing::Values(
        Press{"pick-up",
              50,
              {"sound knifeUp", "inventory:add knife", "hud:icon knife", "hud:text Knife_OnPickup",
               "sound itemPickup-knife", "Room:tap knife", "Room:press knife"}},
        Press{
            "speech first",
            150,
            {"hud:text Painting_Speech", "Room:tap painting", "Room:press painting", "Room:tap painting 1"}},
        Press{"description",
              250,
              {"hud:text Desk_Description", "Room:tap desk", "Room:press desk", "Room:tap desk 1"}},
        Press{"nothing to show", 350, {"Room:tap lamp", "Room:press lamp", "Room:tap lamp 1"}}));

// The knife's pick-up flag has no effect here: no sound, no text, and the closing "Room:tap knife
// 1" appears because the knife is still in place.
TEST_F(Elements, BeforeThereIsAnInventoryOnlyTheEventsAreAnnounced) {
  enter(false);
  w.tap(50, 50);
  EXPECT_EQ(lines(), (std::vector<std::string>{"Room:tap knife", "Room:press knife", "Room:tap knife 1"}));
}

TEST_F(Elements, APickedUpElementIsGoneAndStaysHiddenOnTheNextVisit) {
  enter();
  w.tap(50, 50);
  EXPECT_TRUE(w.game->inventory->hasItem("knife"));
  EXPECT_EQ(w.current()->getElement("knife")->getVisual(), nullptr);
  // A second tap on the same spot must not add the knife again, so the inventory still holds one
  // item.
  w.tap(50, 50);
  EXPECT_EQ(w.game->inventory->held.size(), 1u);
  w.cb().Core_ChangeScene("Room");
  // The element is looked up again after the scene change. On this visit it exists once more,
  // built from the layout, but its component is hidden; that differs from the moment after the
  // pick-up, when the element's visual was null.
  auto* knife = w.current()->getElement("knife");
  w.frame();
  EXPECT_FALSE(knife->components()[0]->getVisual()->isVisible);
}

// The coin lies at y 200 to 300, below the room's row of boxes, so the taps at (50, 250) cannot
// hit the knife underneath. Its layout names no pickup sound, which is why the generic one is
// counted.
TEST_F(Elements, AThingPickedUpInACloseUpLeavesTheCloseUp) {
  w.scene("Drawer", layout({element("coin", {rect(0, 200, 100, 100)},
                                    {{"canBePickedUp", true}, {"inventoryID", "coin"}})}));
  w.record("Drawer");
  enter();
  w.game->inventory->define("coin");
  tandril::Scene* drawer = w.cb().Core_LoadOverlayScene("Drawer");
  ASSERT_NE(drawer, nullptr);
  w.tap(50, 250);
  EXPECT_TRUE(w.game->inventory->hasItem("coin"));
  EXPECT_EQ(drawer->getElement("coin")->getVisual(), nullptr);
  // Counted after the first tap and compared after the second, so the check holds however often
  // the first pick-up played the sound.
  const auto sounds = w.journal.count("sound genericItemPickup");
  w.tap(50, 250);
  EXPECT_EQ(w.journal.count("sound genericItemPickup"), sounds) << "nothing is left there to pick up";
}

// The answer is what the room's code returns when an item is used on an element; expected is the
// whole journal that follows from it.
struct Use {
  ItemUse answer;
  const char* element;
  double x;
  std::vector<std::string> expected;
};

class ItemUses : public Elements, public ::testing::WithParamInterface<Use> {};

TEST_P(ItemUses, TheCodeDecidesAndThePlayerIsToldWhenItHasNoEffect) {
  const Use u = GetParam();
  // Takes the place of the plain recorder from SetUp, so it has to come before enter(), which
  // builds the scene. The lambda refers to the local u, which is still alive because Room is
  // entered within this body.
  w.code("Room", [&](tandril::Scene& s) {
    auto r = std::make_unique<Recorder>(s, w.journal, "Room");
    r->itemUse = u.answer;
    return r;
  });
  enter();
  w.game->inventory->addItem("key", true);
  w.game->inventory->selected = w.game->inventory->getItem("key");
  // Emptied again, because adding and selecting the key may have written lines of their own.
  w.journal.lines.clear();
  w.tap(u.x, 50);
  EXPECT_EQ(lines(), u.expected);
}

// Used puts the inventory away and deselects the key. NoEffect plays a sound, shows a text and
// deselects, but does not hide the inventory; the desk supplies its own text for the key, the lamp
// falls back to the generic one. Ignored leaves the selection alone and tells the player nothing.
// None of the cases has a press line or shows the desk's description: a selected item replaces the
// ordinary press.
INSTANTIATE_TEST_SUITE_P(
    Elements, ItemUses,
    ::testing::Values(Use{ItemUse::Used,
                          "lamp",
                          350,
                          {"hook:itemUse key", "Room:itemUse key on lamp", "inventory:hide",
                           "inventory:deselect forced", "Room:tap lamp 1"}},
                      Use{ItemUse::NoEffect,
                          "lamp",
                          350,
                          {"hook:itemUse key", "Room:itemUse key on lamp", "sound genericItemHasNoEffect",
                           "hud:text Ep1_Generic_ItemHasNoEffect", "inventory:deselect forced",
                           "Room:tap lamp 1"}},
                      Use{ItemUse::NoEffect,
                          "desk",
                          250,
                          {"hook:itemUse key", "Room:itemUse key on desk", "sound genericItemHasNoEffect",
                           "hud:text Desk_KeyDoesNotFit", "inventory:deselect forced", "Room:tap desk 1"}},
                      Use{ItemUse::Ignored,
                          "lamp",
                          350,
                          {"hook:itemUse key", "Room:itemUse key on lamp", "Room:tap lamp 1"}}));

// The no-effect text stays 1500 ms against 1000 ms for a speech. The room's code would answer
// NoEffect for the goggles too, so seeing the painting's speech as the first line shows that the
// worn item never reached it.
TEST_F(Elements, TheNoEffectTextLastsLongerAndAWornItemActsAsNoItem) {
  w.code("Room", [&](tandril::Scene& s) {
    auto r = std::make_unique<Recorder>(s, w.journal, "Room");
    r->itemUse = ItemUse::NoEffect;
    return r;
  });
  enter();
  auto& inv = *w.game->inventory;
  inv.addItem("key", true);
  inv.selected = inv.getItem("key");
  w.tap(350, 50);
  EXPECT_EQ(w.game->hud->messages.back().time, platform::Millis{1500});
  inv.addItem("goggles", true);
  inv.selected = inv.getItem("goggles");
  w.journal.lines.clear();
  w.tap(150, 50);
  EXPECT_EQ(lines().front(), "hud:text Painting_Speech");
  EXPECT_EQ(w.game->hud->messages.back().time, platform::Millis{1000});
}

TEST_F(Elements, EveryLiveSceneWhoseCodeFindsNoEffectSaysSo) {
  w.scene("Close", layout({}));
  for (const std::string tag : {"Room", "Close"}) {
    // The tag is captured by value, because the loop variable is gone by the time the scenes are
    // entered and this factory runs.
    w.code(tag, [this, tag](tandril::Scene& s) {
      auto r = std::make_unique<Recorder>(s, w.journal, tag);
      r->itemUse = ItemUse::NoEffect;
      return r;
    });
  }
  enter();
  w.cb().Core_LoadOverlayScene("Close");
  auto& inv = *w.game->inventory;
  inv.addItem("key", true);
  inv.selected = inv.getItem("key");
  // The touch lands on the room's lamp and the close-up has no elements at all, yet both codes are
  // asked, so the hook and the sound each come twice.
  w.tap(350, 50);
  EXPECT_EQ(w.journal.count("sound genericItemHasNoEffect"), 2);
  EXPECT_EQ(w.journal.count("hook:itemUse key"), 2);
}

TEST_F(Elements, WhileInputIsLockedTouchesAreSwallowed) {
  w.scene("Stack",
          layout({element("under", {rect(0, 0, 100, 100)}), element("over", {rect(0, 0, 100, 100)})}));
  w.record("Stack");
  enter();
  w.cb().Core_ChangeScene("Stack");
  // Locked after the scene change and before the journal is emptied, so a line found below could
  // only come from the touch.
  w.cb().Core_DisableInput();
  w.journal.lines.clear();
  w.tap(50, 50);
  EXPECT_TRUE(lines().empty());
}

// Extra layout fields for the upper of two elements that share one box, and whether the lower one
// is pressed as well.
struct Stacking {
  nlohmann::json overFlags;
  bool underPressed;
};

class Blocking : public Elements, public ::testing::WithParamInterface<Stacking> {};

// The later element in the layout lies on top. It is pressed in all cases; the flag decides only
// about the one beneath.
TEST_P(Blocking, ATouchGoesThroughUnlessTheUpperElementBlocksIt) {
  w.scene("Stack", layout({element("under", {rect(0, 0, 100, 100)}),
                           element("over", {rect(0, 0, 100, 100)}, GetParam().overFlags)}));
  w.record("Stack");
  enter();
  w.cb().Core_ChangeScene("Stack");
  w.tap(50, 50);
  EXPECT_TRUE(w.journal.has("Stack:press over"));
  EXPECT_EQ(w.journal.has("Stack:press under"), GetParam().underPressed);
}

// The text "false" blocks just as the boolean true does. Of these four, a missing flag and the
// boolean false let the touch through.
INSTANTIATE_TEST_SUITE_P(Elements, Blocking,
                         ::testing::Values(Stacking{nlohmann::json::object(), true},
                                           Stacking{{{"blockTouch", true}}, false},
                                           Stacking{{{"blockTouch", "false"}}, false},
                                           Stacking{{{"blockTouch", false}}, true}));

TEST_F(Elements, ACancelledTouchPressesWhereItIsEvenIfItBeganElsewhere) {
  enter();
  auto& pointer = w.rig.engine.pointer();
  // (450, 300) lies outside all four boxes and (350, 50) inside the lamp. The same path is played
  // twice: ended by a cancel it presses the lamp, ended by a release it does not.
  pointer.press({450, 300});
  pointer.move({350, 50});
  pointer.cancelAll();
  EXPECT_TRUE(w.journal.has("Room:press lamp"));
  w.journal.lines.clear();
  pointer.press({450, 300});
  pointer.move({350, 50});
  pointer.release({350, 50});
  EXPECT_FALSE(w.journal.has("Room:press lamp"));
}

TEST_F(Elements, LayoutVisibilityNeverHidesButHideLastsAcrossFrames) {
  w.scene("Shown", layout({element("ghost", {rect(0, 0, 100, 100, {255, 0, 0})}, {{"isVisible", false}})}));
  enter();
  w.cb().Core_ChangeScene("Shown");
  w.frame();
  auto* ghost = w.current()->getElement("ghost");
  ASSERT_NE(ghost, nullptr);
  EXPECT_TRUE(ghost->isVisible());
  EXPECT_GT(w.pixel(50, 50).r, 0.9);
  ghost->hide();
  // Waits well beyond a single frame, to show that the regular update does not bring a hidden
  // element back.
  w.wait(100ms);
  EXPECT_LT(w.pixel(50, 50).r, 0.1);
  ghost->show();
  w.frame();
  EXPECT_GT(w.pixel(50, 50).r, 0.9);
}

TEST_F(Elements, AHandlerMayRemoveItsOwnElementOrLeaveTheScene) {
  w.scene("Hall", layout({}));
  w.record("Hall");
  w.code("Room", [&](tandril::Scene& s) {
    struct Leaver : Recorder {
      using Recorder::Recorder;
      void onSceneElementPress(tandril::SceneElement& e, double x, double y, std::int64_t id,
                               platform::DisplayObject* t) override {
        // The recorder's handler runs first, so the press is in the journal before the element or
        // the whole scene goes away.
        Recorder::onSceneElementPress(e, x, y, id, t);
        if (e.name == "lamp") scene().removeElement(&e);
        if (e.name == "desk") scene().tandril().callbacks().Core_ChangeScene("Hall");
      }
    };
    return std::make_unique<Leaver>(s, w.journal, "Room");
  });
  enter(false);
  w.tap(350, 50);
  // A removed element can still be looked up and reports itself cleaned up, so finding one by name
  // does not mean it is live.
  EXPECT_TRUE(w.current()->getElement("lamp")->isCleanedUp());
  w.tap(250, 50);
  EXPECT_EQ(w.tandril->getCurrentSceneName(), "Hall");
  EXPECT_EQ(w.journal.count("Room:cleanUp"), 1);
  EXPECT_FALSE(w.journal.has("Room:tap desk 1")) << "the tap after the press finds the room gone";
  // Lets further frames run after the room has gone, so that late work on it would show up inside
  // this test.
  w.wait(100ms);
}

TEST_F(Elements, TweenedFieldsMoveTheGroupOnTheNextFrame) {
  enter();
  const auto& elements = w.current()->getElements();
  const auto lamp = elements.back();
  w.tandril->transitionTo(lamp, {.x = 100, .alpha = 0.5}, {.time = 200ms});
  // Longer than the 200 ms tween, so the end values are reached exactly and a later frame has
  // copied them from the element's fields to its visual.
  w.wait(300ms);
  EXPECT_EQ(lamp->x, 100);
  EXPECT_EQ(lamp->getVisual()->x, 100);
  EXPECT_EQ(lamp->getVisual()->alpha, 0.5);
}

TEST_F(Elements, EscapeLeavesForTheMainMenuAndBackIsHandledWithoutEffect) {
  w.scene("FrontEnd_MainMenu", layout({}));
  w.record("FrontEnd_MainMenu");
  enter();
  // Room is laid over itself, which gives escape an overlay to clear as well as a scene to leave.
  w.cb().Core_LoadOverlayScene("Room");
  auto& stage = w.rig.engine.stage();
  // The back key reports itself handled and changes nothing, whereas an unrelated key reports
  // unhandled. Escape is handled and leads to the menu.
  EXPECT_TRUE(stage.dispatchKey({"back", platform::KeyPhase::Up}));
  EXPECT_EQ(w.tandril->getCurrentSceneName(), "Room");
  EXPECT_FALSE(stage.dispatchKey({"a", platform::KeyPhase::Up}));
  EXPECT_TRUE(stage.dispatchKey({"escape", platform::KeyPhase::Up}));
  EXPECT_EQ(w.tandril->getCurrentSceneName(), "FrontEnd_MainMenu");
  EXPECT_TRUE(w.cb().Core_GetAllOverlayScenes().empty());
  EXPECT_EQ(w.journal.count("FrontEnd_MainMenu:load"), 1) << "the new menu does not hear the same key";
}

}  // namespace
