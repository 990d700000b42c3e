// Finds the right size variant of a picture file and keeps decoded pictures,
// scaled for the window, in a cache of bounded size.
#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Bitmap.h"

namespace platform {

// "@2x" from a device scale of 1.5, and so on.
struct ImageVariant {
  std::string suffix;
  double fromScale;
  double factor;
};

struct ResolvedImage {
  std::filesystem::path file;
  double factor = 1;  // pixels per content unit of this variant
};

// A picture that a frame is about to draw: its file at a size in pixels, or as
// stored in the file for a size of 0 by 0.
struct ImageRequest {
  std::filesystem::path file;
  int pixelWidth = 0, pixelHeight = 0;
};

class ImageStore {
 public:
  // deviceScale: screen pixels per content unit of the device profile. The budget
  // holds what the cache alone keeps: pictures on screen hold their own. 32 MiB is a
  // dozen full screens at 960 by 640, enough for a room and the close-ups around it.
  ImageStore(std::vector<ImageVariant> variants, double deviceScale, std::size_t budgetBytes = 32u << 20);

  // The variant wanted for the device, else the next larger, else the next smaller,
  // else the plain file; nothing when no file exists at all.
  [[nodiscard]] std::optional<ResolvedImage> resolve(const std::filesystem::path& file) const;

  // The picture at that pixel size, decoded and scaled once; nothing if unreadable.
  [[nodiscard]] BitmapRef get(const std::filesystem::path& file, int pixelWidth, int pixelHeight);
  // The picture as stored in its file.
  [[nodiscard]] BitmapRef original(const std::filesystem::path& file);
  // The picture's size in pixels, from its file's header where it can, so that asking
  // costs no decoding; nothing if unreadable.
  [[nodiscard]] std::optional<std::pair<int, int>> pixelSize(const std::filesystem::path& file);

  // Decodes, several at once on the processor's cores, those of the pictures that are
  // not kept yet, and keeps them, so that get() and original() find them ready. A new
  // room's first frame asks for a handful of full-screen pictures together, and one
  // after the other they are most of the wait for the room. What would not fit the
  // budget together, or fails to decode, is left to get(), which says why.
  void prepare(const std::vector<ImageRequest>& requests);

  // Keeps a picture just written to that file, at its own size, so that showing the
  // file at that size costs no decoding; the menu shows the last screen played so. A
  // rewrite of the file is loaded afresh, as always.
  void keep(const std::filesystem::path& file, BitmapRef bitmap);

  void clear();

 private:
  struct Key {
    std::string file;
    std::int64_t stamp;
    int w, h;
    // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm on defaulted comparisons
    auto operator<=>(const Key&) const = default;
  };
  BitmapRef lookup(const Key& key);
  // pixelSize() of a file whose stamp was just read.
  std::optional<std::pair<int, int>> storedSize(const std::filesystem::path& file, std::int64_t stamp);
  // Drops the least recently used until that many more bytes fit the budget.
  void makeRoom(std::size_t bytes);
  void store(const Key& key, BitmapRef bitmap);

  std::vector<ImageVariant> variants_;
  double deviceScale_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::list<std::pair<Key, BitmapRef>> lru_;  // most recent first
  std::map<Key, std::list<std::pair<Key, BitmapRef>>::iterator> index_;
  // Sizes already read, by file and stamp: a few bytes each.
  std::map<std::pair<std::string, std::int64_t>, std::pair<int, int>> sizes_;
};

}  // namespace platform
