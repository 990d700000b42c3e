// A picture of the game's data at a size in content units; without a size, the
// size of the picture file.
#pragma once

#include <filesystem>
#include <optional>

#include "Tandril/Component.h"

namespace tandril {

class Image final : public Component {
 public:
  // `path` lies under the game directory unless `pathIsWhole`.
  Image(Tandril& tandril, const std::string& path, std::optional<std::filesystem::path> baseDirectory,
        std::optional<double> width, std::optional<double> height, bool pathIsWhole = false);
  void setScale(double x, std::optional<double> y = std::nullopt);
};

}  // namespace tandril
