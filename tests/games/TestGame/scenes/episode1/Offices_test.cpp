// The offices through touches: the desk lamp that lights every office screen, the
// poster, the filing cabinet and its file pages, the computer's desktop with its
// screensaver, and the search typed into its page.
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "games/TestGame/EpisodeSession.h"
#include "harness/Pictures.h"
#include "platform/display/Geometry.h"

namespace {

using episode::contains;
using episode::Session;

// The flag that holds the lamp's place, 1 to 3. The desk lamp changes it, and the poster and the
// cabinet read it; both need 3 to be usable.
constexpr auto light = "Ep1_Offices_LightPosition";
// Serves as the key to jump to and as the value expected from s.scene() when a search must not
// leave the page.
constexpr auto searchKey = "Ep1_Offices_ComputerDesk_ComputerScreen_ZarnikSearch_Search";

struct Offices : ::testing::Test {
  void SetUp() override { s.newGame(); }
  void enter(const std::string& key) {
    s.run("jump " + key);
    s.wait(800);
    s.state();
  }
  int position() { return s.flags()[light].get<int>(); }
  // The cabinet lies under the room's dark, which lets touches through: touched
  // beside its open drawer.
  void pressCabinet() { s.run("tap 400 200"); }

  harness::TempDir saves;
  Session s{saves};
};

TEST_F(Offices, TheLampTurnsThroughThreePlacesAndShowsTheKeyInTwo) {
  enter("Ep1_Offices_LeftDesk");
  ASSERT_EQ(position(), 1);
  const struct {
    int position;
    bool lit, dark;
  } turns[] = {{2, true, false}, {3, false, true}, {1, false, false}};
  // The game starts at place 1, so the first touch leads to 2. The last row returns to 1, where
  // neither key may show, which closes the circle.
  auto before = s.rig->shot();
  for (const auto& t : turns) {
    SCOPED_TRACE(t.position);
    ASSERT_TRUE(s.touch("lamp"));
    const auto state = s.state();
    EXPECT_TRUE(contains(state["sounds"], "lampMove1") || contains(state["sounds"], "lampMove2"));
    EXPECT_EQ(position(), t.position);
    EXPECT_EQ(!s.element("keyLight")["point"].is_null(), t.lit);
    EXPECT_EQ(!s.element("keyDark")["point"].is_null(), t.dark);
    const auto now = s.rig->shot();
    EXPECT_GT(harness::meanDifference(*before, *now), 2) << "the desk is lit anew";
    // Each turn is compared with the one before it, not with the first picture. The third turn
    // comes back to place 1 and would look like the start.
    before = now;
  }
  // The loop ended at 1, so this touch moves the lamp to 2, where keyLight can be taken. The next
  // touch moves it to 3, where keyDark would show if the key were still there.
  ASSERT_TRUE(s.touch("lamp"));
  ASSERT_TRUE(s.touch("keyLight"));
  s.wait(1200);
  EXPECT_TRUE(contains(s.state()["inventory"], "ep1_Offices_CabinetKey"));
  ASSERT_TRUE(s.touch("lamp"));
  EXPECT_TRUE(s.element("keyDark")["point"].is_null()) << "a taken key shows in no light";
}

TEST_F(Offices, ThePosterCanBeReadOnlyInFullLight) {
  std::vector<std::shared_ptr<const platform::Bitmap>> shots;
  for (int p : {1, 2, 3}) {
    SCOPED_TRACE(p);
    // Set before the jump, so that the close-up is entered with the lamp already in this place.
    s.run(std::string("flag ") + light + " " + std::to_string(p));
    enter("Ep1_Offices_Poster");
    shots.push_back(s.rig->shot());
    ASSERT_TRUE(s.touch("back"));
    EXPECT_TRUE(contains(s.state()["texts"],
                         p == 3 ? "\"FORGET, AND BE WELL.\" Staff report to Dr Went before lights out."
                                : "It's too dark to see properly."));
    s.wait(1100);
  }
  // The close-up is lit as the lamp stands, as the room shows it.
  EXPECT_GT(harness::meanDifference(*shots[0], *shots[2]), 10);
  EXPECT_GT(harness::meanDifference(*shots[1], *shots[2]), 10);
}

TEST_F(Offices, TheCabinetOpensWithItsKeyOntoTheStoredPage) {
  enter("Ep1_Offices_Cabinet");
  s.wait(200);
  pressCabinet();
  EXPECT_TRUE(contains(s.state()["texts"], "It's too dark to see properly."));
  s.wait(1100);
  s.run(std::string("flag ") + light + " 3");
  // The scene is entered again after the flag changes, so the press that follows meets the cabinet
  // in full light and gets the locked answer instead of the dark one.
  enter("Ep1_Offices_Cabinet");
  s.wait(200);
  pressCabinet();
  auto state = s.state();
  EXPECT_TRUE(contains(state["texts"], "The filing cabinet is locked."));
  EXPECT_TRUE(contains(state["sounds"], "genericDoorLocked"));
  const auto shut = s.rig->shot();

  s.run("give ep1_Offices_CabinetKey");
  s.wait(1500);
  // Using the key opens the drawer at once and spends the key. The later touch on the same hotspot
  // then leads on to the pages.
  ASSERT_TRUE(s.use("ep1_Offices_CabinetKey", "cabinetHotpost"));
  state = s.state();
  EXPECT_TRUE(contains(state["sounds"], "officesCabinetOpen"));
  EXPECT_FALSE(contains(state["inventory"], "ep1_Offices_CabinetKey"));
  EXPECT_GT(harness::meanDifference(*shut, *s.rig->shot()), 2) << "the drawer is drawn open";

  // A stored page that does not exist opens page 1; its tabs lead to the others.
  s.run("flag Ep1_Offices_Cabinet_Files_CurrentPage 9");
  ASSERT_TRUE(s.touch("cabinetHotpost"));
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_Offices_Cabinet_Files_Page1");
  // The tabs are named by their bare page number, so this turns to page 3. That page is on screen
  // at 300 ms, and the cutscene has replaced it 1,200 ms later.
  ASSERT_TRUE(s.touch("3"));
  s.wait(300);
  EXPECT_EQ(s.scene(), "Ep1_Offices_Cabinet_Files_Page3");
  // The first of pages 2 to 4 brings back the tape.
  s.wait(1200);
  EXPECT_EQ(s.scene(), "Ep1_Cutscene");
  EXPECT_EQ(s.flags()["ep1_CurrentCutsceneIndex"], 3);
}

TEST_F(Offices, TheTabsTurnThePagesAndTheDrawerReturnsToTheLastOne) {
  // The first flag stands in for using the key. The second keeps the tape from cutting in on pages
  // 2 to 4, and the third asks for the remark made on coming back from it, which clears that flag
  // again.
  for (const char* f : {"Ep1_Offices_Cabinet_IsUnlocked", "ep1_Cutscene_3_Shown", "ep1_Cutscene_3_JustShown"})
    s.run(std::string("flag ") + f + " true");
  s.run(std::string("flag ") + light + " 3");
  s.run("flag Ep1_Offices_Cabinet_Files_CurrentPage 2");
  enter("Ep1_Offices_Cabinet");
  // An unlocked cabinet still takes two touches: the first opens the drawer and stays in the
  // scene, the second goes to the stored page.
  ASSERT_TRUE(s.touch("cabinetHotpost"));
  EXPECT_TRUE(contains(s.state()["sounds"], "officesCabinetOpen")) << "the drawer opens first";
  EXPECT_EQ(s.scene(), "Ep1_Offices_Cabinet");
  ASSERT_TRUE(s.touch("cabinetHotpost"));
  s.wait(800);
  ASSERT_EQ(s.scene(), "Ep1_Offices_Cabinet_Files_Page2");
  EXPECT_TRUE(contains(s.state()["texts"], "A tape. A calm voice, counting down from ten."))
      << "back from the tape";
  EXPECT_FALSE(s.flag("ep1_Cutscene_3_JustShown"));

  ASSERT_TRUE(s.touch("4"));
  auto state = s.state();
  EXPECT_TRUE(contains(state["sounds"], "pageTurn"));
  EXPECT_FALSE(contains(state["sounds"], "officesCabinetClose"));
  s.wait(300);
  EXPECT_EQ(s.scene(), "Ep1_Offices_Cabinet_Files_Page4");
  s.wait(1500);
  EXPECT_EQ(s.scene(), "Ep1_Offices_Cabinet_Files_Page4") << "the tape has been heard";

  ASSERT_TRUE(s.touch("backButton"));
  EXPECT_TRUE(contains(s.state()["sounds"], "officesCabinetClose"));
  s.wait(800);
  ASSERT_EQ(s.scene(), "Ep1_Offices_Cabinet");
  s.wait(200);
  // Leaving the files closed the drawer, so it takes two touches again, the first by position and
  // the second by name.
  pressCabinet();
  ASSERT_TRUE(s.touch("cabinetHotpost"));
  s.wait(800);
  // The stored page was 2 at the start, so arriving at 4 shows that turning a tab stores the new
  // page.
  EXPECT_EQ(s.scene(), "Ep1_Offices_Cabinet_Files_Page4");
}

TEST_F(Offices, TheGlassesAloneShowTheInkOnPageOne) {
  s.run(std::string("flag ") + light + " 3");
  enter("Ep1_Offices_Cabinet_Files_Page1");
  const auto plain = s.rig->shot();
  s.run("flag Ep1_SpecialGlasses_On true");
  // Going by way of page 2 makes page 1 be entered afresh with the glasses on. The tape is marked
  // as shown before the test moves on.
  enter("Ep1_Offices_Cabinet_Files_Page2");
  s.run("flag ep1_Cutscene_3_Shown true");
  enter("Ep1_Offices_Cabinet_Files_Page1");
  EXPECT_GT(harness::meanDifference(*plain, *s.rig->shot()), 0.5);
}

// The older single-screen file pages, which only a scene row of their own reaches:
// one overlay whose tabs lay each sheet over the offices, and whose glasses clue
// belongs to page 1 alone.
TEST(OfficesOlderFiles, TabsSwapTheSheetInPlaceAndOnlyPageOneKeepsTheClue) {
  harness::TempDir saves;
  Session s(saves, "final", "desktop", [] {
    auto game = brimvale::episodeOne();
    // The init-capture copies the present data function before the assignment replaces it. The new
    // function calls that copy, adds one scene row to its result and leaves the rest of the data
    // as it was.
    game.data = [make = game.data](tandril::Framework& framework) {
      auto data = make(framework);
      data.scenes["Ep1_Offices_Cabinet_Files"] = {"scenes.episode1.offices.cabinet.files.main",
                                                  "scenes/episode1/offices/cabinet/files/layout.dat"};
      return data;
    };
    return game;
  });
  s.newGame();
  s.run("jump Ep1_Offices");
  s.wait(800);
  {
    // The sheet is loaded as an overlay over the offices and not jumped to, since the checks on
    // previousScreen and on closing depend on a room lying beneath.
    s.callbacks().Core_LoadOverlayScene("Ep1_Offices_Cabinet_Files", tandril::OverlayEffect::None,
                                        std::nullopt, "SceneCode", true);
    s.wait(500);
  }
  const auto shown = [&] { return s.callbacks().Core_IsOverlaySceneLoaded("Ep1_Offices_Cabinet_Files"); };
  ASSERT_TRUE(shown());
  auto f = s.flags();
  // The same flag holds text such as "page1" here, while the cabinet tests above store a plain
  // number in it.
  EXPECT_EQ(f["Ep1_Offices_Cabinet_Files_CurrentPage"], "page1");
  EXPECT_EQ(f["previousScreen"]["isOverlay"], true);
  EXPECT_EQ(f["previousScreen"]["overlayName"], "Ep1_Offices_Cabinet_Files");
  EXPECT_TRUE(s.element("clue")["point"].is_null()) << "the glasses are off";
  EXPECT_TRUE(s.state()["missing"].empty()) << s.state()["missing"];

  const auto sheet = s.rig->shot();
  ASSERT_TRUE(s.touch("page3"));
  s.wait(100);
  EXPECT_EQ(s.flags()["Ep1_Offices_Cabinet_Files_CurrentPage"], "page3");
  EXPECT_GT(harness::meanDifference(*sheet, *s.rig->shot()), 5) << "another sheet lies there";
  // False because no clue can be touched on page 3. The glasses are still off too, so the later
  // touches on page1 and page2 tell the two conditions apart.
  EXPECT_FALSE(s.touch("clue"));

  s.run("flag Ep1_SpecialGlasses_On true");
  // The glasses went on while page 3 was open, so the clue is looked for only after a tab has laid
  // page 1 out again.
  ASSERT_TRUE(s.touch("page1"));
  s.wait(100);
  EXPECT_FALSE(s.element("clue")["point"].is_null()) << "page 1 shows its clue through the glasses";
  ASSERT_TRUE(s.touch("page2"));
  s.wait(100);
  EXPECT_TRUE(s.element("clue")["point"].is_null()) << "behind the sheet, out of the glasses' reach";

  ASSERT_TRUE(s.touch("backButton"));
  s.wait(800);
  EXPECT_FALSE(shown());
  EXPECT_EQ(s.flags()["previousScreen"]["name"], "Ep1_Offices");
  // Once the overlay closes, the record names the room again and the isOverlay key is gone
  // altogether, not set to false.
  EXPECT_FALSE(s.flags()["previousScreen"].contains("isOverlay"));
}

TEST_F(Offices, TheDesktopDreamsWhenLeftAloneAndWakesAtATouch) {
  enter("Ep1_Offices_ComputerDesk_ComputerScreen_Desktop");
  const auto awake = s.rig->shot();
  s.wait(15000);
  // At the first check about 30 seconds have passed since the desktop opened, but only 15 since
  // this tap, so no dream may have come. By the second check 31 seconds have gone by without a
  // touch.
  s.run("tap 240 300");  // a touch puts the dream off
  s.wait(15000);
  EXPECT_FALSE(s.flag("Ep1_ScreensaverClueRevealed"));
  s.wait(16000);
  EXPECT_TRUE(s.flag("Ep1_ScreensaverClueRevealed"));
  EXPECT_GT(harness::meanDifference(*awake, *s.rig->shot()), 10) << "the dream covers the desktop";
  s.run("tap 240 160");
  s.wait(600);
  // A small difference is the proof here: the tap must bring back the desktop as it was before the
  // dream.
  EXPECT_LT(harness::meanDifference(*awake, *s.rig->shot()), 2);
}

TEST_F(Offices, AFolderWindowDragsByItsTitleWithinTheScreenAndClosesByItsButton) {
  enter("Ep1_Offices_ComputerDesk_ComputerScreen_Desktop");
  // The open window: the one drawn group as wide as its picture and close button.
  const auto window = [this]() -> std::optional<platform::Box> {
    for (const auto& child : s.framework().tandril().getCurrentScene()->getVisual().children()) {
      const platform::Box b = child->contentBounds();
      if (child->isGroup() && std::abs(b.width() - 282) < 1 && std::abs(b.height() - 259) < 1) return b;
    }
    return std::nullopt;
  };
  const auto at = [this](const char* what, double x, double y) {
    s.run(std::string(what) + " " + std::to_string(x) + " " + std::to_string(y));
  };
  s.run("tap 120 180");  // the folder "private"
  s.wait(100);
  EXPECT_TRUE(contains(s.state()["texts"], "1 item(s)"));
  auto b = window();
  ASSERT_TRUE(b);

  // Grabs the title bar 128.5 from the left and 10 below the top. Dropped at (470, 310), a free
  // window would reach from 341.5 to 623.5 across and from 300 to 559 down. The 480 by 320 screen
  // holds it at 198 and 61 instead.
  at("down", b->left + 128.5, b->top + 10);
  at("move", 470, 310);
  at("up", 470, 310);
  // The box is measured again because the old one describes the place before the drag, and the
  // close button's position is worked out from the new one.
  b = window();
  ASSERT_TRUE(b);
  EXPECT_NEAR(b->right, 480, 0.5) << "held inside the screen";
  EXPECT_NEAR(b->bottom, 320, 0.5);

  // Only a touch that began on the close button closes the window.
  const double closeX = b->right - 2.5, closeY = b->top + 10;
  // The press starts on the bare desktop and only the release falls on the button, so the window
  // has to stay. The tap below presses and releases there, and closes it.
  at("down", 20, 300);
  at("move", closeX, closeY);
  at("up", closeX, closeY);
  s.wait(100);
  EXPECT_TRUE(window()) << "a touch that began on the desktop";
  s.state();
  at("tap", closeX, closeY);
  s.wait(100);
  EXPECT_FALSE(window());
  EXPECT_TRUE(contains(s.state()["sounds"], "genericDoubleClick"));
}

struct Search : Offices {
  // The keyboard taken in the library, then the query page.
  void withKeyboard() {
    enter("Ep1_Library");
    ASSERT_TRUE(s.touch("hotspotKeyboard"));
    s.wait(1200);
    enter(searchKey);
  }
  // Types one query and returns the scene it led to. The name is read before the jump back to the
  // query page, which leaves that page ready for the next query.
  std::string ask(const std::string& query) {
    s.run("tap 295 180");
    s.run("type " + query);
    s.run("key enter");
    s.wait(800);
    std::string where = s.scene();
    enter(searchKey);
    return where;
  }
};

TEST_F(Search, WithoutAKeyboardTheComputerSaysSo) {
  s.run(std::string("jump ") + searchKey);
  // A shorter wait than in enter(), so that the picture is taken before the dialog shows and can
  // be compared with the one after it.
  s.wait(300);
  const auto blank = s.rig->shot();
  ASSERT_TRUE(s.touch("searchButton"));
  EXPECT_EQ(s.scene(), searchKey);
  s.wait(600);
  EXPECT_GT(harness::meanDifference(*blank, *s.rig->shot()), 2) << "the dialog shows";
  ASSERT_TRUE(s.touch("noKeyboard"));
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_Offices_ComputerDesk_ComputerScreen_Desktop");
}

TEST_F(Search, OnlyTheAnswerIsFound) {
  withKeyboard();
  EXPECT_TRUE(s.flag("Ep1_Offices_ComputerDesk_KeyboardPlaced"));
  EXPECT_FALSE(contains(s.state()["inventory"], "ep1_Library_ComputerKeyboard"));
  s.wait(600);
  // Letter case does not matter, the space between the words may be missing, and one trailing
  // space is accepted. A leading space, a doubled inner space or two trailing spaces fail, so the
  // typed spaces have to reach the field exactly as written.
  const struct {
    const char* query;
    bool found;
  } queries[] = {{"the answer", true},   {"THE Answer", true},   {"the answer ", true},   {"theanswer", true},
                 {" the answer", false}, {"the  answer", false}, {"the answer  ", false}, {"answer", false}};
  for (const auto& q : queries) {
    SCOPED_TRACE(q.query);
    EXPECT_EQ(ask(q.query), q.found ? "Ep1_Offices_ComputerDesk_ComputerScreen_ZarnikSearch_TheAnswer"
                                    : "Ep1_Offices_ComputerDesk_ComputerScreen_ZarnikSearch_NotFound");
    s.wait(600);
  }
  // An empty field stays put, silently.
  s.run("tap 295 180");
  s.run("key enter");
  EXPECT_FALSE(contains(s.state()["sounds"], "genericDoubleClick"));
  EXPECT_EQ(s.scene(), searchKey);
}

TEST_F(Search, TheResultLeadsToBothPagesAndRemembersTheSecond) {
  withKeyboard();
  s.wait(600);
  // Typed out here because ask() would jump back to the query page, and this test has to stay on
  // the result.
  s.run("tap 295 180");
  s.run("type the answer");
  s.run("key enter");
  s.wait(800);
  ASSERT_TRUE(s.touch("answRedHotspot"));
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_Offices_ComputerDesk_ComputerScreen_ZarnikSearch_TheAnswer_Correct");
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(800);
  // Taken after the first page has been visited, so the later difference comes from the second
  // link alone. That is a small part of the screen, hence the very low threshold below.
  const auto unvisited = s.rig->shot();
  ASSERT_TRUE(s.touch("ibdbRedHotspot"));
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_Offices_ComputerDesk_ComputerScreen_ZarnikSearch_TheAnswer_IBDB");
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(800);
  EXPECT_GT(harness::meanDifference(*unvisited, *s.rig->shot()), 0.05) << "the link is drawn visited";
}

}  // namespace
