#include "platform/audio/detail/Decoder.h"

#include <sndfile.h>

#include <system_error>

#include "platform/files/Log.h"

namespace platform::detail {

struct Decoder::File {
  SNDFILE* handle = nullptr;
  File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() {
    if (handle) sf_close(handle);
  }
};

std::unique_ptr<Decoder> Decoder::open(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    log::warn("Cannot read sound {}: no such file", path.string());
    return nullptr;
  }
  auto file = std::make_unique<File>();
  SF_INFO info{};
  file->handle = sf_open(path.c_str(), SFM_READ, &info);
  if (!file->handle) {
    log::warn("Cannot read sound {}: {}", path.string(), sf_strerror(nullptr));
    return nullptr;
  }
  if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0 || info.frames <= 0) {
    log::warn("Cannot read sound {}: {} channels at {} Hz, {} frames; mono or stereo wanted", path.string(),
              info.channels, info.samplerate, static_cast<std::int64_t>(info.frames));
    return nullptr;
  }
  const PcmFormat format{info.frames, info.samplerate, info.channels};
  return std::make_unique<Decoder>(std::move(file), format, path);
}

Decoder::Decoder(std::unique_ptr<File> file, PcmFormat format, std::filesystem::path path)
    : file_(std::move(file)), format_(format), path_(std::move(path)) {}

Decoder::~Decoder() = default;

std::int64_t Decoder::read(std::span<std::int16_t> out) {
  const auto wanted = static_cast<sf_count_t>(out.size() / format_.channels);
  if (wanted == 0) return 0;
  const sf_count_t got = sf_readf_short(file_->handle, out.data(), wanted);
  if (got < wanted && sf_error(file_->handle) != SF_ERR_NO_ERROR && !damageLogged_) {
    damageLogged_ = true;
    log::warn("Sound {} is damaged: {}", path_.string(), sf_strerror(file_->handle));
  }
  return got;
}

bool Decoder::seek(std::int64_t frame) { return sf_seek(file_->handle, frame, SEEK_SET) >= 0; }

std::optional<Pcm> decodeWhole(const std::filesystem::path& path) {
  auto decoder = Decoder::open(path);
  if (!decoder) return std::nullopt;
  // Sounds are held whole for short effects; a header that claims hours is damaged,
  // or music that should be streamed, and must not make us allocate it.
  constexpr std::int64_t longestSeconds = 600;
  if (decoder->format().frames > longestSeconds * decoder->format().rate) {
    log::warn("Cannot read sound {}: longer than {} s; play it as a stream", path.string(), longestSeconds);
    return std::nullopt;
  }
  Pcm pcm{decoder->format(), {}};
  pcm.samples.resize(static_cast<std::size_t>(pcm.format.frames) * pcm.format.channels);
  const std::int64_t got = decoder->read(pcm.samples);
  if (got < pcm.format.frames) {
    if (!decoder->damaged())
      log::warn("Cannot read sound {}: it ends after {} of {} frames", path.string(), got, pcm.format.frames);
    return std::nullopt;
  }
  return pcm;
}

}  // namespace platform::detail
