/*
 * Wraps std::filesystem calls in their error-code forms, so that a failed operation comes back as
 * a plain answer; some failures also leave a log line.
 */
#include "platform/files/Files.h"

#include <algorithm>
#include <system_error>

#include "platform/files/Log.h"

namespace platform {

namespace fs = std::filesystem;

std::optional<std::vector<std::string>> listDirectory(const fs::path& folder) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return std::nullopt;
  std::vector<std::string> names;
  // A failed step ends the walk and leaves the error in `ec`.
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    names.push_back(it->path().filename().string());
  }
  // A walk cut short gives nothing rather than a partial list that looks complete.
  if (ec) return std::nullopt;
  // The system returns entries in no particular order; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

bool createDirectory(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  // Only the folder's presence counts, so one that already existed is a success, while a file of
  // that name is a failure.
  if (fs::is_directory(folder, ec)) return true;
  log::warn("Cannot create the folder {}", folder.string());
  return false;
}

bool isDirectory(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool renamePath(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) log::warn("Cannot rename {} to {}: {}", from.string(), to.string(), ec.message());
  return !ec;
}

bool removePath(const fs::path& path) {
  std::error_code ec;
  // Removing a missing path is no error to the library, which returns false with `ec` clear.
  return fs::remove(path, ec) && !ec;
}

bool excludeFromBackup(const fs::path&) { return true; }

bool includeInBackup(const fs::path& file) {
  log::info("No cloud backup on this system; {} stays out of it", file.string());
  return false;
}

}  // namespace platform
