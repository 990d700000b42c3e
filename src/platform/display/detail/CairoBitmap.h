// What a Bitmap is inside the platform layer: a Cairo image surface.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>

#include "platform/display/Bitmap.h"

namespace platform {

struct Bitmap::Impl {
  cairo_surface_t* surface = nullptr;
  explicit Impl(cairo_surface_t* s) : surface(s) {}
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  ~Impl() {
    if (surface) cairo_surface_destroy(surface);
  }
};

// An image surface whose pixels, when they take more than a few pages, live in a
// block of PageBlocks::pixels(), given back when the surface is destroyed, however
// late. `cleared`: transparent, as Cairo's own are; else a reused block keeps its
// old bytes, for a caller that writes every pixel. `room`: that many bytes more
// after the pixels, in the same block, for a decoder that unpacks a picture where
// its pixels will lie. Null on failure.
cairo_surface_t* newImageSurface(cairo_format_t format, int width, int height, bool cleared,
                                 std::size_t room = 0);

// A straight channel times its alpha, rounded as (c * a + 127) / 255 is for
// values up to 255, without the division; at a = 255 it is c itself.
constexpr std::uint32_t premultipliedChannel(std::uint32_t c, std::uint32_t a) {
  const std::uint32_t t = c * a + 128;
  return (t + (t >> 8)) >> 8;
}

inline std::shared_ptr<Bitmap> wrapSurface(cairo_surface_t* s) {
  if (!s || cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    if (s) cairo_surface_destroy(s);
    return nullptr;
  }
  return std::make_shared<Bitmap>(std::make_unique<Bitmap::Impl>(s));
}

// Pixels of that size, transparent or, not `cleared`, to be written whole.
inline std::shared_ptr<Bitmap> newBitmap(int width, int height, bool cleared) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return nullptr;
  return wrapSurface(newImageSurface(CAIRO_FORMAT_ARGB32, width, height, cleared));
}

}  // namespace platform
