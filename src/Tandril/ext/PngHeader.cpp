/*
 * Scans a PNG for its header group and reads the fields behind it in file order, each through a
 * small lambda that answers nothing at the end of the file.
 */
#include "Tandril/ext/PngHeader.h"

#include <array>
#include <fstream>

namespace tandril {

PngInfo getPngInfo(std::string_view path, const std::filesystem::path& baseDirectory) {
  PngInfo info;
  std::ifstream in(baseDirectory / path, std::ios::binary);
  if (!in) return info;
  std::array<char, 4> group{};
  // In a standard PNG the type is the fourth group, after eight signature bytes and a four-byte
  // length, so it falls on the four-byte grid.
  while (in.read(group.data(), group.size())) {
    if (std::string_view(group.data(), group.size()) != "IHDR") continue;
    const auto u32 = [&]() -> std::optional<std::uint32_t> {
      std::array<unsigned char, 4> b{};
      if (!in.read(reinterpret_cast<char*>(b.data()), b.size())) return std::nullopt;
      // Big-endian: the bytes 0, 0, 1, 44 give 300.
      return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
    };
    const auto u8 = [&]() -> std::optional<std::uint8_t> {
      char c = 0;
      if (!in.get(c)) return std::nullopt;
      return static_cast<std::uint8_t>(c);
    };
    info.width = u32();
    if (info.width) info.height = u32();
    if (info.height) info.bitDepth = u8();
    if (info.bitDepth) info.colorType = u8();
    // The compression method lies between the colour type and the filter method.
    if (info.colorType && u8()) info.filterMethod = u8();
    if (info.filterMethod) info.interlaceMethod = u8();
    break;
  }
  return info;
}

}  // namespace tandril
