// The three base folders that file paths are resolved in: the game's read-only
// resources, the player's documents (saves, photographs) and a temporary folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

enum class BaseDirectory { Resource, Documents, Temporary };

struct Directories {
  std::filesystem::path resource;
  std::filesystem::path documents;
  std::filesystem::path temporary;

  [[nodiscard]] const std::filesystem::path& of(BaseDirectory base) const {
    switch (base) {
      case BaseDirectory::Resource:
        return resource;
      case BaseDirectory::Documents:
        return documents;
      case BaseDirectory::Temporary:
        break;
    }
    return temporary;
  }

  // The path inside a base; nothing when that base is not set up.
  [[nodiscard]] std::optional<std::filesystem::path> resolve(std::string_view path,
                                                             BaseDirectory base) const {
    const auto& dir = of(base);
    if (dir.empty()) return std::nullopt;
    return dir / path;
  }
};

}  // namespace platform
