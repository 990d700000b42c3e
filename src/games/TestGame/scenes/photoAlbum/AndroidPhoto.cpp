/*
 * Keeps a photo as a pair of files, one clean and one with the player's notes drawn in, both found
 * through a name made of two times. Showing and exporting prefer the picture with notes and fall
 * back on the clean one. Saving notes writes a new pair under a new name before the old pair goes,
 * and the object then takes the new name. Changes are announced through events that carry no
 * photo, so listeners have to look at the store again.
 */
#include "games/TestGame/scenes/photoAlbum/AndroidPhoto.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "Tandril/PlugIns.h"
#include "games/TestGame/scenes/photoAlbum/AlbumEvents.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Display.h"
#include "platform/display/Screen.h"
#include "platform/files/Directories.h"
#include "platform/files/Log.h"
#include "platform/input/Dispatcher.h"

namespace brimvale {

namespace {

namespace fs = std::filesystem;
using platform::Directory;
constexpr double contentWidth = platform::Screen::contentWidth,
                 contentHeight = platform::Screen::contentHeight;

bool isSeconds(std::string_view s) {
  return !s.empty() && std::ranges::all_of(s, [](char c) { return c >= '0' && c <= '9'; });
}

bool isFile(const fs::path& p) {
  std::error_code error;
  return fs::is_regular_file(p, error);
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // Empty pieces are dropped. For "12-34" the pieces are 0 to 2 and 3 to 5; the last search finds
  // no separator, so the end is the length 5, and start becomes 6, which ends the loop.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) out.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

std::optional<AndroidPhoto> AndroidPhoto::fromFileName(std::string_view fileName) {
  if (!fileName.ends_with(".jpg")) return std::nullopt;
  const auto parts = split(fileName.substr(0, fileName.size() - 4), '-');
  // The first part is the time of the last save and the second the time the photo was taken, as
  // saveNotes() builds them: "100-90.jpg" was taken at 90 and saved at 100.
  if (parts.size() != 2 || !isSeconds(parts[0]) || !isSeconds(parts[1])) return std::nullopt;
  return AndroidPhoto(parts[0], parts[1]);
}

platform::GroupRef AndroidPhoto::picture(platform::Display& display, const platform::Directories& dirs,
                                         double width, double height, bool clean) const {
  platform::GroupRef group = display.newGroup();
  // The first file that exists and can be read wins, so damaged notes still give the clean
  // picture. If neither can be read, the group comes back empty, not null.
  for (const std::string& name : clean ? std::vector{cleanPath()} : std::vector{notesPath(), cleanPath()}) {
    const fs::path file = dirs.path(name, Directory::Documents);
    if (!isFile(file)) continue;
    // Read into memory, so that the picture stays as it is when its file is renamed.
    if (auto pixels = platform::Bitmap::load(file)) {
      display.newImage(std::move(pixels), width, height, group.get());
      break;
    }
  }
  return group;
}

bool AndroidPhoto::saveNotes(platform::Display& display, const platform::Directories& dirs,
                             double contentScale, const platform::GroupRef& strokes, long long now,
                             const platform::Dispatcher& events) {
  // Both pictures are read while the old files are still there.
  auto composite = display.newGroup();
  auto notes = picture(display, dirs, contentWidth, contentHeight);
  notes->x = contentWidth / 2;
  notes->y = contentHeight / 2;
  composite->insert(notes);
  if (strokes) composite->insert(strokes);
  auto clean = display.newGroup();
  auto plain = picture(display, dirs, contentWidth, contentHeight, true);
  plain->x = contentWidth / 2;
  plain->y = contentHeight / 2;
  clean->insert(plain);
  for (auto* g : {composite.get(), clean.get()}) {
    g->anchorX = g->anchorY = 0;
    // Keeps strokes that run past the edge of the content out of the saved picture.
    g->setClip(platform::Box{0, 0, contentWidth, contentHeight});
    g->xScale = g->yScale = contentScale;
  }

  const AndroidPhoto old = *this;
  AndroidPhoto next(std::to_string(now), taken_);
  std::error_code error;
  fs::create_directories(dirs.path("photos/main", Directory::Documents), error);
  fs::create_directories(dirs.path("photos/notes", Directory::Documents), error);
  // The clean picture is tried only if the one with notes was written; both must succeed for the
  // new pair to count.
  const bool written = display.save(*composite, dirs.path(next.notesPath(), Directory::Documents)) &&
                       display.save(*clean, dirs.path(next.cleanPath(), Directory::Documents));
  composite->removeSelf();
  clean->removeSelf();
  if (!written) {
    // Half a new pair is no photo of its own: it goes, and the old pair stays.
    if (next.fileName() != old.fileName()) next.removeFiles(dirs);
    return false;
  }
  // When the time equals that of the last save, both names are the same and the new files have
  // replaced the old, so removing the old ones would delete the photo.
  if (next.fileName() != old.fileName()) old.removeFiles(dirs);
  *this = next;
  // Sent only after the files and this object have changed, so that a listener that reads the
  // store finds the new pair.
  events.dispatch(TzPhotoEvent{TzPhotoEvent::Type::Saved});
  events.dispatch(TzPhotoEvent{TzPhotoEvent::Type::NotesSaved});
  return true;
}

void AndroidPhoto::clearNotes(const platform::Directories& dirs, const platform::Dispatcher& events) const {
  std::error_code error;
  // A missing file is no error for remove(), which then returns false; hence three outcomes for
  // the log. The event goes out in each of them.
  const bool removed = fs::remove(dirs.path(notesPath(), Directory::Documents), error);
  platform::log::info("photo {}: notes {}", fileName(),
                      error     ? error.message()
                      : removed ? "removed"
                                : "were not there");
  events.dispatch(TzPhotoEvent{TzPhotoEvent::Type::Cleared});
}

void AndroidPhoto::remove(const platform::Directories& dirs, const platform::Dispatcher& events) const {
  removeFiles(dirs);
  events.dispatch(TzPhotoEvent{TzPhotoEvent::Type::Deleted});
}

void AndroidPhoto::removeFiles(const platform::Directories& dirs) const {
  std::error_code error;
  // Errors are dropped, so a missing picture does not keep the other from being removed.
  fs::remove(dirs.path(cleanPath(), Directory::Documents), error);
  fs::remove(dirs.path(notesPath(), Directory::Documents), error);
}

std::optional<fs::path> AndroidPhoto::shownFile(const platform::Directories& dirs) const {
  for (const std::string& name : {notesPath(), cleanPath()}) {
    if (fs::path file = dirs.path(name, Directory::Documents); isFile(file)) return file;
  }
  return std::nullopt;
}

std::optional<fs::path> AndroidPhoto::saveForUpload(const platform::Directories& dirs) const {
  const auto file = shownFile(dirs);
  const auto pixels = file ? platform::Bitmap::load(*file) : nullptr;
  if (!pixels) return std::nullopt;
  // The copy is named by the time taken alone, so a later copy of the same photo replaces it.
  // Deleting it is left to the caller.
  fs::path out = dirs.root(Directory::Temporary) / taken_;
  if (!pixels->save(out)) return std::nullopt;
  return out;
}

bool AndroidPhoto::saveToAlbum(const platform::Directories& dirs, tandril::PhotoLibrary* library,
                               const platform::Dispatcher& events) const {
  if (!library) return false;
  const auto picture = saveForUpload(dirs);
  if (!picture) return false;
  const bool added = library->add(*picture);
  std::error_code error;
  // The temporary copy goes whether or not the library took the picture; only success is
  // announced.
  fs::remove(*picture, error);
  if (added) events.dispatch(TzPhotoEvent{TzPhotoEvent::Type::SavedToAlbum});
  return added;
}

}  // namespace brimvale
