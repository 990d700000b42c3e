// A fresh folder under the system's temporary directory, removed with its contents
// when the object goes.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/files/Directories.h"

namespace harness {

class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  [[nodiscard]] std::filesystem::path operator/(const std::filesystem::path& p) const { return path_ / p; }

 private:
  std::filesystem::path path_;
};

// The game's folders inside a temporary folder: an empty data folder "data" and the
// documents in "docs"; nothing when they cannot be opened.
std::optional<platform::Directories> openFolders(const TempDir& dir);

}  // namespace harness
