/*
 * Checks how layout records turn into elements on the screen: where each kind of component is
 * placed, how colours, texts, images, sheets and bodies are read, how hotspots lead to another
 * scene and what becomes of malformed pieces. A test writes its layouts into a World, starts it,
 * changes to the scene and then looks at the visuals, the drawn pixels, the journal or the log.
 * Layouts are written before start(), which already reads them. The order matters most where a log
 * or a sheet provider is involved, since these must be in place before the step they observe or
 * serve.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Tandril/Components/Label.h"
#include "Tandril/Tandril.h"
#include "fixture/FixtureGame.h"

namespace {

using namespace fixture;
using nlohmann::json;

// One component record and the place its visual must take, with a description for the failure
// message.
struct Placement {
  const char* what;
  json component;
  platform::Point centre;  // of the component's display object, in its element
};

class Placements : public ::testing::TestWithParam<Placement> {};

TEST_P(Placements, FollowTheirKindsRule) {
  World w;
  // The element stands at (100, 50) and not at the origin, so a component placed in scene
  // coordinates instead of its element's would miss its expected centre.
  w.scene("Room", layout({element("thing", {GetParam().component}, {{"x", 100}, {"y", 50}})}));
  w.start();
  w.cb().Core_ChangeScene("Room");
  w.frame();
  const auto& v = w.current()->getElement("thing")->components()[0]->getVisual();
  EXPECT_NEAR(v->x, GetParam().centre.x, 1e-9) << GetParam().what;
  EXPECT_NEAR(v->y, GetParam().centre.y, 1e-9) << GetParam().what;
}

// Boxes are given by their corner and checked by their centre: x 20 with width 100 gives 20 + 50 =
// 70, and y 10 with height 50 gives 10 + 25 = 35. A missing y counts as 0, and the hotspot's y
// given as the text "8" is read as a number, 8 + 10 = 18. A label's offset replaces its left value
// and is not added to it: left 30 with xOffset 10 ends at 10, while top stays 12. An image sits at
// its element's origin, moved by its offsets.
INSTANTIATE_TEST_SUITE_P(
    Layouts, Placements,
    ::testing::Values(
        Placement{"rectangle: top-left corner at x, y",
                  {{"type", "rectangle"}, {"x", 20}, {"y", 10}, {"width", 100}, {"height", 50}},
                  {70, 35}},
        Placement{"rectangle: the corner wins over offsets",
                  {{"type", "rectangle"}, {"x", 10}, {"width", 40}, {"height", 40}, {"xOffset", 99}},
                  {30, 20}},
        Placement{
            "circle: its box's corner", {{"type", "circle"}, {"x", 5}, {"y", 5}, {"radius", 10}}, {15, 15}},
        Placement{"hotspot: likewise",
                  {{"type", "sceneChangeHotspot"}, {"x", 0}, {"y", "8"}, {"width", 30}, {"height", 20}},
                  {15, 18}},
        Placement{"label: centred at left, top",
                  {{"type", "label"}, {"text", "Hi"}, {"left", 30}, {"top", 12}},
                  {30, 12}},
        Placement{"label: offsets move it",
                  {{"type", "label"}, {"text", "Hi"}, {"left", 30}, {"top", 12}, {"xOffset", 10}},
                  {10, 12}},
        Placement{"image: centred unless offset",
                  {{"type", "image"}, {"path", "none.png"}, {"width", 10}, {"height", 10}, {"yOffset", -4}},
                  {0, -4}}));

// The display to imitate, whether the scene counts as front end, and the x at which an element
// laid out at 100 must stand.
struct Shift {
  const char* device;
  bool frontEnd;
  double x;
};

class Shifts : public ::testing::TestWithParam<Shift> {};

TEST_P(Shifts, GameScreensStandFurtherRightOnlyOnTheTallNonAndroidDisplay) {
  World w(GetParam().device);
  w.scene("Room", layout({element("thing", {rect(0, 0, 10, 10)}, {{"x", 100}}),
                          element("unplaced", {rect(0, 0, 10, 10)})}));
  const bool frontEnd = GetParam().frontEnd;
  // The flag is set on the scene while its code is being made, so it is in place before the frame
  // whose positions are checked.
  w.code("Room", [frontEnd](tandril::Scene& s) {
    s.isInFrontEnd = frontEnd;
    return std::make_unique<tandril::SceneCode>(s);
  });
  w.start();
  w.cb().Core_ChangeScene("Room");
  w.frame();
  EXPECT_EQ(w.current()->getElement("thing")->getVisual()->x, GetParam().x);
  // An element that gives no x keeps 0 in its own field on each of the displays, the tall one
  // included.
  EXPECT_EQ(w.current()->getElement("unplaced")->x, 0);
}

// The one shifted case stands 43 further right, 143 instead of 100. The same display in the front
// end, the desktop and the Android one all leave the layout's x as it is.
INSTANTIATE_TEST_SUITE_P(Layouts, Shifts,
                         ::testing::Values(Shift{"tall-phone", false, 143}, Shift{"tall-phone", true, 100},
                                           Shift{"desktop", false, 100}, Shift{"android", false, 100}));

TEST(Layouts, FillColoursAreBytesWithAnOptionalAlpha) {
  World w;
  w.scene("Room", layout({element("red", {rect(0, 0, 100, 100, {255, 0, 0})}),
                          element("veil", {json{{"type", "rectangle"},
                                                {"x", 200},
                                                {"width", 100},
                                                {"height", 100},
                                                {"fillColour", {0, 0, 0, 128}}}}),
                          element("under", {rect(200, 0, 100, 100)})}));
  w.start();
  w.cb().Core_ChangeScene("Room");
  w.frame();
  const auto red = w.pixel(50, 50);
  EXPECT_GT(red.r, 0.99);
  EXPECT_LT(red.g, 0.01);
  // The veil lies under the white square here: move it on top.
  w.current()->getElement("veil")->getVisual()->toFront();
  const auto half = w.pixel(250, 50);
  // Alpha 128 of 255 is about 0.502, so black over white leaves about 0.498 of the red channel;
  // the tolerance allows for rounding while drawing.
  EXPECT_NEAR(half.r, 0.5, 0.03);
}

// A text that has an entry in the string table is replaced by it, and one without an entry is
// shown as written. setText does no lookup: given the key, it shows the key itself.
TEST(Layouts, LabelsShowTheStringOfTheirKeyAndSetTextShowsItsArgument) {
  World w;
  w.strings.table["Sign_Text"] = "Keep out";
  w.scene("Room",
          layout({element("sign", {json{{"type", "label"}, {"name", "text"}, {"text", "Sign_Text"}}}),
                  element("note", {json{{"type", "label"}, {"name", "text"}, {"text", "plain words"}}})}));
  w.start();
  w.cb().Core_ChangeScene("Room");
  auto* sign = w.current()->getElement("sign")->getComponent<tandril::Label>("text");
  // Stops the test here on a missing label, since the next lines follow the pointer.
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->getText(), "Keep out");
  EXPECT_EQ(w.current()->getElement("note")->getComponent<tandril::Label>("text")->getText(), "plain words");
  sign->setText("Sign_Text");
  EXPECT_EQ(sign->getText(), "Sign_Text");
}

// A faulty layout and a word that the log must contain for it.
struct Bad {
  const char* what;
  json layout;
  const char* logged;  // a word of the log line naming the piece
};

class BadLayouts : public ::testing::TestWithParam<Bad> {};

TEST_P(BadLayouts, SkipTheBadPieceWithALineThatNamesIt) {
  // Declared before the World, so it already listens while the world is built and started, and is
  // destroyed after it.
  LogLines log;
  World w;
  w.scene("Room", GetParam().layout);
  w.start();
  w.cb().Core_ChangeScene("Room");
  w.frame();
  EXPECT_TRUE(log.mentions("Room", GetParam().logged)) << GetParam().what;
  // Whatever was sound still stands.
  if (auto* good = w.current()->getElement("good")) {
    // Reached only by the cases that place a sound element beside the faulty one; for the others
    // the log line is the whole check.
    EXPECT_NE(good->getVisual(), nullptr);
  }
}

// Positions in the log count from 1, so the 42 at the front of the list is "element 1". Mind the
// braces: a list whose items are all pairs starting with a text becomes a JSON object, which is
// how the second case gets a record where a list belongs, while {1, 2} stays an array. In the last
// case the bad speech costs the element only that field, as its visual must still exist.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BadLayouts,
    ::testing::Values(
        Bad{"a layout not a record", json::array({1, 2}), "not a record"},
        Bad{"elements not a list", {{"elements", {{"name", "x"}}}}, "elements"},
        Bad{"an element not a record",
            {{"elements", {42, element("good", {rect(0, 0, 1, 1)})}}},
            "element 1"},
        Bad{"x not a number",
            layout({element("bad", {}, {{"x", {1, 2}}}), element("good", {rect(0, 0, 1, 1)})}), "x"},
        Bad{"components not a list", layout({element("bad", {}, {{"components", "none"}})}), "components"},
        Bad{"a component not a record", layout({element("bad", {json("rect")})}), "component 1"},
        Bad{"an unknown type", layout({element("bad", {json{{"type", "hexagon"}}})}), "hexagon"},
        Bad{"a colour of the wrong shape",
            layout({element(
                "bad", {json{{"type", "rectangle"}, {"width", 5}, {"height", 5}, {"fillColour", "red"}}})}),
            "fillColour"},
        Bad{"a name that is no text", layout({element("good", {rect(0, 0, 1, 1)}, {{"speech", 5}})}),
            "speech"}));

TEST(Layouts, AFileThatIsNotJsonGivesAnEmptySceneWithALogLine) {
  LogLines log;
  World w;
  w.scene("Room", layout({}));
  // scene() has already written a valid layout, so the file is there to be overwritten. The stream
  // is a temporary, closed at the end of this statement, so the broken text is on disk before
  // start() reads it.
  std::ofstream(w.resources / "games/Fixture/Room/layout.dat") << "{ not json";
  w.record("Room");
  w.start();
  // Checked before any scene change: the layout is parsed during start().
  EXPECT_TRUE(log.mentions("Room", "not JSON"));
  w.cb().Core_ChangeScene("Room");
  // A scene without a readable layout can still be entered and its code loads, but it cannot be
  // opened as an overlay.
  EXPECT_TRUE(w.journal.has("Room:load"));
  EXPECT_EQ(w.cb().Core_LoadOverlayScene("Room"), nullptr) << "no layout, no overlay";
}

// A picture file of the game's data: red on its left half, blue on its right,
// `w` by `h` pixels.
void writeTwoColourPng(World& world, const std::string& name, double w, double h) {
  // The shapes are drawn at half the requested size. For 100 by 50 each is 25 by 25 units, centred
  // at x 12.5 and 37.5, which makes a group of 50 by 25; the file has the requested size only
  // while the display saves two pixels to a unit.
  auto& d = world.rig.display();
  auto g = d.newGroup();
  auto left = d.newRect(w / 4, h / 2, g.get());
  left->x = w / 8;
  left->y = h / 4;
  left->setFillColor(platform::Color::bytes(255, 0, 0));
  auto right = d.newRect(w / 4, h / 2, g.get());
  right->x = 3 * w / 8;
  right->y = h / 4;
  right->setFillColor(platform::Color::bytes(0, 0, 255));
  std::filesystem::create_directories(world.resources / "games/Fixture/images");
  // ASSERT_TRUE compiles only in a function returning void, so this helper cannot be given a
  // result while it is used here.
  ASSERT_TRUE(d.save(*g, world.resources / "games/Fixture/images" / name));
  // The drawing served only to make the file and must not appear in the pixels that the test reads
  // later.
  g->removeSelf();
}

// Knows the single name "tiles" and answers any other with nullopt. It shares ownership of the
// sheet with the data it hands out, and the 50 by 50 it reports must match the frame size the
// sheet was cut with.
class Sheets final : public tandril::ImageSheets {
 public:
  explicit Sheets(std::shared_ptr<const platform::ImageSheet> s) : sheet_(std::move(s)) {}
  std::optional<tandril::SheetData> getImageSheet(const std::string& name) override {
    if (name != "tiles") return std::nullopt;
    return tandril::SheetData{sheet_, 50, 50};
  }

 private:
  std::shared_ptr<const platform::ImageSheet> sheet_;
};

TEST(Layouts, AnImageWithoutASizeTakesItsFilesAndASpriteShowsFrameOneUnlessTold) {
  World w;
  // Written first, since the sheet below is cut from this file: two frames of 50 by 50, the red
  // half as frame 1 and the blue half as frame 2.
  writeTwoColourPng(w, "pair.png", 100, 50);
  Sheets sheets(w.rig.display().newImageSheet(w.resources / "games/Fixture/images/pair.png", 50, 50, 2));
  w.scene("Room", layout({element("picture", {json{{"type", "image"}, {"path", "images/pair.png"}}}),
                          element("first", {json{{"type", "sprite"}, {"imageSheetName", "tiles"}}},
                                  {{"x", 100}, {"y", 200}}),
                          element("second",
                                  {json{{"type", "sprite"}, {"imageSheetName", "tiles"}, {"frameIndex", 2}}},
                                  {{"x", 300}, {"y", 200}})}));
  w.start();
  // Set after start() and before the scene change, because the sprites ask for their sheet when
  // Room is built.
  w.tandril->neighbours().sheets = &sheets;
  w.cb().Core_ChangeScene("Room");
  w.frame();
  const auto& picture = w.current()->getElement("picture")->components()[0]->getVisual();
  EXPECT_EQ(picture->width(), 100);
  EXPECT_EQ(picture->height(), 50);
  // Frames count from 1: the sprite without a frameIndex shows the red frame, the one asking for 2
  // the blue one.
  EXPECT_GT(w.pixel(100, 200).r, 0.9);
  EXPECT_GT(w.pixel(300, 200).b, 0.9);
}

TEST(Layouts, AnElementThatAsksForABodyFallsUntilItsSceneIsLeft) {
  World w;
  platform::Physics physics(w.rig.engine);
  // Handed over before start(), so that the world has it when Room builds the crate's body.
  w.physics = &physics;
  w.scene("Room", layout({element("crate", {rect(0, 0, 20, 20)},
                                  {{"x", 100}, {"y", 50}, {"hasBody", true}, {"ignoreVisualUpdate", true}}),
                          element("shelf", {rect(0, 0, 20, 20)}, {{"x", 300}, {"y", 50}})}));
  w.scene("Hall", layout({}));
  w.start();
  w.cb().Core_ChangeScene("Room");
  // One body for two elements: the shelf does not ask for one, and below it stays at 50 while the
  // crate falls.
  EXPECT_EQ(physics.bodyCount(), 1u);
  const double before = w.current()->getElement("crate")->getVisual()->y;
  w.wait(500ms);
  EXPECT_GT(w.current()->getElement("crate")->getVisual()->y, before + 10);
  EXPECT_EQ(w.current()->getElement("shelf")->getVisual()->y, 50);
  // No wait follows the call, so the count shows that the bodies are removed within it, while the
  // crossfade still has to run.
  w.cb().Core_ChangeScene("Hall", tandril::SceneEffect::Crossfade);
  EXPECT_EQ(physics.bodyCount(), 0u) << "bodies go first, before the blend";
}

class Hotspots : public ::testing::Test {
 protected:
  void SetUp() override {
    // The door field means nothing to the hotspot itself; it is there to be found again among the
    // parameters that Office receives.
    w.scene("Corridor", layout({element("door", {json{{"type", "sceneChangeHotspot"},
                                                      {"width", 100},
                                                      {"height", 100},
                                                      {"scene", "Office"},
                                                      {"effect", "crossfade"},
                                                      {"soundName", "doorOpen"},
                                                      {"door", "oak"}}})}));
    w.scene("Office", layout({}));
    w.record("Office");
    w.start();
    w.cb().Core_ChangeScene("Corridor");
  }
  World w;
};

TEST_F(Hotspots, AReleasePlaysTheSoundThenChangesSceneWithTheRecordAsParameter) {
  w.journal.lines.clear();
  w.tap(50, 50);
  // The sound is the first line of all, ahead of anything Office writes. The scene name changes
  // within the tap too, without waiting for the crossfade to finish.
  EXPECT_EQ(w.journal.lines[0], "sound doorOpen");
  EXPECT_TRUE(w.journal.has("Office:param door oak"));
  EXPECT_EQ(w.tandril->getCurrentSceneName(), "Office");
}

TEST_F(Hotspots, WhileInputIsLockedATouchDoesNothingNotEvenTheSound) {
  w.cb().Core_DisableInput();
  w.journal.lines.clear();
  w.tap(50, 50);
  EXPECT_TRUE(w.journal.lines.empty());
  EXPECT_EQ(w.tandril->getCurrentSceneName(), "Corridor");
}

TEST_F(Hotspots, AReleaseElsewhereAfterBeginningOnItStillLeads) {
  auto& pointer = w.rig.engine.pointer();
  // The hotspot covers 0 to 100 both ways, so (300, 200) is well outside it; what counts is where
  // the touch began.
  pointer.press({50, 50});
  pointer.move({300, 200});
  pointer.release({300, 200});
  EXPECT_EQ(w.tandril->getCurrentSceneName(), "Office") << "the hotspot holds the touch's focus";
}

}  // namespace
