#include "platform/display/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "platform/device/Memory.h"
#include "platform/display/detail/CairoBitmap.h"
#include "platform/display/detail/PngDecoder.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Log.h"

namespace platform {

Bitmap::Bitmap(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Bitmap::~Bitmap() = default;

int Bitmap::width() const { return cairo_image_surface_get_width(impl_->surface); }
int Bitmap::height() const { return cairo_image_surface_get_height(impl_->surface); }

namespace {

// A surface's own block: of PageBlocks::pixels(), or of the heap when small.
struct PixelBlock {
  void* data;
  std::size_t bytes;
  bool paged;
};

const cairo_user_data_key_t pixelBlockKey{};

void givePixelBlock(void* p) {
  const std::unique_ptr<PixelBlock> block(static_cast<PixelBlock*>(p));
  if (block->paged) {
    PageBlocks::pixels().give(block->data, block->bytes);
  } else {
    const std::unique_ptr<std::uint8_t[]> heap(static_cast<std::uint8_t*>(block->data));
  }
}

}  // namespace

cairo_surface_t* newImageSurface(cairo_format_t format, int width, int height, bool cleared,
                                 std::size_t room) {
  const int stride = cairo_format_stride_for_width(format, width);
  if (stride <= 0 || height <= 0) return nullptr;
  const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
  // Small ones stay in the heap, among blocks of their size: a block of pages each
  // would cost a mapping and most of a page.
  constexpr std::size_t small = 256 * 1024;
  if (bytes < small && room == 0) return cairo_image_surface_create(format, width, height);
  const std::size_t whole = bytes + room;
  const bool paged = whole >= small;
  void* data = nullptr;
  if (paged) {
    data = PageBlocks::pixels().take(whole, cleared);
  } else {
    data = (cleared ? std::make_unique<std::uint8_t[]>(whole)
                    : std::make_unique_for_overwrite<std::uint8_t[]>(whole))
               .release();
  }
  if (!data) return nullptr;
  // Owned by the surface, which gives the block back when it is destroyed.
  PixelBlock* block = std::make_unique<PixelBlock>(PixelBlock{data, whole, paged}).release();
  cairo_surface_t* s =
      cairo_image_surface_create_for_data(static_cast<unsigned char*>(data), format, width, height, stride);
  if (cairo_surface_set_user_data(s, &pixelBlockKey, block, givePixelBlock) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    givePixelBlock(block);
    return nullptr;
  }
  return s;
}

std::shared_ptr<Bitmap> Bitmap::create(int width, int height) { return newBitmap(width, height, true); }

namespace {

// The decoder writes a picture into a surface of its own before it is converted
// into ours, as large as the picture: SDL's large blocks come from the picture
// pages too, and its small ones from where they came before. A block that SDL got
// before these were set is still freed by the functions that it came from.
class DecoderMemory {
 public:
  static void install() {
    static const bool installed = [] {
      DecoderMemory* self =
          std::make_unique<DecoderMemory>().release();  // for the process: SDL may free late
      SDL_GetMemoryFunctions(&self->malloc_, &self->calloc_, &self->realloc_, &self->free_);
      instance = self;
      return SDL_SetMemoryFunctions(take, takeZeroed, resize, give) == 0;
    }();
    (void)installed;
  }

 private:
  static constexpr std::size_t large = 256 * 1024;
  static inline DecoderMemory* instance = nullptr;

  static void* SDLCALL take(std::size_t bytes) {
    if (bytes >= large) {
      if (void* p = PageBlocks::pixels().take(bytes, false)) return instance->note(p, bytes);
    }
    return instance->malloc_(bytes);
  }

  static void* SDLCALL takeZeroed(std::size_t count, std::size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    if (count * size >= large) {
      if (void* p = PageBlocks::pixels().take(count * size, true)) return instance->note(p, count * size);
    }
    return instance->calloc_(count, size);
  }

  static void* SDLCALL resize(void* block, std::size_t bytes) {
    const std::size_t had = instance->forget(block);
    if (had == 0) return instance->realloc_(block, bytes);
    void* moved = bytes == 0 ? nullptr : take(bytes);
    if (!moved && bytes != 0) {
      instance->note(block, had);  // as realloc does, the old block stays when there is no new one
      return nullptr;
    }
    if (moved) std::memcpy(moved, block, std::min(had, bytes));
    PageBlocks::pixels().give(block, had);
    return moved;
  }

  static void SDLCALL give(void* block) {
    if (!block) return;
    if (const std::size_t had = instance->forget(block)) {
      PageBlocks::pixels().give(block, had);
    } else {
      instance->free_(block);
    }
  }

  void* note(void* block, std::size_t bytes) {
    std::scoped_lock lock(mutex_);
    blocks_[block] = bytes;
    return block;
  }

  // The size of one of our blocks, no longer ours; 0 for one from the heap.
  std::size_t forget(void* block) {
    std::scoped_lock lock(mutex_);
    const auto it = blocks_.find(block);
    if (it == blocks_.end()) return 0;
    const std::size_t bytes = it->second;
    blocks_.erase(it);
    return bytes;
  }

  SDL_malloc_func malloc_ = nullptr;
  SDL_calloc_func calloc_ = nullptr;
  SDL_realloc_func realloc_ = nullptr;
  SDL_free_func free_ = nullptr;
  std::mutex mutex_;
  std::map<void*, std::size_t> blocks_;
};

}  // namespace

std::shared_ptr<Bitmap> Bitmap::load(const std::filesystem::path& file) {
  std::string error;
  auto bitmap = decode(file, error);
  if (!bitmap && !error.empty()) log::warn("Cannot read picture {}: {}", file.string(), error);
  return bitmap;
}

namespace {

// Four channels of eight bits (or three and a pad) in 32-bit pixels, in any order.
bool eightBitsInThirtyTwo(const SDL_PixelFormat& f) {
  return f.BytesPerPixel == 4 && f.Rloss == 0 && f.Gloss == 0 && f.Bloss == 0 &&
         (f.Amask == 0 || f.Aloss == 0);
}

struct Straight {
  std::uint32_t r, g, b, a;
};

// Every pixel of `from`, read into straight channels by `read`, into Cairo's
// premultiplied 0xAARRGGBB; `to` may be `from`. With a reader whose layout is known
// when compiled the loop has no branch and is vectorised, where the layout read from
// the format took a fifth of a full-screen picture's decoding.
template <typename Read>
void premultiplyRows(const void* from, int fromPitch, int width, int height, std::uint8_t* to, int toStride,
                     Read read) {
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(from) +
                                                            static_cast<std::ptrdiff_t>(y) * fromPitch);
    auto* out = reinterpret_cast<std::uint32_t*>(to + static_cast<std::ptrdiff_t>(y) * toStride);
    for (int x = 0; x < width; ++x) {
      const Straight c = read(in[x]);
      out[x] = (c.a << 24) | (premultipliedChannel(c.r, c.a) << 16) | (premultipliedChannel(c.g, c.a) << 8) |
               premultipliedChannel(c.b, c.a);
    }
  }
}

// A closure type of its own for each layout, so that each has its own loop.
template <int R, int G, int B>
constexpr auto eightBitChannels = [](std::uint32_t p) {
  return Straight{(p >> R) & 255, (p >> G) & 255, (p >> B) & 255, p >> 24};
};

// Straight colour and alpha of any such layout into Cairo's premultiplied
// 0xAARRGGBB, pixel by pixel; `to` may be `from`.
void premultiplyInto(const SDL_PixelFormat& f, const void* from, int fromPitch, int width, int height,
                     std::uint8_t* to, int toStride) {
  const auto is = [&f](int r, int g, int b) {
    return f.Amask == 0xff000000u && f.Rshift == r && f.Gshift == g && f.Bshift == b;
  };
  // The decoders' own layouts: bytes R, G, B, A from PNG, and 0xAARRGGBB.
  if (is(0, 8, 16))
    return premultiplyRows(from, fromPitch, width, height, to, toStride, eightBitChannels<0, 8, 16>);
  if (is(16, 8, 0))
    return premultiplyRows(from, fromPitch, width, height, to, toStride, eightBitChannels<16, 8, 0>);
  premultiplyRows(from, fromPitch, width, height, to, toStride, [&f](std::uint32_t p) {
    return Straight{(p & f.Rmask) >> f.Rshift, (p & f.Gmask) >> f.Gshift, (p & f.Bmask) >> f.Bshift,
                    f.Amask ? (p & f.Amask) >> f.Ashift : 255};
  });
}

void freeDecoderPixels(void* pixels) { SDL_SIMDFree(pixels); }
const cairo_user_data_key_t decoderPixelsKey{};

// A decoded surface of 8-bit channels in 32 bits, rows as Cairo lays them in pixels
// that SDL allocated, can become the drawing surface itself: converted where it lies
// and handed over, with no second picture-sized block.
bool adoptable(const SDL_Surface& raw) {
  return eightBitsInThirtyTwo(*raw.format) && (raw.flags & SDL_SIMD_ALIGNED) != 0 && raw.w <= 16384 &&
         raw.h <= 16384 && (raw.flags & SDL_PREALLOC) == 0 && !SDL_MUSTLOCK(&raw) &&
         raw.pitch == cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, raw.w);
}

// Takes the surface, adoptable as above, and frees it; nothing when Cairo cannot
// take its pixels.
std::shared_ptr<Bitmap> adopt(SDL_Surface* raw) {
  auto* pixels = static_cast<std::uint8_t*>(raw->pixels);
  cairo_surface_t* s =
      cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, raw->w, raw->h, raw->pitch);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_set_user_data(s, &decoderPixelsKey, pixels, freeDecoderPixels) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    SDL_FreeSurface(raw);
    return nullptr;
  }
  premultiplyInto(*raw->format, pixels, raw->pitch, raw->w, raw->h, pixels, raw->pitch);
  cairo_surface_mark_dirty(s);
  // The pixels are the Cairo surface's now, and freed with it.
  raw->flags |= SDL_PREALLOC;
  SDL_FreeSurface(raw);
  return wrapSurface(s);
}

constexpr std::array<unsigned char, 8> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool startsAsPng(const std::filesystem::path& file) {
  std::array<unsigned char, 8> head{};
  std::ifstream in(file, std::ios::binary);
  return in.read(reinterpret_cast<char*>(head.data()), head.size()) && head == pngSignature;
}

// A picture file's bytes, read whole, to be decoded from memory. A large one lies in
// a block of pages, as pixels do, so that decoding on several threads leaves no
// heap behind it.
class FileBytes {
 public:
  FileBytes() = default;
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;
  ~FileBytes() {
    if (paged_) PageBlocks::pixels().give(data_, size_);
  }

  bool read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size <= 0 || size > std::numeric_limits<int>::max()) return false;
    size_ = static_cast<std::size_t>(size);
    constexpr std::size_t large = 256 * 1024;
    paged_ = size_ >= large;
    if (paged_) {
      data_ = static_cast<std::uint8_t*>(PageBlocks::pixels().take(size_, false));
      paged_ = data_ != nullptr;
      if (!paged_) return false;
    } else {
      heap_.resize(size_);
      data_ = heap_.data();
    }
    in.seekg(0);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(data_), size));
  }

  [[nodiscard]] std::span<std::uint8_t> bytes() const { return {data_, size_}; }

 private:
  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  bool paged_ = false;
  std::vector<std::uint8_t> heap_;
};

}  // namespace

std::shared_ptr<Bitmap> Bitmap::decode(const std::filesystem::path& file, std::string& error) {
  // Once, before any decoding: the decoders' own set-up is not made for several
  // threads at once, their decoding is.
  static const bool ready = [] {
    DecoderMemory::install();
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return true;
  }();
  (void)ready;
  SDL_Surface* raw = nullptr;
  if (startsAsPng(file)) {
    FileBytes bytes;
    if (!bytes.read(file)) {
      error = "cannot read the file";
      return nullptr;
    }
    detail::PngDecoding png = detail::decodePng(bytes.bytes());
    if (png.outcome == detail::PngDecoding::Outcome::Decoded) return wrapSurface(png.surface);
    if (png.outcome == detail::PngDecoding::Outcome::Damaged) {
      error = std::move(png.error);
      return nullptr;
    }
    raw = IMG_Load_RW(SDL_RWFromConstMem(bytes.bytes().data(), static_cast<int>(bytes.bytes().size())), 1);
  } else {
    // Any other kind is read as the decoder goes, without a copy of the file.
    raw = IMG_Load(file.c_str());
  }
  if (!raw) {
    error = IMG_GetError();
    return nullptr;
  }
  if (SDL_ISPIXELFORMAT_INDEXED(raw->format->format) || SDL_HasColorKey(raw)) {
    // A palette or a transparent colour is turned into plain colour and alpha first.
    SDL_Surface* plain = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    raw = plain;
    if (!raw) return nullptr;
  }
  if (adoptable(*raw)) return adopt(raw);
  // Every pixel is converted into it, so a reused block needs no clearing first.
  auto bitmap = newBitmap(raw->w, raw->h, false);
  if (!bitmap) {
    SDL_FreeSurface(raw);
    return nullptr;
  }
  cairo_surface_t* s = bitmap->impl().surface;
  cairo_surface_flush(s);
  auto* dst = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  SDL_LockSurface(raw);
  bool converted = true;
  if (eightBitsInThirtyTwo(*raw->format)) {
    premultiplyInto(*raw->format, raw->pixels, raw->pitch, raw->w, raw->h, dst, stride);
  } else {
    // Any other layout, as JPEG's three channels, goes to straight ARGB first.
    converted = SDL_ConvertPixels(raw->w, raw->h, raw->format->format, raw->pixels, raw->pitch,
                                  SDL_PIXELFORMAT_ARGB8888, dst, stride) == 0;
    if (!converted) error = SDL_GetError();
    if (converted && SDL_ISPIXELFORMAT_ALPHA(raw->format->format)) {
      static const SDL_PixelFormat* const argb = SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888);
      if (argb) premultiplyInto(*argb, dst, stride, raw->w, raw->h, dst, stride);
    }
  }
  SDL_UnlockSurface(raw);
  SDL_FreeSurface(raw);
  if (!converted) return nullptr;
  cairo_surface_mark_dirty(s);
  return bitmap;
}

namespace {

std::uint32_t bigEndian(const unsigned char* b, int n) {
  std::uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = v << 8 | b[i];
  return v;
}

// A JPEG's size stands in its start-of-frame segment, which follows the tables and
// any metadata: the segments before it are skipped by their lengths.
std::optional<std::pair<int, int>> jpegSize(std::istream& in) {
  for (int segments = 0; segments < 1000; ++segments) {
    int c = in.get();
    if (c != 0xFF) return std::nullopt;
    while (c == 0xFF) c = in.get();
    if (c == EOF) return std::nullopt;
    if (c == 0x01 || (c >= 0xD0 && c <= 0xD8)) continue;  // markers without a length
    std::array<unsigned char, 7> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), 2)) return std::nullopt;
    const std::uint32_t length = bigEndian(head.data(), 2);
    if (length < 2) return std::nullopt;
    const bool frame = c >= 0xC0 && c <= 0xCF && c != 0xC4 && c != 0xC8 && c != 0xCC;
    if (frame) {
      if (length < 7 || !in.read(reinterpret_cast<char*>(head.data()), 5)) return std::nullopt;
      const auto w = static_cast<int>(bigEndian(head.data() + 3, 2));
      const auto h = static_cast<int>(bigEndian(head.data() + 1, 2));
      // A height of 0 is given later in the file: leave that to the decoder.
      if (w == 0 || h == 0) return std::nullopt;
      return std::pair{w, h};
    }
    in.seekg(length - 2, std::ios::cur);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::pair<int, int>> Bitmap::readSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), 2)) return std::nullopt;
  if (head[0] == 0xFF && head[1] == 0xD8) return jpegSize(in);
  // A PNG opens with its signature and then its header chunk, which gives the size.
  if (!in.read(reinterpret_cast<char*>(head.data()) + 2, 22) ||
      !std::equal(pngSignature.begin(), pngSignature.end(), head.begin()) ||
      std::memcmp(head.data() + 12, "IHDR", 4) != 0)
    return std::nullopt;
  const std::uint32_t w = bigEndian(head.data() + 16, 4), h = bigEndian(head.data() + 20, 4);
  if (w == 0 || h == 0 || w > 1u << 30 || h > 1u << 30) return std::nullopt;
  return std::pair{static_cast<int>(w), static_cast<int>(h)};
}

bool Bitmap::opaque() const {
  cairo_surface_t* s = impl_->surface;
  const cairo_format_t format = cairo_image_surface_get_format(s);
  if (format == CAIRO_FORMAT_RGB24) return true;
  if (format != CAIRO_FORMAT_ARGB32) return false;
  cairo_surface_flush(s);
  const auto* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < height(); ++y) {
    const auto* row = data + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < width(); ++x) {
      std::uint32_t p = 0;
      std::memcpy(&p, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
      if ((p >> 24) != 255) return false;
    }
  }
  return true;
}

Color Bitmap::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return {0, 0, 0, 0};
  cairo_surface_t* s = impl_->surface;
  cairo_surface_flush(s);
  const auto* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  if (cairo_image_surface_get_format(s) == CAIRO_FORMAT_A8) {
    return {0, 0, 0, data[static_cast<std::ptrdiff_t>(y) * stride + x] / 255.0};
  }
  std::uint32_t p = 0;
  std::memcpy(&p, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, 4);
  const double a = (p >> 24) / 255.0;
  if (a <= 0) return {0, 0, 0, 0};
  return {((p >> 16) & 255) / 255.0 / a, ((p >> 8) & 255) / 255.0 / a, (p & 255) / 255.0 / a, a};
}

std::shared_ptr<Bitmap> Bitmap::scaled(int w, int h) const {
  // Painted whole with the source operator: nothing to clear first.
  auto out = newBitmap(w, h, false);
  if (!out) return nullptr;
  cairo_t* cr = cairo_create(out->impl().surface);
  cairo_scale(cr, static_cast<double>(w) / width(), static_cast<double>(h) / height());
  cairo_set_source_surface(cr, impl_->surface, 0, 0);
  // Shrinking by more than half loses detail with plain bilinear sampling.
  const bool shrinkMuch = w * 2 < width() || h * 2 < height();
  cairo_pattern_set_filter(cairo_get_source(cr), shrinkMuch ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  return out;
}

std::shared_ptr<Bitmap> Bitmap::luminanceAlpha() const {
  cairo_surface_t* a8 = newImageSurface(CAIRO_FORMAT_A8, width(), height(), true);
  auto out = wrapSurface(a8);
  if (!out) return nullptr;
  cairo_surface_flush(impl_->surface);
  const auto* src = cairo_image_surface_get_data(impl_->surface);
  const int sstride = cairo_image_surface_get_stride(impl_->surface);
  auto* dst = cairo_image_surface_get_data(a8);
  const int dstride = cairo_image_surface_get_stride(a8);
  for (int y = 0; y < height(); ++y) {
    for (int x = 0; x < width(); ++x) {
      std::uint32_t p = 0;
      std::memcpy(&p, src + static_cast<std::ptrdiff_t>(y) * sstride + x * 4, 4);
      // Premultiplied, so a transparent pixel is dark and hides.
      const double lum = 0.299 * ((p >> 16) & 255) + 0.587 * ((p >> 8) & 255) + 0.114 * (p & 255);
      dst[static_cast<std::ptrdiff_t>(y) * dstride + x] =
          static_cast<std::uint8_t>(std::clamp(lum + 0.5, 0.0, 255.0));
    }
  }
  cairo_surface_mark_dirty(a8);
  return out;
}

std::shared_ptr<Bitmap> Bitmap::tinted(Color tint) const {
  // Every pixel is written.
  auto out = newBitmap(width(), height(), false);
  if (!out) return nullptr;
  cairo_surface_flush(impl_->surface);
  const auto* src = cairo_image_surface_get_data(impl_->surface);
  auto* dst = cairo_image_surface_get_data(out->impl().surface);
  const int stride = cairo_image_surface_get_stride(impl_->surface);
  const auto ch = [](std::uint32_t v, double f) {
    return static_cast<std::uint32_t>(std::clamp(v * f + 0.5, 0.0, 255.0));
  };
  for (int y = 0; y < height(); ++y) {
    for (int x = 0; x < width(); ++x) {
      std::uint32_t p = 0;
      const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(y) * stride + x * 4;
      std::memcpy(&p, src + at, 4);
      const std::uint32_t q = (ch(p >> 24, tint.a) << 24) | (ch((p >> 16) & 255, tint.r * tint.a) << 16) |
                              (ch((p >> 8) & 255, tint.g * tint.a) << 8) | ch(p & 255, tint.b * tint.a);
      std::memcpy(dst + at, &q, 4);
    }
  }
  cairo_surface_mark_dirty(out->impl().surface);
  return out;
}

namespace {

// Encoders write into memory: a picture reaches its file whole, through the one
// writer that checks every step, or the old file stays.
cairo_status_t appendPng(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

std::size_t appendJpeg(SDL_RWops* context, const void* data, std::size_t size, std::size_t count) {
  static_cast<std::string*>(context->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  return count;
}

Sint64 jpegSize(SDL_RWops* context) {
  return static_cast<Sint64>(static_cast<std::string*>(context->hidden.unknown.data1)->size());
}

Sint64 jpegSeek(SDL_RWops* context, Sint64 offset, int whence) {
  // Only telling where it is: the encoder writes straight through.
  return offset == 0 && whence != RW_SEEK_SET ? jpegSize(context) : -1;
}

int closeJpeg(SDL_RWops* context) {
  SDL_FreeRW(context);
  return 0;
}

}  // namespace

bool Bitmap::save(const std::filesystem::path& file, int jpegQuality) const {
  const auto ext = file.extension().string();
  const bool jpeg = ext == ".jpg" || ext == ".jpeg" || ext == ".JPG";
  cairo_surface_t* s = impl_->surface;
  cairo_surface_flush(s);
  std::string bytes;
  bool ok = false;
  if (!jpeg) {
    ok = cairo_surface_write_to_png_stream(s, appendPng, &bytes) == CAIRO_STATUS_SUCCESS;
  } else {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width(), height(), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_RWops* sink = out ? SDL_AllocRW() : nullptr;
    if (sink) {
      const auto* data = cairo_image_surface_get_data(s);
      const int stride = cairo_image_surface_get_stride(s);
      for (int y = 0; y < height(); ++y) {
        std::memcpy(static_cast<std::uint8_t*>(out->pixels) + static_cast<std::ptrdiff_t>(y) * out->pitch,
                    data + static_cast<std::ptrdiff_t>(y) * stride, static_cast<std::size_t>(width()) * 4);
      }
      sink->type = SDL_RWOPS_UNKNOWN;
      sink->hidden.unknown.data1 = &bytes;
      sink->size = jpegSize;
      sink->seek = jpegSeek;
      sink->read = nullptr;
      sink->write = appendJpeg;
      sink->close = closeJpeg;
      ok = IMG_SaveJPG_RW(out, sink, 1, jpegQuality) == 0;
    }
    if (out) SDL_FreeSurface(out);
  }
  if (!ok || bytes.empty() || !writeFileAtomically(file, bytes)) {
    log::warn("Cannot write picture {}", file.string());
    return false;
  }
  return true;
}

}  // namespace platform
