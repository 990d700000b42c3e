// PNG files written byte by byte here, of every colour type and row filter that
// the game's own decoder takes, of those it leaves to the general one, and damaged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "harness/TempDir.h"
#include "platform/display/Bitmap.h"

using namespace platform;

namespace {

using Bytes = std::vector<std::uint8_t>;

void put32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
  std::uint32_t c = 0xffffffffu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1)));
  }
  return ~c;
}

void chunk(Bytes& out, const char* type, const Bytes& data) {
  put32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t from = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put32(out, crc32(out.data() + from, out.size() - from));
}

// A zlib stream of stored blocks: valid, uncompressed, enough for a decoder.
Bytes zlibStored(const Bytes& data) {
  Bytes out{0x78, 0x01};
  std::size_t at = 0;
  do {
    const std::size_t n = std::min<std::size_t>(65535, data.size() - at);
    out.push_back(at + n == data.size() ? 1 : 0);
    for (const std::size_t v : {n, n ^ 0xffff}) {
      out.push_back(static_cast<std::uint8_t>(v));
      out.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
               data.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
  } while (at < data.size());
  std::uint32_t a = 1, b = 0;
  for (const std::uint8_t c : data) a = (a + c) % 65521, b = (b + a) % 65521;
  put32(out, b << 16 | a);
  return out;
}

int paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
}

// Channel k of pixel (x, y), scattered so that every prediction of every filter,
// and each of its ties, comes up somewhere in a large picture.
std::uint8_t channel(int x, int y, int k, int channels) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                    static_cast<std::uint32_t>(k) * 83492791u;
  h = (h ^ (h >> 13)) * 0x5bd1e995u;
  h ^= h >> 15;
  const bool alpha = (channels == 2 || channels == 4) && k == channels - 1;
  // Alpha stays over half, so that the straight colour comes back to within 1%.
  return static_cast<std::uint8_t>(alpha ? 128 + (h & 127) : h & 255);
}

struct Png {
  int width = 7, height = 5;
  int colour = 6;             // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
  int filter = -1;            // every row's; -1: row y has filter y % 5
  int depth = 8;              // bits a channel; 1, 2 or 4 too for a palette
  bool transparency = false;  // RGB: pixel (0, 0)'s colour; a palette: alpha for each entry
};

// A palette of 256 entries, of which index 1 is transparent where the palette has
// alpha and the rest over half opaque.
Color paletteEntry(int i, bool transparency) {
  const auto v = [i](int k) { return channel(i, 1000, k, 3) / 255.0; };
  const double a = !transparency ? 1 : i == 1 ? 0 : channel(i, 2000, 1, 2) / 255.0;
  return {v(0), v(1), v(2), a};
}

int indexAt(int x, int y, int depth) { return channel(x, y, 0, 1) & ((1 << depth) - 1); }

int channelsOf(int colour) {
  return colour == 0 ? 1 : colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
}

Bytes pngBytes(const Png& png) {
  const int bpp = channelsOf(png.colour);
  const auto rowBytes =
      (static_cast<std::size_t>(png.width) * static_cast<std::size_t>(bpp * png.depth) + 7) / 8;
  Bytes raw, prev(rowBytes, 0);
  for (int y = 0; y < png.height; ++y) {
    Bytes row(rowBytes);
    for (int x = 0; x < png.width; ++x) {
      if (png.colour == 3) {
        // Indices packed from the high bits of each byte down.
        const int bit = x * png.depth;
        row[static_cast<std::size_t>(bit / 8)] |=
            static_cast<std::uint8_t>(indexAt(x, y, png.depth) << (8 - png.depth - bit % 8));
        continue;
      }
      for (int k = 0; k < bpp; ++k)
        row[(static_cast<std::size_t>(x) * static_cast<std::size_t>(bpp)) + static_cast<std::size_t>(k)] =
            channel(x, y, k, bpp);
    }
    const int f = png.filter >= 0 ? png.filter : y % 5;
    raw.push_back(static_cast<std::uint8_t>(f));
    for (std::size_t i = 0; i < rowBytes; ++i) {
      const int a = i >= static_cast<std::size_t>(bpp) ? row[i - bpp] : 0, b = prev[i];
      const int c = i >= static_cast<std::size_t>(bpp) ? prev[i - bpp] : 0;
      const int predicted = f == 1 ? a : f == 2 ? b : f == 3 ? (a + b) / 2 : f == 4 ? paeth(a, b, c) : 0;
      raw.push_back(static_cast<std::uint8_t>(row[i] - predicted));
    }
    prev = row;
  }
  Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  put32(header, static_cast<std::uint32_t>(png.width));
  put32(header, static_cast<std::uint32_t>(png.height));
  header.insert(header.end(),
                {static_cast<std::uint8_t>(png.depth), static_cast<std::uint8_t>(png.colour), 0, 0, 0});
  chunk(out, "IHDR", header);
  if (png.colour == 3) {
    Bytes entries, alphas;
    for (int i = 0; i < 256; ++i) {
      const Color c = paletteEntry(i, png.transparency);
      for (const double v : {c.r, c.g, c.b})
        entries.push_back(static_cast<std::uint8_t>(std::lround(v * 255)));
      alphas.push_back(static_cast<std::uint8_t>(std::lround(c.a * 255)));
    }
    chunk(out, "PLTE", entries);
    if (png.transparency) chunk(out, "tRNS", alphas);
  } else if (png.transparency) {
    chunk(out, "tRNS", Bytes{0, channel(0, 0, 0, 3), 0, channel(0, 0, 1, 3), 0, channel(0, 0, 2, 3)});
  }
  const Bytes stream = zlibStored(raw);
  // The image data split over two chunks, as writers may.
  const auto half = static_cast<std::ptrdiff_t>(stream.size() / 2);
  chunk(out, "IDAT", Bytes(stream.begin(), stream.begin() + half));
  chunk(out, "IDAT", Bytes(stream.begin() + half, stream.end()));
  chunk(out, "IEND", {});
  return out;
}

std::filesystem::path write(const std::filesystem::path& file, const Bytes& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return file;
}

// The straight colour that pixel (x, y) was written with.
Color expected(const Png& png, int x, int y) {
  const int n = channelsOf(png.colour);
  const auto v = [&](int k) { return channel(x, y, k, n) / 255.0; };
  switch (png.colour) {
    case 3:
      return paletteEntry(indexAt(x, y, png.depth), png.transparency);
    case 0:
      return {v(0), v(0), v(0), 1};
    case 4:
      return {v(0), v(0), v(0), v(1)};
    case 2:
      return {v(0), v(1), v(2), 1};
    default:
      return {v(0), v(1), v(2), v(3)};
  }
}

}  // namespace

TEST(Png, EveryColourTypeAndRowFilterDecodesToItsPixels) {
  harness::TempDir dir;
  std::vector<Png> cases;
  for (const int colour : {0, 2, 3, 4, 6}) {
    for (int filter = -1; filter <= 4; ++filter) cases.push_back({.colour = colour, .filter = filter});
  }
  for (const int depth : {1, 2, 4, 8}) {
    cases.push_back({.width = 13, .height = 6, .colour = 3, .depth = depth, .transparency = true});
  }
  // Large enough to be unpacked in a block of pages of its own.
  cases.push_back({.width = 300, .height = 300, .colour = 6});
  cases.push_back({.width = 301, .height = 250, .colour = 2});
  cases.push_back({.width = 517, .height = 300, .colour = 3, .transparency = true});
  for (const Png& png : cases) {
    const std::string name = "colour " + std::to_string(png.colour) + " depth " + std::to_string(png.depth) +
                             " filter " + std::to_string(png.filter) + " " + std::to_string(png.width) + "x" +
                             std::to_string(png.height);
    const auto file = write(dir / "p.png", pngBytes(png));
    std::string error;
    const auto bitmap = Bitmap::decode(file, error);
    ASSERT_TRUE(bitmap) << name << ": " << error;
    ASSERT_EQ(bitmap->width(), png.width) << name;
    ASSERT_EQ(bitmap->height(), png.height) << name;
    int wrong = 0;
    for (int y = 0; y < png.height; ++y) {
      for (int x = 0; x < png.width; ++x) {
        const Color got = bitmap->pixel(x, y), want = expected(png, x, y);
        const auto off = [](double a, double b) { return std::abs(a - b) > 0.01; };
        const bool colourOff = want.a > 0 && (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b));
        if (colourOff || off(got.a, want.a)) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << name;
  }
}

// An RGB picture with a transparent colour goes to the general decoder, which
// makes that colour's pixels transparent.
TEST(Png, ATransparentColourStillDecodes) {
  harness::TempDir dir;
  std::string error;
  const auto keyed =
      Bitmap::decode(write(dir / "k.png", pngBytes({.colour = 2, .transparency = true})), error);
  ASSERT_TRUE(keyed) << error;
  EXPECT_EQ(keyed->pixel(0, 0).a, 0);
  EXPECT_EQ(keyed->pixel(1, 0).a, 1);
}

TEST(Png, DamagedFilesDecodeToNothingAndSayWhy) {
  harness::TempDir dir;
  const Bytes good = pngBytes({.width = 40, .height = 30, .colour = 6});
  const auto idat = static_cast<std::size_t>(33 + 8);  // the first image data byte
  struct Damage {
    const char* what;
    Bytes bytes;
  };
  std::vector<Damage> cases{
      {"cut short", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))},
      {"a flipped byte", good},
      {"no image data", Bytes(good.begin(), good.begin() + 33)},
      {"an unknown filter", pngBytes({.width = 40, .height = 30, .colour = 6, .filter = 7})},
  };
  cases[1].bytes[idat + 20] ^= 0x40;
  cases[2].bytes.insert(cases[2].bytes.end(), good.end() - 12, good.end());  // straight to the end chunk
  for (const auto& [what, bytes] : cases) {
    std::string error;
    EXPECT_FALSE(Bitmap::decode(write(dir / "d.png", bytes), error)) << what;
    EXPECT_FALSE(error.empty()) << what;
  }
}
