/*
 * Writes a WAV file field by field, low byte first on any host, and measures the level of float
 * samples. The header goes out before the samples, so its sizes come from the frame count that
 * also bounds the sample loop.
 */
#include "harness/WavTone.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>

namespace harness {

namespace {

// Masking takes the two's complement bytes of a negative sample: -2 goes out as FE FF.
void put16(std::ofstream& out, int v) {
  out.put(static_cast<char>(v & 255));
  out.put(static_cast<char>((v >> 8) & 255));
}
void put32(std::ofstream& out, std::uint32_t v) {
  put16(out, static_cast<int>(v & 0xffff));
  put16(out, static_cast<int>(v >> 16));
}

}  // namespace

void writeTone(const std::filesystem::path& file, platform::Millis length, double peak) {
  std::filesystem::create_directories(file.parent_path());
  // A part frame is dropped. 100 ms gives 4800 frames, so 9600 bytes of data and a RIFF size of
  // 9636.
  const auto frames = static_cast<std::uint32_t>(length.count() * toneRate / 1000);
  std::ofstream out(file, std::ios::binary);
  out.write("RIFF", 4);
  put32(out, 36 + frames * 2);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, toneRate);
  put32(out, toneRate * 2);
  put16(out, 2);
  put16(out, 16);
  out.write("data", 4);
  put32(out, frames * 2);
  // A whole number of periods in every millisecond, so any 10 ms has one level.
  for (std::uint32_t i = 0; i < frames; ++i) {
    put16(out, static_cast<int>(
                   std::lround(32767 * peak * std::sin(2 * std::numbers::pi * 1000.0 * i / toneRate))));
  }
}

double rms(const float* samples, std::size_t count) {
  // Without this, no samples would give 0 / 0.
  if (count == 0) return 0;
  double sum = 0;
  for (std::size_t i = 0; i < count; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return std::sqrt(sum / static_cast<double>(count));
}

}  // namespace harness
