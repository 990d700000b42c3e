/*
 * Calls the framework's callbacks as a game's scene code would and checks what follows on the
 * stage, in the flags, in the journal and in the documents folder. The fixture describes its
 * scenes first, starts the world and then changes to Room, where its tests begin. Fades and shakes
 * move on only when a test waits, so the waits decide which moment is seen. The tests outside the
 * fixture build their own world: a taller display, a second framework with its own tables, or no
 * game at all.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Tandril/Tandril.h"
#include "fixture/FixtureGame.h"

namespace {

using namespace fixture;
using nlohmann::json;
using tandril::Record;

// Room is red over the whole content area, and Clock has one blue square from 300 to 350 across
// and 100 to 150 down. A pixel or a tap at 325, 125 therefore belongs to the overlay, and one at
// 100, 100 to the scene under it.
class CoreCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    w.scene("Room", layout({element("wall", {rect(0, 0, 480, 320, {255, 0, 0})})}));
    w.scene("Hall", layout({}));
    w.scene("Clock", layout({element("face", {rect(300, 100, 50, 50, {0, 0, 255})})}));
    w.scene("Hud", layout({element("backButton", {rect(0, 0, 20, 20)})}));
    for (const char* k : {"Room", "Hall", "Clock"}) w.record(k);
    w.start();
    w.cb().Core_ChangeScene("Room");
  }
  // Going back is steered by this one flag. Each call replaces the whole record, so no overlay
  // entry of an earlier one is left in it.
  void setBack(Record r) { w.cb().Game_SetFlag("previousScreen", Value::record(std::move(r))); }
  World w;
};

TEST_F(CoreCalls, TheBackRoadClosesAnOverlayOrChangesSceneAsTheRecordSays) {
  w.cb().Core_LoadOverlayScene("Clock");
  // With isOverlay set, going back closes the overlay named here and Room stays the current scene.
  // The crossfade keeps Clock loaded until it has ended, within the 600 ms waited below.
  setBack({{"name", "Room"}, {"effect", "crossfade"}, {"isOverlay", true}, {"overlayName", "Clock"}});
  w.cb().Core_PreviousScreen();
  EXPECT_TRUE(w.cb().Core_IsOverlaySceneLoaded("Clock")) << "fading out";
  w.wait(600ms);
  EXPECT_FALSE(w.cb().Core_IsOverlaySceneLoaded("Clock"));
  EXPECT_EQ(w.tandril->getCurrentSceneName(), "Room");

  setBack({{"name", "Hall"}});
  // While going back is disabled the call does nothing and leaves the record alone, so after
  // enabling it the same record leads to Hall.
  w.cb().Core_DisableGoingToPreviousScreen();
  w.cb().Core_PreviousScreen();
  EXPECT_EQ(w.tandril->getCurrentSceneName(), "Room");
  w.cb().Core_EnableGoingToPreviousScreen();
  w.cb().Core_PreviousScreen();
  EXPECT_EQ(w.tandril->getCurrentSceneName(), "Hall");
  EXPECT_TRUE(w.inputOpen()) << "a record without effect changes at once";
}

TEST_F(CoreCalls, AScreenshotReplacesTheOldPictureAndMarksTheScenePhotographed) {
  // Taking a screenshot does not make the folder; without it the save fails, as the next test
  // shows.
  std::filesystem::create_directories(w.documents / "photos/main");
  w.cb().Core_LoadOverlayScene("Clock");
  std::vector<std::string> events;
  auto pre = w.rig.engine.events().listen<tandril::PreScreenshotEvent>(
      [&](const tandril::PreScreenshotEvent&) { events.push_back("pre"); });
  auto post = w.rig.engine.events().listen<tandril::PostScreenshotEvent>(
      [&](const tandril::PostScreenshotEvent&) { events.push_back("post"); });
  tandril::ScreenshotRequest r;
  r.name = "1767225600";
  r.folderPrefix = "photos/main/";
  const auto first = w.cb().Core_TakeScreenshot(r);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->fileName, "1767225600.jpg");
  EXPECT_EQ(events, (std::vector<std::string>{"pre", "post"}));
  EXPECT_TRUE(w.cb().Game_GetFlag("PhotoTaken_Room").truthy());
  const auto file = w.documents / "photos/main/1767225600.jpg";
  // Kept to tell the second picture from the first, since both are written under the same name.
  const auto firstSize = std::filesystem::file_size(file);
  // The picture holds the scene with the overlay over it, and the scene is whole again.
  platform::Display& d = w.rig.display();
  const auto shot = d.newImage(file, 480, 320);
  shot->x = 240;
  shot->y = 160;
  // Pixel 200, 200 is the point 100, 100 on the red wall, and 650, 250 is 325, 125 on the clock's
  // face. The limit of 0.9 leaves room for the losses of JPEG.
  const auto pixels = d.capture(*shot);  // two pixels a unit
  shot->removeSelf();
  EXPECT_GT(pixels->pixel(200, 200).r, 0.9);
  EXPECT_GT(pixels->pixel(650, 250).b, 0.9);
  EXPECT_EQ(w.current()->getVisual().parent(), &w.rig.stage());

  // Taking away the overlay and the wall makes a clearly different picture, so an unchanged file
  // size would mean that the old file was still there.
  w.cb().Core_RemoveOverlayScene("Clock");
  w.current()->getElement("wall")->hide();
  ASSERT_TRUE(w.cb().Core_TakeScreenshot(r));
  EXPECT_NE(std::filesystem::file_size(file), firstSize);
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(w.documents / "photos/main"))
    ++files;
  EXPECT_EQ(files, 1u);
}

TEST_F(CoreCalls, AFailedScreenshotAnswersNothingAndSetsNoFlagButStillAnnouncesTheEnd) {
  int posts = 0;
  auto post = w.rig.engine.events().listen<tandril::PostScreenshotEvent>(
      [&](const tandril::PostScreenshotEvent&) { ++posts; });
  tandril::ScreenshotRequest r;
  r.folderPrefix = "no/such/folder/";
  EXPECT_FALSE(w.cb().Core_TakeScreenshot(r));
  EXPECT_FALSE(w.cb().Game_GetFlag("PhotoTaken_Room").truthy());
  // Whoever changes something on the pre event can rely on the post event to undo it, even when
  // the save fails.
  EXPECT_EQ(posts, 1);
}

TEST_F(CoreCalls, WithoutANameAScreenshotIsNamedByTheTimeTwiceOnTheDesktop) {
  const auto shot = w.cb().Core_TakeScreenshot();
  ASSERT_TRUE(shot);
  // The clock moves only when the test waits, so reading it after the call gives the very second
  // that went into the name.
  const auto seconds = static_cast<long long>(w.rig.clock.wallSeconds());
  EXPECT_EQ(shot->name, fmt::format("{}-{}", seconds, seconds));
  EXPECT_EQ(shot->extension, "jpg");
}

TEST_F(CoreCalls, AFlashFadesOverHalfASecondAndASecondFlashReplacesOnlyItsOwnVeil) {
  int done = 0;
  w.cb().Core_FlashCurrentScene([&] { ++done; });
  // Halfway through its half second the white veil is about half clear. The wall has no green of
  // its own, so the green seen comes from the veil.
  w.wait(250ms);
  EXPECT_GT(w.pixel(240, 160).g, 0.3) << "white over red";
  w.cb().Core_FlashCurrentScene([&] { ++done; });
  auto* second = w.current()->getFlashVisual();
  // Now 550 ms after the first flash and 300 ms into the second. The first would have ended by
  // now; its callback stays uncalled because its tween was dropped with its veil. The next 300 ms
  // end the second, and done becomes 1.
  w.wait(300ms);
  EXPECT_EQ(done, 0) << "the first veil went with its tween";
  EXPECT_EQ(w.current()->getFlashVisual(), second);
  w.wait(300ms);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(w.current()->getFlashVisual(), nullptr);
  EXPECT_LT(w.pixel(240, 160).g, 0.05);

  // The fade belongs to no scene: it ends after the scene has gone.
  w.cb().Core_FlashCurrentScene([&] { ++done; });
  w.cb().Core_ChangeScene("Hall");
  w.wait(600ms);
  EXPECT_EQ(done, 2);
  // One child is left, so neither the veil nor the old scene stays behind on the stage.
  EXPECT_EQ(w.rig.stage().numChildren(), 1u);
}

TEST_F(CoreCalls, BrightnessDarkensUpToSevenTenths) {
  // The veil's alpha is 1 minus the level, held between 0 and 0.7: level 0 would give 1 and is cut
  // to 0.7, level 1.2 would give -0.2 and becomes 0.
  for (const auto& [level, alpha] :
       std::vector<std::pair<double, double>>{{0.5, 0.5}, {0, 0.7}, {1.2, 0}, {1, 0}}) {
    w.cb().Core_SetBrightness(level);
    EXPECT_DOUBLE_EQ(w.tandril->brightnessVeil()->alpha, alpha) << level;
  }
}

TEST_F(CoreCalls, ShakingTheSceneShakesTheOverlaysAroundAPictureOffsetByTheAmplitude) {
  w.cb().Core_LoadOverlayScene("Clock");
  w.cb().Core_StartShakingCurrentScene();
  ASSERT_NE(w.current()->shakePicture(), nullptr);
  // A shared hold on the picture, so that it can still be asked at the end whether it was removed,
  // after the scene has let go of it.
  const platform::DisplayRef picture = w.current()->shakePicture()->shared_from_this();
  ASSERT_NE(w.cb().Core_GetOverlayScene("Clock")->shakePicture(), nullptr);
  EXPECT_DOUBLE_EQ(picture->alpha, 0.5);
  for (int i = 0; i < 20; ++i) {
    w.wait(100ms);
    // The middle of the screen is 240, 160. The picture rests 2 to the right and 2 up and moves at
    // most 2 around that point, so x stays within 240 to 244 and y within 156 to 160.
    EXPECT_LE(std::abs(picture->x - 242), 2.0 + 1e-9);
    EXPECT_LE(std::abs(picture->y - 158), 2.0 + 1e-9);
  }
  EXPECT_DOUBLE_EQ(picture->xScale, 1.05);
  w.cb().Core_StopShakingCurrentScene();
  w.wait(200ms);
  // Started 200 ms into the fade of the stopped shake. When that fade ends it may remove only the
  // old picture, not the one made here.
  w.cb().Core_StartShakingCurrentScene();
  w.wait(600ms);
  EXPECT_NE(w.current()->shakePicture(), nullptr) << "a shake restarted during the fade goes on";
  EXPECT_TRUE(picture->removed());
}

// One way to pick something up, with the exact journal lines it must leave in their order. An
// empty list means that the call does nothing.
struct Pickup {
  const char* what;
  tandril::ElementOrName target;
  bool silent;
  std::vector<std::string> expected;
};

class AddItem : public CoreCalls, public ::testing::WithParamInterface<Pickup> {};

TEST_P(AddItem, AddsOnlyWhatItCanFindAndDoesNotHoldYet) {
  w.game->inventory->define("knife", "Knife_OnPickup");
  w.game->inventory->define("coin");
  w.game->inventory->addItem("coin", true);
  // Cleared after the coin was put in, so that only lines from the call under test are compared.
  w.journal.lines.clear();
  w.cb().Inventory_AddItem(GetParam().target, GetParam().silent);
  EXPECT_EQ(w.journal.lines, GetParam().expected) << GetParam().what;
}

// A silent pickup leaves out the two hud lines, the icon and the text, but still fills the
// inventory and plays the sound.
INSTANTIATE_TEST_SUITE_P(
    CoreCalls, AddItem,
    ::testing::Values(Pickup{"a name no element bears", std::string("ghost"), false, {}},
                      Pickup{"an item already held", Record{{"inventoryID", "coin"}}, false, {}},
                      Pickup{"an id the table lacks", Record{{"inventoryID", "nothing"}}, false, {}},
                      Pickup{"a plain record",
                             Record{{"inventoryID", "knife"}},
                             false,
                             {"inventory:add knife", "hud:icon knife", "hud:text Knife_OnPickup",
                              "sound itemPickup-knife"}},
                      Pickup{"silently",
                             Record{{"inventoryID", "knife"}},
                             true,
                             {"inventory:add knife", "sound itemPickup-knife"}}));

TEST(CoreCallsOnTheTallDisplay, TheShakePictureStandsFortyThreeAndAHalfFurtherRight) {
  World w("tall-phone");
  w.scene("Room", layout({element("wall", {rect(0, 0, 480, 320, {255, 0, 0})})}));
  w.start();
  w.cb().Core_ChangeScene("Room");
  // An amplitude of 0 takes away both the offset and the movement, so the place can be compared
  // exactly: 240 + 43.5 = 283.5 across and 160 down.
  w.cb().Core_StartShakingCurrentScene(std::nullopt, 0.0);
  ASSERT_NE(w.current()->shakePicture(), nullptr);
  w.wait(100ms);
  EXPECT_DOUBLE_EQ(w.current()->shakePicture()->x, 283.5);
  EXPECT_DOUBLE_EQ(w.current()->shakePicture()->y, 160);
}

TEST_F(CoreCalls, ShowingAHudElementMakesAnInvisibleOneOpaqueAndHidesItsPressedPicture) {
  // One element is fully clear and one half clear: showing must make the first opaque and leave
  // the second at 0.5. The home button also has a part named over, which has to be hidden.
  const Value buttons = Value::fromJson(
      layout({element("home", {json{{"type", "rectangle"}, {"name", "over"}, {"width", 5}, {"height", 5}}},
                      {{"alpha", 0}}),
              element("camera", {rect(0, 0, 5, 5)}, {{"alpha", 0.5}})}));
  w.game->hud->scene =
      std::make_shared<tandril::Scene>(*w.tandril, buttons, std::nullopt, std::nullopt, false, "Buttons");
  w.cb().HUD_ShowElement("home");
  w.cb().HUD_ShowElement("camera");
  auto* home = w.cb().HUD_GetElement("home");
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->alpha, 1);
  EXPECT_FALSE(home->getComponent("over")->getVisual()->isVisible);
  EXPECT_EQ(w.cb().HUD_GetElement("camera")->alpha, 0.5);
  // Toggling turns the element that was just shown invisible; it works on visibility, not on
  // alpha.
  w.cb().HUD_ToggleElementVisibility("camera");
  EXPECT_FALSE(w.cb().HUD_GetElement("camera")->isVisible());
}

TEST_F(CoreCalls, AfterAScreenshotTheOverlayStillTakesTouchesEverywhere) {
  w.cb().Core_LoadOverlayScene("Clock");
  ASSERT_TRUE(w.cb().Core_TakeScreenshot());
  // This point is beside the clock's face, so the tap would reach the wall if the overlay did not
  // block it. The second tap shows that the overlay's own element still gets its touch.
  w.tap(100, 100);
  EXPECT_FALSE(w.journal.has("Room:press wall")) << "the blocker is back in place";
  w.tap(325, 125);
  EXPECT_TRUE(w.journal.has("Clock:press face"));
}

TEST(CoreCallsLoadingData, CopyTheAppAndBuildDataIntoFlags) {
  World w;
  w.start();
  // A second framework on the same engine, built by hand to pass in its own tables. The lambda
  // refers to w, which therefore has to outlive it.
  auto t = std::make_unique<tandril::Tandril>(
      tandril::FrameworkServices{w.rig.engine, *w.dirs, w.system}, tandril::SceneCodeRegistry{},
      [&](tandril::Tandril& tt, const std::string& dir, const std::string& name) {
        return std::make_unique<Game>(tt, dir, name, std::map<std::string, tandril::SceneRow>{}, w.journal);
      },
      tandril::GameTables{{{"RateLink", "https://example.org/rate"}}, {{"Mode", tandril::BuildMode::Final}}});
  t->callbacks().Core_LoadData("Fixture");
  // Entries of the first table become flags beginning with App_, those of the second with Build_.
  // The build mode is stored as the text final, not as an enum value.
  EXPECT_EQ(t->callbacks().Game_GetFlag("App_RateLink"), Value("https://example.org/rate"));
  EXPECT_EQ(t->callbacks().Game_GetFlag("Build_Mode"), Value("final"));
  // The argument is the separator to put between the parts of the path.
  EXPECT_EQ(t->getCurrentGameDirectory('.'), "games.Fixture");
  EXPECT_EQ(t->callbacks().Core_GetCurrentGameName(), "Fixture");
}

TEST(CoreCallsWithoutAGame, DoNothingAndAnswerNothing) {
  World w;
  w.scene("Room", layout({}));
  w.start(false, false);
  // With neither a game nor a current scene, each call has to return its empty answer and not
  // reach for one.
  EXPECT_FALSE(w.cb().Inventory_HasItem("knife"));
  EXPECT_EQ(w.cb().HUD_GetElement("backButton"), nullptr);
  EXPECT_EQ(w.cb().HUD_ShowInformationText("Hi"), nullptr);
  EXPECT_FALSE(w.cb().Core_TakeScreenshot()) << "no current scene";
  w.cb().Core_FlashCurrentScene();
  // The answer is no list at all, which differs from an empty list.
  EXPECT_EQ(w.cb().Scene_GetElementsWithComponent("x"), std::nullopt);
}

}  // namespace
