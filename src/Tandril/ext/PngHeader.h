// The pixel size and format of a PNG picture, read from its image header without
// decoding it, so that a picture can be laid out before it is loaded.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace tandril {

// Members are present only when read.
struct PngInfo {
  std::optional<std::uint32_t> width, height;
  std::optional<std::uint8_t> bitDepth, colorType, filterMethod, interlaceMethod;
  friend bool operator==(const PngInfo&, const PngInfo&) = default;
};

// Reads the file in groups of four bytes from its start up to the group "IHDR", then
// the header's fields after it. A file without one, or that can't be opened, answers
// an empty record; one that ends inside the fields answers those before the end.
[[nodiscard]] PngInfo getPngInfo(std::string_view path, const std::filesystem::path& baseDirectory);

}  // namespace tandril
