// Writing a file so that a reader, or a process killed at any moment, finds either
// the old content or the new: write beside it, flush to disk, rename over it, flush
// the folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// False, with a log line, when any step fails; the old file is then untouched.
[[nodiscard]] bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// The whole file, or nothing when it cannot be read.
[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& file);

// Flushes a folder's entries to disk, so that a rename inside it survives a crash.
bool syncDirectory(const std::filesystem::path& dir);

}  // namespace platform
