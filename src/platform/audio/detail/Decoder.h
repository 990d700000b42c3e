// Reads sound files (WAV, Ogg Vorbis, FLAC and whatever else the decoder knows) as
// 16-bit samples, whole or a piece at a time. Music is read in pieces as it plays,
// so that a long track never sits decoded in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace platform::detail {

struct PcmFormat {
  std::int64_t frames = 0;  // one frame holds a sample of every channel
  int rate = 0;
  int channels = 0;  // 1 or 2
};

class Decoder {
 public:
  struct File;

  // Nothing, with a log line, when the file is missing, damaged or has more than two
  // channels.
  static std::unique_ptr<Decoder> open(const std::filesystem::path& path);

  explicit Decoder(std::unique_ptr<File> file, PcmFormat format, std::filesystem::path path);
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder();

  [[nodiscard]] const PcmFormat& format() const { return format_; }
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  // Fills up to out.size() / channels frames from the current position and returns
  // how many it read. Fewer than asked means the end, or damage met on the way (which
  // is logged once and then read as the end).
  std::int64_t read(std::span<std::int16_t> out);
  // False when the decoder cannot move there.
  bool seek(std::int64_t frame);
  // Whether damage has been met (and logged).
  [[nodiscard]] bool damaged() const { return damageLogged_; }

 private:
  std::unique_ptr<File> file_;
  PcmFormat format_;
  std::filesystem::path path_;
  bool damageLogged_ = false;
};

// The format of a file, read as cheaply as its kind allows: an Ogg Vorbis file's from
// its first and last pages, with no decoder set up; any other's by opening it.
// Nothing, with a log line, when the file cannot be opened.
std::optional<PcmFormat> readFormat(const std::filesystem::path& path);

// A whole file decoded: nothing, with a log line, when any of it cannot be read.
struct Pcm {
  PcmFormat format;
  std::vector<std::int16_t> samples;  // interleaved
};
std::optional<Pcm> decodeWhole(const std::filesystem::path& path);

}  // namespace platform::detail
