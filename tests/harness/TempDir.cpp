/*
 * Makes a uniquely named folder, opens the game's folders inside it on request, and deletes the
 * whole tree at the end.
 */
#include "harness/TempDir.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace harness {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "brimvale-test-XXXXXX").string();
  // mkdtemp writes the real name over the X's, so the string must be writable and is copied only
  // afterwards.
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::filesystem::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
  path_ = pattern;
}

std::optional<platform::Directories> openFolders(const TempDir& dir) {
  std::string error;
  std::filesystem::create_directories(dir / "data");
  return platform::Directories::open(dir / "data", dir / "docs", error);
}

TempDir::~TempDir() {
  std::error_code ec;
  // With an error code, a failed removal does not throw filesystem_error out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

}  // namespace harness
