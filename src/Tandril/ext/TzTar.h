// Unpacks a downloaded content archive (ustar, also in its GNU form with long names)
// into a folder: directories and files are made, and links, devices and other
// entries are read past without making anything.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Tandril/ext/TarFormat.h"

namespace tandril {

// How an unpacking ended; the message says why it failed.
struct TarResult {
  bool ok = false;
  std::string message;
};

class TzTar {
 public:
  static constexpr std::size_t blocksize = tar::blocksize;

  // Archives are read from, and unpacked into, `documents` unless told otherwise.
  explicit TzTar(std::filesystem::path documents) : documents_(std::move(documents)) {}

  // Reads the archive `name` in `source` to its end, unpacking into `destination`,
  // then calls `completion`. Fails with a message when the archive can't be opened,
  // holds a bad header, is cut off, names a place outside the destination or through
  // a link already there, or an entry can't be written; the entries before stay
  // written, and the completion is not called. Logs nothing: the caller decides what
  // to report.
  TarResult untar(std::string_view name, std::optional<std::filesystem::path> destination = std::nullopt,
                  std::optional<std::filesystem::path> source = std::nullopt,
                  const std::function<void()>& completion = {}) const;

 private:
  std::filesystem::path documents_;
};

}  // namespace tandril
