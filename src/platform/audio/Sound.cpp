/*
 * Answers whether a handle can still be used and how long one pass lasts.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/detail/Mixer.h"

namespace platform {

namespace {
// Multiplied as floating point before dividing: 22,050 frames at 44,100 Hz come to 500 ms.
Millis lengthOf(const detail::PcmFormat& f) {
  return Millis(static_cast<double>(f.frames) * 1000.0 / f.rate);
}
}  // namespace

Sound::operator bool() const { return data_ && !data_->disposed && !data_->owner.expired(); }
Millis Sound::duration() const { return *this ? lengthOf(data_->format) : Millis(0); }

Stream::operator bool() const { return data_ && !data_->disposed && !data_->owner.expired(); }
Millis Stream::duration() const { return *this ? lengthOf(data_->format) : Millis(0); }

}  // namespace platform
