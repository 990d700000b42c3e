// The front end played headless on its real layouts, pictures and strings: the
// splash gives way to the title, a tap anywhere brings the menu, and the menu
// starts or continues the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "Tandril/Events.h"
#include "Tandril/Framework.h"
#include "Tandril/SceneElement.h"
#include "games/TestGame/scenes/frontend/FrontEnd.h"
#include "harness/GameRig.h"
#include "harness/LoopbackServer.h"
#include "harness/TempDir.h"
#include "platform/Engine.h"
#include "platform/display/Display.h"
#include "platform/display/Picture.h"
#include "platform/display/Text.h"
#include "platform/files/Directories.h"

namespace {

using nlohmann::json;
using platform::Millis;
namespace fs = std::filesystem;

// The real data folder, fixed when the test is built. Tests link to it or copy from it, and write
// only below their own temporary folders.
const fs::path source = fs::path(BRIMVALE_SOURCE_DIR) / "data";

// Makes missing parent folders and replaces any earlier content. The stream is a temporary, so the
// file is closed and complete when this returns.
void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// The game's data with the front end's strings as the English table, stand-ins for
// the rooms the menu leads to, and the given settings.
void writeData(const fs::path& data, const json& settings) {
  fs::create_directory_symlink(source / "fonts", data / "fonts");
  const fs::path game = data / "games/TestGame";
  fs::create_directories(game);
  for (const char* part : {"images", "music", "sounds"}) {
    fs::create_directory_symlink(source / "games/TestGame" / part, game / part);
  }
  // The screens as they are, but for a hint file of the test's own.
  const fs::path frontEnd = source / "games/TestGame/scenes/frontend";
  // The front end's folder and its hints folder are made as real directories and filled entry by
  // entry. With one link for the whole folder, a test that rewrites or removes hints.json would
  // reach through it and change the source data.
  fs::create_directories(game / "scenes/frontend/hints");
  for (const auto& entry : fs::directory_iterator(source / "games/TestGame/scenes")) {
    if (entry.path().filename() != "frontend") {
      fs::create_directory_symlink(entry.path(), game / "scenes" / entry.path().filename());
    }
  }
  for (const auto& entry : fs::directory_iterator(frontEnd)) {
    if (entry.path().filename() != "hints") {
      fs::create_directory_symlink(entry.path(), game / "scenes/frontend" / entry.path().filename());
    }
  }
  for (const auto& entry : fs::directory_iterator(frontEnd / "hints")) {
    if (entry.path().filename() != "hints.json") {
      fs::create_symlink(entry.path(), game / "scenes/frontend/hints" / entry.path().filename());
    }
  }
  // A copy where its neighbours are links, because the hint tests overwrite this file and delete
  // it.
  fs::copy_file(frontEnd / "hints/hints.json", game / "scenes/frontend/hints/hints.json");
  write(game / "standIn/layout.dat", R"({"elements": []})");
  write(data / "settings.json", settings.dump());
  write(data / "language.lexora", R"({"languages": ["english"], "default": "english"})");
  std::ifstream strings(source / "strings/english/frontend.json");
  // Only the front end's strings are in this table. A key from elsewhere, such as
  // Ep1_Generic_Later, therefore appears on screen as the key itself, and the rate prompt's test
  // looks for it in that form.
  write(data / "english.language", std::string(std::istreambuf_iterator<char>(strings), {}));
}

// Describes a game cut down to the front end: its scenes, three empty rooms, two sounds and an
// empty inventory. start() below hands the function itself to the rig, which gets its definition
// from it.
tandril::GameDefinition frontEndGame() {
  tandril::GameDefinition g;
  brimvale::registerFrontEnd(g.registry);
  g.data = [](tandril::Framework&) {
    tandril::GameData d;
    // The menus' settings, which the game writes even while a front-end screen is current.
    d.frontEndFlags = {"Global_BrightnessLevel", "Global_MusicVolume", "Global_SFXVolume", "currentLanguage"};
    // Builds a scene's row from its folder name: "hints" gives the module
    // scenes.frontend.hints.main and the layout scenes/frontend/hints/layout.dat.
    auto screen = [](const std::string& name) {
      return tandril::SceneRow{"scenes.frontend." + name + ".main", "scenes/frontend/" + name + "/layout.dat",
                               std::nullopt};
    };
    d.scenes = {{"FrontEnd_Splash", screen("splash")},       {"FrontEnd_Options", screen("options")},
                {"FrontEnd_Hints", screen("hints")},         {"FrontEnd_Credits", screen("credits")},
                {"FrontEnd_AppGratis", screen("appGratis")}, {"FrontEnd_TapAnywhere", screen("tapAnywhere")},
                {"FrontEnd_MainMenu", screen("mainMenu")}};
    // Only these rooms are in the table, so a saved name such as Ep1_NoSuchRoom has no row to go
    // to.
    for (const char* room : {"Ep1_Cutscene", "Ep1_StartingRoom", "Ep1_CorridorA"}) {
      d.scenes[room] = {"scenes.standIn.main", "standIn/layout.dat", std::nullopt};
    }
    d.inventory = tandril::Value::fromJson(
        {{"iconSheet", "inventoryIcons"}, {"views", json::object()}, {"items", json::object()}});
    return d;
  };
  g.resources = tandril::Value::fromJson(
      {{"sounds", {{"genericClick", "sounds/genericClick.ogg"}, {"menuButton", "sounds/menuButton.ogg"}}}});
  // The data is loaded before the change of scene, because the splash is found through the scene
  // table that the data brings.
  g.start = [](tandril::Framework& f) {
    f.callbacks().Core_LoadData("TestGame");
    f.tandril().setInputOpen(true);
    f.callbacks().Core_ChangeScene("FrontEnd_Splash");
  };
  return g;
}

struct FrontEnd : testing::Test {
  // Launches the game, and launches it again when called a second time in a test. The data folder
  // is written on the first call only, so later calls ignore their settings argument and find the
  // saves as the last run left them.
  void start(const json& settings = json::object(), const std::string& device = "desktop") {
    if (!fs::exists(data / "settings.json")) writeData(data.path(), settings);
    // The old rig is torn down before the new one is made, so two games never hold the same save
    // folder at once.
    rig.reset();
    std::string error;
    rig = harness::GameRig::create(
        {.saveDir = saves.path(), .dataDir = data.path(), .device = device, .game = frontEndGame}, error);
    ASSERT_TRUE(rig) << error;
    // Listening begins once the rig exists, and the count is not reset by a second start(). Tests
    // that start several games compare with an earlier value.
    starts = rig->engine().events().listen<tandril::GameStartedEvent>(
        [this](const tandril::GameStartedEvent&) { ++announced; });
  }
  tandril::Callbacks& calls() { return rig->app().framework()->callbacks(); }
  std::string scene() { return calls().Core_GetCurrentSceneName().value_or(""); }
  tandril::SceneElement& element(const std::string& name) {
    auto* e = calls().Scene_GetElement(name);
    EXPECT_NE(e, nullptr) << name;
    return *e;
  }
  // Seen, and so touchable: an element is hidden by hiding its components.
  bool shown(const std::string& name) {
    const auto& e = element(name);
    const auto& parts = e.components();
    // One visible component is enough, and an element with no components counts as not shown. Only
    // the component's own flag is read here, not those of the groups around it.
    return e.alpha > 0 && std::any_of(parts.begin(), parts.end(), [](const auto& c) {
             return c->getVisual() && c->getVisual()->isVisible;
           });
  }
  // Expects a fresh launch that still shows the splash. Three seconds bring the title, the tap
  // leaves it, and the last wait covers the change to the menu.
  void toMenu() {
    rig->wait(Millis{3000});
    rig->tap({240, 160});
    rig->wait(Millis{1500});
    ASSERT_EQ(scene(), "FrontEnd_MainMenu");
  }
  // Kept for looking at: FRONTEND_SHOTS names a folder.
  void shot(const std::string& name) {
    // Without the variable nothing is saved or checked, so an ordinary run does not depend on a
    // picture folder.
    const char* folder = std::getenv("FRONTEND_SHOTS");
    if (folder != nullptr) {
      EXPECT_TRUE(rig->shot()->save(fs::path(folder) / (name + ".png")));
    }
  }

  // Members are destroyed in reverse order, so the subscription goes before the rig whose events
  // it listens to, and the rig before the folders it works in.
  harness::TempDir saves, data;
  std::unique_ptr<harness::GameRig> rig;
  platform::Subscription starts;
  int announced = 0;
};

TEST_F(FrontEnd, SplashGivesWayToTheTitleAndATapAnywhereToTheMenu) {
  start();
  rig->wait(Millis{500});
  EXPECT_EQ(scene(), "FrontEnd_Splash");
  shot("splash");
  EXPECT_EQ(calls().Game_GetIsInFrontEnd(), true);
  rig->wait(Millis{3000});
  ASSERT_EQ(scene(), "FrontEnd_TapAnywhere");
  shot("tapAnywhere");
  rig->tap({60, 40});  // a corner, far from the invitation
  rig->wait(Millis{1500});
  EXPECT_EQ(scene(), "FrontEnd_MainMenu");
  // Reaching the menu is not yet a started game: the event belongs to the Start and Continue
  // buttons.
  EXPECT_EQ(announced, 0);
}

TEST_F(FrontEnd, StartBeginsTheOpeningAndAnnouncesTheGame) {
  start();
  toMenu();
  shot("mainMenu");
  EXPECT_TRUE(shown("fakeBack")) << "no picture of a game yet";
  EXPECT_TRUE(shown("startButton"));
  EXPECT_FALSE(shown("continueButton"));
  EXPECT_EQ(calls().Game_GetFlag("Global_MusicVolume").number(), 0.3);
  auto& button = element("startButton");
  // Reads the flag anew at each call, so the same lambda serves before, during and after the
  // press.
  auto glowing = [&button] { return button.getComponent("glow")->getVisual()->isVisible; };
  EXPECT_FALSE(glowing());
  // Press and release are sent apart, since a single tap would leave no moment in which to see the
  // glow. The game must start on the release, not on the press.
  rig->down({button.x, button.y});
  EXPECT_TRUE(glowing()) << "held";
  EXPECT_EQ(announced, 0);
  rig->up({button.x, button.y});
  EXPECT_FALSE(glowing());
  EXPECT_EQ(announced, 1);
  // The cutscene index is already set when the release returns, before the wait that brings the
  // cutscene itself.
  EXPECT_EQ(calls().Game_GetFlag("ep1_CurrentCutsceneIndex").number(), 1);
  rig->wait(Millis{1500});
  EXPECT_EQ(scene(), "Ep1_Cutscene");
}

TEST_F(FrontEnd, MenuDimsThePictureOfTheLastScreenOverItsOwnBackdrop) {
  start();
  // Any picture will do as the last screen. It has to lie in the documents folder before the menu
  // opens, and that folder is known only once the rig has started.
  fs::copy_file(source / "games/TestGame/scenes/episode1/startingRoom/images/background.jpg",
                rig->app().directories().path("mainMenuBack.jpg", platform::Directory::Documents));
  toMenu();
  shot("mainMenuBackdrop");
  EXPECT_FALSE(shown("fakeBack"));
}

// Where Continue leads, by what the save says.
TEST_F(FrontEnd, ContinueReturnsToTheSavedScreenOrFallsBackToTheFirstRoom) {
  struct Case {
    json saved;
    bool finished;
    std::string expected;
  };
  // In order: a known room; nothing saved; a known room in a finished game, which begins again; a
  // name with no scene; a front-end screen, which is no place in the game; and a path in place of
  // a name. All but the first lead to the starting room.
  const std::vector<Case> cases{
      {"Ep1_CorridorA", false, "Ep1_CorridorA"},        {nullptr, false, "Ep1_StartingRoom"},
      {"Ep1_CorridorA", true, "Ep1_StartingRoom"},      {"Ep1_NoSuchRoom", false, "Ep1_StartingRoom"},
      {"FrontEnd_MainMenu", false, "Ep1_StartingRoom"}, {"../../etc", false, "Ep1_StartingRoom"}};
  start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved.dump());
    // The flags are set before the menu is entered again, so that it opens with this case's save.
    // Each round ends in a room, and the change of scene below leads back.
    calls().Game_SetFlag("ep1_Game_HasBeenStarted", true);
    calls().Game_SetFlag("Global_CurrentScreenName", tandril::Value::fromJson(c.saved));
    calls().Game_SetFlag("Global_GameFinished", c.finished);
    calls().Core_ChangeScene("FrontEnd_MainMenu");
    rig->wait(Millis{1000});
    ASSERT_EQ(scene(), "FrontEnd_MainMenu");
    EXPECT_TRUE(shown("continueButton"));
    EXPECT_FALSE(shown("startButton"));
    // The count runs on through all the cases, so each one checks only its own step of one.
    const int before = announced;
    const auto& button = element("continueButton");
    rig->tap({button.x, button.y});
    rig->wait(Millis{1500});
    EXPECT_EQ(scene(), c.expected);
    EXPECT_EQ(announced, before + 1);
  }
}

TEST_F(FrontEnd, MenuShowsOnlyTheControlsThatLeadSomewhere) {
  start();
  toMenu();
  // No links are in the settings here, so controls that would open a page have nowhere to lead and
  // stay hidden.
  for (const char* name :
       {"otherGamesButton", "otherGamesButtonGoogle", "episode2", "episode3", "appGratis"}) {
    EXPECT_FALSE(shown(name)) << name;
  }
  EXPECT_TRUE(shown("flagEnglish"));
}

TEST_F(FrontEnd, MenuShowsTheControlsWhoseAddressIsSet) {
  // Each store has an address, so the result does not depend on which of them the device is taken
  // to use.
  const json stores = {{"none", "https://example.org/games"},   {"apple", "https://example.org/games"},
                       {"steam", "https://example.org/games"},  {"itch", "https://example.org/games"},
                       {"amazon", "https://example.org/games"}, {"google", "https://example.org/games"}};
  start({{"links", {{"otherGames", stores}, {"website", "https://example.org"}}}});
  toMenu();
  rig->wait(Millis{1500});  // the banners have slid in
  shot("mainMenuFull");
  // On two bools this means exactly one: the plain button or the Google one, never both and never
  // neither.
  EXPECT_TRUE(shown("otherGamesButton") != shown("otherGamesButtonGoogle"));
  EXPECT_TRUE(shown("episode2"));
  EXPECT_TRUE(shown("episode3"));
  EXPECT_EQ(element("episode2").x, 72);
}

}  // namespace

namespace {

TEST_F(FrontEnd, QuitAsksFirstAndKeepsTheSettingsChangedInTheMenu) {
  start();
  toMenu();
  ASSERT_TRUE(shown("exitButton"));  // the desktop device is a Windows one
  const auto& quit = element("exitButton");
  rig->tap({quit.x, quit.y});
  shot("exitPopup");
  const auto texts = rig->visibleTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Leave Brimvale?"), texts.end());
  // The tap must neither close the question nor reach the menu behind it.
  rig->tap({240, 40});  // outside the box: the shield takes it
  EXPECT_EQ(scene(), "FrontEnd_MainMenu");
  // The two answers stand 45 to either side of the centre and 45 below it: No at (285, 205), Yes
  // at (195, 205).
  rig->tap({240 + 45, 160 + 45});  // No
  rig->wait(Millis{100});
  const auto after = rig->visibleTexts();
  EXPECT_EQ(std::find(after.begin(), after.end(), "Leave Brimvale?"), after.end());
  EXPECT_FALSE(rig->engine().exitRequested());
  rig->tap({quit.x, quit.y});
  // Both flags change while the question is open, just before Yes. Only the volume is among the
  // frontEndFlags of the game's data, so the next launch should know the volume and not the
  // started game.
  calls().Game_SetFlag("Global_MusicVolume", 0);
  calls().Game_SetFlag("ep1_Game_HasBeenStarted", true);
  rig->tap({240 - 45, 160 + 45});  // Yes
  EXPECT_TRUE(rig->engine().exitRequested());

  start();  // the next launch: the setting changed in the menu is kept, nothing else
  EXPECT_EQ(calls().Game_GetFlag("Global_MusicVolume").number(), 0);
  EXPECT_FALSE(calls().Game_GetFlag("ep1_Game_HasBeenStarted").truthy());
  toMenu();
  // Checked again after the menu has opened, which must not take 0 for a missing value and bring
  // back the 0.3 of a first launch.
  EXPECT_EQ(calls().Game_GetFlag("Global_MusicVolume").number(), 0) << "a stored 0 is set";
  EXPECT_TRUE(shown("startButton"));
}

// The promotion comes when the advert flag asks for it, on every other launch.
TEST_F(FrontEnd, PromotionComesOnAskingAndBackLeadsToTheMenuWithoutAMarker) {
  start();
  const auto& dirs = rig->app().directories();
  // Written after the launch, while the splash is up: the flag is looked for before the splash
  // gives way, not at the start.
  write(dirs.path("advert.dat", platform::Directory::Temporary), "a");
  rig->wait(Millis{3000});
  ASSERT_EQ(scene(), "FrontEnd_AppGratis");
  shot("appGratis");
  // The request is used up when it is followed, while a marker in the documents folder remembers
  // that the promotion was shown.
  EXPECT_FALSE(fs::exists(dirs.path("advert.dat", platform::Directory::Temporary)));
  EXPECT_TRUE(fs::exists(dirs.path("appGratisViewedLastTime.dat", platform::Directory::Documents)));
  EXPECT_FALSE(shown("cancel"));
  EXPECT_FALSE(shown("callToAction")) << "no page to open is set";
  const auto& back = element("back");
  rig->tap({back.x, back.y});
  rig->wait(Millis{1500});
  EXPECT_EQ(scene(), "FrontEnd_MainMenu");
  EXPECT_FALSE(fs::exists(dirs.path("dontShowAppGratis.dat", platform::Directory::Documents)));
  // The count of showings is kept as bare text, without a line end, and stands at 1 after the
  // first.
  std::ifstream count(dirs.path("appGratisCount.dat", platform::Directory::Documents));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(count), {}), "1");
}

// Only exactly "a" asks for the promotion; the flag file goes all the same.
TEST_F(FrontEnd, AnyOtherAdvertFlagLeadsToTheTitle) {
  start();
  const auto flag = rig->app().directories().path("advert.dat", platform::Directory::Temporary);
  // Near misses: a line end after the letter, a capital, and an empty file. The content is
  // compared whole, not by its first letter.
  for (const char* text : {"a\n", "A", ""}) {
    SCOPED_TRACE(text);
    calls().Core_ChangeScene("FrontEnd_Splash");
    rig->wait(Millis{100});
    write(flag, text);
    rig->wait(Millis{3000});
    EXPECT_EQ(scene(), "FrontEnd_TapAnywhere");
    EXPECT_FALSE(fs::exists(flag));
  }
}

// Android has no promotion and leaves its files alone.
TEST_F(FrontEnd, AndroidGoesStraightToTheTitle) {
  start(json::object(), "android");
  const auto flag = rig->app().directories().path("advert.dat", platform::Directory::Temporary);
  // The same content that brings the promotion on the desktop, so only the device makes the
  // difference.
  write(flag, "a");
  rig->wait(Millis{3000});
  EXPECT_EQ(scene(), "FrontEnd_TapAnywhere");
  EXPECT_TRUE(fs::exists(flag));
  EXPECT_FALSE(
      fs::exists(rig->app().directories().path("appGratisCount.dat", platform::Directory::Documents)));
}

}  // namespace

namespace {

// Reads the whole file, line ends included. A file that cannot be opened gives an empty string, so
// callers cannot tell it from an empty one.
std::string readText(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

bool hasText(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The rate prompt counts the visits to the menu on phones: ten visits go by, the
// eleventh asks, and the answers decide when it asks again.
TEST_F(FrontEnd, RatePromptComesOnTheEleventhVisitAndFollowsTheAnswers) {
  start(json::object(), "phone");
  const auto counter = rig->app().directories().path("rate.dat", platform::Directory::Documents);
  toMenu();
  // With no file the count begins at 10, and this first visit takes one off.
  EXPECT_EQ(readText(counter), "9");
  auto visit = [this] {
    calls().Core_ChangeScene("FrontEnd_MainMenu");
    rig->wait(Millis{1000});
  };
  // Nine more visits, the second to the tenth, bring 9 down to 0. The visit that reaches 0 does
  // not ask yet; the next one finds 0 and does.
  for (int n = 2; n <= 10; ++n) visit();
  EXPECT_EQ(readText(counter), "0");
  EXPECT_FALSE(hasText(rig->visibleTexts(), "Enjoying Brimvale?"));

  visit();  // the eleventh
  shot("ratePrompt");
  auto texts = rig->visibleTexts();
  EXPECT_TRUE(hasText(texts, "Enjoying Brimvale?"));
  EXPECT_FALSE(hasText(texts, "Ep1_Generic_Later")) << "the first question is yes or no";
  rig->tap({240 - 45, 160 + 45});  // yes: the rating question, with a third answer
  texts = rig->visibleTexts();
  EXPECT_TRUE(hasText(texts, "Rate the game?"));
  EXPECT_TRUE(hasText(texts, "Ep1_Generic_Later"));
  // Three answers are spread wider than two: the outer one stands 75 from the centre, at (315,
  // 205), where No stood at 285 before.
  rig->tap({240 + 75, 160 + 45});  // later
  rig->wait(Millis{100});
  EXPECT_FALSE(hasText(rig->visibleTexts(), "Rate the game?"));
  // Later puts the counter at 20, twice the first wait.
  EXPECT_EQ(readText(counter), "20");

  // Unhappy and willing to write: never again.
  write(counter, "0");
  visit();
  rig->tap({240 + 45, 160 + 45});  // no: the feedback question
  EXPECT_TRUE(hasText(rig->visibleTexts(), "Tell us why?"));
  // Leaving with the feedback question open settles nothing: the counter still holds 0, so the
  // next visit begins again with the first question.
  calls().Core_ChangeScene("FrontEnd_MainMenu");  // left unanswered: the counter stays out
  rig->wait(Millis{1000});
  EXPECT_TRUE(hasText(rig->visibleTexts(), "Enjoying Brimvale?"));
  EXPECT_EQ(readText(counter), "0");
}

// Whatever the counter file holds, the menu opens and stays usable.
TEST_F(FrontEnd, AnyCounterFileLeavesTheMenuUsable) {
  start(json::object(), "phone");
  const auto counter = rig->app().directories().path("rate.dat", platform::Directory::Documents);
  toMenu();
  struct Case {
    std::string content;
    std::string after;  // empty: the file as it was
    bool asks;
  };
  // The word "no" is kept and silences the prompt. Zero or less asks, and stays as it is until
  // there is an answer. A plain number above zero loses one, 12 to 11. Text that is not wholly a
  // number, or is too large for one, counts as no file and leaves 9; a space or line end is enough
  // for that. The megabyte of sevens is neither counted nor rewritten.
  const std::vector<Case> cases{{"no", "no", false},
                                {"0", "0", true},
                                {"-3", "-3", true},
                                {"12", "11", false},
                                {"garbage", "9", false},
                                {"", "9", false},
                                {"99999999999999999999", "9", false},
                                {" 5", "9", false},
                                {"5\n", "9", false},
                                {std::string("\0\xff", 2), "9", false},
                                {std::string(1 << 20, '7'), "", false}};
  for (const auto& c : cases) {
    // Cut short so that the megabyte case does not fill a failure message.
    SCOPED_TRACE(c.content.substr(0, 24));
    write(counter, c.content);
    calls().Core_ChangeScene("FrontEnd_MainMenu");
    rig->wait(Millis{1000});
    ASSERT_EQ(scene(), "FrontEnd_MainMenu");
    EXPECT_EQ(hasText(rig->visibleTexts(), "Enjoying Brimvale?"), c.asks);
    // An empty "after" stands for the unchanged content, which spares the table a second copy of
    // the long string.
    EXPECT_EQ(readText(counter), c.after.empty() ? c.content : c.after);
  }
  fs::remove(counter);
  // A directory under the counter's name can be neither read nor written as a file, so both steps
  // fail at once.
  fs::create_directory(counter);  // not even a file
  calls().Core_ChangeScene("FrontEnd_MainMenu");
  rig->wait(Millis{1000});
  EXPECT_EQ(scene(), "FrontEnd_MainMenu");
  const auto& options = element("optionsButton");
  rig->tap({options.x, options.y});
  rig->wait(Millis{1000});
  EXPECT_EQ(scene(), "FrontEnd_Options") << "the menu still leads on";
}

TEST_F(FrontEnd, DesktopsKeepNoRateCounterAndTheShippedSettingsAskNoServer) {
  start();
  toMenu();
  rig->wait(Millis{2000});
  EXPECT_FALSE(fs::exists(rig->app().directories().path("rate.dat", platform::Directory::Documents)));
  // Two seconds in the menu leave no request waiting, as the settings of this test name no host.
  EXPECT_EQ(rig->app().http().pending(), 0u);
  // The shipped settings switch every host off.
  const json shipped = json::parse(readText(source / "settings.json"));
  for (const auto& [name, host] : shipped["hosts"].items()) EXPECT_EQ(host, "") << name;
  EXPECT_FALSE(calls().Network_CheckForConnection());
}

}  // namespace

namespace {

// The cross-promotion against a server on this machine: the first entry that may be
// shown is, once, over the menu; entries that are blocked, unnamed or that name a
// path are passed over, and the picture of a menu already left does not stay.
struct Adverts : FrontEnd {
  void SetUp() override {
    // The server is a member and so is already running here. Its address must go into the settings
    // before the launch, because start() writes them only once. The connection check takes the
    // host without its scheme, hence the cut after the two slashes.
    const std::string host = server.url("");
    start({{"hosts", {{"connectionCheck", host.substr(host.find("//") + 2)}, {"adverts", host}}}});
    // A real picture from the menu, so that the downloaded bytes can be decoded and shown.
    const std::string picture =
        readText(source / "games/TestGame/scenes/frontend/mainMenu/images/episode2@3x.png");
    server.route("/adverts/good.png", harness::Reply{.body = picture});
    server.route("/adverts/later.png", harness::Reply{.body = picture});
  }
  // Frame by frame on the virtual clock until the network has answered everything,
  // or until `done` says so.
  bool settle(const std::function<bool()>& done = {}) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do {
      // Two clocks run here. The game moves one virtual millisecond per pass, while the real sleep
      // gives the server time to answer. A frame runs before the first check, so a request made by
      // the new scene can get under way before an empty queue is taken for the end. Ten real
      // seconds without success give false.
      rig->wait(Millis{1});
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      if (std::chrono::steady_clock::now() > end) return false;
    } while (done ? !done() : rig->app().http().pending() > 0);
    return true;
  }
  // The advert's picture: the one stretched to three quarters of the screen.
  [[nodiscard]] std::size_t advertsShown() {
    std::size_t n = 0;
    // A lambda cannot call itself by name, so it is handed to itself as the second argument and
    // walks down through the groups that way.
    auto count = [&n](const platform::Group& group, auto&& self) -> void {
      for (const auto& child : group.children()) {
        if (const auto* picture = dynamic_cast<const platform::Picture*>(child.get())) {
          const auto box = picture->contentBounds();
          // Three quarters of the 480 by 320 screen is 360 by 240, with a tolerance of one for
          // rounding.
          if (std::abs(box.width() - 360) < 1 && std::abs(box.height() - 240) < 1) ++n;
        }
        if (const auto* inner = dynamic_cast<const platform::Group*>(child.get())) self(*inner, self);
      }
    };
    // The walk starts at the root of the stage, not at the scene, so a picture left behind outside
    // its scene is counted too.
    count(rig->engine().display().stage().root(), count);
    return n;
  }
  [[nodiscard]] json seen() {
    // With exceptions switched off, a missing or broken file gives a discarded value, and the
    // comparison fails without ending the test by a throw.
    return json::parse(
        readText(rig->app().directories().path("seenAdverts.dat", platform::Directory::Documents)), nullptr,
        false);
  }
  harness::LoopbackServer server;
};

TEST_F(Adverts, TheFirstAdvertThatMayBeShownComesOnceOverTheMenu) {
  // The first five entries each fall out for a reason of their own: this game is among the blocked
  // ones, there is no id, the id is a number, the picture climbs out of the folder, or its name
  // begins with a dot. That makes "good" the first to be shown, and "later" waits for the next
  // visit.
  server.route(
      "/adverts/config.json",
      harness::Reply{.body = json{
                         {"active",
                          json::array({
                              {{"id", "blocked"}, {"image", "blocked.png"}, {"blockedGames", {"xx", "bv1"}}},
                              {{"image", "nameless.png"}},
                              {{"id", 7}, {"image", "number.png"}},
                              {{"id", "climber"}, {"image", "../../x.png"}},
                              {{"id", "hidden"}, {"image", ".x.png"}},
                              {{"id", "good"}, {"image", "good.png"}, {"link", "file:///etc/passwd"}},
                              {{"id", "later"}, {"image", "later.png"}},
                          })}}.dump()});
  rig->wait(Millis{3000});
  rig->tap({240, 160});  // to the menu, and at once to the advert's arrival
  // Stops at the first frame that holds the picture. The waits below are measured from here, so
  // toMenu() with its fixed wait of 1500 would not do.
  ASSERT_TRUE(settle([this] { return advertsShown() > 0; }));
  ASSERT_EQ(scene(), "FrontEnd_MainMenu");
  // The exact list shows that no picture was requested for the entries passed over, nor for
  // "later".
  EXPECT_EQ(server.paths(), (std::vector<std::string>{"/adverts/config.json", "/adverts/good.png"}));
  EXPECT_EQ(seen(), (json{{"good", true}}));
  rig->wait(Millis{1100});  // faded in, and a second and a half not yet over
  EXPECT_FALSE(shown("closeAdvert")) << "not before a second and a half";
  rig->tap({240, 160});  // too early: nothing, and nothing under it is pressed
  EXPECT_EQ(advertsShown(), 1u);
  EXPECT_EQ(scene(), "FrontEnd_MainMenu");
  // 1100 and 500 make 1600, just past the second and a half after which the advert can be closed.
  rig->wait(Millis{500});
  shot("advert");
  ASSERT_TRUE(shown("closeAdvert"));
  const auto& close = element("closeAdvert");
  // The button sits 7 inside the picture's top right corner. Half the picture is 180 by 120, so
  // from the centre (240, 160) that is (413, 47).
  EXPECT_NEAR(close.x, 240 + 180 - 7, 1);
  EXPECT_NEAR(close.y, 160 - 120 + 7, 1);
  rig->tap({close.x, close.y});
  EXPECT_EQ(advertsShown(), 0u);
  EXPECT_FALSE(shown("closeAdvert"));

  // The next visit shows the next unseen advert, and tapping it closes it.
  calls().Core_ChangeScene("FrontEnd_MainMenu");
  ASSERT_TRUE(settle());
  EXPECT_EQ(seen(), (json{{"good", true}, {"later", true}}));
  rig->wait(Millis{1600});
  rig->tap({240, 160});
  EXPECT_EQ(advertsShown(), 0u);
  EXPECT_EQ(scene(), "FrontEnd_MainMenu");

  // Every advert seen: the list is fetched, no picture.
  calls().Core_ChangeScene("FrontEnd_MainMenu");
  ASSERT_TRUE(settle());
  // Two requests for each of the first two visits, list and picture, and one for the third, which
  // asks for the list alone.
  EXPECT_EQ(server.paths().size(), 5u);
}

TEST_F(Adverts, AnyAnswerOfTheServerLeavesTheMenuUsable) {
  // From nothing at all through valid JSON of the wrong shape to text that is no JSON. The 3000
  // open brackets try the parser's depth, and the last answer is well formed but names a picture
  // that the server has no route for.
  const std::vector<std::string> answers{"",
                                         "null",
                                         "[]",
                                         "{\"active\": 5}",
                                         "{\"active\": [1, null, []]}",
                                         "{\"active\": [{\"id\": \"x\", \"image\": 3}]}",
                                         "<html>",
                                         std::string(3000, '['),
                                         "{\"active\": [{\"id\": \"m\", \"image\": \"missing.png\"}]}"};
  toMenu();
  for (const auto& answer : answers) {
    SCOPED_TRACE(answer.substr(0, 40));
    server.route("/adverts/config.json", harness::Reply{.body = answer});
    calls().Core_ChangeScene("FrontEnd_MainMenu");
    ASSERT_TRUE(settle());
    EXPECT_EQ(scene(), "FrontEnd_MainMenu");
    EXPECT_EQ(advertsShown(), 0u);
  }
  EXPECT_FALSE(fs::exists(rig->app().directories().path("seenAdverts.dat", platform::Directory::Documents)))
      << "a failed picture is tried again next time";
  // A seen-list that is no list counts as empty.
  write(rig->app().directories().path("seenAdverts.dat", platform::Directory::Documents), "[\"good\"");
  server.route("/adverts/config.json",
               harness::Reply{.body = R"({"active": [{"id": "good", "image": "good.png"}]})"});
  calls().Core_ChangeScene("FrontEnd_MainMenu");
  ASSERT_TRUE(settle());
  EXPECT_EQ(advertsShown(), 1u);
  EXPECT_EQ(seen(), (json{{"good", true}}));
}

TEST_F(Adverts, APictureForAMenuAlreadyLeftDoesNotStay) {
  server.route("/adverts/config.json",
               harness::Reply{.body = R"({"active": [{"id": "good", "image": "good.png"}]})"});
  toMenu();
  // Leave at once, before the answers are in, for a screen that stays.
  calls().Core_ChangeScene("FrontEnd_Options", tandril::SceneEffect::None);
  ASSERT_TRUE(settle());
  rig->wait(Millis{2000});
  EXPECT_EQ(scene(), "FrontEnd_Options");
  EXPECT_EQ(advertsShown(), 0u);
  const auto& stage = rig->engine().display().stage().root();
  for (const auto& child : stage.children()) {
    const auto box = child->contentBounds();
    // Looks for a picture centred on (50, 50) directly on the stage: one of 40 by 20 would have
    // its left at 30 and its top at 40. Children without a width are passed over, since they show
    // nothing.
    EXPECT_FALSE(box.left == 50 - box.width() / 2 && box.top == 50 - box.height() / 2 && box.width() > 0)
        << "a downloaded picture is left on the stage";
  }
}

}  // namespace

namespace {

// The hints: bars in the order of the file, a tap opens a card and pushes the bars
// below it down, and a step done has its own bar. A hint file of any content
// leaves the screen usable.
struct Hints : FrontEnd {
  void SetUp() override { start(); }
  // This is the copy made by writeData(), so tests may rewrite or delete it. A change shows after
  // the next open().
  fs::path file() { return data.path() / "games/TestGame/scenes/frontend/hints/hints.json"; }
  void open() {
    calls().Core_ChangeScene("FrontEnd_Hints");
    rig->wait(Millis{1000});
    ASSERT_EQ(scene(), "FrontEnd_Hints");
  }
  [[nodiscard]] std::size_t visiblePictures(const std::string& name) {
    std::size_t n = 0;
    auto walk = [&n, &name](const platform::Group& group, auto&& self) -> void {
      for (const auto& child : group.children()) {
        // Counts a picture only if the groups around it are visible too. The name is matched as a
        // prefix of the file's stem, so an ending such as @3x does not matter.
        if (const auto* picture = dynamic_cast<const platform::Picture*>(child.get());
            picture && child->effectivelyVisible() && picture->file() &&
            picture->file()->stem().string().substr(0, name.size()) == name) {
          ++n;
        }
        if (const auto* inner = dynamic_cast<const platform::Group*>(child.get())) self(*inner, self);
      }
    };
    walk(rig->engine().display().stage().root(), walk);
    return n;
  }
  // The bars' titles from top to bottom, with where each stands.
  std::vector<std::pair<std::string, double>> titles() {
    std::vector<std::pair<std::string, double>> found;
    auto walk = [&found](const platform::Group& group, auto&& self) -> void {
      for (const auto& child : group.children()) {
        // rfind with position 0 tests whether the text begins with these words. They also tell a
        // closed bar from an open one.
        if (const auto* text = dynamic_cast<const platform::Text*>(child.get());
            text && child->effectivelyVisible() &&
            (text->text().rfind("Show hint: ", 0) == 0 || text->text().rfind("Hide hint: ", 0) == 0)) {
          found.emplace_back(text->text(), child->contentBounds().top);
        }
        if (const auto* inner = dynamic_cast<const platform::Group*>(child.get())) self(*inner, self);
      }
    };
    walk(rig->engine().display().stage().root(), walk);
    // The order of the display tree need not be the order on the screen, so the titles are sorted
    // by height.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return found;
  }
};

TEST_F(Hints, BarsStandInTheFilesOrderAndACardPushesTheOnesBelowDown) {
  // The entries are listed as 3, 1, 2, 5, 4, so the bars come out right only if they are sorted by
  // index. Each has a different test or none, and the last has a number for a name.
  write(file(),
        R"([{"index": 3, "flag": "solved"}, {"index": 1, "name": "first"}, {"index": 2, "item": "key"},
                    {"index": 5, "scene": "Ep1_CorridorA"}, {"index": 4, "name": 44}])");
  calls().Game_SetFlag("solved", 0);  // any value but false counts
  open();
  shot("hints");
  auto bars = titles();
  ASSERT_EQ(bars.size(), 5u);
  EXPECT_EQ(bars[0].first, "Show hint: first");
  EXPECT_EQ(bars[1].first, "Show hint: 2") << "a missing name is the place";
  EXPECT_EQ(bars[3].first, "Show hint: 44");
  const double step = bars[1].second - bars[0].second;
  EXPECT_NEAR(step, 50, 0.5);
  EXPECT_EQ(visiblePictures("barComplete"), 1u) << "only the flag's step is done";
  // These are places 1 and 4. The steps with an item and a scene have a test that is not met, so
  // they count under neither name.
  EXPECT_EQ(visiblePictures("barPlain"), 2u) << "the hints without a test";

  rig->tap({120, 120});  // the second bar, on its name
  auto open2 = titles();
  EXPECT_EQ(open2[1].first, "Hide hint: 2");
  // An open card is 100 high: the bars below it move by that much, and the first, above it, stays.
  EXPECT_NEAR(open2[2].second - bars[2].second, 100, 0.5);
  EXPECT_NEAR(open2[4].second - bars[4].second, 100, 0.5);
  EXPECT_NEAR(open2[0].second, bars[0].second, 0.5);
  // 170 is the third bar's place, 50 the step to the fourth, and 100 the push of the open card.
  rig->tap({240, 170 + 100 + 50});  // the fourth, now 100 lower
  auto both = titles();
  // The fifth bar lies below both open cards, so it has moved twice, by 200.
  EXPECT_NEAR(both[4].second - bars[4].second, 200, 0.5);
  rig->tap({240, 190});  // the second's open card closes it
  auto closed = titles();
  EXPECT_EQ(closed[1].first, "Show hint: 2");
  EXPECT_NEAR(closed[2].second, bars[2].second, 0.5);
  // The third bar is back in its place, but the fourth card is still open and holds the fifth down
  // by its own 100.
  EXPECT_NEAR(closed[4].second - bars[4].second, 100, 0.5);
}

TEST_F(Hints, AnyHintFileLeavesTheScreenUsable) {
  // No list at all, entries that are no objects, an index missing or of the wrong type, and tests
  // of the wrong types. The two extreme indices differ by 4294967294, more than a 32-bit int can
  // hold, and the last file nests 5000 deep.
  const std::vector<std::string> files{
      "",
      "not json",
      "{}",
      "[1, 2, null]",
      R"([{"name": "no index"}, {"index": "1"}, {"index": 1.5}])",
      R"([{"index": 1, "flag": 3, "item": [], "scene": {}, "fontSize": "big"}])",
      R"([{"index": 2147483647}, {"index": -2147483647}, {"index": 1, "fontSize": 1e300}])",
      std::string(5000, '[') + std::string(5000, ']')};
  for (const auto& content : files) {
    SCOPED_TRACE(content.substr(0, 40));
    write(file(), content);
    open();
    const auto& back = element("backButton");
    rig->tap({back.x, back.y});
    rig->wait(Millis{1000});
    // Getting back to the menu is the proof that the screen still answers touches, whatever the
    // file did to its bars.
    EXPECT_EQ(scene(), "FrontEnd_MainMenu");
  }
  // With no file at all the screen still opens, with no bars.
  fs::remove(file());
  open();
  EXPECT_TRUE(titles().empty());
}

}  // namespace
