// How the album on Android keeps a photo: two pictures of one name,
// "<modified>-<taken>.jpg", the clean one in photos/main and the one with the
// player's notes in photos/notes. The taken part is the capture's second and
// never changes; every save of notes writes both pictures again under a name
// whose modified part is the time of that save.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Group.h"

namespace platform {
class Directories;
class Dispatcher;
class Display;
}  // namespace platform
namespace tandril {
class PhotoLibrary;
}

namespace brimvale {

// The non-empty runs of a text between the separators, in order.
[[nodiscard]] std::vector<std::string> split(std::string_view text, char separator = ':');

class AndroidPhoto {
 public:
  // A name of the camera's form; nothing for any other.
  [[nodiscard]] static std::optional<AndroidPhoto> fromFileName(std::string_view fileName);

  [[nodiscard]] const std::string& taken() const { return taken_; }
  [[nodiscard]] std::string fileName() const { return modified_ + "-" + taken_ + ".jpg"; }
  [[nodiscard]] std::string cleanPath() const { return "photos/main/" + fileName(); }
  [[nodiscard]] std::string notesPath() const { return "photos/notes/" + fileName(); }

  // A group holding the photo's picture (its notes, else its clean picture)
  // stretched to the size and centred on the group's origin; empty when neither
  // loads.
  platform::GroupRef picture(platform::Display& display, const platform::Directories& dirs, double width,
                             double height, bool clean = false) const;

  // Lays the strokes (in content units) over the picture and writes both pictures,
  // 480 by 320 pixels, under the name of the second `now`; the old pair goes only
  // once the new one is written. False, and the old pair kept, when a write fails.
  // Each change is announced as a TzPhotoEvent: "saved", then "notesSaved".
  bool saveNotes(platform::Display& display, const platform::Directories& dirs, double contentScale,
                 const platform::GroupRef& strokes, long long now, const platform::Dispatcher& events);
  // The notes picture goes, and "cleared" is announced, also when there was none.
  void clearNotes(const platform::Directories& dirs, const platform::Dispatcher& events) const;
  // Both pictures go; "deleted". The camera's thumbnail stays until the game's reset.
  void remove(const platform::Directories& dirs, const platform::Dispatcher& events) const;

  // The photo as shown (its notes, else its clean picture, at its own size)
  // written to the temporary folder under the taken part of its name, to be sent
  // on; the file's full path, or nothing when the photo has no picture or the
  // write fails.
  [[nodiscard]] std::optional<std::filesystem::path> saveForUpload(const platform::Directories& dirs) const;
  // Hands the photo as shown to the device's photo library and, once the library
  // has taken it, announces "savedToAlbum". False where there is no library (as
  // on Linux), no picture, or the library refuses it.
  bool saveToAlbum(const platform::Directories& dirs, tandril::PhotoLibrary* library,
                   const platform::Dispatcher& events) const;

 private:
  // The picture file shown: the notes picture when there is one, else the clean one.
  [[nodiscard]] std::optional<std::filesystem::path> shownFile(const platform::Directories& dirs) const;
  void removeFiles(const platform::Directories& dirs) const;
  AndroidPhoto(std::string modified, std::string taken)
      : modified_(std::move(modified)), taken_(std::move(taken)) {}
  std::string modified_, taken_;
};

}  // namespace brimvale
