/*
 * Sets up the game's folders at start-up and resolves names inside them. Directories::open goes
 * from check to claim: the data folder must exist, the documents folder is created and probed with
 * a real file, then it is locked, and last the temporary folder is made. The first failure fills
 * `error` and ends the sequence, and whatever was already acquired goes with its local object. A
 * TemporaryFolder owns the folder its path names, and an empty path means that it owns none.
 */
#include "platform/files/Directories.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include <fmt/core.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// A folder that exists can still refuse new files (a read-only mount, or
// another user's folder), and only creating one tells for sure.
std::optional<std::string> writeProblem(const fs::path& folder) {
  // mkstemp replaces the X's in place, so afterwards `probe` holds the real name, which the unlink
  // needs.
  std::string probe = (folder / ".write-test-XXXXXX").string();
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) return std::strerror(errno);
  const bool written = ::write(fd, "ok", 2) == 2;
  // Saved before close and unlink, either of which may change errno.
  const int why = errno;
  ::close(fd);
  ::unlink(probe.c_str());
  if (!written) return std::strerror(why);
  return std::nullopt;
}

}  // namespace

std::optional<TemporaryFolder> TemporaryFolder::create(std::string& error) {
  std::error_code ec;
  const fs::path base = fs::temp_directory_path(ec);
  if (ec) {
    error = fmt::format("There is no temporary folder: {}", ec.message());
    return std::nullopt;
  }
  std::string pattern = (base / "brimvale-run-XXXXXX").string();
  // mkdtemp writes the real name into `pattern`, which is then the path handed on.
  if (::mkdtemp(pattern.data()) == nullptr) {
    error = fmt::format("Cannot create a temporary folder in {}: {}", base.string(), std::strerror(errno));
    return std::nullopt;
  }
  return TemporaryFolder(pattern);
}

// The exchange leaves the source's path empty, so that its destructor does not remove the folder
// that has changed hands. A plain move would not promise an empty path.
TemporaryFolder::TemporaryFolder(TemporaryFolder&& other) noexcept : path_(std::exchange(other.path_, {})) {}

TemporaryFolder& TemporaryFolder::operator=(TemporaryFolder&& other) noexcept {
  // Without this test, moving an object onto itself would delete its own folder.
  if (this != &other) {
    removeNow();
    path_ = std::exchange(other.path_, {});
  }
  return *this;
}

TemporaryFolder::~TemporaryFolder() { removeNow(); }

void TemporaryFolder::removeNow() {
  if (path_.empty()) return;
  std::error_code ec;
  // Runs in the destructor, so a failure lands in `ec`, which is ignored, instead of being thrown.
  fs::remove_all(path_, ec);
  path_.clear();
}

std::optional<Directories> Directories::open(const fs::path& resources, const fs::path& documents,
                                             std::string& error) {
  std::error_code ec;
  if (!fs::is_directory(resources, ec)) {
    error = fmt::format("The data folder {} does not exist", resources.string());
    return std::nullopt;
  }
  std::error_code created;
  fs::create_directories(documents, created);
  // Whether the folder is there now decides, not the result of creating it. The creation error has
  // its own variable because this call overwrites `ec`.
  if (!fs::is_directory(documents, ec)) {
    error = fmt::format("Cannot create the save folder {}: {}", documents.string(),
                        created ? created.message() : "a file stands in its place");
    return std::nullopt;
  }
  if (const auto problem = writeProblem(documents)) {
    error = fmt::format("The save folder {} cannot be written: {}", documents.string(), *problem);
    return std::nullopt;
  }
  // Held in a local until the end, so if the temporary folder cannot be made the lock object is
  // destroyed on return.
  auto lock = InstanceLock::acquire(documents, error);
  if (!lock) return std::nullopt;
  auto temporary = TemporaryFolder::create(error);
  if (!temporary) return std::nullopt;
  return Directories(resources, documents, std::move(*lock), std::move(*temporary));
}

const fs::path& Directories::root(Directory directory) const {
  switch (directory) {
    case Directory::Resources:
      return resources_;
    case Directory::Documents:
      return documents_;
    case Directory::Temporary:
      break;
  }
  return temporary_.path();
}

fs::path Directories::path(std::string_view name, Directory directory) const {
  // A `name` that begins with "/" would replace the root instead of extending it.
  return root(directory) / fs::path(name);
}

fs::path defaultDocumentsFolder() {
  // An empty or relative value is ignored, as the XDG base directory specification asks. Without
  // HOME as well, the path starts at the current folder.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
    return fs::path(data) / "brimvale";
  }
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr ? home : ".") / ".local" / "share" / "brimvale";
}

}  // namespace platform
