// The HUD's buttons over a small game of two rooms, a main menu and an album, with
// the shipped HUD layout, pictures and inventory bar, through the whole
// application on a virtual clock: mouse presses in, pixels and scenes out.
#include "games/TestGame/scenes/hud/HudScript.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Tandril/Callbacks.h"
#include "Tandril/Events.h"
#include "Tandril/Framework.h"
#include "Tandril/Scene.h"
#include "Tandril/SceneElement.h"
#include "games/TestGame/scenes/hud/HudGameStart.h"
#include "harness/GameRig.h"
#include "harness/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using brimvale::HudScript;
using brimvale::PhotoNames;
using nlohmann::json;
using platform::Point;
using tandril::Value;

// The links made by writeData lead back to this folder, so the tests draw with the shipped fonts
// and pictures, and a picture renamed there shows up here as a failure.
const fs::path shipped = fs::path(BRIMVALE_SOURCE_DIR) / "data";
// Points on the 480 × 320 screen. Each is both pressed and read as a pixel, so it has to lie on an
// opaque part of its button's picture, not merely within the button's bounds.
constexpr Point back{25, 245}, home{25, 25}, inventoryButton{25, 295}, camera{455, 245}, album{445, 292};
// Must stay equal to the {40, 40, 40} that writeData gives the room and the corridor. A pixel of
// this colour means that the HUD draws nothing there, and any other colour means that it does.
const platform::Color floorColour = platform::Color::bytes(40, 40, 40);

// Makes the parent folders first, because an ofstream creates the file but not the folders on its
// path.
void write(const fs::path& file, const json& content) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << content.dump(1);
}

// The doubled braces matter: nlohmann::json turns a list of pairs that begin with a string into an
// object, and other lists into an array. So "elements" and "components" each become an array
// holding one object.
json floorLayout(std::vector<int> colour) {
  return {{"elements",
           {{{"name", "floor"},
             {"x", 0},
             {"y", 0},
             {"components",
              {{{"type", "rectangle"}, {"width", 480}, {"height", 320}, {"fillColour", colour}}}}}}}};
}

// The game's folder: the shipped fonts, pictures and HUD layout, and screens of its own.
void writeData(const fs::path& data) {
  write(data / "settings.json", json::object());
  fs::create_directory_symlink(shipped / "fonts", data / "fonts");
  const fs::path game = data / "games/TestGame";
  // Has to come before the links: create_directory_symlink does not make missing parents, and
  // "images" needs the game folder while "scenes/hud" needs "scenes" inside it.
  fs::create_directories(game / "scenes");
  fs::create_directory_symlink(shipped / "games/TestGame/images", game / "images");
  fs::create_directory_symlink(shipped / "games/TestGame/scenes/hud", game / "scenes/hud");
  // Room and corridor share one colour, so a single floorColour serves in both. The menu and the
  // album differ from it, and a pixel of theirs cannot pass for the floor.
  write(game / "scenes/room/layout.dat", floorLayout({40, 40, 40}));
  write(game / "scenes/corridor/layout.dat", floorLayout({40, 40, 40}));
  write(game / "scenes/menu/layout.dat", floorLayout({0, 0, 90}));
  write(game / "scenes/album/layout.dat", floorLayout({200, 200, 180}));
}

// Adds no behaviour to SceneCode: the tests ask just whether the album is loaded as an overlay and
// how the HUD's buttons answer to that.
class Album final : public tandril::SceneCode {
 public:
  using SceneCode::SceneCode;
};

// The first room names its scene and has no way back.
class FirstRoom final : public tandril::SceneCode {
 public:
  // The name set here lacks the "Ep1_" prefix of the scene's key, and the tests compare keys. The
  // hidden back button is what the first test and the album test in this room rely on.
  explicit FirstRoom(tandril::Scene& scene) : SceneCode(scene) {
    scene.setName("StartingRoom");
    scene.setHideBackButtonOnLoad(true);
  }
};

// Numbers are written as strings here, such as "500" for the bar's times. The inventory test waits
// 600 ms after a tap, which is that time and 100 ms to spare, so a longer time here needs a longer
// wait there.
Value inventoryTable() {
  const auto image = [](const char* file, double w, double h) {
    return json{{"image", std::string("images/hud/") + file}, {"width", w}, {"height", h}};
  };
  const auto button = [](const char* which) {
    // For "previous" this gives images/hud/inventory-small-previous-default.png, a path within the
    // game's folder that resolves through the linked images.
    return json{{"default", fmt::format("images/hud/inventory-small-{}-default.png", which)},
                {"highlighted", fmt::format("images/hud/inventory-small-{}-highlighted.png", which)},
                {"width", 30},
                {"height", 40}};
  };
  // The sheet's name has to match the key under "imageSheets" in definition().
  return Value::fromJson({{"iconSheet", "inventoryIcons"},
                          {"views",
                           {{"small",
                             {{"bar", image("inventoryBar.jpg", 349, 50)},
                              {"previousButton", button("previous")},
                              {"nextButton", button("next")},
                              {"itemHighlight", image("itemGlow.png", 37, 37)},
                              {"showTime", "500"},
                              {"hideTime", "500"}}}}},
                          {"items",
                           {{"ep1_A", {{"inventoryFrame", "1"}}},
                            {"ep1_B", {{"inventoryFrame", "2"}}},
                            {"cameraAndPhotoAlbum", {{"inventoryFrame", "3"}, {"hideInInventory", true}}}}}});
}

// GoogleTest builds a new fixture for each test, so no saved game, flag or recorded photo passes
// from one test to the next.
class HudScriptTest : public ::testing::Test {
 protected:
  HudScriptTest() {
    // The folder is filled before the rig is created, since the rig is given it as the game's
    // data.
    writeData(data.path());
    std::string error;
    rig = harness::GameRig::create(
        {.saveDir = saves.path(), .dataDir = data.path(), .game = [this] { return definition(); }}, error);
    // ADD_FAILURE records the error but does not stop the test, whose body still runs with a null
    // rig. That is why each test begins with ASSERT_TRUE(rig).
    if (!rig) ADD_FAILURE() << error;
  }

  tandril::GameDefinition definition() {
    tandril::GameDefinition g;
    // Stands in for the taking of a picture: the HUD's request is only noted in photos, so a test
    // can count requests and see which names were asked for.
    brimvale::registerHud(g.registry,
                          [this](tandril::Callbacks&, PhotoNames names) { photos.push_back(names); });
    g.registry.add<Album>("scenes.album.main", "PhotoAlbum");
    g.registry.add<FirstRoom>("scenes.room.main");
    g.resources = Value::fromJson({{"imageSheets",
                                    {{"inventoryIcons",
                                      {{"path", "images/hud/inventoryIcons.png"},
                                       {"width", 32},
                                       {"height", 32},
                                       {"numFrames", 32}}}}}});
    // Each scene key maps to the name of its code and its layout. The code names of the album and
    // the first room must match those registered above. The radio screen borrows the corridor's
    // layout, as its test looks at nothing but the HUD.
    g.data = [](tandril::Framework&) {
      tandril::GameData d;
      d.scenes = {{"Hud", {"scenes.hud.main", "scenes/hud/layout.dat", std::nullopt}},
                  {"Ep1_StartingRoom", {"scenes.room.main", "scenes/room/layout.dat", std::nullopt}},
                  {"Ep1_Corridor", {"scenes.corridor.main", "scenes/corridor/layout.dat", std::nullopt}},
                  {"Ep1_Reception_Radio", {"scenes.radio.main", "scenes/corridor/layout.dat", std::nullopt}},
                  {"FrontEnd_MainMenu", {"scenes.menu.main", "scenes/menu/layout.dat", std::nullopt}},
                  {"PhotoAlbum", {"scenes.album.main", "scenes/album/layout.dat", std::nullopt}}};
      d.inventory = inventoryTable();
      return d;
    };
    // The start event sent by startIn sets off the HUD's quarter of a second, so the tests wait
    // 300 ms before they touch a button.
    g.start = hudgame::startIn("Ep1_StartingRoom");
    return g;
  }

  tandril::Callbacks& cb() { return rig->app().framework()->callbacks(); }
  tandril::Tandril& framework() { return rig->app().framework()->tandril(); }
  // With no current scene this is an empty string, so a comparison fails with a readable message
  // instead of reading an empty optional.
  std::string scene() { return framework().getCurrentSceneKey().value_or(""); }
  tandril::SceneElement* hud(const std::string& name) { return cb().HUD_GetElement(name); }
  // Reaches the HUD's code through one of its elements. The result is null while no HUD exists,
  // which the tests use to check that it has not come yet or has gone.
  HudScript* script() {
    tandril::SceneElement* e = hud("homeButton");
    return e ? e->scene().codeAs<HudScript>() : nullptr;
  }
  // False also when the element, the component or its visual is missing. An EXPECT_FALSE on it
  // therefore proves little alone, and the tests pair it with a check that something else is
  // shown.
  bool shows(const std::string& element, const std::string& component) {
    tandril::SceneElement* e = hud(element);
    tandril::Component* c = e ? e->getComponent(component) : nullptr;
    return c && c->getVisual() && c->getVisual()->effectivelyVisible();
  }
  platform::Color pixel(Point p) { return rig->pixel(p); }
  // Changes the scene directly, without a button, then lets 100 ms of virtual time pass so that
  // the HUD can follow.
  void go(const std::string& key) {
    cb().Core_ChangeScene(key);
    rig->wait(100ms);
  }
  // Goes through the inventory instead of setting the hasCamera flag, so that the HUD's own
  // reaction to the item is tested.
  void pickUpCamera() {
    cb().Inventory_AddItem(tandril::Record{{"inventoryID", Value("cameraAndPhotoAlbum")}});
    rig->wait(100ms);
  }

  // Declared before the rig and so destroyed after it: the folders still exist while the
  // application shuts down.
  harness::TempDir saves, data;
  std::unique_ptr<harness::GameRig> rig;
  std::vector<PhotoNames> photos;
};

TEST_F(HudScriptTest, AQuarterSecondAfterTheStartTheButtonsLieInTheCornersOverTheRoom) {
  ASSERT_TRUE(rig);
  EXPECT_EQ(script(), nullptr) << "no HUD before 250 ms";
  rig->wait(300ms);
  ASSERT_NE(script(), nullptr);
  for (const Point p : {home, inventoryButton}) EXPECT_NE(pixel(p), floorColour) << p.x << "," << p.y;
  // No camera yet, and no way back from the first room: the room shows through.
  for (const Point p : {back, camera, album}) EXPECT_EQ(pixel(p), floorColour) << p.x << "," << p.y;
  go("Ep1_Corridor");
  EXPECT_NE(pixel(back), floorColour);
  // The middle of the screen: the HUD must leave the room visible between its buttons.
  EXPECT_EQ(pixel({240, 160}), floorColour);
  EXPECT_TRUE(shows("inventoryButton", "inventoryClosedButton"));
  EXPECT_FALSE(shows("inventoryButton", "inventoryOpenButton"));
  EXPECT_EQ(cb().Game_GetFlag("ep1_CameraTutorialStage"), Value(10));
}

TEST_F(HudScriptTest, BackFollowsThePreviousScreenRecordAndShowsItsPressedPictureWhilePressed) {
  ASSERT_TRUE(rig);
  rig->wait(300ms);
  go("Ep1_Corridor");
  // Set after the scene change, so that the record under test is the one written here.
  cb().Game_SetFlag("previousScreen", Value::fromJson({{"name", "Ep1_StartingRoom"}}));
  // Read before the press, as a reference for the pressed picture at the same point.
  const platform::Color released = pixel(back);
  rig->down(back);
  EXPECT_TRUE(shows("backButton", "over"));
  EXPECT_NE(pixel(back), released);
  EXPECT_EQ(scene(), "Ep1_Corridor") << "the press completes on release";
  rig->up(back);
  EXPECT_FALSE(shows("backButton", "over"));
  EXPECT_EQ(scene(), "Ep1_StartingRoom");

  // The device's back key: one request on its release.
  rig->wait(600ms);
  go("Ep1_Corridor");
  rig->key("back");
  EXPECT_EQ(scene(), "Ep1_StartingRoom");
}

TEST_F(HudScriptTest, TheBackKeyReachesTheHudOnTheScreenCurrentWhenItWasBuilt) {
  ASSERT_TRUE(rig);
  // The first screen was listening to keys before the HUD was made; it handles
  // "back" itself, and the HUD must still hear it.
  rig->wait(300ms);
  // The first room shows no back button, yet the key must still follow this record to the
  // corridor.
  cb().Game_SetFlag("previousScreen", Value::fromJson({{"name", "Ep1_Corridor"}}));
  rig->key("back");
  EXPECT_EQ(scene(), "Ep1_Corridor");
}

TEST_F(HudScriptTest, APressThatSlidesOffTheButtonStillCompletesOnRelease) {
  ASSERT_TRUE(rig);
  rig->wait(300ms);
  go("Ep1_Corridor");
  cb().Game_SetFlag("previousScreen", Value::fromJson({{"name", "Ep1_StartingRoom"}}));
  rig->down(back);
  // This point is 175 to the right of the button's, so the release lands well outside it. The
  // scene can change only if the button keeps the touch it got on the press.
  rig->move({200, 200});
  rig->up({200, 200});
  EXPECT_EQ(scene(), "Ep1_StartingRoom") << "the button held the touch";
}

TEST_F(HudScriptTest, HomeSavesTheMenuBackdropAndLeavesForTheMainMenu) {
  ASSERT_TRUE(rig);
  rig->wait(300ms);
  go("Ep1_Corridor");
  rig->down(home);
  EXPECT_TRUE(shows("homeButton", "over"));
  rig->up(home);
  EXPECT_EQ(scene(), "FrontEnd_MainMenu");
  // The picture belongs to the short press: the long hold in the next test must leave no such
  // file.
  EXPECT_TRUE(fs::is_regular_file(saves.path() / "mainMenuBack.jpg"));
  EXPECT_EQ(script(), nullptr) << "the HUD is gone with the game";
  rig->wait(1s);  // its timers outlive it harmlessly
}

TEST_F(HudScriptTest, HomeHeldForMoreThanTenSecondsLeadsToTheFirstRoomInstead) {
  ASSERT_TRUE(rig);
  rig->wait(300ms);
  go("Ep1_Corridor");
  rig->down(home);
  // 100 ms past the ten-second limit, all on the virtual clock, so the test does not really take
  // that long.
  rig->wait(10100ms);
  rig->up(home);
  EXPECT_EQ(scene(), "Ep1_StartingRoom");
  EXPECT_FALSE(fs::exists(saves.path() / "mainMenuBack.jpg"));
  EXPECT_NE(script(), nullptr);
  EXPECT_EQ(script()->homeButtonFrames(), std::nullopt);
  // The button rests for half a second, then takes presses again.
  rig->tap(home);
  // This tap comes straight after the release, within the rest. Had it counted, the scene would
  // now be the main menu.
  EXPECT_EQ(scene(), "Ep1_StartingRoom");
  rig->wait(500ms);
  rig->tap(home);
  EXPECT_EQ(scene(), "FrontEnd_MainMenu");
}

TEST_F(HudScriptTest, TheInventoryButtonTogglesTheBarEvenWhileInputIsLocked) {
  ASSERT_TRUE(rig);
  rig->wait(300ms);
  // Taken while the bar is closed, at a point that the open bar covers, so the later difference
  // shows that the bar was really drawn.
  const platform::Color barArea = pixel({240, 295});
  rig->tap(inventoryButton);
  rig->wait(600ms);
  EXPECT_EQ(cb().Inventory_IsOpen(), true);
  EXPECT_TRUE(shows("inventoryButton", "inventoryOpenButton"));
  EXPECT_FALSE(shows("inventoryButton", "inventoryClosedButton"));
  EXPECT_NE(pixel({240, 295}), barArea) << "the bar is drawn";

  // Input stays locked for the rest of the test, so the tap that closes the bar is made under the
  // lock.
  cb().Core_DisableInput();
  rig->tap(inventoryButton);
  rig->wait(600ms);
  EXPECT_EQ(cb().Inventory_IsOpen(), false);
  EXPECT_TRUE(shows("inventoryButton", "inventoryClosedButton"));
}

TEST_F(HudScriptTest, TheHudStaysAcrossSceneChangesAndIsNeverLeftHidden) {
  ASSERT_TRUE(rig);
  rig->wait(300ms);
  // Kept for comparison only: the same address after the change means that the HUD was carried
  // over, not rebuilt.
  HudScript* before = script();
  go("Ep1_Corridor");
  EXPECT_EQ(script(), before);
  EXPECT_NE(pixel(home), floorColour);
  // A screen that hid the HUD for a moment and was left in that moment.
  cb().HUD_Hide();
  rig->wait(100ms);
  EXPECT_EQ(pixel(home), floorColour);
  // No HUD_Show is called in this test. The scene change alone has to bring the HUD back.
  go("Ep1_StartingRoom");
  EXPECT_NE(pixel(home), floorColour);
}

TEST_F(HudScriptTest, TheCameraComesWithItsItemTakesOnePhotoPerHalfSecondAndTheAlbumToggles) {
  ASSERT_TRUE(rig);
  rig->wait(300ms);
  go("Ep1_Corridor");
  pickUpCamera();
  EXPECT_EQ(cb().Game_GetFlag("hasCamera"), Value(true));
  EXPECT_NE(pixel(camera), floorColour);
  EXPECT_TRUE(shows("photoAlbumButton", "photoAlbumClosedButton"));
  EXPECT_FALSE(shows("photoAlbumButton", "photoAlbumOpenButton"));

  rig->down(camera);
  EXPECT_TRUE(shows("cameraButton", "over"));
  rig->up(camera);
  EXPECT_FALSE(shows("cameraButton", "over"));
  rig->tap(camera);
  // Three presses give two photos: the release above takes the first, this tap at the same moment
  // is dropped, and the one after 500 ms takes the second.
  EXPECT_EQ(photos, std::vector<PhotoNames>{PhotoNames::Second}) << "two presses within 500 ms: one photo";
  rig->wait(500ms);
  rig->tap(camera);
  EXPECT_EQ(photos.size(), 2U);

  rig->tap(album);
  EXPECT_TRUE(cb().Core_IsOverlaySceneLoaded("PhotoAlbum"));
  EXPECT_TRUE(shows("photoAlbumButton", "photoAlbumOpenButton"));
  rig->wait(100ms);
  rig->tap(album);
  EXPECT_FALSE(cb().Core_IsOverlaySceneLoaded("PhotoAlbum"));
  EXPECT_TRUE(shows("photoAlbumButton", "photoAlbumClosedButton"));
  EXPECT_TRUE(shows("backButton", "default")) << "closing the album shows the way back";

  // Opening the inventory closes the album.
  rig->tap(album);
  rig->wait(100ms);
  rig->tap(inventoryButton);
  EXPECT_FALSE(cb().Core_IsOverlaySceneLoaded("PhotoAlbum"));
  EXPECT_TRUE(shows("photoAlbumButton", "photoAlbumClosedButton"));
}

TEST_F(HudScriptTest, TheCameraAndAlbumButtonsComeBackWithANewHud) {
  ASSERT_TRUE(rig);
  rig->wait(300ms);
  pickUpCamera();
  go("Ep1_Corridor");
  EXPECT_TRUE(shows("photoAlbumButton", "photoAlbumClosedButton"));
  // A new HUD, as after leaving for the menu and starting again.
  cb().Game_Exit();
  rig->wait(100ms);
  // The same order as in startIn: prepare, announce the start, then enter a scene. The camera is
  // not picked up again, so the new HUD has to find it in what the game has kept.
  cb().Game_Prepare();
  rig->engine().events().dispatch(tandril::GameStartedEvent{});
  cb().Core_ChangeScene("Ep1_Corridor");
  rig->wait(300ms);
  ASSERT_NE(script(), nullptr);
  EXPECT_TRUE(shows("cameraButton", "default"));
  EXPECT_TRUE(shows("photoAlbumButton", "photoAlbumClosedButton"));
}

TEST_F(HudScriptTest, ClosingTheAlbumShowsTheWayBackExceptInTheFirstRoom) {
  ASSERT_TRUE(rig);
  rig->wait(300ms);
  pickUpCamera();
  // Checked before the album is opened as well, so that the last check shows that closing it
  // changed nothing.
  EXPECT_FALSE(shows("backButton", "default"));
  rig->tap(album);
  rig->wait(100ms);
  rig->tap(album);
  EXPECT_FALSE(cb().Core_IsOverlaySceneLoaded("PhotoAlbum"));
  EXPECT_FALSE(shows("backButton", "default")) << "the first room has no way back";
}

TEST_F(HudScriptTest, TheRadioScreenHidesTheAlbumButtonUntilTheNextScene) {
  ASSERT_TRUE(rig);
  rig->wait(300ms);
  pickUpCamera();
  // The layout is the corridor's, so the missing album button comes from the HUD's handling of
  // this screen and not from a difference in the room.
  go("Ep1_Reception_Radio");
  EXPECT_FALSE(shows("photoAlbumButton", "photoAlbumClosedButton"));
  EXPECT_TRUE(shows("cameraButton", "default")) << "the camera keeps its state";
  go("Ep1_Corridor");
  EXPECT_TRUE(shows("photoAlbumButton", "photoAlbumClosedButton"));
  // The button returns in its closed state, with just one of its two pictures showing.
  EXPECT_FALSE(shows("photoAlbumButton", "photoAlbumOpenButton"));
}

}  // namespace
