/*
 * Turns sound files into 16-bit samples through libsndfile, and reads an Ogg Vorbis file's format
 * straight from its pages. Both free functions build on Decoder::open, which checks the header
 * before a Decoder exists: decodeWhole reads everything in one call, while readFormat turns to it
 * only when the Ogg shortcut gives no usable format. Each read goes on where the last read or seek
 * left the file.
 */
#include "platform/audio/detail/Decoder.h"

#include <ogg/ogg.h>
#include <sndfile.h>

#include <array>
#include <fstream>
#include <string_view>
#include <system_error>

#include "platform/files/Log.h"

namespace platform::detail {

struct Decoder::File {
  SNDFILE* handle = nullptr;
  File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  // The handle is still null when sf_open failed, and then there is nothing to close.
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
    // With no handle to ask, the null argument fetches the reason of the failed open.
    log::warn("Cannot read sound {}: {}", path.string(), sf_strerror(nullptr));
    return nullptr;
  }
  // Callers divide by the rate and the frame count, so neither may be zero past this point.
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
  // Whole frames only: room for 5 stereo samples asks for 2 frames and leaves the fifth untouched.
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

namespace {

// Feeds bytes from `in` into the page reader and takes out every whole page.
template <typename OnPage>
void readPages(std::istream& in, std::streamsize limit, OnPage&& onPage) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  ogg_page page;
  std::streamsize done = 0;
  bool more = true;
  while (more && done < limit) {
    const std::streamsize n = std::min<std::streamsize>(4096, limit - done);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(n));
    in.read(buffer, n);
    const std::streamsize got = in.gcount();
    if (got <= 0) break;
    done += got;
    ogg_sync_wrote(&sync, static_cast<long>(got));
    // A negative result means bytes were skipped to find a page start, so the loop goes on; that
    // is what lets a read begin in the middle of a page. Zero means more bytes are needed.
    for (int r; more && (r = ogg_sync_pageout(&sync, &page)) != 0;) {
      if (r == 1) more = onPage(page);
    }
  }
  ogg_sync_clear(&sync);
}

std::uint32_t littleEndian(const unsigned char* b) {
  // The top byte is widened to unsigned first, as a value of 128 or more would otherwise be
  // shifted into the sign bit of an int.
  return b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

// The channels and rate stand in the identification header, the first packet of the
// first page; the length is the last page's position, counted in frames.
std::optional<PcmFormat> oggVorbisFormat(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::array<char, 4> magic{};
  if (!in.read(magic.data(), 4) || std::string_view(magic.data(), 4) != "OggS") return std::nullopt;
  in.seekg(0);
  std::optional<PcmFormat> format;
  int serial = 0;
  readPages(in, 65536, [&](ogg_page& page) {
    // The rate ends at byte 15, hence at least 16 bytes. Either way the answer is false, so only
    // the first page is looked at.
    if (!ogg_page_bos(&page) || page.body_len < 16) return false;
    const auto* b = page.body;
    if (b[0] != 1 || std::string_view(reinterpret_cast<const char*>(b) + 1, 6) != "vorbis" ||
        littleEndian(b + 7) != 0)
      return false;
    serial = ogg_page_serialno(&page);
    format = PcmFormat{0, static_cast<int>(littleEndian(b + 12)), b[11]};
    return false;
  });
  if (!format || format->rate <= 0 || format->channels < 1) return std::nullopt;
  // A file shorter than the limit may have hit its end above, and the seeks would fail with that
  // state still set.
  in.clear();
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  const std::streamoff tail = std::min<std::streamoff>(size, 65536);
  in.seekg(size - tail);
  std::int64_t last = -1;
  readPages(in, tail, [&](ogg_page& page) {
    // Position -1 marks a page on which no packet ends. Pages come in file order, so the last
    // match stays.
    if (ogg_page_serialno(&page) == serial && ogg_page_granulepos(&page) >= 0)
      last = ogg_page_granulepos(&page);
    return true;
  });
  if (last <= 0) return std::nullopt;
  format->frames = last;
  return format;
}

}  // namespace

std::optional<PcmFormat> readFormat(const std::filesystem::path& path) {
  // More than two channels falls through to Decoder::open, which refuses the file and logs why.
  if (auto format = oggVorbisFormat(path); format && format->channels <= 2) return format;
  auto decoder = Decoder::open(path);
  if (!decoder) return std::nullopt;
  return decoder->format();
}

std::optional<Pcm> decodeWhole(const std::filesystem::path& path) {
  auto decoder = Decoder::open(path);
  if (!decoder) return std::nullopt;
  // Sounds are held whole for short effects; a header that claims hours is damaged,
  // or music that should be streamed, and must not make us allocate it.
  constexpr std::int64_t longestSeconds = 600;
  // At 44,100 Hz the limit is 26,460,000 frames; exactly that many still pass.
  if (decoder->format().frames > longestSeconds * decoder->format().rate) {
    log::warn("Cannot read sound {}: longer than {} s; play it as a stream", path.string(), longestSeconds);
    return std::nullopt;
  }
  Pcm pcm{decoder->format(), {}};
  pcm.samples.resize(static_cast<std::size_t>(pcm.format.frames) * pcm.format.channels);
  const std::int64_t got = decoder->read(pcm.samples);
  if (got < pcm.format.frames) {
    // Damage was already logged by read(), so only a plain early end needs a line here.
    if (!decoder->damaged())
      log::warn("Cannot read sound {}: it ends after {} of {} frames", path.string(), got, pcm.format.frames);
    return std::nullopt;
  }
  return pcm;
}

}  // namespace platform::detail
