/*
 * Walks a tar archive from front to back without seeking. Every read goes through readExactly,
 * which counts down the bytes the file had when opened. next() first passes over what is left of
 * the previous entry, then reads headers until it has a full entry, the end or a failure. Between
 * calls the reader remembers the unread data and padding, so writeData must be called before the
 * following next() and works on the latest entry.
 */
#include "Tandril/ext/TarReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <vector>

namespace tandril::tar {

namespace {
constexpr std::size_t chunk = std::size_t{64} * 1024;

// Rounds up to whole blocks: 0 stays 0, 1 and 512 give 512, 513 gives 1024.
std::uint64_t padded(std::uint64_t size) { return (size + blocksize - 1) / blocksize * blocksize; }

bool allZero(const std::array<unsigned char, blocksize>& block) {
  return std::all_of(block.begin(), block.end(), [](unsigned char b) { return b == 0; });
}
}  // namespace

std::optional<Reader> Reader::open(const std::filesystem::path& archive) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(archive, ec)) return std::nullopt;
  const auto size = std::filesystem::file_size(archive, ec);
  std::ifstream in(archive, std::ios::binary);
  if (ec || !in) return std::nullopt;
  return Reader(std::move(in), size);
}

bool Reader::readExactly(char* into, std::uint64_t count) {
  // Checked before reading, so a count beyond the end of the archive fails without moving the
  // stream.
  if (count > remaining_) return false;
  in_.read(into, static_cast<std::streamsize>(count));
  if (static_cast<std::uint64_t>(in_.gcount()) != count) return false;
  remaining_ -= count;
  return true;
}

bool Reader::skip(std::uint64_t count) {
  std::array<char, chunk> buffer{};
  while (count > 0) {
    const auto n = std::min<std::uint64_t>(count, buffer.size());
    if (!readExactly(buffer.data(), n)) return false;
    count -= n;
  }
  return true;
}

std::variant<Entry, End, Failure> Reader::next() {
  // After a complete writeData only the padding is left; for an entry that wasn't written, the
  // data is passed over too.
  if (!skip(dataLeft_ + paddingLeft_)) return Failure{"The archive is cut off inside an entry"};
  dataLeft_ = paddingLeft_ = 0;
  bool sawEnd = false;
  std::array<unsigned char, blocksize> block{};
  for (;;) {
    if (remaining_ == 0) {
      if (sawEnd) return End{};
      return Failure{"The archive is cut off: its end blocks are missing"};
    }
    if (!readExactly(reinterpret_cast<char*>(block.data()), blocksize)) {
      return Failure{"The archive is cut off inside a header"};
    }
    // The sum starts at 256, so it stays there only when the summed bytes are all zero. Such a
    // block is never parsed as a header, but marks the end only if its other bytes are zero as
    // well.
    if (checksumHeader(block) <= 256) {
      sawEnd = sawEnd || allZero(block);
      continue;
    }
    auto read = readHeaderBlock(block);
    if (auto* message = std::get_if<std::string>(&read)) return Failure{std::move(*message)};
    Header header = std::get<Header>(std::move(read));
    // A header after zero blocks withdraws the end mark, so End needs a zero block after the last
    // entry. One is enough.
    sawEnd = false;
    if (padded(header.size) > remaining_) {
      return Failure{"The archive is cut off: " + header.path() + " needs more data than the archive holds"};
    }
    if (header.typeflag == EntryType::LongName || header.typeflag == EntryType::LongLinkName) {
      // Tested before the string is made, so the size in the header can't force a large
      // allocation.
      if (header.size > longestName)
        return Failure{"Refused a long name of " + std::to_string(header.size) + " bytes"};
      std::string data(header.size, '\0');
      if (!readExactly(data.data(), header.size) || !skip(padded(header.size) - header.size)) {
        return Failure{"The archive is cut off inside a long name"};
      }
      (header.typeflag == EntryType::LongName ? longName_ : longLinkName_) = nullterm(data);
      continue;
    }
    // A long name comes as an entry of its own ahead of the one it names and takes precedence over
    // the header's path. Both are cleared below so that they don't carry over to the following
    // entry.
    Entry entry{header, longName_.value_or(header.path()), longLinkName_.value_or(header.linkname)};
    longName_.reset();
    longLinkName_.reset();
    dataLeft_ = header.size;
    // An entry of 700 bytes fills two blocks, which leaves 324 bytes of padding.
    paddingLeft_ = padded(header.size) - header.size;
    return entry;
  }
}

bool Reader::writeData(const std::filesystem::path& file) {
  // An existing file is emptied and overwritten, while O_NOFOLLOW makes the open fail if the last
  // part of the path is a symbolic link.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::array<char, chunk> buffer{};
  bool ok = true;
  while (ok && dataLeft_ > 0) {
    const auto n = std::min<std::uint64_t>(dataLeft_, buffer.size());
    ok = readExactly(buffer.data(), n);
    dataLeft_ -= ok ? n : 0;
    for (std::size_t done = 0; ok && done < n;) {
      // write may take fewer bytes than asked, so the loop goes on from what was done; an
      // interrupted call is simply repeated.
      const ssize_t w = ::write(fd, buffer.data() + done, n - done);
      if (w < 0 && errno == EINTR) continue;
      ok = w > 0;
      done += ok ? static_cast<std::size_t>(w) : 0;
    }
  }
  // close stands first so that it runs even after a failed write; its own error counts as a
  // failure too.
  return ::close(fd) == 0 && ok;
}

std::variant<std::filesystem::path, std::string> placeEntry(const std::filesystem::path& destination,
                                                            std::string_view name) {
  const std::filesystem::path relative(name);
  if (name.empty() || relative.is_absolute())
    return "Refused the entry \"" + std::string(name) + "\": not a relative path";
  std::filesystem::path place = destination;
  std::error_code ec;
  std::vector<std::filesystem::path> parts;
  for (const auto& part : relative) {
    // Refused wherever it stands, even in "a/../b", which would stay inside.
    if (part == "..")
      return "Refused the entry \"" + std::string(name) + "\": it climbs out of the destination";
    if (!part.empty() && part != ".") parts.push_back(part);
  }
  // For "a/b/c.txt" this checks a, a/b and the file itself for links and creates the two folders
  // if missing. The last part is never created here, only checked; that is left to the caller.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    place /= parts[i];
    const auto status = std::filesystem::symlink_status(place, ec);
    if (std::filesystem::is_symlink(status)) {
      return "Refused the entry \"" + std::string(name) + "\": it passes through a symbolic link";
    }
    if (i + 1 < parts.size() && !std::filesystem::exists(status)) {
      std::filesystem::create_directory(place, ec);
      if (ec) return "Cannot create the folder " + place.string();
    }
  }
  return place;
}

}  // namespace tandril::tar
