/*
 * Keeps the album's pictures as files and treats the main folder as the list of photos. Listing
 * turns that folder's entries into numbered records, and a record's file name then leads to the
 * same photo under the other kinds. Names are checked both when they are read from disk and again
 * before a removal.
 */
#include "games/TestGame/scenes/photoAlbum/PhotoStore.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/files/Directories.h"

namespace brimvale::photos {

namespace fs = std::filesystem;

std::string PhotoRecord::path(std::string_view kind) const {
  return std::string("photos/").append(kind).append("/").append(fileName);
}

bool isPlainFileName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  // The length 4 is given outright because the set holds a NUL, where a plain C string would end
  // and leave the colon out.
  return name.find_first_of(std::string_view("/\\\0:", 4)) == std::string_view::npos;
}

std::vector<PhotoRecord> list(const platform::Directories& dirs, const std::string& extension,
                              bool keepMemFiles) {
  std::vector<PhotoRecord> out;
  std::error_code error;
  fs::directory_iterator it(dirs.path("photos/main", platform::Directory::Documents), error);
  if (error) return out;
  const std::string suffix = "." + extension;
  for (const auto& entry : it) {
    const std::string name = entry.path().filename().string();
    // The search starts at index 1, so with keepMemFiles off "mem1.jpg" is listed while
    // "1766990000mem.jpg" is not.
    if (!isPlainFileName(name) || (!keepMemFiles && name.find("mem", 1) != std::string::npos)) continue;
    if (!entry.is_regular_file(error)) continue;
    PhotoRecord record{name, name, extension};
    // With the extension "jpg", "1766990000.jpg" is cut from 14 characters to 10. A file with
    // another ending keeps its whole name as its time.
    if (name.ends_with(suffix)) record.time.resize(name.size() - suffix.size());
    out.push_back(std::move(record));
  }
  // The names begin with the capture's second, all of one length: text order is time order.
  std::ranges::sort(out, [](const PhotoRecord& a, const PhotoRecord& b) { return a.time > b.time; });
  for (std::size_t i = 0; i < out.size(); ++i) out[i].index = static_cast<int>(i) + 1;
  return out;
}

bool exists(const platform::Directories& dirs, const std::string& fileName) {
  std::error_code error;
  return fs::exists(dirs.path("photos/main/" + fileName, platform::Directory::Documents), error);
}

void makeFolder(const platform::Directories& dirs, std::string_view kind) {
  std::error_code error;
  fs::create_directories(dirs.path(std::string("photos/").append(kind), platform::Directory::Documents),
                         error);
}

void remove(const platform::Directories& dirs, const PhotoRecord& photo, std::span<const char* const> kinds) {
  // The name is about to become part of a path to delete, so one with a separator or a leading dot
  // is refused first.
  if (!isPlainFileName(photo.fileName)) return;
  for (const char* kind : kinds) {
    std::error_code error;
    fs::remove(dirs.path(photo.path(kind), platform::Directory::Documents), error);
  }
}

}  // namespace brimvale::photos
