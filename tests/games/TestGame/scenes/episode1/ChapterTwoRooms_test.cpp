// The three rooms off the waiting room: the wall of stones that opens to the book's
// pattern alone and calls up the hologram with the first pin's code; the light
// sticks, which one mouse can light in pairs and whose picture always shows what
// is lit; and the glasses, taken from the desk and worn over the book.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Tandril/Component.h"
#include "games/TestGame/EpisodeSession.h"
#include "games/TestGame/config/Items.h"
#include "platform/display/Group.h"
#include "platform/display/Picture.h"

namespace {

using episode::contains;
using episode::Session;

// The picture of the light-stick wall now drawn, by its file name; it lies behind
// everything else of the screen.
std::string wallPicture(Session& s) {
  const auto& children = s.framework().tandril().getCurrentScene()->getVisual().children();
  if (children.empty()) return "";
  const auto* picture = dynamic_cast<const platform::Picture*>(children.front().get());
  if (!picture || !picture->file()) return "";
  std::string name = picture->file()->filename().string();
  // Whichever size the window asked for.
  if (const auto at = name.find('@'); at != std::string::npos) name.erase(at, 3);
  return name;
}

struct ChapterTwoRooms : ::testing::Test {
  void SetUp() override {
    s.newGame();
    s.run("flag ep1_StartingRoom_IntroTextShown true");
  }
  void enter(const std::string& key) {
    s.run("jump " + key);
    s.wait(800);
    ASSERT_EQ(s.scene(), key);
  }
  tandril::SceneElement* element(const std::string& name) {
    return s.framework().tandril().getCurrentScene()->getElement(name);
  }
  double alpha(const std::string& name) {
    tandril::SceneElement* e = element(name);
    return e ? e->alpha : -1;
  }
  bool pressed(int stone) {
    return s.flag("Ep1_HieroglyphicRoom_Puzzle_piece" + std::to_string(stone) + "_Pressed");
  }
  void press(int stone) {
    ASSERT_TRUE(s.touch("piece" + std::to_string(stone)));
    s.wait(50);
  }
  bool solved() { return s.flag("Ep1_HieroglyphicRoom_Puzzle_Completed"); }
  bool played(const std::string& sound) { return contains(s.state()["sounds"], sound); }

  std::string wall() { return wallPicture(s); }
  void tap(const std::string& name) {
    ASSERT_TRUE(s.touch(name)) << name;
    s.wait(50);
  }
  bool shadowClue() { return s.flag("Ep1_ShadowClueRevealed"); }

  bool secretShown(const std::string& name) {
    tandril::SceneElement* e = element(name);
    return e && e->getComponent("secret") && e->getComponent("secret")->getVisual()->isVisible;
  }
  void wearGlasses() {
    if (!s.state()["icons"].contains(brimvale::items::specialGlasses)) {
      ASSERT_TRUE(s.touch("inventoryButton"));
      s.wait(600);
    }
    const auto icon = s.state()["icons"][brimvale::items::specialGlasses];
    ASSERT_FALSE(icon.is_null());
    s.run("tap " + std::to_string(icon[0].get<double>()) + " " + std::to_string(icon[1].get<double>()));
    s.wait(300);
  }

  harness::TempDir saves;
  Session s{saves};
};

// ---- the stones

TEST_F(ChapterTwoRooms, TheStonesOpenToThePagesPatternAndNoOther) {
  enter("Ep1_HieroglyphicRoom_Puzzle");
  for (int stone = 1; stone <= 16; ++stone) {
    EXPECT_FALSE(pressed(stone)) << stone;
    EXPECT_DOUBLE_EQ(alpha("piece" + std::to_string(stone)), 0.01)
        << "an unpressed stone can still be touched";
  }
  EXPECT_EQ(s.flags()["Ep1_HieroglyphicRoom_Puzzle_piece16_Pressed"], false)
      << "every stone's flag is written";

  // A stone goes in and comes out again, each with its sound.
  press(3);
  EXPECT_TRUE(played("hieroglyphStone2"));
  EXPECT_TRUE(pressed(3));
  EXPECT_DOUBLE_EQ(alpha("piece3"), 1);
  press(3);
  EXPECT_TRUE(played("hieroglyphStone1"));
  EXPECT_FALSE(pressed(3));

  for (int stone : {1, 2, 6, 9, 11, 12, 14}) press(stone);
  press(5);  // one too many
  press(16);
  EXPECT_FALSE(solved()) << "an extra stone keeps the wall shut";
  press(5);
  const auto state = s.state();
  EXPECT_TRUE(state["flags"]["Ep1_HieroglyphicRoom_Puzzle_Completed"]);
  EXPECT_TRUE(contains(state["texts"], "That's it. Something gave way."));
  EXPECT_TRUE(contains(state["sounds"], "genericPuzzleComplete"));
  press(4);
  EXPECT_FALSE(pressed(4)) << "a solved wall takes no more touches";

  // The room follows without a transition, and the hologram rises over the plinth.
  s.wait(2100);
  const auto room = s.state();
  EXPECT_EQ(room["scene"], "Ep1_HieroglyphicRoom");
  EXPECT_TRUE(contains(room["sounds"], "hieroglyphHologram"));
  EXPECT_TRUE(s.flag("Ep1_HieroglyphicRoom_HologramShown"));
  s.wait(2000);
  EXPECT_DOUBLE_EQ(alpha("hologram"), 1);

  // Back at the wall, it stands as it was solved.
  enter("Ep1_HieroglyphicRoom_Puzzle");
  const std::set<int> pattern{1, 2, 6, 9, 11, 12, 14, 16};
  for (int stone = 1; stone <= 16; ++stone) {
    EXPECT_DOUBLE_EQ(alpha("piece" + std::to_string(stone)), pattern.contains(stone) ? 1 : 0.01) << stone;
  }
  press(1);
  EXPECT_TRUE(pressed(1));
  EXPECT_EQ(s.flags()["previousScreen"]["name"], "Ep1_HieroglyphicRoom");
}

TEST_F(ChapterTwoRooms, TheRoomShowsThePressedStonesByNumberAndNoHologramBeforeTheWallOpens) {
  s.run("flag Ep1_HieroglyphicRoom_Puzzle_piece3_Pressed true");
  s.run("flag Ep1_HieroglyphicRoom_Puzzle_piece7_Pressed true");
  enter("Ep1_HieroglyphicRoom");
  for (int stone = 1; stone <= 16; ++stone) {
    EXPECT_DOUBLE_EQ(alpha("stone" + std::to_string(stone)), stone == 3 || stone == 7 ? 1 : 0) << stone;
  }
  EXPECT_DOUBLE_EQ(alpha("hologram"), 0);
  EXPECT_TRUE(s.element("hologram")["point"].is_null()) << "no hologram to touch yet";
  EXPECT_EQ(s.flags()["previousScreen"]["name"], "Ep1_WaitingRoom");

  // The first visit's words come half a second in, once.
  s.wait(200);
  EXPECT_TRUE(
      contains(s.state()["texts"], "Someone dressed this room as a tomb. The stones on the wall move."));
  EXPECT_TRUE(s.flag("ep1_HieroglyphicRoom_IntroTextShown"));

  ASSERT_TRUE(s.touch("stones"));
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_HieroglyphicRoom_Puzzle");
}

TEST_F(ChapterTwoRooms, TheHologramOpensTheFirstPinsCodeAndTheBackButtonClosesIt) {
  s.run("flag Ep1_HieroglyphicRoom_Puzzle_Completed true");
  s.run("flag Ep1_HieroglyphicRoom_HologramShown true");
  s.run("flag ep1_HieroglyphicRoom_IntroTextShown true");
  enter("Ep1_HieroglyphicRoom");
  EXPECT_DOUBLE_EQ(alpha("hologram"), 1) << "seen before: there at once";
  EXPECT_FALSE(played("hieroglyphHologram"));

  ASSERT_TRUE(s.touch("hologram"));
  s.wait(700);
  ASSERT_TRUE(contains(s.state()["overlays"], "Ep1_HieroglyphicRoom_Clue"));
  EXPECT_EQ(s.flags()["previousScreen"]["overlayName"], "Ep1_HieroglyphicRoom_Clue");
  ASSERT_TRUE(s.touch("clue"));
  s.wait(100);
  EXPECT_TRUE(contains(s.state()["texts"], "Four numbers in the light, and a pyramid over an A."));
  EXPECT_TRUE(s.element("stones")["point"].is_null()) << "the message covers the room";

  ASSERT_TRUE(s.touch("backButton"));
  s.wait(700);
  EXPECT_FALSE(contains(s.state()["overlays"], "Ep1_HieroglyphicRoom_Clue"));
  EXPECT_EQ(s.scene(), "Ep1_HieroglyphicRoom");
  const auto back = s.flags()["previousScreen"];
  EXPECT_EQ(back["name"], "Ep1_WaitingRoom");
  EXPECT_FALSE(back.contains("isOverlay"));
}

// ---- the light sticks

TEST_F(ChapterTwoRooms, OneMouseLightsBothSticksAndTheWallFollowsTheLampsAtOnce) {
  enter("Ep1_LightStickPuzzleRoom_Puzzle");
  EXPECT_EQ(wall(), "off.jpg");
  EXPECT_EQ(s.flags()["previousScreen"]["name"], "Ep1_LightStickPuzzleRoom");

  tap("leftButton");
  EXPECT_EQ(wall(), "leftA.jpg");
  EXPECT_DOUBLE_EQ(alpha("leftButtonDown"), 1);
  EXPECT_TRUE(played("lightStickPuzzleRoomButton"));
  s.wait(1000);
  tap("rightButton");
  EXPECT_EQ(wall(), "leftARightA.jpg")
      << "the left stick still burns when the mouse comes to the right button";

  // Each goes out three seconds after its button was let go, and the wall shows it then.
  s.wait(2000);
  EXPECT_EQ(wall(), "rightA.jpg");
  EXPECT_DOUBLE_EQ(alpha("leftButtonDown"), 0.01);
  s.wait(1000);
  EXPECT_EQ(wall(), "off.jpg");

  // Touched again while it still burns, a stick only keeps its first time.
  tap("leftButton");
  s.wait(1500);
  tap("leftButton");
  EXPECT_EQ(wall(), "leftA.jpg");
  s.wait(1550);
  EXPECT_EQ(wall(), "off.jpg");
}

// A mouse has one button: on a phone's or a tablet's build as much as on a desktop
// one, a stick burns a while after it is let go, so that the other can be lit too.
TEST(LightSticks, OneMouseLightsBothSticksOnEveryDevice) {
  for (const char* device : {"desktop", "tablet", "phone", "android"}) {
    harness::TempDir saves;
    Session s{saves, "final", device};
    s.newGame();
    s.run("jump Ep1_LightStickPuzzleRoom_Puzzle");
    s.wait(800);
    ASSERT_TRUE(s.touch("leftButton")) << device;
    s.wait(500);
    ASSERT_TRUE(s.touch("rightButton")) << device;
    EXPECT_EQ(wallPicture(s), "leftARightA.jpg") << device;
    s.wait(3000);
    EXPECT_EQ(wallPicture(s), "off.jpg") << device << ": the wall goes dark with the sticks";
  }
}

TEST_F(ChapterTwoRooms, AStickHeldByAFingerBurnsWhileHeldAndTheOtherFingerLightsTheOther) {
  enter("Ep1_LightStickPuzzleRoom_Puzzle");
  const auto left = s.element("leftButton")["point"];
  const std::string at = std::to_string(left[0].get<double>()) + " " + std::to_string(left[1].get<double>());
  s.run("down " + at + " 1");
  s.wait(5000);
  EXPECT_EQ(wall(), "leftA.jpg") << "held, it does not go out";
  const auto right = s.element("rightButton")["point"];
  s.run("down " + std::to_string(right[0].get<double>()) + " " + std::to_string(right[1].get<double>()) +
        " 2");
  EXPECT_EQ(wall(), "leftARightA.jpg");
  s.run("up " + at + " 1");
  s.wait(2900);
  EXPECT_EQ(wall(), "leftARightA.jpg");
  s.wait(200);
  EXPECT_EQ(wall(), "rightA.jpg");
}

TEST_F(ChapterTwoRooms, OnlyTheLeftStickBAndTheRightStickAShowTheShadowCode) {
  enter("Ep1_LightStickPuzzleRoom_Puzzle");
  EXPECT_TRUE(s.element("leftToggleRight")["point"].is_null()) << "a switch shows one place";

  // The other pairings, each drawn as it is lit.
  struct Case {
    bool leftB, rightB;
    const char* both;
  };
  for (const Case& c : {Case{false, false, "leftARightA.jpg"}, Case{false, true, "leftARightB.jpg"},
                        Case{true, true, "leftBRightB.jpg"}}) {
    enter("Ep1_LightStickPuzzleRoom_Puzzle");
    if (c.leftB != s.element("leftToggleLeft")["point"].is_null())
      tap(c.leftB ? "leftToggleLeft" : "leftToggleRight");
    if (c.rightB != s.element("rightToggleLeft")["point"].is_null()) {
      tap(c.rightB ? "rightToggleLeft" : "rightToggleRight");
    }
    tap("leftButton");
    tap("rightButton");
    EXPECT_EQ(wall(), c.both);
    EXPECT_FALSE(shadowClue()) << c.both;
  }

  // Left in B, right in A: the wall shows the code, and it stays found.
  tap("rightToggleRight");
  EXPECT_TRUE(played("lightStickPuzzleRoomSwitch"));
  EXPECT_EQ(wall(), "leftBRightA.jpg") << "the wall follows the switch at once";
  EXPECT_TRUE(shadowClue());
  tap("leftToggleRight");
  EXPECT_EQ(wall(), "leftARightA.jpg");
  EXPECT_TRUE(shadowClue());
}

TEST_F(ChapterTwoRooms, TheSwitchesKeepTheirPlacesAndTheSticksStartDark) {
  enter("Ep1_LightStickPuzzleRoom_Puzzle");
  tap("leftToggleLeft");
  tap("leftButton");
  EXPECT_EQ(wall(), "leftB.jpg");
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(800);
  ASSERT_EQ(s.scene(), "Ep1_LightStickPuzzleRoom");
  EXPECT_EQ(s.flags()["ep1_LightStickPuzzle_LeftToggle_IsToggled"], true);
  EXPECT_EQ(s.flags()["ep1_LightStickPuzzle_RightToggle_IsToggled"], false);
  EXPECT_EQ(s.flags()["previousScreen"]["name"], "Ep1_WaitingRoom");

  ASSERT_TRUE(s.touch("console"));
  s.wait(800);
  ASSERT_EQ(s.scene(), "Ep1_LightStickPuzzleRoom_Puzzle");
  EXPECT_EQ(wall(), "off.jpg") << "the lamps start out";
  EXPECT_TRUE(s.element("leftToggleLeft")["point"].is_null());
  EXPECT_FALSE(s.element("leftToggleRight")["point"].is_null());
  tap("rightButton");
  EXPECT_EQ(wall(), "rightA.jpg");
}

TEST_F(ChapterTwoRooms, AGameClosedAtThePanelFindsTheSwitchesAsTheyWereLeft) {
  s.run("flag ep1_Game_HasBeenStarted true");
  enter("Ep1_LightStickPuzzleRoom_Puzzle");
  tap("leftToggleLeft");
  s.continueGame();
  ASSERT_EQ(s.scene(), "Ep1_LightStickPuzzleRoom_Puzzle");
  EXPECT_TRUE(s.element("leftToggleLeft")["point"].is_null()) << "the left switch stays in B";
  tap("leftButton");
  EXPECT_EQ(wall(), "leftB.jpg");
}

// ---- the glasses

TEST_F(ChapterTwoRooms, TheGlassesAreTakenFromTheDeskAndShowWhatIsWrittenForThem) {
  enter("Ep1_SpecialGlassesRoom");
  EXPECT_EQ(s.flags()["previousScreen"]["name"], "Ep1_WaitingRoom");
  EXPECT_FALSE(secretShown("wallSecret"));
  ASSERT_TRUE(s.touch("specialGlassesHotspot"));
  s.wait(300);
  EXPECT_TRUE(contains(s.state()["inventory"], brimvale::items::specialGlasses));
  EXPECT_TRUE(s.element("specialGlassesImage")["point"].is_null()) << "the glasses leave the desk";

  wearGlasses();
  EXPECT_TRUE(played("magic"));
  EXPECT_TRUE(s.flag("Ep1_SpecialGlasses_On"));
  EXPECT_TRUE(secretShown("wallSecret"));

  // The book: its words once, after a moment; the glasses come off on the way.
  ASSERT_TRUE(s.touch("book"));
  s.wait(300);
  const auto book = s.state();
  EXPECT_EQ(book["scene"], "Ep1_SpecialGlassesRoom_Book");
  EXPECT_TRUE(contains(book["sounds"], "pageTurn"));
  EXPECT_FALSE(secretShown("clue"));
  EXPECT_FALSE(s.state()["inputOpen"]);
  s.wait(900);
  EXPECT_TRUE(contains(s.state()["texts"], "A book left open. Most of the page is missing something."));
  EXPECT_TRUE(s.state()["inputOpen"]);
  EXPECT_EQ(s.flags()["previousScreen"]["name"], "Ep1_SpecialGlassesRoom");
  EXPECT_FALSE(s.flag("Ep1_ZodiacClueARevealed"));
  wearGlasses();
  EXPECT_TRUE(secretShown("clue"));
  EXPECT_TRUE(s.flag("Ep1_ZodiacClueARevealed"));

  ASSERT_TRUE(s.touch("backButton"));
  s.wait(800);
  const auto back = s.state();
  EXPECT_EQ(back["scene"], "Ep1_SpecialGlassesRoom");
  EXPECT_TRUE(contains(back["sounds"], "putDownBook"));
  EXPECT_FALSE(secretShown("wallSecret")) << "back without the glasses on";
  EXPECT_TRUE(s.element("specialGlassesHotspot")["point"].is_null());

  enter("Ep1_SpecialGlassesRoom_Book");
  EXPECT_TRUE(s.state()["inputOpen"]) << "the words come once";
}

// Left in the second before the words, the book tells them on the next visit.
TEST_F(ChapterTwoRooms, TheBooksWordsComeOnTheNextVisitWhenItIsLeftAtOnce) {
  enter("Ep1_SpecialGlassesRoom_Book");
  s.run("jump Ep1_SpecialGlassesRoom");
  s.wait(800);
  EXPECT_FALSE(s.flag("ep1_SpecialGlassesRoom_Book_IntroTextShown"));
  enter("Ep1_SpecialGlassesRoom_Book");
  s.wait(300);
  EXPECT_TRUE(s.flag("ep1_SpecialGlassesRoom_Book_IntroTextShown"));
}

}  // namespace
