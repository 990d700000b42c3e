/*
 * Tests a store that keeps one JSON table in two Base64 copies, a file and a preference value. The
 * fixture gives each test an empty folder, in-memory preferences and a store over both, and the
 * tests seed or read the copies directly to see what the store did. With autosave on, a change is
 * written straight away; with it off, it waits for save() or for the engine to suspend or exit.
 * Only the last test hands the store an engine, since the others need no such events.
 */
#include "wisket/systems/Data.h"

#include <gtest/gtest.h>

#include <fstream>

#include "harness/LogCapture.h"
#include "harness/MemoryPreferences.h"
#include "harness/PlatformRig.h"
#include "harness/TempDir.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Base64.h"

namespace {

using nlohmann::json;

class DataStore : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return dir / "wisket.io"; }
  // The temporary stream closes at the end of the statement, so the file is complete before a test
  // loads it.
  void writeFile(const json& table) const { std::ofstream(file()) << platform::base64::encode(table.dump()); }

  harness::TempDir dir;
  harness::MemoryPreferences preferences;
  wisket::Data data{preferences, dir.path()};
};

TEST_F(DataStore, AFirstStartWritesBothCopies) {
  // False because neither copy exists yet; postInit() then writes the empty table, which is
  // encoded as "[]".
  EXPECT_FALSE(data.load());
  data.postInit();
  EXPECT_EQ(platform::readFile(file()), platform::base64::encode("[]"));
  EXPECT_EQ(preferences.values["encodedData"], platform::base64::encode("[]"));
}

TEST_F(DataStore, TheFileWinsTheMergeAndKeysOfEitherCopySurvive) {
  preferences.values["encodedData"] = platform::base64::encode(R"({"shared": "preference", "onlyHere": 1})");
  writeFile({{"shared", "file"}});
  EXPECT_TRUE(data.load());
  EXPECT_EQ(data.get("shared"), json("file"));
  EXPECT_EQ(data.get("onlyHere"), json(1));
}

TEST_F(DataStore, SettingAndCounting) {
  data.set("gone", 1);
  // An empty optional removes the key, whereas false is a value like any other and keeps
  // setIfNew() from writing.
  data.set("gone", std::nullopt);
  EXPECT_FALSE(data.isSet("gone"));
  data.set("off", false);
  EXPECT_TRUE(data.isSet("off"));
  EXPECT_FALSE(data.setIfNew("off", true));

  data.set("five", "5");
  // The text "5" counts as a number and is stored back as the number 6; "abc" is refused and left
  // alone.
  EXPECT_TRUE(data.increment("five"));
  EXPECT_EQ(data.get("five"), json(6));
  data.set("word", "abc");
  EXPECT_FALSE(data.increment("word"));
  EXPECT_EQ(data.get("word"), json("abc"));

  data.set("level", 3);
  // The level goes from 3 to 10, refuses 2, then drops to 4 because 4 is below 10. A text such as
  // "abc" is refused as well.
  EXPECT_TRUE(data.setIfHigher("level", 10));
  EXPECT_FALSE(data.setIfHigher("level", 2));
  EXPECT_FALSE(data.setIfHigher("word", 2));
  EXPECT_TRUE(data.setIfLower("level", 4));
  EXPECT_EQ(data.get("level"), json(4));

  // Autosave wrote every step; a fresh store reads the last.
  wisket::Data again{preferences, dir.path()};
  EXPECT_TRUE(again.load());
  EXPECT_EQ(again.get(), data.get());
}

TEST_F(DataStore, AFailedWriteIsAnsweredAndLeavesTheOldFileWhole) {
  data.set("a", 1);
  const auto before = platform::readFile(file());
  // A folder where the new file is written aside makes the write fail.
  std::filesystem::create_directories(dir / "wisket.io.writing" / "in-the-way");
  harness::LogCapture log;
  // Without autosave, the save() below is the only attempt to write the new value.
  data.disableAutosave();
  data.set("a", 2);
  EXPECT_FALSE(data.save());
  EXPECT_EQ(platform::readFile(file()), before);

  // With the file free to be written again, the refused preference is the only cause of failure
  // left.
  std::filesystem::remove_all(dir / "wisket.io.writing");
  preferences.refuseWrites = true;
  EXPECT_FALSE(data.save()) << "the preference copy failed";
}

TEST_F(DataStore, ATornStoreIsSetAsideNotOverwritten) {
  // Valid Base64 around JSON that breaks off inside a key, so decoding succeeds and parsing fails.
  const std::string torn = platform::base64::encode(R"({"progress": {"chapter": 2, "room)");
  std::ofstream(file()) << torn;
  harness::LogCapture log;
  data.postInit();
  EXPECT_EQ(platform::readFile(dir / "wisket.io.damaged"), torn);
  EXPECT_TRUE(log.has("wisket.io.damaged"));
  EXPECT_EQ(platform::readFile(file()), platform::base64::encode("[]"));
}

// What was changed without a save (autosave off, a removal, the live table) is
// written when the application goes to the background or ends, and no longer once
// the store is destroyed.
TEST_F(DataStore, SuspendAndExitWriteWhatWasNotSaved) {
  // Declared before the store, so the engine is still there when the store ends.
  harness::PlatformRig rig;
  wisket::Data store{preferences, dir.path(), &rig.engine};
  store.postInit();
  store.disableAutosave();
  store.set("unsaved", 1);
  EXPECT_EQ(platform::readFile(file()), platform::base64::encode("[]"));
  rig.engine.suspend();
  EXPECT_EQ(platform::readFile(file()), platform::base64::encode(R"({"unsaved":1})"));

  rig.engine.resume();
  store.remove("unsaved");
  store.get()["live"] = true;
  rig.engine.requestExit();
  EXPECT_EQ(platform::readFile(file()), platform::base64::encode(R"({"live":true})"));
  EXPECT_EQ(preferences.values["encodedData"], platform::base64::encode(R"({"live":true})"));

  store.destroy();
  // Emptied so that a write by the destroyed store would show.
  preferences.values.clear();
  rig.engine.suspend();
  EXPECT_FALSE(preferences.values.contains("encodedData")) << "a destroyed store hears nothing";
}

}  // namespace
