/*
 * Moves a file to a free name beside it by probing numbered names in turn, up to .damaged-999.
 */
#include "platform/files/SetAside.h"

#include <string>
#include <system_error>

#include "platform/files/AtomicFile.h"

namespace platform {

std::optional<std::filesystem::path> setAside(const std::filesystem::path& file) {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    std::filesystem::path aside = file;
    aside += n == 1 ? std::string(".damaged") : ".damaged-" + std::to_string(n);
    // The link itself is asked about, so a dangling link also counts as taken; rename would
    // replace it.
    if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
    std::filesystem::rename(file, aside, ec);
    if (ec) return std::nullopt;
    syncDirectory(file.parent_path());
    return aside;
  }
  return std::nullopt;
}

}  // namespace platform
