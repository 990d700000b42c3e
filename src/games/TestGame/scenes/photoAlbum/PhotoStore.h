// The photo store: the folders under "photos" in the documents folder, one a kind
// of picture, in which every kind of one photo shares the file name of its main
// picture. The main folder is the index of the photos.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Directories;
}

namespace brimvale::photos {

inline constexpr std::array<const char*, 6> allKinds{"main",           "pip",     "thumbnail", "notes",
                                                     "thumbnailNotes", "pipNotes"};
inline constexpr std::array<const char*, 3> notesKinds{"notes", "thumbnailNotes", "pipNotes"};

// One photo of the store, as listed from the main folder.
struct PhotoRecord {
  std::string fileName;   // "1766990000.jpg"
  std::string time;       // the photo's name: the file name less its extension
  std::string extension;  // the platform's, whatever the file's own
  int index = 0;          // place in the list, newest first, from 1

  // "photos/<kind>/<file name>", inside the documents folder.
  [[nodiscard]] std::string path(std::string_view kind) const;
};

// A name that stays inside its folder when joined to it: not empty, no separator,
// no "." or "..", and not hidden (the store's own half-written files start with a
// dot).
[[nodiscard]] bool isPlainFileName(std::string_view name);

// The photos, newest first: the main folder's plain files, less, unless told to
// keep them, those whose name holds "mem" after its first character (the live
// album's rule; the other albums list every file). Empty when the folder is missing.
[[nodiscard]] std::vector<PhotoRecord> list(const platform::Directories& dirs, const std::string& extension,
                                            bool keepMemFiles = false);

// Whether a photo of that name has a main picture.
[[nodiscard]] bool exists(const platform::Directories& dirs, const std::string& fileName);

// Makes "photos" and the kind's folder when missing.
void makeFolder(const platform::Directories& dirs, std::string_view kind);

// Removes the photo's pictures of those kinds; missing ones are passed over.
void remove(const platform::Directories& dirs, const PhotoRecord& photo, std::span<const char* const> kinds);

}  // namespace brimvale::photos
