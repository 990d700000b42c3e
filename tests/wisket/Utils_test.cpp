/*
 * Checks the Utils helpers group by group: files, codings, texts, frame times, tables, colours and
 * dragging. The fixture builds one Utils on temporary folders and a seeded random source, and
 * GoogleTest makes a new fixture for each test, so no file or draw carries over. Coding, text and
 * colour helpers are called on the class, while files, frame times, shuffling and dragging go
 * through the instance. Failures are expected as false or an empty result.
 */
#include "wisket/systems/Utils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "harness/LogCapture.h"
#include "harness/TempDir.h"
#include "platform/display/Group.h"
#include "platform/display/Stage.h"

namespace {

using nlohmann::json;
using platform::Directory;
using wisket::Utils;

class LibraryUtils : public ::testing::Test {
 protected:
  harness::TempDir dir;
  platform::Random general{3};
  // Built from the two members above, so it has to be declared after them.
  Utils utils{{dir / "resources", dir / "documents", dir / "temporary"}, general};
  void SetUp() override {
    std::filesystem::create_directories(dir / "resources");
    // The subfolder is there for the cases where a folder bears the name a file is asked for.
    std::filesystem::create_directories(dir / "documents" / "folder");
  }
};

TEST_F(LibraryUtils, FilesAnswerTheirFailures) {
  harness::LogCapture log;
  EXPECT_EQ(utils.readInFile("missing.txt"), std::nullopt);
  EXPECT_EQ(utils.decodeFile("missing.json"), std::nullopt);
  EXPECT_FALSE(utils.fileExists("folder"));
  EXPECT_FALSE(utils.deleteFile("missing.txt"));

  // Written without a directory and read back from Documents, which is therefore the default here.
  EXPECT_TRUE(utils.encodeFile({{"rate", 1.0}, {"seen", json::object()}}, "rate.dat"));
  EXPECT_TRUE(utils.fileExists("rate.dat"));
  // A whole number loses its fraction, and an empty object is written as an empty list. Decoding
  // the file thus gives a list for "seen", not the object that went in.
  EXPECT_EQ(utils.readInFile("rate.dat", Directory::Documents), R"({"rate":1,"seen":[]})");
  EXPECT_EQ(utils.decodeFile("rate.dat", Directory::Documents), json({{"rate", 1}, {"seen", json::array()}}));
  EXPECT_FALSE(utils.writeOutFile("x", "folder")) << "a folder stands in the way";
  EXPECT_TRUE(utils.deleteFile("rate.dat"));
}

TEST_F(LibraryUtils, NoFileGoesIntoTheCloudBackup) {
  harness::LogCapture log;
  // Asking for no backup succeeds because that is how things already stand; asking for one is
  // refused.
  EXPECT_TRUE(utils.setFileSync("rate.dat", false));
  EXPECT_FALSE(utils.setFileSync("rate.dat", Directory::Temporary, true));
  EXPECT_FALSE(utils.getFileSync("rate.dat"));
  // Without folders even the request that otherwise succeeds is refused.
  const Utils unset{{}, general};
  EXPECT_FALSE(unset.setFileSync("rate.dat", false));
}

TEST_F(LibraryUtils, CodingsAndIdentifiers) {
  // Nine bytes make exactly twelve characters, so no padding is needed. The surplus = signs in the
  // next check are ignored.
  EXPECT_EQ(Utils::b64Encode("Brimvale!"), "QnJpbXZhbGUh");
  EXPECT_EQ(Utils::b64Decode("QnJp\nbXZh bGUh=="), "Brimvale!")
      << "characters outside the alphabet are skipped";
  // The length is given because the text starts with a zero byte, which would otherwise end it at
  // once.
  EXPECT_EQ(Utils::b64Decode(Utils::b64Encode(std::string("\0\xff\x10", 3))), std::string("\0\xff\x10", 3));
  EXPECT_EQ(Utils::jsonDecode(""), std::nullopt);
  // The fixed 4 marks a random UUID, and the fourth group must start with 8, 9, A or B. Letters
  // are in upper case.
  EXPECT_TRUE(
      std::regex_match(Utils::generateUUID(),
                       std::regex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}")));
  EXPECT_NE(Utils::generateUUID(), Utils::generateUUID());
}

TEST_F(LibraryUtils, TextsAreCutAndGroupedAsSpecified) {
  // Only the leading run of digits is grouped: the sign, the fraction and anything after a letter
  // stay as they are, so 12345abc6789 gets one comma.
  const std::vector<std::pair<std::string, std::string>> thousands = {{"12", "12"},
                                                                      {"999", "999"},
                                                                      {"1234567", "1,234,567"},
                                                                      {"-1234567.125", "-1,234,567.125"},
                                                                      {"12345abc6789", "12,345abc6789"}};
  for (const auto& [in, out] : thousands) EXPECT_EQ(Utils::seperateThousands(in), out) << in;
  EXPECT_EQ(Utils::seperateThousands(1000.0), "1,000");

  EXPECT_EQ(Utils::splitString("a:b"), (std::vector<std::string>{"a", "b"}));
  // The second argument is a set of separator characters, not one text. Neighbouring separators
  // count as one cut, so no empty pieces appear.
  EXPECT_EQ(Utils::splitString("a::b, c", ":, "), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Utils::countWords("  two\twords \n"), 2u);
  EXPECT_EQ(Utils::getFilenameFromPath("a/b/c.png"), "c.png");
  EXPECT_EQ(Utils::removeFilenameFromPath("a/b/c.png"), "a");
  EXPECT_EQ(Utils::getExtensionFromFilename("a.b.png"), "b");
  EXPECT_EQ(Utils::getExtensionFromFilename("plain"), std::nullopt);
  EXPECT_EQ(Utils::getFileFromFilename("c.png"), "c");
}

TEST_F(LibraryUtils, FramesBecomeHoursMinutesSecondsAndLeftOverFrames) {
  const std::int64_t f = 30;
  // At 30 frames a second this is 3725 * 30 + 7 = 111757 frames: 1 hour, 2 minutes, 5 seconds and
  // 7 frames. The milliseconds field holds the left-over frames, so it stays below 30.
  const auto text = utils.framesToTimeText(((3600 + 2 * 60 + 5) * f) + 7);
  EXPECT_EQ(std::vector<std::string>({text.hours, text.minutes, text.seconds, text.milliseconds}),
            (std::vector<std::string>{"01", "02", "05", "07"}));
  const auto zero = utils.framesToTimeText(0);
  // Each part is padded to two digits, which makes eight zeros.
  EXPECT_EQ(zero.hours + zero.minutes + zero.seconds + zero.milliseconds, "00000000");
  EXPECT_EQ(utils.framesToTime(29).milliseconds, 29);
}

TEST_F(LibraryUtils, TablesAndColours) {
  // Named keys count like numbered ones. Null is no table and gives an empty result, not zero.
  EXPECT_EQ(Utils::countArray({{"1", 1}, {"2", 2}, {"x", 3}}), 3u);
  EXPECT_EQ(Utils::countArray(nullptr), std::nullopt);
  EXPECT_TRUE(Utils::tableContains({1, "two", 3}, "two"));
  // Types must match: the text "1" is not the number 1.
  EXPECT_FALSE(Utils::tableContains({1, 2}, "1"));

  std::vector<int> list{1, 2, 3, 4, 5};
  EXPECT_EQ(Utils::reverseTable(list), (std::vector<int>{5, 4, 3, 2, 1}));
  // Shuffles in place. Sorting a copy shows that nothing was lost or doubled; the shuffled order
  // itself is left open.
  utils.shuffleTable(list);
  std::vector<int> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5}));

  const auto orange = Utils::hexToRGB("#FF8000");
  ASSERT_TRUE(orange);
  EXPECT_DOUBLE_EQ(orange->r, 1);
  // 0x80 is 128, and 128 / 255 is about 0.502, not an exact half.
  EXPECT_NEAR(orange->g, 0.502, 0.001);
  EXPECT_DOUBLE_EQ(orange->b, 0);
  EXPECT_EQ(Utils::hexToRGB("#FF80"), std::nullopt);
}

TEST_F(LibraryUtils, ADraggedObjectFollowsItsTouchUntilItEnds) {
  platform::Stage stage;
  auto object = std::make_shared<platform::Group>();
  stage.root().insert(object);
  object->x = 100;
  object->y = 50;
  const auto touch = [&](platform::TouchPhase phase, double x, double y) {
    platform::TouchEvent e{phase, x, y, 10, 10, 1};
    e.target = object.get();
    return utils.dragObject(*object, e);
  };
  EXPECT_TRUE(touch(platform::TouchPhase::Began, 10, 10));
  EXPECT_EQ(stage.focusOf(1), object.get());
  touch(platform::TouchPhase::Moved, 15, 30);
  // The object moves by the touch's distance from its start at 10, 10: 100 + 5 = 105 and 50 + 20 =
  // 70. It does not jump to the touch.
  EXPECT_EQ((platform::Point{object->x, object->y}), (platform::Point{105, 70}));
  touch(platform::TouchPhase::Ended, 15, 30);
  EXPECT_EQ(stage.focusOf(1), nullptr);
  // Were the drag still on, this would put x at 100 + 40 = 140.
  touch(platform::TouchPhase::Moved, 50, 50);
  EXPECT_EQ(object->x, 105) << "no longer dragged";
}

}  // namespace
