// The file operations the game performs on its folders, all quiet: a failure is
// a false or empty answer, never an exception, because the layers above treat a
// missing file or folder as an ordinary state.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The names of a folder's entries, sorted, without "." and ".."; nothing when the
// path is not a readable folder.
[[nodiscard]] std::optional<std::vector<std::string>> listDirectory(const std::filesystem::path& folder);

// Creates the folder and any missing parents; true when it exists afterwards.
bool createDirectory(const std::filesystem::path& folder);

[[nodiscard]] bool isDirectory(const std::filesystem::path& path);

// Moves a file or folder, replacing a file already at `to`.
bool renamePath(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes a file or an empty folder; false when nothing was there or it stays.
bool removePath(const std::filesystem::path& path);

// Linux backs up no application files to any cloud, so every file is already
// excluded: the answer is true. Including one is impossible for the same reason.
bool excludeFromBackup(const std::filesystem::path& file);
bool includeInBackup(const std::filesystem::path& file);

}  // namespace platform
