/*
 * Keeps each stored name as a small SQLite file and replaces several of them as one. A write
 * builds every database in memory, flushes it to a file beside the real one, and for more than one
 * box records the names in a commit list before renaming the files into place. If a list is found
 * later, recover() finishes those renames, and the storage's operations look for one before they
 * touch a box file. Reading inspects the file first and then decides whether to return it, leave
 * it alone or move it aside.
 */
#include "Tandril/olnar/SqliteBoxStorage.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/files/AtomicFile.h"
#include "platform/files/Log.h"
#include "platform/files/SetAside.h"
#include "wisket/StoredJson.h"

namespace tandril {

namespace {

// An INTEGER PRIMARY KEY left out of an insert gets one more than the highest id in the table, so
// the row with the highest id is the latest.
constexpr const char* createTable =
    "CREATE TABLE IF NOT EXISTS olnarbox (id INTEGER PRIMARY KEY, value, header);";

// sqlite3_close refuses while statements are open, so a Statement must be declared after its
// Database: locals are destroyed in reverse order.
struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct Finalize {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

Database open(const std::filesystem::path& path, int flags) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  // SQLite usually hands out a handle even when opening fails, so it is owned before the result is
  // checked; otherwise a failed open would leak it.
  Database db(raw);
  if (rc != SQLITE_OK) return nullptr;
  return db;
}

// Failures that say nothing about the file's content: it may read fine later.
bool isTransient(int code) {
  // The low byte is the primary code, so extended codes fall in with their family:
  // SQLITE_IOERR_READ is 266, and 266 & 0xFF is 10, SQLITE_IOERR.
  switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_AUTH:
    case SQLITE_PROTOCOL:
      return true;
    default:
      return false;
  }
}

std::string columnText(sqlite3_stmt* s, int column) {
  // The text is fetched before its length, since fetching may convert the column and change its
  // size. A NULL column reads as an empty string.
  const auto* text = sqlite3_column_text(s, column);
  if (text == nullptr) return {};
  return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(s, column))};
}

// Inserts one row, the texts bound as parameters.
bool insertRow(sqlite3* db, const BoxWrite& w) {
  if (sqlite3_exec(db, createTable, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, "INSERT INTO olnarbox (value, header) VALUES (?, ?);", -1, &raw, nullptr) !=
      SQLITE_OK) {
    return false;
  }
  const Statement insert(raw);
  const std::string value = wisket::toStoredText(w.items);
  const std::string header = wisket::toStoredText(w.header.toJson());
  // SQLITE_TRANSIENT makes SQLite copy the text, so the binding doesn't depend on how long the
  // local string lives.
  sqlite3_bind_text(raw, 1, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(raw, 2, header.data(), static_cast<int>(header.size()), SQLITE_TRANSIENT);
  // An INSERT returns no rows, so a completed one answers SQLITE_DONE; any other code is a
  // failure.
  return sqlite3_step(raw) == SQLITE_DONE;
}

// The bytes of a database file holding the one row.
std::optional<std::string> databaseBytes(const BoxWrite& w) {
  // Building in memory leaves no journal files in the documents folder, and the finished bytes can
  // be written and flushed as one plain file.
  Database db = open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (!db || !insertRow(db.get(), w)) return std::nullopt;
  sqlite3_int64 size = 0;
  unsigned char* bytes = sqlite3_serialize(db.get(), "main", &size, 0);
  if (bytes == nullptr) return std::nullopt;
  std::string out(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
  // The buffer from sqlite3_serialize belongs to the caller and must go back through SQLite's own
  // allocator, after the copy is made.
  sqlite3_free(bytes);
  return out;
}

// Written and flushed, but not yet in the place of anything.
bool writeFlushed(const std::filesystem::path& path, std::string_view bytes) {
  // O_TRUNC drops what an earlier attempt left under this name, and O_NOFOLLOW makes the open fail
  // if the name is a symbolic link.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return false;
  bool ok = true;
  while (ok && !bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    // A write may take fewer bytes than offered: if 4096 of 8192 went out, the next turn offers
    // the other 4096. A result of 0 ends the loop as a failure instead of spinning.
    if (ok) bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  ok = ok && ::fsync(fd) == 0;
  // The descriptor is closed after a failed write or flush too, and an error from close itself
  // also fails the write.
  return ::close(fd) == 0 && ok;
}

std::filesystem::path asideOf(const std::filesystem::path& file) {
  std::filesystem::path aside = file;
  aside += SqliteBoxStorage::asideSuffix;
  return aside;
}

// What a box file holds, judged without changing it.
struct Inspection {
  // The kind decides what read() does with the file: only Damaged has it moved aside, while
  // Unreachable leaves it in place and fails the read.
  enum Kind { Box, NoBox, Damaged, Unreachable } kind = NoBox;
  StoredBox box;
  bool emptyHeader = false;
  std::string why;
};

// Must be called while the database is still open, because the message comes from its handle; it
// is copied into `why` here.
Inspection failure(sqlite3* db, int code) {
  return {isTransient(code) ? Inspection::Unreachable : Inspection::Damaged,
          {},
          false,
          db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

Inspection inspect(const std::filesystem::path& path) {
  // Without SQLITE_OPEN_CREATE a file that has gone missing is not made anew. Write access lets
  // SQLite roll back the journal of an append that was cut off.
  Database db = open(path, SQLITE_OPEN_READWRITE);
  if (!db) return {Inspection::Unreachable, {}, false, "it cannot be opened"};

  // A database without the table, as a file just created, holds no box.
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(
      db.get(), "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'olnarbox';", -1, &raw,
      nullptr);
  const Statement hasTable(raw);
  if (rc == SQLITE_OK) rc = sqlite3_step(raw);
  if (rc != SQLITE_ROW) return failure(db.get(), rc);
  if (sqlite3_column_int(raw, 0) == 0) return {};

  // Appending leaves the earlier rows in place, so the highest id is the record that counts. A
  // table without rows holds no box.
  rc = sqlite3_prepare_v2(db.get(), "SELECT value, header FROM olnarbox ORDER BY id DESC LIMIT 1;", -1, &raw,
                          nullptr);
  // `raw` now points to the second statement; the first is still owned by `hasTable`, so both are
  // finalized.
  const Statement last(raw);
  if (rc == SQLITE_OK) rc = sqlite3_step(raw);
  if (rc == SQLITE_DONE) return {};
  if (rc != SQLITE_ROW) return failure(db.get(), rc);

  const auto value = wisket::parseOrderedJson(columnText(raw, 0));
  const auto items = value ? itemsFromJson(*value) : std::nullopt;
  // The items alone decide whether a record is damaged; a bad header is merely left out.
  if (!items) return {Inspection::Damaged, {}, false, "its items are not a JSON map"};
  const std::string headerText = columnText(raw, 1);
  const auto header = wisket::parseJson(headerText);
  return {Inspection::Box,
          {true, *items, header ? BoxHeader::fromJson(*header) : std::nullopt},
          headerText.empty() || (header && header->empty()),
          {}};
}

bool renameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  // On POSIX a rename replaces the target in one step, so a reader finds the old file or the new
  // one. Both names lie in the same folder, hence on one file system.
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

SqliteBoxStorage::SqliteBoxStorage(std::filesystem::path documents) : documents_(std::move(documents)) {
  // Runs before the first read, so that a save cut off in an earlier run is finished or dropped by
  // then.
  recover();
}

std::optional<std::filesystem::path> SqliteBoxStorage::pathOf(const std::string& storeName) const {
  if (!isPlainFileName(storeName)) {
    platform::log::warn("Olnar error - refused the stored name \"{}\": only a plain file name is allowed",
                        storeName);
    return std::nullopt;
  }
  return documents_ / storeName;
}

void SqliteBoxStorage::recover() {
  std::error_code ec;
  const auto list = documents_ / commitListName;
  if (std::filesystem::exists(list, ec)) {
    // The list is written whole or not at all, and only after every file it names
    // was flushed: finish moving them into place.
    const auto text = platform::readFile(list);
    const auto names = text ? wisket::parseJson(*text) : std::nullopt;
    if (names && names->is_array()) {
      for (const auto& name : *names) {
        if (!name.is_string() || !isPlainFileName(name.get<std::string>())) continue;
        const auto file = documents_ / name.get<std::string>();
        // A missing aside file means the rename was already done, so the list can be gone through
        // again. With [a, b] listed and only a moved, a is passed over and b is put in place.
        if (std::filesystem::exists(asideOf(file), ec) && !renameOver(asideOf(file), file)) {
          platform::log::error("Olnar error - cannot finish the last save of {}: {}", file.string(),
                               std::strerror(errno));
          // The list and the remaining aside files stay, so the next operation can try again.
          return;
        }
      }
      // The renames must reach the disk before the list is removed, since the list is what would
      // let them be repeated.
      platform::syncDirectory(documents_);
    } else {
      platform::log::warn("Olnar error - the commit list {} is unreadable; the save it began is dropped",
                          list.string());
    }
    std::filesystem::remove(list, ec);
    platform::syncDirectory(documents_);
  }
  // Files written aside for a save that never reached its list are not part of any save.
  for (const auto& entry : std::filesystem::directory_iterator(documents_, ec)) {
    // This sweep must come after the list has been dealt with: until then the aside files may be
    // the only copy of the new records.
    const auto name = entry.path().filename().string();
    if (name.ends_with(asideSuffix) || name == std::string(commitListName) + ".writing") {
      std::filesystem::remove(entry.path(), ec);
    }
  }
}

void SqliteBoxStorage::recoverIfPending() {
  std::error_code ec;
  // A list can also be left by a write that failed in this run. Finishing it first keeps its older
  // records from later being renamed over newer ones.
  if (std::filesystem::exists(documents_ / commitListName, ec)) recover();
}

std::optional<StoredBox> SqliteBoxStorage::read(const std::string& storeName) {
  recoverIfPending();
  const auto path = pathOf(storeName);
  if (!path) return std::nullopt;
  std::error_code ec;
  if (!std::filesystem::exists(*path, ec)) return StoredBox{};

  auto found = inspect(*path);
  switch (found.kind) {
    case Inspection::Box:
      if (!found.box.header && !found.emptyHeader) {
        platform::log::warn("Olnar error - the header of {} is unreadable; a fresh one replaces it",
                            path->string());
      }
      return found.box;
    case Inspection::NoBox:
      return StoredBox{};
    case Inspection::Unreachable:
      platform::log::warn("Olnar error - cannot read {}: {}", path->string(), found.why);
      return std::nullopt;
    case Inspection::Damaged:
      break;
  }
  const auto aside = platform::setAside(*path);
  if (!aside) {
    platform::log::error("Olnar error - {} is unreadable ({}) and cannot be moved aside", path->string(),
                         found.why);
    // Answering nothing instead of an empty box keeps loadBox from saving over a damaged file that
    // is still in place.
    return std::nullopt;
  }
  platform::log::warn("Olnar error - {} is unreadable ({}); moved aside to {}, the box loads empty",
                      path->string(), found.why, aside->filename().string());
  return StoredBox{};
}

bool SqliteBoxStorage::write(std::span<const BoxWrite> writes) {
  recoverIfPending();
  if (writes.empty()) return true;
  std::vector<std::filesystem::path> files;
  // Every name is checked before the first file is written, so a refused name leaves nothing to
  // clean up.
  for (const auto& w : writes) {
    const auto path = pathOf(w.storeName);
    if (!path) return false;
    files.push_back(*path);
  }
  std::error_code ec;
  const auto discard = [&](std::size_t written) {
    for (std::size_t i = 0; i < written; ++i) std::filesystem::remove(asideOf(files[i]), ec);
  };
  for (std::size_t i = 0; i < writes.size(); ++i) {
    const auto bytes = databaseBytes(writes[i]);
    if (!bytes || !writeFlushed(asideOf(files[i]), *bytes)) {
      platform::log::error("Olnar error - cannot write {}: {}", asideOf(files[i]).string(),
                           bytes ? std::strerror(errno) : "the database could not be built");
      // The count takes in the file that just failed, which may be partly written: a failure at i
      // = 1 removes files 0 and 1.
      discard(i + 1);
      return false;
    }
    step();
  }
  // Flushing a file does not make its name in the folder durable. That takes this call, and it
  // must come before a list or a rename relies on the file.
  if (!platform::syncDirectory(documents_)) {
    discard(files.size());
    return false;
  }
  step();

  const auto list = documents_ / commitListName;
  // One box needs no list, because its single rename is all-or-nothing already.
  if (files.size() > 1) {
    nlohmann::json names = nlohmann::json::array();
    for (const auto& w : writes) names.push_back(w.storeName);
    if (!platform::writeFileAtomically(list, wisket::toStoredText(names))) {
      discard(files.size());
      return false;
    }
    step();
  }
  // From here the save has happened: what is left is putting the files in place,
  // which the next opening finishes if this run cannot.
  for (const auto& file : files) {
    if (!renameOver(asideOf(file), file)) {
      platform::log::error("Olnar error - cannot put {} in place: {}", file.string(), std::strerror(errno));
      return false;
    }
    step();
  }
  // Flushed before the list goes: if the removal reached the disk first, a crash could undo
  // renames that nothing would then repeat.
  platform::syncDirectory(documents_);
  if (files.size() > 1) {
    std::filesystem::remove(list, ec);
    step();
    platform::syncDirectory(documents_);
  }
  return true;
}

bool SqliteBoxStorage::append(const BoxWrite& write) {
  recoverIfPending();
  const auto path = pathOf(write.storeName);
  if (!path) return false;
  // SQLite's own journal keeps a cut-off insert from showing.
  Database db = open(*path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (!db || !insertRow(db.get(), write)) {
    // Without a handle there is no SQLite message to add, so the path stands alone.
    platform::log::error("Olnar error - cannot write {}{}", path->string(),
                         db ? std::string(": ") + sqlite3_errmsg(db.get()) : "");
    return false;
  }
  return true;
}

bool SqliteBoxStorage::remove(const std::string& storeName) {
  recoverIfPending();
  const auto path = pathOf(storeName);
  if (!path) return false;
  std::error_code ec;
  std::filesystem::remove(*path, ec);
  // Removing a file that isn't there sets no error, so deleting a box that was never saved
  // succeeds.
  if (ec) {
    platform::log::warn("Olnar error - cannot delete {}: {}", path->string(), ec.message());
    return false;
  }
  platform::syncDirectory(documents_);
  return true;
}

}  // namespace tandril
