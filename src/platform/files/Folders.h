// The game's three base folders as plain paths: the read-only resources, the
// player's documents (saves, photographs) and a temporary folder. A value that code
// and tests can copy; the live folders, with their lock, are Directories.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

enum class Directory { Resources, Documents, Temporary };

struct Folders {
  std::filesystem::path resources;
  std::filesystem::path documents;
  std::filesystem::path temporary;

  [[nodiscard]] const std::filesystem::path& of(Directory base) const {
    switch (base) {
      case Directory::Resources:
        return resources;
      case Directory::Documents:
        return documents;
      case Directory::Temporary:
        break;
    }
    return temporary;
  }

  // The path inside a base; nothing when that base is not set up.
  [[nodiscard]] std::optional<std::filesystem::path> resolve(std::string_view path, Directory base) const {
    const auto& dir = of(base);
    if (dir.empty()) return std::nullopt;
    return dir / path;
  }
};

}  // namespace platform
