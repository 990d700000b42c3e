/*
 * Checks folders, file operations and stored preferences on a real file system, inside a temporary
 * folder for each test. Directories::open takes a data folder and a save folder, locks the latter,
 * and hands out a temporary folder that lasts as long as the object does. Preferences are proved
 * by opening the same file again with a new object, so what was written is judged and not what was
 * remembered. Failures are expected as return values, with a message where open() refuses.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "harness/TempDir.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Directories.h"
#include "platform/files/FilePreferences.h"
#include "platform/files/Files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Replaces the file's contents byte for byte. The stream closes at the end of the statement, so
// the next line can read the whole text. The parent folder must exist, as a failure is not
// reported.
void writeText(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// The data folder is made before each test and the save folder is not, because open() is expected
// to create it with its parents.
class FilesDirectories : public testing::Test {
 protected:
  // Must stay the first member: the two paths below are built from it, and members are initialised
  // in the order they are declared.
  harness::TempDir root;
  fs::path data = root / "data";
  fs::path documents = root / "saves" / "brimvale";
  void SetUp() override { fs::create_directories(data); }
};

TEST_F(FilesDirectories, OpenMakesTheDocumentsFolderAndJoinsNamesToEachFolder) {
  std::string error;
  auto dirs = Directories::open(data, documents, error);
  ASSERT_TRUE(dirs) << error;
  EXPECT_TRUE(fs::is_directory(documents));
  EXPECT_EQ(dirs->path("photos/main/1.jpg", Directory::Documents), documents / "photos" / "main" / "1.jpg");
  EXPECT_EQ(dirs->path("settings.json", Directory::Resources), data / "settings.json");
  const fs::path temporary = dirs->root(Directory::Temporary);
  EXPECT_TRUE(fs::is_directory(temporary));
  EXPECT_NE(temporary, documents);
  EXPECT_EQ(dirs->path("advert.dat", Directory::Temporary), temporary / "advert.dat");
  // Nothing but the lock stays behind in the player's folder.
  EXPECT_EQ(listDirectory(documents), std::vector<std::string>{"instance.lock"});
}

TEST_F(FilesDirectories, TheTemporaryFolderGoesWithItsContents) {
  std::string error;
  fs::path temporary;
  {
    auto dirs = Directories::open(data, documents, error);
    ASSERT_TRUE(dirs) << error;
    // Both objects live until the block ends, and the moved one is destroyed first. The emptied
    // one must then leave the folder alone, and must not have removed it at the move either.
    auto moved = std::move(*dirs);  // a move hands the folder on rather than removing it
    temporary = moved.root(Directory::Temporary);
    ASSERT_TRUE(fs::is_directory(temporary));
    // A file inside means that removing an empty folder is not enough.
    writeText(moved.path("advert.dat", Directory::Temporary), "a");
  }
  EXPECT_FALSE(fs::exists(temporary));
}

TEST_F(FilesDirectories, ASecondGameOnTheSameFolderIsRefusedUntilTheFirstEnds) {
  std::string error;
  auto first = Directories::open(data, documents, error);
  ASSERT_TRUE(first) << error;
  // Both opens happen in one process, so the lock must also hold against its own process, which a
  // lock owned per process would not do.
  auto second = Directories::open(data, documents, error);
  EXPECT_FALSE(second);
  EXPECT_EQ(error, "Another game is already using the save folder " + documents.string());
  first.reset();
  EXPECT_TRUE(Directories::open(data, documents, error)) << error;
}

TEST_F(FilesDirectories, FoldersThatCannotServeGiveOneClearLine) {
  writeText(root / "a-file", "x");
  struct Case {
    fs::path data, documents;
    std::string start;
  };
  // A missing data folder, a file where the save folder should be, and a file where its parent
  // should be. Only the start of each message is compared, so a reason may follow it.
  const Case cases[] = {
      {root / "no-data", documents, "The data folder " + (root / "no-data").string() + " does not exist"},
      {data, root / "a-file", "Cannot create the save folder " + (root / "a-file").string()},
      {data, root / "a-file" / "saves",
       "Cannot create the save folder " + (root / "a-file" / "saves").string()},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Directories::open(c.data, c.documents, error));
    EXPECT_EQ(error.substr(0, c.start.size()), c.start) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
  // Permissions bind everyone but the superuser, so only others can see this one.
  if (::geteuid() != 0) {
    fs::create_directories(documents);
    // Without the write right the existing folder can be entered and read, but no lock file can be
    // made in it.
    fs::permissions(documents, fs::perms::owner_read | fs::perms::owner_exec);
    std::string error;
    EXPECT_FALSE(Directories::open(data, documents, error));
    // rfind from position 0 can match only at the very start, so this asks whether the message
    // begins so.
    EXPECT_EQ(error.rfind("The save folder " + documents.string() + " cannot be written", 0), 0u) << error;
    fs::permissions(documents, fs::perms::owner_all);
  }
}

TEST(FilesOperations, ListCreateRenameAndRemoveAreQuiet) {
  harness::TempDir root;
  // A missing folder gives no list at all, which is not the same as an empty one.
  EXPECT_FALSE(listDirectory(root / "missing"));
  EXPECT_TRUE(createDirectory(root / "photos" / "main"));
  EXPECT_TRUE(createDirectory(root / "photos" / "main"));  // already there is fine
  EXPECT_TRUE(isDirectory(root / "photos" / "main"));
  writeText(root / "photos" / "b.jpg", "b");
  writeText(root / "photos" / ".DS_Store", "");
  EXPECT_FALSE(isDirectory(root / "photos" / "b.jpg"));
  // Names come sorted, hidden files and folders included.
  EXPECT_EQ(listDirectory(root / "photos"), (std::vector<std::string>{".DS_Store", "b.jpg", "main"}));

  EXPECT_TRUE(renamePath(root / "photos" / "b.jpg", root / "photos" / "main" / "c.jpg"));
  EXPECT_FALSE(renamePath(root / "photos" / "b.jpg", root / "photos" / "d.jpg"));
  EXPECT_EQ(readFile(root / "photos" / "main" / "c.jpg"), "b");

  // Only an empty folder can be removed, so a slip in the order of calls cannot take photos with
  // it.
  EXPECT_FALSE(removePath(root / "photos" / "main"));  // still holds a photo
  EXPECT_TRUE(removePath(root / "photos" / "main" / "c.jpg"));
  EXPECT_TRUE(removePath(root / "photos" / "main"));
  EXPECT_FALSE(removePath(root / "photos" / "main"));
  // The parent here is a file, so nothing can be created under it.
  EXPECT_FALSE(createDirectory(root / "photos" / ".DS_Store" / "inside"));
}

TEST(FilesOperations, NothingIsBackedUpToACloudHere) {
  harness::TempDir root;
  // The file is never made: the answers do not depend on it.
  EXPECT_TRUE(excludeFromBackup(root / "box.olnar"));
  EXPECT_FALSE(includeInBackup(root / "box.olnar"));
}

TEST(FilesPreferences, ValuesSurviveARestartAndRemovalToo) {
  harness::TempDir root;
  const fs::path file = root / "preferences.json";
  {
    FilePreferences prefs(file);
    EXPECT_FALSE(prefs.get("wisket"));
    EXPECT_TRUE(prefs.set("wisket", "eyJhIjoxfQ=="));
    // Line breaks and quotes have to be escaped in the file and come back unchanged.
    EXPECT_TRUE(prefs.set("other", "two\nlines \"quoted\""));
    // Removing a key that is not there counts as success.
    EXPECT_TRUE(prefs.remove("missing"));
  }
  FilePreferences again(file);
  EXPECT_EQ(again.get("wisket"), "eyJhIjoxfQ==");
  EXPECT_EQ(again.get("other"), "two\nlines \"quoted\"");
  EXPECT_TRUE(again.remove("other"));
  // A new object reads the file again, so this shows that the removal reached the disk.
  EXPECT_FALSE(FilePreferences(file).get("other"));
  EXPECT_EQ(FilePreferences(file).get("wisket"), "eyJhIjoxfQ==");
}

TEST(FilesPreferences, AFailedWriteKeepsTheOldValue) {
  harness::TempDir root;
  const fs::path file = root / "preferences.json";
  FilePreferences prefs(file);
  ASSERT_TRUE(prefs.set("volume", "0.3"));
  // A folder where the new file would be written makes every write fail, as a
  // full disk would.
  fs::create_directory(root / "preferences.json.writing");
  EXPECT_FALSE(prefs.set("volume", "0.9"));
  EXPECT_FALSE(prefs.set("added", "x"));
  EXPECT_FALSE(prefs.remove("volume"));
  // A failed write must also undo the change in memory; otherwise the running game and the next
  // start would see different values.
  EXPECT_EQ(prefs.get("volume"), "0.3");
  EXPECT_FALSE(prefs.get("added"));
  EXPECT_EQ(FilePreferences(file).get("volume"), "0.3");
}

TEST(FilesPreferences, ADamagedFileStartsEmptyAndIsReplaced) {
  harness::TempDir root;
  const fs::path file = root / "preferences.json";
  // An object cut off before its end, valid JSON that is not an object, and bytes that are no JSON
  // at all.
  for (const char* damaged : {"{\"volume\": \"0.3\"", "[1, 2]", "\xff\xfe"}) {
    writeText(file, damaged);
    FilePreferences prefs(file);
    EXPECT_FALSE(prefs.get("volume")) << damaged;
    // The damage must not block later writes: the first set() replaces the whole file with a
    // readable one.
    EXPECT_TRUE(prefs.set("volume", "0.5"));
    EXPECT_EQ(FilePreferences(file).get("volume"), "0.5");
  }
}

}  // namespace
}  // namespace platform
