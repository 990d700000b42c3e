// The core's settings file, its language tables and its file question, read from
// real files in the resources.
#include <gtest/gtest.h>

#include <fstream>

#include "wisket/CoreRig.h"
#include "wisket/systems/Config.h"
#include "wisket/systems/File.h"
#include "wisket/systems/Language.h"

namespace wisket {
namespace {

// Replaces a file that is already there. The stream is a temporary, closed at the end of the
// statement, so the text is on disk before the core starts and reads it.
void write(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

class ConfigTest : public ::testing::Test {
 protected:
  rigs::CoreRig rig;
};

// A setting can be changed only if the file already has it; set() answers whether it did.
TEST_F(ConfigTest, SettingsChangeButAreNeverAddedAndResetToTheFile) {
  write(rig.temp / "data/wisket.cfg", R"({"volume": 0.5, "window": {"width": 960, "title": "Brimvale"}})");
  rig.start();
  auto& config = rig.system<Config>();

  EXPECT_EQ(config.get("volume"), 0.5);
  EXPECT_EQ(config.get("window", "width"), 960);
  // A member asked of a plain value answers the value.
  EXPECT_EQ(config.get("volume", "width"), 0.5);
  EXPECT_FALSE(config.has("window", "height"));

  struct Case {
    const char* what;
    bool changed;
    bool done;
  };
  // The set() calls run while this table is being built, from top to bottom, so every change has
  // been tried before the loop compares the answers.
  const Case cases[] = {
      {"plain value", true, config.set("volume", 0.75)},
      {"group member", true, config.set("window", "title", "Other")},
      {"member of a plain value", false, config.set("volume", "width", 1)},
      {"new member", false, config.set("window", "height", 640)},
      {"new setting", false, config.set("speed", 2)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.done, c.changed) << c.what;
  EXPECT_EQ(config.get("volume"), 0.75);
  EXPECT_EQ(config.get("window", "title"), "Other");
  EXPECT_FALSE(config.has("window", "height"));
  EXPECT_FALSE(config.has("speed"));

  config.reset();
  EXPECT_EQ(config.get("volume"), 0.5);
  EXPECT_EQ(config.get("window", "title"), "Brimvale");
}

TEST_F(ConfigTest, AMissingOrBrokenFileLeavesNoSettings) {
  for (const char* content : {"", "{not json", "[1, 2]"}) {
    // Clears what the round before left. Removing a file that is not there is no error, and the
    // empty content then stands for a missing file. "[1, 2]" is valid JSON but holds no named
    // settings.
    std::filesystem::remove(rig.temp / "data/wisket.cfg");
    if (*content) write(rig.temp / "data/wisket.cfg", content);
    rig.start();
    auto& config = rig.system<Config>();
    EXPECT_FALSE(config.get("volume")) << content;
    EXPECT_FALSE(config.set("volume", 1)) << content;
  }
}

TEST_F(ConfigTest, TheFirstLanguageReadIsTheDefaultAndAMissingKeyAnswersItself) {
  write(rig.temp / "data/english.language", R"({"hello": "Hello", "bye": "Goodbye"})");
  write(rig.temp / "data/strings/french.language", R"({"hello": "Bonjour"})");
  rig.start();
  auto& language = rig.system<Language>();
  EXPECT_FALSE(language.get("hello"));

  language.load("english");
  language.load("french", "strings/");
  EXPECT_EQ(language.getDefault(), "english");
  EXPECT_EQ(language.get("hello"), "Hello");
  EXPECT_EQ(language.get("hello", "french"), "Bonjour");
  // The key is missing from the French table, so the key itself comes back, not the default
  // language's "Goodbye".
  EXPECT_EQ(language.get("bye", "french"), "bye");

  language.setDefault("french");
  EXPECT_EQ(language.get("hello"), "Bonjour");
  // A language without a file has no table.
  language.load("german");
  // Here there is no table at all, and so no answer, unlike a key missing from a loaded table.
  EXPECT_FALSE(language.get("hello", "german"));
  language.destroy();
  EXPECT_FALSE(language.get("hello"));
}

// exists() looks in the rig's "docs" folder unless a directory is named; "data" holds the
// resources. A folder does not count as a file.
TEST_F(ConfigTest, OnlyAFileExists) {
  write(rig.temp / "docs/saves/one.txt", "x");
  write(rig.temp / "data/two.txt", "x");
  rig.start();
  const auto& file = rig.system<File>();
  EXPECT_TRUE(file.exists("saves/one.txt"));
  EXPECT_FALSE(file.exists("saves"));
  EXPECT_FALSE(file.exists("two.txt"));
  EXPECT_TRUE(file.exists("two.txt", platform::Directory::Resources));
}

}  // namespace
}  // namespace wisket
