// The ustar archive format, in its POSIX form and its GNU form with long-name
// entries: the header block's fields, its numbers and its sum. Both tar readers
// share it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace tandril::tar {

inline constexpr std::size_t blocksize = 512;
using HeaderBlock = std::span<const unsigned char, blocksize>;

enum class EntryType {
  File,
  Link,
  Symlink,
  Character,
  Block,
  Directory,
  Fifo,
  Contiguous,
  NextFile,
  GlobalExtendedHeader,
  LongName,
  LongLinkName,
  Unknown
};

// The type of an entry's type character: "0" or NUL a file, "5" a directory, "L" a
// long name and so on; Unknown for any other.
[[nodiscard]] EntryType getTypeFlag(char flag);
// "file", "directory", "long name", ...
[[nodiscard]] std::string_view typeName(EntryType type);

struct Header {
  std::string name;
  std::string mode;  // as written, not converted
  std::uint64_t uid = 0, gid = 0;
  std::uint64_t size = 0;  // of the entry's data, in bytes
  std::uint64_t mtime = 0;
  std::uint64_t chksum = 0;
  EntryType typeflag = EntryType::Unknown;
  std::string linkname;
  std::string magic;    // the 6 bytes as they are
  std::string version;  // the 2 bytes as they are
  std::string uname, gname;
  std::uint64_t devmajor = 0, devminor = 0;
  std::string prefix;  // the 155 bytes as they are

  // The POSIX form keeps the front of a long path in the prefix; the GNU form uses
  // those bytes for other things and long-name entries instead.
  [[nodiscard]] bool isPosix() const { return magic == std::string_view("ustar\0", 6) && version == "00"; }
  // The path the entry names: the prefix, a "/" and the name in the POSIX form.
  [[nodiscard]] std::string path() const;
};

// An octal number field: leading spaces skipped, read up to the first character that
// is not an octal digit, so that fields ended by a space or a NUL read whole.
[[nodiscard]] std::uint64_t octalToNumber(std::string_view field);
// 256 plus the bytes of positions 1 to 148 and 157 to 500, the checksum field
// counting as spaces; an all-zero block sums to exactly 256.
[[nodiscard]] std::uint64_t checksumHeader(HeaderBlock block);
[[nodiscard]] std::string nullterm(std::string_view text);

// The header record, or the message of the check it failed: "Invalid header magic
// ...", "Unknown version ..." or "Failed header checksum".
[[nodiscard]] std::variant<Header, std::string> readHeaderBlock(HeaderBlock block);

}  // namespace tandril::tar
