// What a Bitmap is inside the platform layer: a Cairo image surface.
#pragma once

#include <cairo.h>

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

inline std::shared_ptr<Bitmap> wrapSurface(cairo_surface_t* s) {
  if (!s || cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    if (s) cairo_surface_destroy(s);
    return nullptr;
  }
  return std::make_shared<Bitmap>(std::make_unique<Bitmap::Impl>(s));
}

}  // namespace platform
