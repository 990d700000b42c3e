/*
 * Replaces files whole through raw descriptors, which fsync needs, and reads them back through a
 * stream. The temporary sibling's name is fixed, so two writes to the same target must not
 * overlap.
 */
#include "platform/files/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/files/Log.h"

namespace platform {

namespace {
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take fewer bytes than it was offered; the loop drops those taken and offers the
    // rest.
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}
}  // namespace

bool syncDirectory(const std::filesystem::path& dir) {
  // A bare file name has an empty parent path, which here means the current folder.
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::path temp = file;
  temp += ".writing";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    log::warn("Cannot write {}: {}", file.string(), std::strerror(errno));
    return false;
  }
  const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
  // Closing may change errno, so the cause of a failed write or flush is kept first; a failed
  // rename sets errno afresh.
  const int savedErrno = errno;
  ::close(fd);
  if (!written || std::rename(temp.c_str(), file.c_str()) != 0) {
    log::warn("Cannot write {}: {}", file.string(), std::strerror(written ? errno : savedErrno));
    ::unlink(temp.c_str());
    return false;
  }
  syncDirectory(file.parent_path());
  return true;
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  // An empty file sets the fail bit on `out` alone, so it gives an empty string, not nothing.
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(out).str();
}

}  // namespace platform
