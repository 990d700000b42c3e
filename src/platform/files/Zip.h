// Zip archives: packing files of one folder, listing an archive, and unpacking it
// into a folder. Entry names are plain relative paths: an archive whose entry
// would land outside the folder it is unpacked into (an absolute name, a "..", a
// back-slash, a folder that is a link leading elsewhere) is refused before
// anything of it is written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct ZipEntry {
  std::string name;
  std::uint64_t size = 0;
};

// `error` is empty when the operation succeeded.
struct ZipResult {
  std::string error;
  std::vector<ZipEntry> entries;
  [[nodiscard]] bool ok() const { return error.empty(); }
};

// Adds each file of `files`, a path relative to `source`, under that path as its
// name; an entry of the same name already in the archive is replaced. The archive
// is written aside and renamed into place, so a failure leaves the old one whole.
// The entries are those added.
ZipResult zipFiles(const std::filesystem::path& archive, const std::filesystem::path& source,
                   const std::vector<std::string>& files);

ZipResult listZip(const std::filesystem::path& archive);

// Writes every entry (or only the ones named) under `destination`, creating
// folders as needed; each file is written aside and renamed into place. The
// entries are those written.
ZipResult unzipFiles(const std::filesystem::path& archive, const std::filesystem::path& destination,
                     const std::vector<std::string>& only = {});

// Whether a name stays inside the folder it is taken relative to.
[[nodiscard]] bool isPlainRelativePath(std::string_view name);

}  // namespace platform
