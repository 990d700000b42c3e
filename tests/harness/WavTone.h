// Sound files for tests: a mono 16-bit WAV of a steady 1 kHz tone, whose level in
// the mixed output is known, so that what plays can be heard back.
#pragma once

#include <filesystem>

#include "platform/time/Clock.h"

namespace harness {

inline constexpr int toneRate = 48000;

// Peak level from 0 to 1; the file's folders are made as needed.
void writeTone(const std::filesystem::path& file, platform::Millis length, double peak = 0.5);

// The root mean square of samples, as a tone of that peak gives peak / sqrt(2).
double rms(const float* samples, std::size_t count);

}  // namespace harness
