// Handles to loaded sounds and streams. A sound is decoded whole when it loads, for
// effects; a stream is decoded piece by piece as it plays, for music. Handles are
// shared: copies refer to one sound, compare equal, and stay safe to use after the
// sound is disposed of or its Audio is gone, when they simply play nothing.
#pragma once

#include <memory>

#include "platform/time/Clock.h"

namespace platform {

namespace detail {
struct SoundData;
struct StreamData;
}  // namespace detail

class Sound {
 public:
  Sound() = default;
  explicit Sound(std::shared_ptr<detail::SoundData> data) : data_(std::move(data)) {}

  // False for a file that did not load, after disposal, and once its Audio is gone.
  [[nodiscard]] explicit operator bool() const;
  // Length of one pass; zero when the handle is empty.
  [[nodiscard]] Millis duration() const;
  friend bool operator==(const Sound&, const Sound&) = default;

  [[nodiscard]] const std::shared_ptr<detail::SoundData>& data() const { return data_; }

 private:
  std::shared_ptr<detail::SoundData> data_;
};

class Stream {
 public:
  Stream() = default;
  explicit Stream(std::shared_ptr<detail::StreamData> data) : data_(std::move(data)) {}

  [[nodiscard]] explicit operator bool() const;
  [[nodiscard]] Millis duration() const;
  friend bool operator==(const Stream&, const Stream&) = default;

  [[nodiscard]] const std::shared_ptr<detail::StreamData>& data() const { return data_; }

 private:
  std::shared_ptr<detail::StreamData> data_;
};

}  // namespace platform
