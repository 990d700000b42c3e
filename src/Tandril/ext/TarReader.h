// Reading a tar archive entry by entry, and placing entries in a destination folder
// safely: the two readers differ only in what they do with each entry.
//
// An archive is read as untrusted: a name may not leave the destination, a header's
// size is checked against what the file holds before anything is read or written,
// data is copied in bounded pieces, and an archive cut off anywhere, its end blocks
// included, is a failure.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "Tandril/ext/TarFormat.h"

namespace tandril::tar {

struct Entry {
  Header header;
  // The path the entry names: a pending long name, or the header's path.
  std::string path;
  std::string linkPath;
};

struct End {};
struct Failure {
  std::string message;
};

class Reader {
 public:
  // Long names longer than this are refused rather than read into memory.
  static constexpr std::uint64_t longestName = 65536;

  // Nothing when the archive can't be opened.
  static std::optional<Reader> open(const std::filesystem::path& archive);

  // The next entry, with long-name entries applied to it; any data of the entry
  // before that is not taken is skipped.
  std::variant<Entry, End, Failure> next();
  // Writes the current entry's data to a new or replaced file, never through a
  // symbolic link. False when the file can't be written.
  bool writeData(const std::filesystem::path& file);

 private:
  Reader(std::ifstream in, std::uint64_t size) : in_(std::move(in)), remaining_(size) {}
  bool readExactly(char* into, std::uint64_t count);
  bool skip(std::uint64_t count);

  std::ifstream in_;
  std::uint64_t remaining_;
  std::uint64_t dataLeft_ = 0;     // of the current entry
  std::uint64_t paddingLeft_ = 0;  // up to its next block
  std::optional<std::string> longName_, longLinkName_;
};

// Where an entry lands inside `destination`, with the folders above it made. A
// message instead when its name is empty or absolute, climbs out with "..", or
// passes through a symbolic link.
std::variant<std::filesystem::path, std::string> placeEntry(const std::filesystem::path& destination,
                                                            std::string_view name);

}  // namespace tandril::tar
