// Pixels in memory: a decoded picture, a capture, a mask. Straight RGBA to the
// outside; kept premultiplied inside for drawing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/display/Geometry.h"

namespace platform {

class Bitmap {
 public:
  struct Impl;

  // Transparent pixels of that size; nothing for a size of 0 or more than 16384.
  static std::shared_ptr<Bitmap> create(int width, int height);
  // Decodes a PNG or JPEG file; nothing, with a log line, when it cannot.
  static std::shared_ptr<Bitmap> load(const std::filesystem::path& file);
  // The same, saying what went wrong instead of logging it: it may run on any thread,
  // several files at once.
  static std::shared_ptr<Bitmap> decode(const std::filesystem::path& file, std::string& error);
  // The width and height that a PNG or JPEG file declares, read from its header
  // without decoding it; nothing when the header is not one of those.
  static std::optional<std::pair<int, int>> readSize(const std::filesystem::path& file);

  explicit Bitmap(std::unique_ptr<Impl> impl);
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;
  ~Bitmap();

  [[nodiscard]] int width() const;
  [[nodiscard]] int height() const;
  [[nodiscard]] std::size_t bytes() const { return static_cast<std::size_t>(width()) * height() * 4; }
  [[nodiscard]] Color pixel(int x, int y) const;
  // Whether no pixel lets anything through: only then does a JPEG of it, which has no
  // alpha, show what it shows.
  [[nodiscard]] bool opaque() const;

  // A copy at another size, filtered bilinearly (or better when shrinking a lot).
  [[nodiscard]] std::shared_ptr<Bitmap> scaled(int width, int height) const;
  // An alpha-only copy whose alpha is this picture's light: for masks.
  [[nodiscard]] std::shared_ptr<Bitmap> luminanceAlpha() const;
  // A copy with every colour multiplied by a tint.
  [[nodiscard]] std::shared_ptr<Bitmap> tinted(Color tint) const;

  // Writes PNG, or JPEG for ".jpg" and ".jpeg" names. Writes beside the file, then
  // renames, so that a reader never sees half a picture. False on failure.
  [[nodiscard]] bool save(const std::filesystem::path& file, int jpegQuality = 90) const;

  [[nodiscard]] Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

using BitmapRef = std::shared_ptr<const Bitmap>;

}  // namespace platform
