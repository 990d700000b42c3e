// Keeps a second game off a documents folder that one game already uses: two
// games writing the same saves would each overwrite what the other wrote. The
// lock is an advisory lock on a file in the folder, which the system releases
// when the process ends, however it ends.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class InstanceLock {
 public:
  // The lock, or nothing with `error` saying why in one line.
  static std::optional<InstanceLock> acquire(const std::filesystem::path& folder, std::string& error);

  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace platform
