// The game's own PNGs decoded without the general decoder: 8-bit grey, grey and
// alpha, RGB or RGBA with no transparent colour, and palettes of 1 to 8 bits, not
// interlaced, which is every large picture that the art pipeline writes and every
// PNG that the game saves.
// The compressed rows are inflated where the pixels will lie and unpacked in one
// pass into Cairo's premultiplied 0xAARRGGBB, so a picture costs one block of its
// own size and a third of the general decoder's time.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <span>
#include <string>

namespace platform::detail {

struct PngDecoding {
  enum class Outcome {
    Decoded,  // `surface` holds the picture, the caller's to destroy
    NotMine,  // not a PNG of those kinds: the general decoder takes it
    Damaged,  // a PNG of those kinds that cannot be read; `error` says why
  };
  Outcome outcome = Outcome::NotMine;
  cairo_surface_t* surface = nullptr;
  std::string error;
};

// Decodes the bytes of a file, which it uses as its own space: they hold no PNG
// afterwards. Writes no log, so that it may run on any thread.
PngDecoding decodePng(std::span<std::uint8_t> file);

}  // namespace platform::detail
