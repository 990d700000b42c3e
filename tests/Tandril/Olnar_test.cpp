/*
 * Drives Olnar's boxes through store, save and reload, and checks the result both through a second
 * Olnar and by reading the SQLite files directly. A virtual clock makes the header times exact,
 * and replacing the fixture's Olnar plays the part of a restart. Failures are staged on disk:
 * damaged files, a blocked write, and a child process that exits partway through a save. The last
 * test runs the same boxes over the data store instead of box files.
 */
#include "Tandril/olnar/Olnar.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "Tandril/olnar/DataStoreBoxStorage.h"
#include "Tandril/olnar/SqliteBoxStorage.h"
#include "harness/LogCapture.h"
#include "harness/MemoryPreferences.h"
#include "harness/TempDir.h"
#include "platform/files/AtomicFile.h"

namespace {

using nlohmann::json;
using tandril::BoxHeader;
using tandril::Olnar;
using tandril::OlnarBox;
using tandril::SqliteBoxStorage;

// The second at which the clocks begin; header times are expected as offsets from it, such as
// start + 5 after advance(5).
constexpr std::int64_t start = 1767225600;

// The members stand in the order of the SELECT in rows(), which fills them by position.
struct Row {
  std::string value, header;
};

// Every row of a box file, in id order.
std::vector<Row> rows(const std::filesystem::path& file) {
  std::vector<Row> out;
  sqlite3* db = nullptr;
  // Read-only, so that looking at a missing file does not create it. In that case the prepare
  // below fails and the result is empty.
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT value, header FROM olnarbox ORDER BY id", -1, &s, nullptr) ==
      SQLITE_OK) {
    while (sqlite3_step(s) == SQLITE_ROW) {
      // SQLite's text pointers last only until the next step, so they are copied into strings
      // here.
      out.push_back({reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                     reinterpret_cast<const char*>(sqlite3_column_text(s, 1))});
    }
  }
  // Finalising a null statement does nothing, so this also serves when the prepare failed.
  sqlite3_finalize(s);
  sqlite3_close(db);
  return out;
}

// Creates the file if it is missing, which lets a test build a box file by hand. It returns void
// because ASSERT_EQ needs that; a failed assertion leaves this function but not the calling test.
void execute(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

// Gives bare names from the top level only, folders included; the set makes comparisons
// independent of directory order.
std::set<std::string> filesIn(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

class SaveBoxes : public ::testing::Test {
 protected:
  // In "olnar = open()" the new Olnar is built before the old one is destroyed, so nothing may
  // depend on the old one's destructor having run first.
  std::unique_ptr<Olnar> open() {
    return std::make_unique<Olnar>(std::make_unique<SqliteBoxStorage>(dir.path()), clock);
  }
  void advance(int seconds) { clock.advance(std::chrono::seconds(seconds)); }

  // The order of these three members matters: open() uses dir and clock, so both must exist before
  // olnar is initialised and must outlive it.
  harness::TempDir dir;
  platform::VirtualClock clock{static_cast<double>(start)};
  std::unique_ptr<Olnar> olnar = open();
};

TEST_F(SaveBoxes, RoundTripKeepsItemsAndHeaderInOneRow) {
  OlnarBox* box = olnar->loadBox("flags");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getHeader(), BoxHeader::fresh(start));
  // Loading a box that has no file writes one at once, with a single row and all three times set
  // to now.
  ASSERT_EQ(rows(dir / "flags.olnar").size(), 1u);
  EXPECT_EQ(rows(dir / "flags.olnar")[0].value, "[]");
  EXPECT_EQ(json::parse(rows(dir / "flags.olnar")[0].header),
            json({{"version", 1}, {"created", start}, {"modified", start}, {"saved", start}}));

  advance(5);
  box->store("Global_MusicVolume", 0.3);
  box->store("count", 2.0);
  box->store("previousScreen",
             {{"name", "Ep1_StartingRoom"}, {"isOverlay", false}, {"door", json::object()}});
  advance(5);
  ASSERT_TRUE(box->save());
  // Saved twice so that the row count tells replacing from appending.
  ASSERT_TRUE(box->save());
  const auto saved = rows(dir / "flags.olnar");
  ASSERT_EQ(saved.size(), 1u) << "a save replaces the row";
  // Whole numbers without a point, and an empty map as [], as every earlier save wrote them.
  EXPECT_EQ(
      saved[0].value,
      R"({"Global_MusicVolume":0.3,"count":2,"previousScreen":{"door":[],"isOverlay":false,"name":"Ep1_StartingRoom"}})");

  olnar = open();
  const OlnarBox* again = olnar->loadBox("flags");
  EXPECT_EQ(again->retrieve("count"), json(2));
  EXPECT_EQ(again->retrieve("previousScreen")->at("name"), "Ep1_StartingRoom");
  // Created at start, changed by the stores at start + 5 and saved at start + 10; the fields run
  // version, created, modified, saved.
  EXPECT_EQ(again->getHeader(), (BoxHeader{1, start, start + 5, start + 10}));
}

TEST_F(SaveBoxes, AFileOfSeveralRowsLoadsAsItsLast) {
  execute(dir / "flags.olnar",
          "CREATE TABLE olnarbox (id INTEGER PRIMARY KEY, value, header);"
          R"(INSERT INTO olnarbox (value, header) VALUES ('{"a":1}', '{}'), ('{"a":2}', '{}');)");
  EXPECT_EQ(json(olnar->loadBox("flags")->getItems()), json({{"a", 2}}));
}

TEST_F(SaveBoxes, ValuesAndCountersFollowTheirRules) {
  OlnarBox& box = *olnar->loadBox("counters");
  // The missing score is compared as 0, and -1 is not higher, so nothing is stored and the key
  // stays absent.
  EXPECT_FALSE(box.storeIfHigher("score", -1)) << "no value counts as 0";
  EXPECT_FALSE(box.retrieve("score"));
  box.store("best", 0);
  // A stored 0 counts as unset here: 5 replaces it although 5 is not lower. After that the plain
  // comparison holds, so 7 is refused, and so is 4 as a higher value.
  EXPECT_TRUE(box.storeIfLower("best", 5)) << "any number replaces 0";
  EXPECT_FALSE(box.storeIfLower("best", 7));
  EXPECT_FALSE(box.storeIfHigher("best", 4));
  EXPECT_EQ(box.retrieve("best"), json(5));

  // A missing counter starts from 0, and the step is 1 unless given: 0 + 3 + 1 = 4.
  box.increment("visits", 3);
  box.increment("visits");
  EXPECT_EQ(box.retrieve("visits"), json(4));
  box.store("name", "text");
  box.decrement("name");
  EXPECT_EQ(box.retrieve("name"), json("text"));
  EXPECT_FALSE(box.storeIfHigher("name", 9)) << "a text is never compared";

  box.store("flag", false);
  // A stored false counts as no value for hasValue, remove and storeIfNew, though retrieve still
  // returns it. That is why storeIfNew can put 1 over it and then refuses 2.
  EXPECT_FALSE(box.hasValue("flag"));
  box.remove("flag");
  EXPECT_EQ(box.retrieve("flag"), json(false)) << "remove leaves a stored false";
  EXPECT_TRUE(box.storeIfNew("flag", 1));
  EXPECT_FALSE(box.storeIfNew("flag", 2));

  // A copy, kept while the clock moves on, so that a time touched by clear() would show up as a
  // difference.
  const auto header = box.getHeader();
  advance(10);
  box.clear();
  EXPECT_EQ(box.getHeader(), header) << "clear changes no time";

  box.enableAutomaticSaving();
  // With automatic saving on, even a store that is refused for its empty key triggers a save, and
  // that save writes out the cleared items.
  box.store("", 1);
  EXPECT_TRUE(box.getItems().empty()) << "no key, nothing stored";
  EXPECT_EQ(box.getHeader()->saved, start + 10) << "but the box was saved";
  EXPECT_EQ(rows(dir / "counters.olnar").back().value, "[]");
}

TEST_F(SaveBoxes, LoadBoxGivesTheRegisteredBoxReloaded) {
  OlnarBox* box = olnar->loadBox("flags");
  box->store("unsaved", 1);
  // The same object comes back with its contents read again from storage, so a caller's pointer
  // stays valid but unsaved values are lost.
  EXPECT_EQ(olnar->loadBox("flags"), box);
  EXPECT_FALSE(box->retrieve("unsaved"));

  OlnarBox* unnamed = olnar->newBox("");
  EXPECT_EQ(unnamed->getName(), "default");
  EXPECT_EQ(unnamed->databaseName(), "default.olnar");
  EXPECT_EQ(olnar->newBox("flags"), box) << "renewed in place";
}

TEST_F(SaveBoxes, NamesThatAreNotPlainFileNamesAreRefused) {
  harness::LogCapture log;
  for (const std::string name : {"../flags", "photos/flags", "..", "."}) {
    EXPECT_EQ(olnar->loadBox(name), nullptr) << name;
  }
  EXPECT_TRUE(log.has("refused the box name"));
  OlnarBox* box = olnar->loadBox("flags");
  EXPECT_FALSE(box->setRestorePoint("../../x"));
  // The exact set also shows that the refused restore point left no file behind.
  EXPECT_EQ(filesIn(dir.path()), std::set<std::string>{"flags.olnar"});
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "flags.olnar"));
}

TEST_F(SaveBoxes, AnUnreadableBoxIsMovedAsideAndLoadsEmpty) {
  const auto file = dir / "flags.olnar";
  const std::vector<std::pair<std::string, std::function<void()>>> damages = {
      {"not a database", [&] { std::ofstream(file) << std::string(600, 'x'); }},
      {"items not JSON",
       [&] {
         execute(file,
                 "CREATE TABLE olnarbox (id INTEGER PRIMARY KEY, value, header);"
                 "INSERT INTO olnarbox (value, header) VALUES ('{\"a\":', '{}');");
       }},
      {"items not a map",
       [&] {
         execute(file,
                 "CREATE TABLE olnarbox (id INTEGER PRIMARY KEY, value, header);"
                 "INSERT INTO olnarbox (value, header) VALUES ('42', '{}');");
       }},
  };
  for (const auto& [what, damage] : damages) {
    // Both files must go before each case: execute() could not create a table that already exists,
    // and an old damaged copy could pass for the new one.
    std::filesystem::remove(file);
    std::filesystem::remove(dir / "flags.olnar.damaged");
    damage();
    // Taken before loading, to prove that the file set aside is byte for byte the damaged one.
    const auto before = platform::readFile(file);
    harness::LogCapture log;
    olnar = open();
    const OlnarBox* box = olnar->loadBox("flags");
    EXPECT_TRUE(box->getItems().empty()) << what;
    EXPECT_EQ(platform::readFile(dir / "flags.olnar.damaged"), before) << what;
    EXPECT_TRUE(log.has("flags.olnar.damaged")) << what;
    EXPECT_EQ(rows(file).size(), 1u) << what << ": a sound empty box in its place";
  }
}

TEST_F(SaveBoxes, AFailedSaveIsLoggedAndLeavesTheLastGoodOne) {
  OlnarBox* flags = olnar->loadBox("flags");
  OlnarBox* items = olnar->loadBox("pickedUpItems");
  flags->store("a", "old");
  items->store("a", "old");
  ASSERT_TRUE(olnar->save());
  flags->store("a", "new");
  items->store("a", "new");
  // A folder where the new file should go makes its write fail.
  std::filesystem::create_directories(dir / "pickedUpItems.olnar.next" / "in-the-way");
  harness::LogCapture log;
  EXPECT_FALSE(olnar->save());
  EXPECT_TRUE(log.has("failed; the last good save stays"));
  // The obstacle goes before the reopening, so that the loads below meet only what the failed save
  // left.
  std::filesystem::remove_all(dir / "pickedUpItems.olnar.next");
  olnar = open();
  // This box's own write was not blocked, yet it must be old too: a save covers all changed boxes
  // or none.
  EXPECT_EQ(olnar->loadBox("flags")->retrieve("a"), json("old"));
  EXPECT_EQ(olnar->loadBox("pickedUpItems")->retrieve("a"), json("old"));
}

TEST_F(SaveBoxes, AProcessKilledAtAnyStepOfASaveLeavesTheWholeOldOrTheWholeNewGame) {
  const std::vector<std::string> names{"flags", "pickedUpItems", "visitedScenes", "inventory1"};
  bool sawOld = false;
  bool sawNew = false;
  // Each round stops the save one step later. The loop ends with the first round in which the
  // child gets through the whole save, so every step has been tried by then.
  for (int stopAt = 1;; ++stopAt) {
    harness::TempDir run;
    {
      // The inner block destroys this Olnar before the fork, as SQLite connections must not be
      // carried into a child process.
      Olnar old(std::make_unique<SqliteBoxStorage>(run.path()), clock);
      for (const auto& n : names) old.loadBox(n)->store("state", "old");
      ASSERT_TRUE(old.save());
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto storage = std::make_unique<SqliteBoxStorage>(run.path());
      // Taken before the move: the pointer changes hands but the storage object stays where it is,
      // so the reference remains good.
      SqliteBoxStorage& hooked = *storage;
      Olnar game(std::move(storage), clock);
      for (const auto& n : names) game.loadBox(n)->store("state", "new");
      int steps = 0;
      // Set after the boxes are loaded, so that only the steps of the save are counted. _exit runs
      // no destructors, so nothing gets tidied up on the way out, much as in a kill.
      hooked.setStepHook([&] {
        if (++steps == stopAt) _exit(0);
      });
      game.save();
      _exit(1);  // every step passed
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));

    Olnar after(std::make_unique<SqliteBoxStorage>(run.path()), clock);
    std::set<std::string> states;
    // Four boxes in agreement collapse to one entry; a mixture of old and new, or a lost value
    // read as "none", gives two or more.
    for (const auto& n : names) states.insert(after.loadBox(n)->retrieve("state").value_or("none"));
    ASSERT_EQ(states.size(), 1u) << "stopped at step " << stopAt;
    sawOld = sawOld || *states.begin() == "old";
    sawNew = sawNew || *states.begin() == "new";
    EXPECT_EQ(filesIn(run.path()).count("olnar.commit"), 0u);
    if (WEXITSTATUS(status) == 1) break;
  }
  // An old state can come only from a save cut short, so this proves that the hook did interrupt
  // one early enough.
  EXPECT_TRUE(sawOld);
  EXPECT_TRUE(sawNew);
}

TEST_F(SaveBoxes, UnchangedBoxesAreNotRewritten) {
  OlnarBox* flags = olnar->loadBox("flags");
  OlnarBox* game = olnar->loadBox("game");
  flags->store("a", 1);
  advance(3);
  ASSERT_TRUE(olnar->save());
  EXPECT_EQ(flags->getHeader()->saved, start + 3);
  // The game box had no change to save, so its saved time remains that of its loading.
  EXPECT_EQ(game->getHeader()->saved, start);
}

TEST_F(SaveBoxes, ARestorePointBringsBackTheItemsLastSetThere) {
  OlnarBox* box = olnar->loadBox("flags");
  box->store("a", 1);
  ASSERT_TRUE(box->setRestorePoint("chapter2"));
  box->store("a", 2);
  ASSERT_TRUE(box->setRestorePoint("chapter2"));
  box->store("a", 3);
  const auto point = dir / "OLNAR-RESTORE|chapter2|flags.olnar";
  // Setting the same point again adds a row instead of replacing it, and restoring takes the last:
  // a returns to 2, not 1 or 3.
  EXPECT_EQ(rows(point).size(), 2u);
  ASSERT_TRUE(box->restoreToPoint("chapter2"));
  EXPECT_EQ(box->retrieve("a"), json(2));
  ASSERT_TRUE(box->deleteRestorePoint("chapter2"));
  EXPECT_FALSE(std::filesystem::exists(point));
}

TEST(WebSaveBoxes, LiveInTheDataStoreAndWriteNoBoxFile) {
  harness::TempDir dir;
  harness::MemoryPreferences preferences;
  platform::VirtualClock clock{static_cast<double>(start)};
  {
    // The block ends the first Data and Olnar before a second pair is built over the same folder
    // and preferences.
    wisket::Data data(preferences, dir.path());
    Olnar olnar(std::make_unique<tandril::DataStoreBoxStorage>(data), clock);
    olnar.loadBox("inventory1")->store("uvTorch", true);
    ASSERT_TRUE(olnar.save());
    // The box is kept as JSON text inside a string value, hence the second parse.
    const auto stored = json::parse(data.get("olnarBox-inventory1.olnar")->get<std::string>());
    EXPECT_EQ(stored["items"], json({{"uvTorch", true}}));
    EXPECT_EQ(stored["header"]["version"], 1);
  }
  EXPECT_EQ(filesIn(dir.path()), std::set<std::string>{"wisket.io"});
  wisket::Data data(preferences, dir.path());
  data.load();
  Olnar olnar(std::make_unique<tandril::DataStoreBoxStorage>(data), clock);
  EXPECT_EQ(olnar.loadBox("inventory1")->retrieve("uvTorch"), json(true));
}

}  // namespace
