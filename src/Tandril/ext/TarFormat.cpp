/*
 * Turns one 512-byte block into a Header. Fields are cut out at fixed offsets, then converted to
 * text or numbers, and only then are the magic, the version and the sum checked, in that order.
 * Nothing here reads a file or keeps state between blocks.
 */
#include "Tandril/ext/TarFormat.h"

namespace tandril::tar {

namespace {
// A view into the block, not a copy, so it must not outlive the block's bytes.
std::string_view field(HeaderBlock block, std::size_t from, std::size_t length) {
  return {reinterpret_cast<const char*>(block.data()) + from, length};
}
}  // namespace

EntryType getTypeFlag(char flag) {
  switch (flag) {
    case '0':
    case '\0':
      return EntryType::File;
    case '1':
      return EntryType::Link;
    case '2':
      return EntryType::Symlink;
    case '3':
      return EntryType::Character;
    case '4':
      return EntryType::Block;
    case '5':
      return EntryType::Directory;
    case '6':
      return EntryType::Fifo;
    case '7':
      return EntryType::Contiguous;
    case 'x':
      return EntryType::NextFile;
    case 'g':
      return EntryType::GlobalExtendedHeader;
    case 'L':
      return EntryType::LongName;
    case 'K':
      return EntryType::LongLinkName;
    default:
      return EntryType::Unknown;
  }
}

std::string_view typeName(EntryType type) {
  switch (type) {
    case EntryType::File:
      return "file";
    case EntryType::Link:
      return "link";
    case EntryType::Symlink:
      return "symlink";
    case EntryType::Character:
      return "character";
    case EntryType::Block:
      return "block";
    case EntryType::Directory:
      return "directory";
    case EntryType::Fifo:
      return "fifo";
    case EntryType::Contiguous:
      return "contiguous";
    case EntryType::NextFile:
      return "next file";
    case EntryType::GlobalExtendedHeader:
      return "global extended header";
    case EntryType::LongName:
      return "long name";
    case EntryType::LongLinkName:
      return "long link name";
    case EntryType::Unknown:
      break;
  }
  return "unknown";
}

std::string Header::path() const {
  // The prefix is stored with its padding, so it is cut at the first NUL here. The prefix "a/b"
  // and the name "c.txt" give "a/b/c.txt"; an empty prefix adds no slash, which would make the
  // path absolute.
  const std::string front = nullterm(prefix);
  if (!isPosix() || front.empty()) return name;
  return front + "/" + name;
}

std::uint64_t octalToNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::uint64_t n = 0;
  // A 12-byte field holds at most 36 bits; the cap keeps a longer text from overflowing.
  for (std::size_t digits = 0; i < text.size() && text[i] >= '0' && text[i] <= '7' && digits < 21;
       ++i, ++digits) {
    // "644" runs through 6 and 52 to 420. A field without digits gives 0.
    n = n * 8 + static_cast<std::uint64_t>(text[i] - '0');
  }
  return n;
}

std::uint64_t checksumHeader(HeaderBlock block) {
  // The eight bytes of the checksum field count as spaces of 32 each, 256 together; the loops
  // leave out their offsets, 148 to 155.
  std::uint64_t sum = 256;
  for (std::size_t i = 0; i < 148; ++i) sum += block[i];
  for (std::size_t i = 156; i < 500; ++i) sum += block[i];
  return sum;
}

// Without a NUL, find answers npos and the whole text is kept, so a name that fills all 100 bytes
// is not shortened.
std::string nullterm(std::string_view text) { return std::string(text.substr(0, text.find('\0'))); }

std::variant<Header, std::string> readHeaderBlock(HeaderBlock block) {
  Header h;
  h.name = nullterm(field(block, 0, 100));
  h.mode = nullterm(field(block, 100, 8));
  h.uid = octalToNumber(field(block, 108, 8));
  h.gid = octalToNumber(field(block, 116, 8));
  h.size = octalToNumber(field(block, 124, 12));
  h.mtime = octalToNumber(field(block, 136, 12));
  h.chksum = octalToNumber(field(block, 148, 8));
  h.typeflag = getTypeFlag(static_cast<char>(block[156]));
  h.linkname = nullterm(field(block, 157, 100));
  // Magic and version are kept raw because a NUL is part of them: cut at it, the two accepted
  // forms could not be compared in full.
  h.magic = std::string(field(block, 257, 6));
  h.version = std::string(field(block, 263, 2));
  h.uname = nullterm(field(block, 265, 32));
  h.gname = nullterm(field(block, 297, 32));
  h.devmajor = octalToNumber(field(block, 329, 8));
  h.devminor = octalToNumber(field(block, 337, 8));
  h.prefix = std::string(field(block, 345, 155));

  // The explicit length of 6 matters, as a plain literal would end at its NUL and never match six
  // bytes.
  if (h.magic != std::string_view("ustar ", 6) && h.magic != std::string_view("ustar\0", 6)) {
    return "Invalid header magic " + h.magic;
  }
  if (h.version != "00" && h.version != std::string_view(" \0", 2)) return "Unknown version " + h.version;
  if (h.chksum != checksumHeader(block)) return std::string("Failed header checksum");
  return h;
}

}  // namespace tandril::tar
