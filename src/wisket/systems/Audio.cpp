/*
 * Applies the master volume and keeps it in the store together with the mute flag. Muting is a
 * volume of 0 plus a remembered earlier volume, so the order of reads and writes below decides
 * what unmute can bring back.
 */
#include "wisket/systems/Audio.h"

#include "platform/audio/Audio.h"
#include "wisket/systems/Data.h"

namespace wisket {

namespace {
std::optional<double> storedNumber(const Data* store, std::string_view key) {
  if (!store) return std::nullopt;
  const auto value = store->get(std::string(key));
  return value ? asNumber(*value) : std::nullopt;
}
}  // namespace

void Audio::postInit() {
  if (const auto volume = storedNumber(store_, volumeKey)) setVolume(*volume);
  // The stored flag is already true here, so mute leaves the remembered volume alone and sets 0
  // again.
  if (isMuted().value_or(false)) mute();
}

void Audio::setVolume(double volume) {
  audio_.setVolume(platform::Audio::master, volume);
  if (store_) store_->set(std::string(volumeKey), volume);
}

double Audio::getVolume() const { return audio_.volume(platform::Audio::master); }

void Audio::mute() {
  // Must come before setVolume(0). Muting at 0.6 remembers 0.6; a second mute skips this line,
  // which would otherwise remember 0.
  if (!isMuted().value_or(false) && store_) store_->set(std::string(preMuteKey), getVolume());
  setVolume(0);
  if (store_) store_->set(std::string(mutedKey), true);
}

void Audio::unmute() {
  setVolume(storedNumber(store_, preMuteKey).value_or(1));
  if (!store_) return;
  store_->set(std::string(preMuteKey), std::nullopt);
  store_->set(std::string(mutedKey), false);
}

std::optional<bool> Audio::isMuted() const {
  if (!store_) return std::nullopt;
  const auto value = store_->get(std::string(mutedKey));
  if (!value || !value->is_boolean()) return std::nullopt;
  return value->get<bool>();
}

bool Audio::toggleMute() {
  if (isMuted().value_or(false)) {
    unmute();
  } else {
    mute();
  }
  return isMuted().value_or(false);
}

}  // namespace wisket
