#include "platform/display/detail/PngDecoder.h"

#include <libdeflate.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "platform/display/detail/CairoBitmap.h"

namespace platform::detail {

namespace {

using Outcome = PngDecoding::Outcome;

std::uint32_t bigEndian32(const std::uint8_t* b) {
  return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
}

PngDecoding damaged(std::string why) { return {Outcome::Damaged, nullptr, std::move(why)}; }

struct Header {
  int width = 0;
  int height = 0;
  int channels = 0;  // 1 grey or palette index, 2 grey and alpha, 3 RGB, 4 RGBA
  int depth = 8;     // bits a channel: 8, or 1, 2 or 4 for a palette's indices
  bool palette = false;
};

// The rows of a scan line as they were before filtering: each byte was written as
// its difference from a prediction made of its left, upper and upper-left bytes.
bool unfilter(int filter, const std::uint8_t* in, const std::uint8_t* prev, std::uint8_t* cur, std::size_t n,
              std::size_t bpp) {
  switch (filter) {
    case 0:
      std::memcpy(cur, in, n);
      return true;
    case 1:
      for (std::size_t i = 0; i < n; ++i)
        cur[i] = static_cast<std::uint8_t>(in[i] + (i >= bpp ? cur[i - bpp] : 0));
      return true;
    case 2:
      for (std::size_t i = 0; i < n; ++i) cur[i] = static_cast<std::uint8_t>(in[i] + prev[i]);
      return true;
    case 3:
      for (std::size_t i = 0; i < n; ++i) {
        const unsigned left = i >= bpp ? cur[i - bpp] : 0;
        cur[i] = static_cast<std::uint8_t>(in[i] + ((left + prev[i]) >> 1));
      }
      return true;
    case 4:
      for (std::size_t i = 0; i < n; ++i) {
        const int a = i >= bpp ? cur[i - bpp] : 0, b = prev[i], c = i >= bpp ? prev[i - bpp] : 0;
        const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
        const int predicted = pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
        cur[i] = static_cast<std::uint8_t>(in[i] + predicted);
      }
      return true;
    default:
      return false;
  }
}

// One scan line of palette indices, packed into bytes from the high bits down.
void unpackIndices(const std::uint8_t* in, std::uint32_t* out, int width, int depth,
                   const std::array<std::uint32_t, 256>& colours) {
  if (depth == 8) {
    for (int x = 0; x < width; ++x) out[x] = colours[in[x]];
    return;
  }
  const int perByte = 8 / depth;
  const unsigned mask = (1u << depth) - 1;
  for (int x = 0; x < width; ++x) {
    const int shift = 8 - depth * (x % perByte + 1);
    out[x] = colours[(in[x / perByte] >> shift) & mask];
  }
}

// One scan line of straight channels into premultiplied 0xAARRGGBB.
void unpack(const std::uint8_t* in, std::uint32_t* out, int width, int channels) {
  switch (channels) {
    case 4:
      for (int x = 0; x < width; ++x, in += 4) {
        const std::uint32_t a = in[3];
        out[x] = a << 24 | premultipliedChannel(in[0], a) << 16 | premultipliedChannel(in[1], a) << 8 |
                 premultipliedChannel(in[2], a);
      }
      break;
    case 3:
      for (int x = 0; x < width; ++x, in += 3)
        out[x] = 0xff000000u | std::uint32_t{in[0]} << 16 | std::uint32_t{in[1]} << 8 | in[2];
      break;
    case 2:
      for (int x = 0; x < width; ++x, in += 2) {
        const std::uint32_t a = in[1], v = premultipliedChannel(in[0], a);
        out[x] = a << 24 | v * 0x010101u;
      }
      break;
    default:
      for (int x = 0; x < width; ++x) out[x] = 0xff000000u | std::uint32_t{in[x]} * 0x010101u;
      break;
  }
}

}  // namespace

PngDecoding decodePng(std::span<std::uint8_t> file) {
  static constexpr std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (file.size() < 33 || std::memcmp(file.data(), signature, sizeof signature) != 0 ||
      std::memcmp(file.data() + 12, "IHDR", 4) != 0 || bigEndian32(file.data() + 8) != 13)
    return {};
  const std::uint8_t* ihdr = file.data() + 16;
  const std::uint32_t w = bigEndian32(ihdr), h = bigEndian32(ihdr + 4);
  const int depth = ihdr[8], colour = ihdr[9];
  constexpr int channelsOf[] = {1, 0, 3, 1, 2, 0, 4};
  const bool palette = colour == 3;
  const bool depthTaken = depth == 8 || (palette && (depth == 1 || depth == 2 || depth == 4));
  // Larger pictures, other depths and interlacing go to the general decoder.
  if (w == 0 || h == 0 || w > 16384 || h > 16384 || !depthTaken || colour > 6 || channelsOf[colour] == 0 ||
      ihdr[10] != 0 || ihdr[11] != 0 || ihdr[12] != 0)
    return {};
  const Header header{static_cast<int>(w), static_cast<int>(h), channelsOf[colour], depth, palette};

  // The chunks, each checked against its CRC. The image data may be split over
  // several, which together make one compressed stream: their contents are moved
  // together at the file's start, over the chunks already read.
  std::size_t streamBytes = 0;
  std::array<std::uint8_t, 768> plte{};
  std::array<std::uint8_t, 256> alphas{};
  std::size_t entries = 0, alphaEntries = 0;
  bool ended = false;
  for (std::size_t at = 8; !ended;) {
    if (file.size() - at < 12) return damaged("the file is cut short");
    const std::uint32_t length = bigEndian32(file.data() + at);
    if (length > file.size() - at - 12) return damaged("the file is cut short");
    const std::uint8_t* type = file.data() + at + 4;
    const std::uint8_t* data = type + 4;
    if (libdeflate_crc32(0, type, length + 4) != bigEndian32(data + length))
      return damaged("a chunk does not match its checksum");
    if (std::memcmp(type, "PLTE", 4) == 0 && palette) {
      if (length % 3 != 0 || length > plte.size()) return damaged("the palette is malformed");
      std::memcpy(plte.data(), data, length);
      entries = length / 3;
    } else if (std::memcmp(type, "tRNS", 4) == 0) {
      // A palette's alpha is read here. A transparent colour of grey or RGB is the
      // general decoder's to turn into alpha; it comes before the image data,
      // while the file is still whole.
      if (!palette) {
        if (streamBytes > 0) return damaged("a transparent colour follows the image data");
        return {};
      }
      if (length > alphas.size()) return damaged("the palette's alpha is malformed");
      std::memcpy(alphas.data(), data, length);
      alphaEntries = length;
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      std::memmove(file.data() + streamBytes, data, length);
      streamBytes += length;
    }
    ended = std::memcmp(type, "IEND", 4) == 0;
    at += std::size_t{length} + 12;
  }
  if (streamBytes == 0) return damaged("the file holds no image data");
  if (palette && entries == 0) return damaged("the palette is missing");
  // Each index's colour, premultiplied; an index past the palette's end is black.
  std::array<std::uint32_t, 256> colours{};
  colours.fill(0xff000000u);
  for (std::size_t i = 0; i < entries; ++i) {
    const std::uint32_t a = i < alphaEntries ? alphas[i] : 255;
    colours[i] = a << 24 | premultipliedChannel(plte[i * 3], a) << 16 |
                 premultipliedChannel(plte[i * 3 + 1], a) << 8 | premultipliedChannel(plte[i * 3 + 2], a);
  }

  // The rows are inflated into the end of the block that the pixels will fill
  // from its start, with a byte a row more than the pixels. Row y's pixels then end
  // before row y + 1's compressed bytes begin, so each row is read before its
  // bytes are written over.
  const auto width = static_cast<std::size_t>(header.width), height = static_cast<std::size_t>(header.height);
  const auto bpp = static_cast<std::size_t>(header.channels);
  const std::size_t rowBytes = (width * bpp * static_cast<std::size_t>(header.depth) + 7) / 8;
  const std::size_t rawBytes = height * (rowBytes + 1);
  cairo_surface_t* s = newImageSurface(CAIRO_FORMAT_ARGB32, header.width, header.height, false, height);
  if (!s || cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    if (s) cairo_surface_destroy(s);
    return damaged("no memory for the picture");
  }
  const auto fail = [s](std::string why) {
    cairo_surface_destroy(s);
    return damaged(std::move(why));
  };
  std::uint8_t* pixels = cairo_image_surface_get_data(s);
  const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(s));
  std::uint8_t* raw = pixels + stride * height + height - rawBytes;

  const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  if (!inflater) return fail("no memory for the decompressor");
  std::size_t inflated = 0;
  if (libdeflate_zlib_decompress(inflater.get(), file.data(), streamBytes, raw, rawBytes, &inflated) !=
          LIBDEFLATE_SUCCESS ||
      inflated != rawBytes)
    return fail("the image data is damaged");

  std::vector<std::uint8_t> rows(2 * rowBytes, 0);
  std::uint8_t* prev = rows.data();
  std::uint8_t* cur = prev + rowBytes;
  for (std::size_t y = 0; y < height; ++y) {
    const std::uint8_t* in = raw + y * (rowBytes + 1);
    if (!unfilter(in[0], in + 1, prev, cur, rowBytes, bpp)) return fail("a row has an unknown filter");
    auto* out = reinterpret_cast<std::uint32_t*>(pixels + y * stride);
    if (header.palette) {
      unpackIndices(cur, out, header.width, header.depth, colours);
    } else {
      unpack(cur, out, header.width, header.channels);
    }
    std::swap(prev, cur);
  }
  cairo_surface_mark_dirty(s);
  return {Outcome::Decoded, s, {}};
}

}  // namespace platform::detail
