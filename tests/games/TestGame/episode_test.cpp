// The episode's shell run whole: the start-up to the first screen, what survives a
// restart, the tables the framework is handed, and the worn items' pictures.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "Tandril/Callbacks.h"
#include "Tandril/Events.h"
#include "Tandril/Framework.h"
#include "Tandril/Game.h"
#include "Tandril/Scene.h"
#include "driver/Commands.h"
#include "games/TestGame/Episode.h"
#include "games/TestGame/EpisodeSession.h"
#include "games/TestGame/config/GameData.h"
#include "games/TestGame/config/Items.h"
#include "harness/GameRig.h"
#include "harness/TempDir.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::ordered_json;

using episode::Session;

TEST(EpisodeStartUp, ReachesTheSplashWithDefaultSettingsAndTheMenuMusicRising) {
  harness::TempDir saves;
  Session s(saves);
  // Read before any wait, so these are the values of a game that has just opened on an empty save
  // folder.
  const auto state = s.run("state");
  EXPECT_EQ(state["scene"], "FrontEnd_Splash");
  EXPECT_EQ(state["inputOpen"], true);
  const auto& flags = state["flags"];
  EXPECT_EQ(flags["Build_Mode"], "final");
  EXPECT_EQ(flags["Build_Version"], "2.0.2");
  EXPECT_EQ(flags["Build_Type"], "HD");
  EXPECT_EQ(flags["Global_BrightnessLevel"], 1);
  EXPECT_EQ(flags["Global_MusicVolume"], 0.3);
  EXPECT_EQ(flags["Global_SFXVolume"], 0.8);
  EXPECT_FALSE(flags.contains("Global_StartTime")) << "the front end announces no game start";

  auto& audio = s.rig->app().audio();
  EXPECT_TRUE(audio.isChannelPlaying(1)) << "song-menu on the background channel";
  EXPECT_LT(audio.volume(1), 0.1);
  // The waits move the virtual clock. The figures fit a steady rise to the music setting over
  // about five seconds: half of it, 2.5 s, gives half of 0.3, which is 0.15. By 5.5 s the rise is
  // over and the volume must rest on 0.3 itself.
  s.run("wait 2500");
  EXPECT_NEAR(audio.volume(1), 0.15, 0.03);
  s.run("wait 3000");
  EXPECT_NEAR(audio.volume(1), 0.3, 1e-6);
}

// Only the shipped modes start at the splash; the others reset or go straight in.
TEST(EpisodeStartUp, BuildModeChoosesTheFirstScreen) {
  // `resets` says whether the mode wipes the saved progress, which is separate from where it
  // starts: showcase goes straight into the box screen like debug, yet keeps the save.
  const struct {
    const char* mode;
    const char* scene;
    bool resets;
  } cases[] = {
      {"testing", "FrontEnd_Splash", false},
      {"debug", "Ep1_StartingRoom_CameraPuzzle_Box", true},
      {"Active", "Ep1_StartingRoom_CameraPuzzle_Box", true},
      {"showcase", "Ep1_StartingRoom_CameraPuzzle_Box", false},
  };
  for (const auto& [mode, scene, resets] : cases) {
    harness::TempDir saves;
    {
      // The save is made in final mode whatever the case, so that a mode which resets does so only
      // in the second session. The inner block destroys this session before the next one opens the
      // same folder.
      Session s(saves, "final");
      s.run("jump Ep1_StartingRoom");
      s.run("flag ep1_Progress true");
      // Saved by hand, because the block ends without a quit command. Without a saved ep1_Progress
      // the cases that reset could not be told from those that do not.
      s.callbacks().Game_Save();
    }
    Session s(saves, mode);
    const auto flags = s.flags();
    EXPECT_EQ(s.run("state")["scene"], scene) << mode;
    EXPECT_EQ(flags.contains("ep1_Progress"), !resets) << mode;
    // Starting anywhere but the splash means the game itself has begun, so the start time and the
    // in-game music are expected exactly then. For showcase that gives progress kept and a start
    // time set; for testing, progress kept and no start time.
    const bool started = std::string(scene) != "FrontEnd_Splash";
    EXPECT_EQ(flags.contains("Global_StartTime"), started) << mode;
    // The default makes an absent flag count as music not playing, which is what a start at the
    // splash may leave.
    EXPECT_EQ(flags.value("Global_MusicPlaying", false), started) << "the in-game music, " << mode;
    EXPECT_EQ(flags["Global_MusicVolume"], 0.3) << mode;
  }
}

// A quit from the menus keeps the settings and nothing else; running audio is
// forgotten at the next start, and a chosen silence stays silent.
TEST(EpisodeStartUp, KeepsTheMenuSettingsAndForgetsRunningAudio) {
  harness::TempDir saves;
  {
    Session s(saves);
    s.run("jump Ep1_StartingRoom");
    // The first four flags describe audio that was running and must come back as false. The last
    // is ordinary progress, the control that shows the save itself worked.
    for (const auto* line :
         {"flag Global_MusicPlaying true", "flag ep1_TvRoom_StaticChannel 7",
          "flag ep1_TvRoom_StaticStreamCreated true", "flag ep1_Reception_Radio_CurrentGlobalChannel 9",
          "flag ep1_StartingRoom_Vent2_GrillRemoved true"}) {
      s.run(line);
    }
    s.callbacks().Game_Save();  // in play, everything is saved
    // The move to the menu comes after the save and before the next changes, since what a quit
    // writes depends on the screen it happens on.
    s.run("jump FrontEnd_MainMenu");
    // Four settings that must survive, then two flags that must not: one contradicts the value
    // saved in play (true there, false here), the other is new. An unfiltered save from the menu
    // would show up in both.
    for (const auto* line :
         {"flag Global_MusicVolume 0", "flag Global_SFXVolume 0.5", "flag Global_BrightnessLevel 0.6",
          "flag currentLanguage \"english\"", "flag ep1_StartingRoom_Vent2_GrillRemoved false",
          "flag ep1_Written \"in the menu\""}) {
      s.run(line);
    }
    EXPECT_EQ(s.run("quit")["ok"], true);
  }
  Session again(saves);
  const auto flags = again.flags();
  EXPECT_EQ(flags["Global_MusicVolume"], 0) << "a saved 0 is no missing setting";
  EXPECT_EQ(flags["Global_SFXVolume"], 0.5);
  EXPECT_EQ(flags["Global_BrightnessLevel"], 0.6);
  EXPECT_EQ(flags["currentLanguage"], "english");
  EXPECT_EQ(flags["ep1_StartingRoom_Vent2_GrillRemoved"], true) << "the menu saves nothing but settings";
  EXPECT_FALSE(flags.contains("ep1_Written"));
  for (const auto& flag : {"Global_MusicPlaying", "ep1_TvRoom_StaticChannel",
                           "ep1_TvRoom_StaticStreamCreated", "ep1_Reception_Radio_CurrentGlobalChannel"}) {
    // A missing flag yields null here, and null is not equal to false. The flags must therefore be
    // present and false after the restart, not merely gone.
    EXPECT_EQ(flags.value(flag, ordered_json()), false) << flag;
  }
}

// The reset empties the photo kinds' folders and removes them, and follows no link
// out of the photos folder.
TEST(EpisodeReset, DeletesThePhotosAndNothingALinkLeadsTo) {
  // Two separate temporary folders: the link made below leads from the photos into `elsewhere`,
  // which lies outside everything the game owns.
  harness::TempDir saves, elsewhere;
  std::filesystem::create_directories(elsewhere / "kept");
  std::ofstream(elsewhere / "kept/precious.jpg") << "x";
  Session s(saves);
  // The path is asked of the game's own directories, so the files are planted where the reset will
  // look for them.
  const auto documents = s.rig->app().directories().path("", platform::Directory::Documents);
  std::filesystem::create_directories(documents / "photos/main");
  std::ofstream(documents / "photos/main/1.jpg") << "x";
  // A loose file directly under photos, beside the kind folders: the reset has to take it too.
  std::ofstream(documents / "photos/.DS_Store") << "x";
  std::ofstream(documents / "mainMenuBack.jpg") << "x";
  // Seen through the link this looks like one more folder of photos. A deletion that followed it
  // would empty the target and take precious.jpg along.
  std::filesystem::create_directory_symlink(elsewhere / "kept", documents / "photos/linked");
  s.callbacks().Game_Reset();
  EXPECT_FALSE(std::filesystem::exists(documents / "photos/main"));
  EXPECT_FALSE(std::filesystem::exists(documents / "photos/.DS_Store"));
  EXPECT_FALSE(std::filesystem::exists(documents / "mainMenuBack.jpg"));
  EXPECT_TRUE(std::filesystem::exists(elsewhere / "kept/precious.jpg")) << "a link is no photo folder";
  // The reset leaves a usable game behind: the sound volume is back at its starting value rather
  // than missing.
  EXPECT_EQ(s.flags()["Global_SFXVolume"], 0.8);
}

TEST(EpisodeScenes, KeysFollowTheirFoldersSaveForTheExceptions) {
  // The rule: scenes/episode1 becomes Ep1, and each further folder is joined with an underscore
  // and its first letter raised, the rest kept as it is. So underBed gives UnderBed, and a number
  // such as 1 stays 1.
  const struct {
    const char* folder;
    const char* key;
  } rule[] = {
      {"scenes/episode1/patientRoom1/underBed/banana", "Ep1_PatientRoom1_UnderBed_Banana"},
      {"scenes/episode1/chainGame/cave/1", "Ep1_ChainGame_Cave_1"},
      {"scenes/episode1/corridorJ2", "Ep1_CorridorJ2"},
      {"scenes/episode1/startingRoom/vent2", "Ep1_StartingRoom_Vent2"},
      {"scenes/episode1/offices/cabinet/files/page4", "Ep1_Offices_Cabinet_Files_Page4"},
  };
  for (const auto& [folder, key] : rule) EXPECT_EQ(brimvale::config::episodeKey(folder), key) << folder;
  // Folders outside episode1 have no key by this rule, nor has a path with an empty part, as the
  // double slash in the next line makes.
  EXPECT_EQ(brimvale::config::episodeKey("scenes/frontend/splash"), std::nullopt);
  EXPECT_EQ(brimvale::config::episodeKey("scenes/episode1//x"), std::nullopt);

  const auto table = brimvale::config::sceneTable("Win");
  // Some rows follow the rule and some break it. By the rule patientRoom3/book/open would be
  // Ep1_PatientRoom3_Book_Open, pinLockRoom would be Ep1_PinLockRoom and ipad would be Ipad; the
  // table must carry the keys written here instead.
  const struct {
    const char* key;
    const char* folder;
  } rows[] = {
      {"Hud", "scenes/hud"},
      {"PhotoAlbum", "scenes/photoAlbumRedux"},
      {"FrontEnd_MainMenu", "scenes/frontend/mainMenu"},
      {"FrontEnd_AppGratis", "scenes/frontend/appGratis"},
      {"Ep1_StartingRoom_Matress", "scenes/episode1/startingRoom/matress"},
      {"Ep1_Map", "scenes/episode1/map"},
      {"Ep1_PatientRoom3_BookOpen", "scenes/episode1/patientRoom3/book/open"},
      {"Ep1_PinlockRoom", "scenes/episode1/pinLockRoom"},
      {"Ep1_PinlockRoom_PinLock", "scenes/episode1/pinLockRoom/pinLock"},
      {"Ep1_TvRoom_iPad_Desktop", "scenes/episode1/tvRoom/ipad/desktop"},
      {"Ep1_Offices_ComputerDesk_ComputerScreen_ZarnikSearch_TheAnswer_IBDB",
       "scenes/episode1/offices/computerDesk/computerScreen/zarnikSearch/theAnswer/ibdb"},
      {"Ep1_StartingRoom_CameraPuzzle_Box", "scenes/episode1/startingRoom/cameraPuzzle/boxOpen"},
  };
  for (const auto& [key, folder] : rows) {
    // Stops the test before at(), which throws for a key that is not in the table.
    ASSERT_TRUE(table.contains(key)) << key;
    EXPECT_EQ(table.at(key).layout, std::string(folder) + "/layout.dat") << key;
    EXPECT_EQ(table.at(key).code, brimvale::config::codeModule(folder)) << key;
  }
  EXPECT_EQ(brimvale::config::codeModule("scenes/frontend/mainMenu"), "scenes.frontend.mainMenu.main");
  // The album's folder depends on the platform: the same key leads to photoAlbumRedux in the Win
  // table above and to newPhotoAlbum here.
  EXPECT_EQ(brimvale::config::sceneTable("Android").at("PhotoAlbum").layout,
            "scenes/newPhotoAlbum/layout.dat");
  EXPECT_FALSE(table.contains("Ep1_StartingRoom_CameraPuzzle_BoxOpen")) << "an exception has one key";
}

TEST(EpisodeItems, EveryItemHasItsThreeTextsAndBothBarsTheirViews) {
  harness::TempDir saves;
  Session s(saves);
  const auto ids = brimvale::config::itemIds();
  // Pins the size of the list: adding or removing an item means changing this number along with
  // it.
  EXPECT_EQ(ids.size(), 36U);
  const auto table = brimvale::config::inventoryTable();
  for (const auto& id : ids) {
    for (const auto* suffix : {"_name", "_description", "_onPickup"}) {
      const auto text = s.callbacks().Language_GetString(id + suffix);
      // A text can be missing in two ways, as no value at all or as the placeholder noString, and
      // both fail.
      EXPECT_TRUE(text && *text != tandril::Lexora::noString) << id << suffix;
    }
    EXPECT_TRUE(table["items"][id]["inventoryFrame"].string()) << id;
  }
  EXPECT_EQ(table["items"]["uvTorch"]["isOverlayItem"].asString(), "true");
  EXPECT_EQ(table["items"]["ep1_Map"]["hideInInventory"].asString(), "true");
  EXPECT_EQ(table["views"]["small"]["bar"]["width"].asString(), "349");
  EXPECT_EQ(table["views"]["vertical"]["showTime"].asString(), "0");
  EXPECT_EQ(table["views"]["vertical"]["previousButton"]["highlighted"].asString(),
            "images/hud/verticalInventory/upOver.png");
}

// A worn item's picture goes with its flag: none is left over the screens after.
TEST(EpisodeWornItems, PicturesGoWhenTheirFlagIsCleared) {
  harness::TempDir saves;
  Session s(saves);
  s.run("jump Ep1_StartingRoom");
  // The test prepares the game and sends the started event itself, in this order, before it gives
  // or selects an item.
  s.callbacks().Game_Prepare();
  s.framework().tandril().engine().events().dispatch(tandril::GameStartedEvent{});
  for (const auto* id :
       {brimvale::items::nightVisionGoggles, brimvale::items::specialGlasses, "ep1_StartingRoom_Knife"}) {
    s.run(std::string("give ") + id);
  }
  auto& hooks = *s.game().getEventCallbacks();
  // Calls the selection hook directly, so no bar has to be opened and no icon found on the screen.
  const auto select = [&](const char* id) {
    hooks.onInventoryItemSelected(s.callbacks().Inventory_GetItem(id), false);
  };

  select(brimvale::items::nightVisionGoggles);  // in daylight, for a second
  EXPECT_TRUE(s.shown("nightVisionDaylight"));
  select("ep1_StartingRoom_Knife");
  // Runs past the picture's one second, so that neither the early change of item nor the timer may
  // leave the picture up or the flag set.
  s.run("wait 1200");
  EXPECT_FALSE(s.shown("nightVisionDaylight")) << "the cancelled timer takes its picture";
  EXPECT_EQ(s.flags()["Ep1_NightVisionGoggles_On"], false);

  select(brimvale::items::specialGlasses);
  EXPECT_TRUE(s.shown("specialGlasses"));
  EXPECT_EQ(s.flags()["Ep1_SpecialGlasses_On"], true);
  // No wait follows: selecting another item must clear flag and picture within the call.
  select("ep1_StartingRoom_Knife");
  EXPECT_EQ(s.flags()["Ep1_SpecialGlasses_On"], false);
  EXPECT_FALSE(s.shown("specialGlasses"));

  s.run("flag Ep1_MainPower_Off true");  // the glasses' picture without their flag
  select(brimvale::items::specialGlasses);
  EXPECT_TRUE(s.shown("specialGlasses"));
  EXPECT_TRUE(s.shown("noPower"));
  // With the power off the picture is up while its flag is not set, so a clean-up that went by the
  // flag would pass it over. The scene change has to remove it regardless.
  s.callbacks().Core_ChangeScene("Ep1_StartingRoom_Bathroom");
  s.run("wait 600");
  EXPECT_FALSE(s.shown("specialGlasses")) << "the worn-item reset of a scene change";
}

// The torch lights the scene through a mask that follows a drag, within bounds, and
// goes out when the torch is put away.
TEST(EpisodeWornItems, TheTorchMaskFollowsADragAndGoesWithTheTorch) {
  harness::TempDir saves;
  Session s(saves);
  s.run("jump Ep1_StartingRoom");
  s.callbacks().Game_Prepare();
  s.framework().tandril().engine().events().dispatch(tandril::GameStartedEvent{});
  s.run("give uvTorch");
  auto& hooks = *s.game().getEventCallbacks();
  hooks.onInventoryItemSelected(s.callbacks().Inventory_GetItem(brimvale::items::uvTorch), false);
  auto& group = s.callbacks().Core_GetCurrentScene()->getVisual();
  ASSERT_TRUE(group.mask());
  EXPECT_EQ(std::pair(group.maskX, group.maskY), std::pair(240.0, 160.0));
  // Counted after the first selection, so the torch's own layer is included. That is why the count
  // must stay the same on a second selection and be one less once the torch is put away.
  const auto children = group.numChildren();
  hooks.onInventoryItemSelected(s.callbacks().Inventory_GetItem(brimvale::items::uvTorch), false);
  EXPECT_EQ(group.numChildren(), children) << "a second selection adds no second layer";

  s.run("tap 300 200");
  EXPECT_EQ(std::pair(group.maskX, group.maskY), std::pair(240.0, 160.0)) << "a tap does not move it";
  s.run("down 240 160");
  // The press lands on the mask's own position, so finger and mask coincide. Unbounded, the mask
  // would go to 470, 310; it is held at 380 across and 240 down.
  s.run("move 470 310");
  EXPECT_EQ(std::pair(group.maskX, group.maskY), std::pair(380.0, 240.0));
  s.run("move 200 120");
  s.run("up 200 120");
  // Back within bounds the mask is exactly under the finger again: the distance cut off at the
  // limit leaves no offset behind.
  EXPECT_EQ(std::pair(group.maskX, group.maskY), std::pair(200.0, 120.0));

  hooks.onInventoryItemDeselected();
  EXPECT_FALSE(group.mask());
  EXPECT_EQ(group.numChildren(), children - 1);
}

// The hooks' older form is the live code with three settings changed: that a reset
// on the web also deletes a .jpg menu backdrop (the framework deletes the
// platform's own), where the torch's tint lies, and how far right the torch
// reaches on a tall screen.
TEST(EpisodeHookForms, TheOlderFormDiffersOnlyInBackdropTintAndTorchReach) {
  // `tintAnchor` serves for both axes. The two forms place the tint differently: anchor 0 with x
  // at 43.5, or anchor 0.5 with x at 0.
  const struct {
    brimvale::HookForm form;
    bool keepsJpg;
    double tintAnchor, tintX, reach;
  } cases[] = {
      {brimvale::HookForm::Live, true, 0, 43.5, 467},
      {brimvale::HookForm::Older, false, 0.5, 0, 380},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form == brimvale::HookForm::Live ? "live" : "older");
    {
      harness::TempDir saves;
      // The lambda holds `c` by reference and the session keeps the lambda for reopening, so the
      // session must not outlive this turn of the loop.
      Session web(saves, "final", "web", [&] { return brimvale::episodeOne(c.form); });
      ASSERT_TRUE(web.rig);
      const auto documents = web.rig->app().directories().path("", platform::Directory::Documents);
      // Both backdrops are planted because the .png goes in either form on the web, while the .jpg
      // goes only in the older one.
      std::ofstream(documents / "mainMenuBack.jpg") << "x";
      std::ofstream(documents / "mainMenuBack.png") << "x";
      web.callbacks().Game_Reset();
      EXPECT_EQ(std::filesystem::exists(documents / "mainMenuBack.jpg"), c.keepsJpg);
      EXPECT_FALSE(std::filesystem::exists(documents / "mainMenuBack.png"));
    }
    harness::TempDir saves;
    Session tall(saves, "final", "tall-phone", [&] { return brimvale::episodeOne(c.form); });
    ASSERT_TRUE(tall.rig);
    tall.run("jump Ep1_StartingRoom");
    tall.callbacks().Game_Prepare();
    tall.framework().tandril().engine().events().dispatch(tandril::GameStartedEvent{});
    tall.run("give uvTorch");
    tall.game().getEventCallbacks()->onInventoryItemSelected(
        tall.callbacks().Inventory_GetItem(brimvale::items::uvTorch), false);
    auto& group = tall.callbacks().Core_GetCurrentScene()->getVisual();
    ASSERT_FALSE(group.children().empty());
    // Finds the tint by its place: the torch's layer is expected to be the last child added. The
    // check above keeps back() off an empty list.
    const auto& tint = *group.children().back();
    EXPECT_EQ(std::pair(tint.anchorX, tint.anchorY), std::pair(c.tintAnchor, c.tintAnchor));
    EXPECT_EQ(tint.x, c.tintX);
    tall.run("down 240 160");
    // 600 lies beyond both limits, so the mask's x shows the limit itself: 467 live, 380 in the
    // older form.
    tall.run("move 600 160");
    EXPECT_EQ(group.maskX, c.reach);
  }
}

// Wearing the glasses through a scene change hurts: the picture, the cry, the line.
TEST(EpisodeWornItems, ChangingSceneInTheGlassesHurts) {
  harness::TempDir saves;
  Session s(saves);
  s.run("jump Ep1_StartingRoom");
  s.callbacks().Game_Prepare();
  s.framework().tandril().engine().events().dispatch(tandril::GameStartedEvent{});
  s.run("wait 300");  // the HUD, which shows the line
  s.run("give ep1_SpecialGlassesRoom_Glasses");
  s.game().getEventCallbacks()->onInventoryItemSelected(
      s.callbacks().Inventory_GetItem(brimvale::items::specialGlasses), false);
  s.run("state");
  s.callbacks().Core_ChangeScene("Ep1_StartingRoom_Bathroom");
  // Checked before the clock moves: the picture, the cry and the cleared flag all belong to the
  // scene change call itself.
  EXPECT_TRUE(s.shown("hurt"));
  const auto state = s.run("state");
  EXPECT_NE(std::find(state["sounds"].begin(), state["sounds"].end(), "genericOuch"), state["sounds"].end());
  EXPECT_EQ(state["flags"]["Ep1_SpecialGlasses_On"], false);
  // The spoken line is looked for only after half a second, unlike the picture and the cry.
  s.run("wait 500");
  const auto texts = s.run("state")["texts"];
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Ow! My eyes. The glasses don't like the light changing."),
            texts.end());
  // Brings the time since the change to 3.1 s, by which the picture must have gone by itself.
  s.run("wait 2600");
  EXPECT_FALSE(s.shown("hurt"));
}

}  // namespace
