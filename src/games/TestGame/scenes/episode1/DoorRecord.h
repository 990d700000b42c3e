// The record of a door between a corridor and a room: the picture of the closed
// door on its close-up, the room behind it and the corridor before it. Corridors
// carry it on their hotspots; rooms write it into their way back; the close-up
// keeps the last one it showed.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Tandril/Value.h"

namespace brimvale {

struct DoorRecord {
  // A file name in the close-up's folder.
  std::optional<std::string> back;
  std::optional<std::string> destination;
  std::optional<std::string> source;

  [[nodiscard]] tandril::Value toValue() const;
  // What a stored or layout record holds of a door: a picture name that is not a
  // plain file name, and a room or corridor that is no screen, are dropped, so
  // that a damaged save can neither reach outside the folder nor lead nowhere.
  // Nothing when the value is no record.
  [[nodiscard]] static std::optional<DoorRecord> from(
      const tandril::Value& value, const std::function<bool(const std::string&)>& isScreen);
};

}  // namespace brimvale
