/*
 * Opens a lock file in the folder, creating it if need be, and takes an exclusive flock on it; the
 * object then owns the descriptor, and the lock lasts as long as that stays open. The file itself
 * is left behind, so its presence alone means nothing.
 */
#include "platform/files/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fmt/core.h>

namespace platform {

std::optional<InstanceLock> InstanceLock::acquire(const std::filesystem::path& folder, std::string& error) {
  const std::filesystem::path file = folder / "instance.lock";
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = fmt::format("Cannot lock the save folder {}: {}", folder.string(), std::strerror(errno));
    return std::nullopt;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since close may overwrite errno.
    const int why = errno;
    ::close(fd);
    error = why == EWOULDBLOCK
                ? fmt::format("Another game is already using the save folder {}", folder.string())
                : fmt::format("Cannot lock the save folder {}: {}", folder.string(), std::strerror(why));
    return std::nullopt;
  }
  return InstanceLock(fd);
}

// The moved-from object holds -1, so its destructor leaves the lock alone.
InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

// Closing the last descriptor of the file releases the lock.
InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
