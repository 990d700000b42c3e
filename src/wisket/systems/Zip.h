// Zip archives in the game's folders: packing files, unpacking an archive and
// listing it. Each operation answers its listener once, before it returns. An
// archive whose entry would land outside the folder it is unpacked into is
// refused whole.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/Folders.h"
#include "platform/files/Zip.h"

namespace wisket {

struct ZipEvent {
  std::string_view type;  // "compress", "uncompress" or "list"
  bool isError = false;
  std::string errorMessage;
  // The entries packed, unpacked or listed.
  std::vector<platform::ZipEntry> response;
};

struct ZipOptions {
  std::string zipFile;
  platform::Directory zipBaseDir = platform::Directory::Documents;
  // Where the files to pack lie, relative to it; where an archive is unpacked.
  platform::Directory srcBaseDir = platform::Directory::Documents;
  platform::Directory dstBaseDir = platform::Directory::Documents;
  std::string dstPath;
  // The files to pack, or the entries to unpack (all when empty).
  std::vector<std::string> files;
  std::function<void(const ZipEvent&)> listener;
};

class Zip {
 public:
  static constexpr std::string_view name = "zip";

  explicit Zip(platform::Folders folders) : folders_(std::move(folders)) {}

  void compress(const ZipOptions& options) const;
  void decompress(const ZipOptions& options) const;
  void list(const ZipOptions& options) const;

 private:
  platform::Folders folders_;
};

}  // namespace wisket
