/*
 * Builds the opening bytes of a PNG by hand, writes them and some broken variants to a file, and
 * checks which fields getPngInfo can fill from each.
 */
#include "Tandril/ext/PngHeader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "harness/TempDir.h"

namespace {

using tandril::PngInfo;

// The signature, then the image header chunk of a picture of that size.
std::string pngStart(std::uint32_t width, std::uint32_t height) {
  std::string b = "\x89PNG\r\n\x1a\n";
  // The length is passed because a plain literal would end at its first zero byte.
  b += std::string("\0\0\0\x0d", 4) + "IHDR";
  for (const std::uint32_t v : {width, height}) {
    // Highest byte first, as PNG stores numbers: 480 becomes 00 00 01 E0.
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<char>((v >> shift) & 0xFF));
  }
  b += std::string("\x08\x06\x00\x00\x00", 5);  // depth 8, RGBA, compression, filter, interlace
  return b + "CRC!";
}

TEST(PngHeader, ReadsTheSizeAndFormatFromTheImageHeader) {
  harness::TempDir dir;
  const std::string png = pngStart(480, 320);
  struct Case {
    std::string what, bytes;
    PngInfo expected;
  };
  // The width ends at byte 20, so a cut at 22 leaves half a height: the width is reported and the
  // rest stays empty.
  const std::vector<Case> cases = {
      {"a PNG", png, {480, 320, 8, 6, 0, 0}},
      {"a PNG cut inside its header", png.substr(0, 22), {480, {}, {}, {}, {}, {}}},
      {"a JPEG", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01", 16), {}},
      {"an empty file", "", {}},
      {"a header off the four-byte groups", "x" + png, {}},
  };
  for (const auto& c : cases) {
    std::ofstream(dir / "picture.png", std::ios::binary) << c.bytes;
    EXPECT_EQ(tandril::getPngInfo("picture.png", dir.path()), c.expected) << c.what;
  }
  EXPECT_EQ(tandril::getPngInfo("missing.png", dir.path()), PngInfo{});
}

}  // namespace
