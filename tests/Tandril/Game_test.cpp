/*
 * Exercises the game's lasting state: flags, data boxes, visited scenes, autosave, leaving, reset,
 * and saves that fail or are cut off. A test begins with a run open in the starting room, acts
 * through the game, the callbacks or dispatched events, then looks at live objects or at the boxes
 * on disk through stored(). A second open() plays the part of a restart over the same files.
 * Opening does not begin play, so tests that take items call startGame() first.
 */
#include "Tandril/Game.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "GameFixture.h"
#include "Tandril/Events.h"
#include "Tandril/InventoryView_Small.h"

namespace {

using namespace gamestate;
using nlohmann::json;

class GameState : public GameTest {
 protected:
  GameState() { open(); }
};

TEST_F(GameState, FlagsKeepEveryValueUnconvertedAndRecordsByReference) {
  // Text, zero and an empty string all count as true here, as in Lua. A flag turned into a bool or
  // a number on its way in would fail one of the three.
  for (const Value& v : {Value("false"), Value(0), Value("")}) {
    game->setFlag("f", v);
    EXPECT_TRUE(game->getFlag("f").truthy()) << v.toJson().dump();
  }
  game->setFlag("f", false);
  EXPECT_FALSE(game->getFlag("f").truthy());
  game->setFlag("f", Value());
  EXPECT_TRUE(game->getFlag("f").isNil());

  // The record is changed after it was handed over and setFlag() is not called again. The save
  // must still write open as true, which works only if the flag holds the same record and not a
  // copy.
  const Value door = Value::record({{"open", false}});
  game->setFlag("door", door);
  (*door.asRecord())["open"] = true;
  game->save();
  open();
  // After the restart the flag is a new object read from disk, so this compares contents, not
  // identity.
  EXPECT_EQ(game->getFlag("door"), Value::record({{"open", true}}));
}

TEST_F(GameState, AnyWriteOfTheTutorialFlagEndsTheTutorial) {
  // The value written does not matter: true goes in and false comes out, along with the final
  // stage and the active screen.
  cb().Game_SetFlag("ep1_CameraTutorial_Active", true);
  EXPECT_EQ(game->getFlag("ep1_CameraTutorial_Active"), Value(false));
  EXPECT_EQ(game->getFlag("ep1_CameraTutorialStage"), Value(10));
  EXPECT_EQ(game->getFlag("Global_CurrentScreenIsActive"), Value(true));
}

TEST_F(GameState, SavesWriteNothingOnTheSixQuietFrontEndScreens) {
  // The language screen is a front-end screen that does save, so the FrontEnd prefix alone cannot
  // be what decides.
  const std::vector<std::pair<std::string, bool>> cases{{"FrontEnd_Options", false},
                                                        {"FrontEnd_MainMenu", false},
                                                        {"FrontEnd_LanguageSelection", true},
                                                        {"Ep1_StartingRoom", true}};
  int n = 0;
  for (const auto& [scene, writes] : cases) {
    go(scene);
    // n differs in each round, so a value written in another round cannot pass for this one. On
    // the language screen, the third case, the disk must hold 3.
    game->setFlag("n", ++n);
    game->save();
    EXPECT_EQ(stored("flags").contains("n") && stored("flags")["n"] == n, writes) << scene;
  }
}

TEST_F(GameState, VisitedScenesHoldOnlyTheScenesEnteredSinceTheStart) {
  // open() has already entered the starting room, but scenes count only from prepare() on. In this
  // first run the room is listed because it is entered again after the corridor.
  game->prepare();
  go("Ep1_Corridor");
  go("Ep1_StartingRoom");
  // No save() is called: entering a scene is enough to write the box.
  EXPECT_EQ(stored("visitedScenes"), json({{"Ep1_Corridor", true}, {"Ep1_StartingRoom", true}}));

  open();
  game->prepare();
  go("Ep1_Corridor");
  EXPECT_EQ(stored("visitedScenes"), json({{"Ep1_Corridor", true}}));
  // The question reaches further than the box on disk, which no longer lists this room.
  EXPECT_TRUE(game->hasSceneBeenVisited("Ep1_StartingRoom").truthy());
}

TEST_F(GameState, DataBoxesAreLiveRecordsWrittenByTheNextSave) {
  // Without a key, the whole box comes back as its live record. The page number put into it below
  // needs no storeData() to be saved.
  const Value box = game->retrieveData("notes");
  ASSERT_TRUE(box.isRecord());
  (*box.asRecord())["page"] = 3;
  game->storeData("notes", "title", "Ward");
  // Removing a key from a box that was never filled has to pass quietly.
  game->removeData("untouched", "key");
  game->save();
  EXPECT_EQ(stored("notes"), json({{"page", 3}, {"title", "Ward"}}));

  open();
  EXPECT_EQ(game->retrieveData("notes", "page"), Value(3));
  game->removeData("notes", "page");
  game->save();
  EXPECT_EQ(stored("notes"), json({{"title", "Ward"}}));

  // A name that would be a path is refused.
  game->storeData("../outside", "k", 1);
  EXPECT_TRUE(game->retrieveData("../outside").isNil());
}

TEST_F(GameState, ASecondGameStartRebuildsTheInventoryKeepsOneHudAndRestartsTheAutosave) {
  startGame();
  inventory().addItem("ep1_B", false);
  inventory().show(tandril::ViewMode::Small, std::nullopt, std::nullopt);
  // Holding a reference keeps the bar's display object alive after its inventory is gone, so
  // removed() can still be asked of it.
  const platform::DisplayRef firstBar = inventory().getCurrentView()->getVisual()->shared_from_this();
  // Kept only to compare addresses; the second start destroys what it points to.
  const tandril::Inventory* first = game->inventory();
  const tandril::Scene* hudScene = hud().getScene();
  ASSERT_NE(hudScene, nullptr);

  // Puts the second start well inside the first start's autosave period, so the two periods end at
  // different times.
  wait(200s);
  world.rig.engine.events().dispatch(tandril::GameStartedEvent{});
  EXPECT_NE(game->inventory(), first);
  EXPECT_TRUE(firstBar->removed());  // the old inventory went with its bar
  EXPECT_TRUE(inventory().hasItem("ep1_B"));
  wait(300ms);
  EXPECT_EQ(hud().getScene(), hudScene);
  EXPECT_EQ(hooks.starts, 2);

  // The autosave's period counts from the second start.
  game->setFlag("late", true);
  // With the 300ms above, 299.3s have passed since the second start. A timer left from the first
  // start would have fired after about 100s, so the missing flag shows that it was stopped. One
  // more second passes the 300s mark.
  wait(299s);
  EXPECT_FALSE(stored("flags").contains("late"));
  wait(1s);
  EXPECT_TRUE(stored("flags").contains("late"));
}

TEST_F(GameState, LeavingTheGameBeforeTheHudIsDueCancelsIt) {
  game->prepare();
  world.rig.engine.events().dispatch(tandril::GameStartedEvent{});
  // Shorter than the HUD's delay, which is why the test does not use startGame(). The one-second
  // wait after leaving goes well past the time the HUD was due.
  wait(100ms);
  cb().Game_Exit();
  wait(1s);
  EXPECT_EQ(game->hud(), nullptr);
  EXPECT_EQ(tandril->getCurrentSceneName(), "FrontEnd_MainMenu");
  EXPECT_EQ(hooks.ends, 1);
}

TEST_F(GameState, EscapeTakesTheBackdropAndLeavesTheGameOnlyInPlay) {
  startGame();
  world.rig.engine.stage().dispatchKey({"escape", platform::KeyPhase::Up});
  wait(100ms);
  EXPECT_TRUE(std::filesystem::exists(world.documents / "mainMenuBack.jpg"));
  EXPECT_EQ(game->hud(), nullptr);
  EXPECT_EQ(tandril->getCurrentSceneName(), "FrontEnd_MainMenu");
  // Deleted so that a second backdrop would show up: the next escape comes in the main menu and
  // must not write one.
  std::filesystem::remove(world.documents / "mainMenuBack.jpg");
  world.rig.engine.stage().dispatchKey({"escape", platform::KeyPhase::Up});  // in the main menu now
  EXPECT_FALSE(std::filesystem::exists(world.documents / "mainMenuBack.jpg"));
}

TEST_F(GameState, ResetClearsEveryBoxAndDeletesThePhotographsAndTheBackdrop) {
  startGame();
  inventory().addItem("ep1_A", false);
  game->setFlag("f", 1);
  // The key photo1 ties the box to the four files below that carry its name. Those must go with
  // the reset, while keep.jpg, which is not listed, stays.
  game->storeData("photos", "photo1", true);
  game->storeData("notes", "k", 1);
  // Puts filled boxes on disk first. Without this save, finding them empty after the reset would
  // prove nothing.
  game->save();
  const auto touch = [&](const std::string& name) { std::ofstream(world.documents / name) << "x"; };
  for (const char* f : {"mainMenuBack.jpg", "photo1.jpg", "photo1-notes.jpg", "photoLines-photo1.dat",
                        "photoPoints-photo1.dat", "keep.jpg"}) {
    touch(f);
  }
  int resets = 0;
  auto sub = world.rig.engine.events().listen<tandril::GameResetEvent>([&](const auto&) { ++resets; });

  game->reset();
  for (const char* f : {"mainMenuBack.jpg", "photo1.jpg", "photo1-notes.jpg", "photoLines-photo1.dat",
                        "photoPoints-photo1.dat"}) {
    EXPECT_FALSE(std::filesystem::exists(world.documents / f)) << f;
  }
  EXPECT_TRUE(std::filesystem::exists(world.documents / "keep.jpg"));
  for (const char* box : {"flags", "pickedUpItems", "inventory1", "photos", "notes"}) {
    EXPECT_EQ(stored(box), json::object()) << box;
  }
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(hooks.resets, 1);
  // The memory of picked-up items goes too, so the item can be found again in a new game.
  EXPECT_FALSE(game->hasItemBeenPickedUp("ep1_A"));

  // The game no longer hears keys; the scene's own escape still leaves for the menu.
  world.rig.engine.stage().dispatchKey({"escape", platform::KeyPhase::Up});
  EXPECT_FALSE(std::filesystem::exists(world.documents / "mainMenuBack.jpg"));
}

TEST_F(GameState, AResetWithoutPhotographsStillDeletesTheBackdrop) {
  std::ofstream(world.documents / "mainMenuBack.jpg") << "x";
  game->reset();
  EXPECT_FALSE(std::filesystem::exists(world.documents / "mainMenuBack.jpg"));
}

TEST_F(GameState, AnItemUsedUpStillCountsAsPickedUp) {
  startGame();
  inventory().addItem("ep1_C", false);
  // Taking the item out of the inventory leaves the separate record of what was picked up alone.
  inventory().removeItem("ep1_C");
  EXPECT_TRUE(game->hasItemBeenPickedUp("ep1_C"));
}

TEST_F(GameState, AFailedSaveIsLoggedAndLeavesTheLastGoodOne) {
  startGame();
  game->setFlag("state", "old");
  game->save();
  game->setFlag("state", "new");
  // A folder where the new flags should go makes the write fail.
  std::filesystem::create_directories(world.documents / "flags.olnar.next" / "in-the-way");
  fixture::LogLines log;
  EXPECT_FALSE(game->lastSaveFailed());
  game->save();
  EXPECT_TRUE(log.mentions("Olnar error"));
  EXPECT_TRUE(game->lastSaveFailed());
  std::filesystem::remove_all(world.documents / "flags.olnar.next");
  // Clearing the obstacle writes nothing by itself, so this reads what the failed save left
  // behind: the last good flags.
  EXPECT_EQ(stored("flags")["state"], "old");
  game->save();  // the next save writes what the failed one could not
  EXPECT_EQ(stored("flags")["state"], "new");
  EXPECT_FALSE(game->lastSaveFailed());
}

// One save writes every box as one: a process killed anywhere in it comes back with
// the item picked up and held, or neither.
TEST_F(GameState, AProcessKilledAtAnyStepOfASaveComesBackWholeOldOrWholeNew) {
  startGame();
  game->setFlag("state", "old");
  game->save();
  bool sawOld = false, sawNew = false;
  // The loop has no limit of its own and ends when a child gets through the whole save. If a save
  // took five steps, rounds 1 to 5 would stop the child and round 6 would finish.
  for (int stopAt = 1;; ++stopAt) {
    // The child gets a copy of the running game but works on the same files. What it changes in
    // memory never reaches the parent; only what it wrote to disk does.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int steps = 0;
      storage_->setStepHook([&] {
        // _exit() runs no destructors and flushes no buffers, so the process stops as if killed at
        // this step.
        if (++steps == stopAt) _exit(0);
      });
      game->setFlag("state", "new");
      game->storeData("notes", "state", "new");
      // The three changes wait in memory until this call saves them together, so one save carries
      // four boxes.
      inventory().addItem("ep1_D", false);  // saves
      // Reached only if the save had fewer than stopAt steps. Status 1 tells the parent so, and
      // leaving here keeps the child out of the rest of the test.
      _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const bool finished = WEXITSTATUS(status) == 1;

    // Opens the files afresh, as the next start of the game would after a crash.
    tandril::Olnar after(std::make_unique<tandril::SqliteBoxStorage>(world.documents.path()),
                         world.rig.clock);
    const bool held = after.loadBox("inventory1")->hasValue("ep1_D");
    const bool picked = after.loadBox("pickedUpItems")->hasValue("ep1_D");
    const auto flag = after.loadBox("flags")->retrieve("state");
    const auto note = after.loadBox("notes")->retrieve("state");
    // The held item decides which state to expect, and the other three boxes must agree with it. A
    // mixture fails in either branch. In the old state there is no note at all, since the notes
    // box was empty before.
    if (held) {
      EXPECT_TRUE(picked && flag == json("new") && note == json("new")) << "step " << stopAt;
      sawNew = true;
    } else {
      EXPECT_TRUE(!picked && flag == json("old") && !note) << "step " << stopAt;
      sawOld = true;
    }
    if (finished) break;
    // Back to the old state on disk for the next round.
    for (const char* box : {"inventory1", "pickedUpItems", "notes"}) after.loadBox(box)->clear();
    after.loadBox("flags")->store("state", "old");
    ASSERT_TRUE(after.save());
    open();
    startGame();
  }
  // Both outcomes must turn up. If no kill had left the old state, the hook would not have stopped
  // a save before it took effect.
  EXPECT_TRUE(sawOld);
  EXPECT_TRUE(sawNew);
}

}  // namespace
