// Keeping a damaged file for whoever wants to look at it, out of the way of the
// store that found it, so that no later write can destroy what was left in it.
#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// Renames the file to the first free "<name>.damaged", "<name>.damaged-2", ... beside
// it and flushes the folder. The new path, or nothing when the rename failed.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& file);

}  // namespace platform
