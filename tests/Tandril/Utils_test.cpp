// The framework's utilities whose results matter: tables of cases for angles,
// rounding and texts; files read and written in their directories, a damaged
// JSON file skipped by name; numbers from texts; shuffling, depth order and
// fitting a picture, seen on the stage.
#include "Tandril/Utils.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <numbers>
#include <set>

#include "harness/LogCapture.h"
#include "harness/PlatformRig.h"
#include "harness/TempDir.h"
#include "platform/files/Directories.h"

namespace tandril {
namespace {

TEST(UtilsGeometry, CompassAnglesAndRounding) {
  struct Angle {
    Point to;
    double degrees;
  };
  // Angles run clockwise from straight up, and y grows downwards as on the screen: a point above,
  // at y -10, is at 0 degrees, one to the right at 90, one below at 180.
  for (const Angle& c : {Angle{{0, 10}, 180}, Angle{{0, -10}, 0}, Angle{{-10, 0}, 270}, Angle{{10, 0}, 90},
                         Angle{{10, 10}, 135}, Angle{{-10, 10}, 225}, Angle{{-10, -10}, 315}}) {
    EXPECT_NEAR(Utils::getAngleBetween({0, 0}, c.to), c.degrees, 1e-9) << c.to.x << "," << c.to.y;
  }
  EXPECT_DOUBLE_EQ(Utils::getAngleBetween({0, 0}, {0, 10}, true), std::numbers::pi);
  // A point has no direction to itself, so the answer is NaN. NaN equals nothing, not even itself,
  // and needs isNan in place of a comparison.
  EXPECT_TRUE(Utils::isNan(Utils::getAngleBetween({3, 4}, {3, 4})));
  EXPECT_DOUBLE_EQ(Utils::getDistanceBetween({1, 1}, {4, 5}), 5);

  struct Rounding {
    double number;
    int decimals;
    double rounded;
  };
  // Halves go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 both give 2, and 0.125 to two places
  // gives 0.12. The stored 0.35 lies a little below its written value and gives 0.3; multiplying
  // by ten first would round it up to 3.5 and end at 0.4.
  for (const Rounding& c :
       {Rounding{7, 0, 7}, Rounding{0.5, 0, 0}, Rounding{1.5, 0, 2}, Rounding{2.5, 0, 2}, Rounding{3.5, 0, 4},
        Rounding{-2.5, 0, -2}, Rounding{0.125, 2, 0.12}, Rounding{0.375, 2, 0.38}, Rounding{0.35, 1, 0.3},
        Rounding{1234.5678, 2, 1234.57}}) {
    EXPECT_EQ(Utils::round(c.number, c.decimals), c.rounded) << c.number << " to " << c.decimals;
  }
}

TEST(UtilsText, SplitsTrimsAndCodesTexts) {
  using Pieces = std::vector<std::string>;
  struct Split {
    std::string_view text, separator;
    std::optional<int> maximum;
    Pieces pieces;
  };
  // A separator at the end yields a last empty piece. A maximum drops the pieces beyond it instead
  // of leaving them joined in the last one, and a maximum of 0 counts as none. An empty separator
  // cuts the text into single characters.
  for (const Split& c : {
           Split{"a|b|c", "|", {}, {"a", "b", "c"}},
           Split{"a|b|c|", "|", {}, {"a", "b", "c", ""}},
           Split{"a|b|c", "|", 2, {"a", "b"}},
           Split{"a|b|c", "|", 1, {"a"}},
           Split{"a|b|c", "|", 0, {"a", "b", "c"}},
           Split{"abc", "", {}, {"a", "b", "c"}},
           Split{"abc", "", 2, {"a", "b"}},
           Split{"a.b", "~", {}, {"a.b"}},
           Split{"random|1~6", "|", {}, {"random", "1~6"}},
       }) {
    EXPECT_EQ(Utils::splitString(c.text, c.separator, c.maximum), c.pieces)
        << c.text << " by " << c.separator;
  }

  struct Extension {
    std::string_view name;
    std::optional<std::string> extension;
  };
  // The piece after the first dot counts, so a.b.c gives b and not c. A name without a dot, or one
  // that begins with it, has no extension.
  for (const Extension& c : {Extension{"photo3.jpg", "jpg"}, Extension{"a.b.c", "b"}, Extension{"photo", {}},
                             Extension{".", {}}, Extension{"..", {}}, Extension{".DS_Store", {}}}) {
    EXPECT_EQ(Utils::getExtensionFromFilename(c.name), c.extension) << c.name;
  }
  EXPECT_EQ(Utils::getFilenameFromPath("photos/album/photo1.jpg"), "photo1.jpg");
  EXPECT_EQ(Utils::trimString("  \t http://example.org \n"), "http://example.org");
  EXPECT_EQ(Utils::trimString(" \n "), "");

  struct Url {
    std::string_view plain, encoded;
  };
  // A blank becomes a plus, so a real plus has to be coded as %2B to survive the way back. A line
  // feed is sent as carriage return and line feed and comes back as a line feed alone; é takes one
  // code for each of its two UTF-8 bytes.
  for (const Url& c :
       {Url{"fish & chips", "fish+%26+chips"}, Url{"line one\nline two", "line+one%0D%0Aline+two"},
        Url{"50%+é", "50%25%2B%C3%A9"}, Url{"", ""}}) {
    EXPECT_EQ(Utils::encodeUrl(c.plain), c.encoded) << c.plain;
    EXPECT_EQ(Utils::decodeUrl(c.encoded), c.plain) << c.encoded;
  }
  // A percent sign without two digits behind it is no code and stays as it is.
  EXPECT_EQ(Utils::decodeUrl("100%"), "100%");
}

// utils is built from dirs, the display and random, so it has to stand after them. It draws from
// this very generator: a test that seeds random again also sets what utils draws next.
class UtilsTest : public testing::Test {
 protected:
  harness::PlatformRig rig;
  harness::TempDir temp;
  std::optional<platform::Directories> dirs = harness::openFolders(temp);
  platform::Random random{7};
  Utils utils{*dirs, rig.display(), random};

  void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
};

TEST_F(UtilsTest, ReadsAndWritesFilesInTheirDirectories) {
  // The two files called layout.dat differ in content, so the answer tells which directory was
  // searched: the one with the door is in the resources, the empty one in the documents.
  write(temp / "data/games/TestGame/layout.dat", R"({"elements": [{"name": "door", "x": "120"}]})");
  write(temp / "docs/layout.dat", R"({"elements": []})");
  write(temp / "data/broken.json", R"({"elements": [)");

  // The table reader looks in the documents by default, the JSON reader in the
  // resources.
  EXPECT_EQ(utils.readInTable("layout.dat")->toJson().dump(), R"({"elements":[]})");
  const auto layout = utils.readInJson("games/TestGame/layout.dat");
  ASSERT_TRUE(layout);
  EXPECT_EQ((*layout)["elements"].at(0)["name"], Value("door"));
  EXPECT_FALSE(utils.readInTable("nowhere.dat"));

  harness::LogCapture log;
  // A damaged file gives no value, like a missing one, but leaves its name in the log; the capture
  // has to exist before the call.
  EXPECT_FALSE(utils.readInJson("broken.json"));
  EXPECT_TRUE(log.has("broken.json"));

  // Stored forms: an empty record is [], whole numbers have no ".0".
  EXPECT_TRUE(utils.writeOutJson(Value::record({{"count", 3}, {"seen", Value::record()}}), "state.json"));
  EXPECT_EQ(*utils.readFile("state.json"), R"({"count":3,"seen":[]})");
  // Writing does not make missing folders; it answers false.
  EXPECT_FALSE(utils.writeOutJson(Value::record(), "no/such/folder/state.json"));
  // The name comes first here, the value second, the other way round from writeOutJson. Reading it
  // back below with the default directory shows that it went to the documents.
  EXPECT_TRUE(utils.saveOutTable("saved.json", Value::list({1.5, "two"})));
  EXPECT_TRUE(log.has("SAVE OUT TABLE"));
  EXPECT_EQ(utils.readInTable("saved.json"), Value::list({1.5, "two"}));

  EXPECT_TRUE(utils.writeFile("notes.txt", "first line\nsecond line"));
  // readInText stops at the first line's end, while readFile gives the whole text.
  EXPECT_EQ(utils.readInText("notes.txt"), "first line");
  EXPECT_EQ(utils.readFile("notes.txt"), "first line\nsecond line");
  EXPECT_TRUE(utils.fileExists("notes.txt"));
  std::filesystem::create_directories(temp / "docs/photos");
  // Only files count: a folder of that name neither exists for fileExists nor can be read.
  EXPECT_FALSE(utils.fileExists("photos"));
  EXPECT_FALSE(utils.readFile("photos"));
  EXPECT_FALSE(utils.fileExists("notes.txt", Directory::Resources));

  // A picture's size from its header, looked for in the resources by default.
  const auto art = rig.display().newRect(30, 20);
  art->x = art->y = 100;
  ASSERT_TRUE(rig.display().save(*art, temp / "data/art.png"));
  const PngInfo png = utils.readInPngData("art.png");
  // The saved picture has two pixels a unit, so 30 by 20 units become 60 by 40.
  EXPECT_EQ(png.width, 60U);
  EXPECT_EQ(png.height, 40U);
  // A file that is no PNG gives the empty PngInfo, not an error.
  EXPECT_EQ(utils.readInPngData("notes.txt", Directory::Documents), PngInfo{});
}

TEST_F(UtilsTest, NumbersFromTextsAndTables) {
  // Numbers pass through, and names of places are worked out on the content area of 480 by 320. A
  // text that fits no known form comes back unchanged: random|5 has no range, so it stays a text.
  EXPECT_EQ(utils.getNumberFromString(12), Value(12));
  EXPECT_EQ(utils.getNumberFromString("contentWidth"), Value(480));
  EXPECT_EQ(utils.getNumberFromString("centreY"), Value(160));
  EXPECT_EQ(utils.getNumberFromString("eventX|3"), Value("eventX|3"));
  EXPECT_EQ(utils.getNumberFromString("random|5"), Value("random|5"));
  std::set<int> drawn;
  // Both ends of the range can be drawn. With 200 draws from three values, one of them staying
  // away is next to impossible, and the fixed seed makes the run repeat.
  for (int i = 0; i < 200; ++i) drawn.insert(utils.getNumberFromString("random|2~4").asInt());
  EXPECT_EQ(drawn, (std::set<int>{2, 3, 4}));

  // Being const does not keep this record as it is: its names are replaced by numbers during the
  // call below, so a caller that still needs the names cannot count on them afterwards.
  const Value position = Value::record({{"x", "centreX"}, {"y", 40}});
  EXPECT_EQ(utils.getNumberFromString(position), Value::record({{"x", 240}, {"y", 40}}));
  EXPECT_EQ(position["x"], Value(240));  // converted in place
  EXPECT_EQ(utils.safePosition(Value::record({{"x", "screenLeft"}, {"y", "nowhere"}})),
            Value::record({{"x", 0}, {"y", "nowhere"}}));

  // Values are looked at, keys are not.
  const Value table = Value::record({{"FrontEnd_Splash", "x"}, {"1", "FrontEnd_Options"}});
  EXPECT_TRUE(Utils::tableContains(table, "FrontEnd_Options"));
  EXPECT_FALSE(Utils::tableContains(table, "FrontEnd_Splash"));
  EXPECT_TRUE(Utils::tableContains(Value::list({1, 2}), 2));
  EXPECT_FALSE(Utils::tableContains(Value(), 2));

  // The shuffle swaps the entry at n with the one drawn from 1 to n.
  std::vector<int> tiles{1, 2, 3, 4, 5, 6, 7, 8};
  // The draws above have moved the generator on. Seeding it again puts it level with replay, and
  // the two stay level only while the shuffle draws once a step, from the last entry down to the
  // second.
  random.seed(7);
  platform::Random replay{7};
  std::vector<int> expected = tiles;
  for (std::size_t n = expected.size(); n >= 2; --n) {
    std::swap(expected[n - 1], expected[replay.range(1, static_cast<int>(n)) - 1]);
  }
  EXPECT_EQ(utils.shuffleTable(tiles), expected);
}

// Has just what zSortObjects asks of an element: a depth that may be unset, its group, and the
// objects to be raised along with it.
struct Element {
  std::optional<double> z;
  platform::GroupRef group;
  platform::DisplayRef highlight;
  [[nodiscard]] platform::GroupRef displayGroup() const { return group; }
  [[nodiscard]] std::vector<platform::DisplayRef> companions() const {
    return highlight ? std::vector{highlight} : std::vector<platform::DisplayRef>{};
  }
};

TEST_F(UtilsTest, DepthSortRaisesGroupsInOrderWithTheirCompanions) {
  auto& display = rig.display();
  Element high{3, display.newGroup(), nullptr};
  Element unset{std::nullopt, display.newGroup(), nullptr};
  Element low{0, display.newGroup(), nullptr};
  high.highlight = display.newRect(5, 5);
  Element gone{2, display.newGroup(), nullptr};
  // Its group has left the stage, but the element stays in the list: it must be sorted by its
  // depth of 2 without being put back on the stage.
  gone.group->removeSelf();

  std::vector<Element*> list{&high, &unset, &gone, &low};
  utils.zSortObjects(list);
  EXPECT_EQ(list, (std::vector<Element*>{&low, &unset, &gone, &high}));
  // The sort writes the depth of 1 into an element that had none, which places it between low at 0
  // and gone at 2.
  EXPECT_EQ(unset.z, 1);
  const auto& onStage = rig.stage().children();
  // Three groups and one highlight; the removed group is not among them. The highlight comes
  // directly after its own group and so lies over it.
  ASSERT_EQ(onStage.size(), 4U);
  EXPECT_EQ(onStage[0], low.group);
  EXPECT_EQ(onStage[1], unset.group);
  EXPECT_EQ(onStage[2], high.group);
  EXPECT_EQ(onStage[3], high.highlight);
}

TEST_F(UtilsTest, ScalesAPictureToExactlyTheSizeAndCentresIt) {
  const auto square = rig.display().newRect(100, 100);
  // Each side is scaled by itself, by 3.6 across and 2.4 down, so the square does not keep its
  // proportions.
  utils.scaleImageToFit(*square, 360, 240);
  const platform::Box box = square->contentBounds();
  EXPECT_DOUBLE_EQ(box.width(), 360);
  EXPECT_DOUBLE_EQ(box.height(), 240);
  EXPECT_EQ(box.centre(), (Point{240, 160}));
  // Without a size the whole content area is filled. The scale left by the first call must not be
  // multiplied in, or the result would be larger than 480 by 320.
  utils.scaleImageToFit(*square);
  EXPECT_DOUBLE_EQ(square->contentBounds().width(), 480);
  EXPECT_DOUBLE_EQ(square->contentBounds().height(), 320);
}

}  // namespace
}  // namespace tandril
