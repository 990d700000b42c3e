// Notes kept as the strokes themselves: one record per photo, in the game's data
// box named after the photo's time stamp, under the key "table":
//
//   {"lines":  [{"x1", "y1", "x2", "y2", "width", "colour": [r, g, b(, a)]}, ...],
//    "points": [{"x", "y", "radius", "colour"}, ...]}
//
// Positions are content units of the photo's own 480 by 320 picture, so the
// strokes can be laid over the photo at any size. Colours are on the 0 to 255
// scale.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "games/TestGame/scenes/photoAlbum/Canvas.h"

namespace tandril {
class Callbacks;
}
namespace platform {
class Display;
}

namespace brimvale::strokes {

// Only a photo's time stamp ("1767225610" or "1767225610-1767225610") names a
// box, so that no file dropped into the photos folder reaches the game's own.
[[nodiscard]] bool isTimeStamp(std::string_view name);

// The photo's record, its entries of the wrong shape left out; nothing when it
// has none.
[[nodiscard]] std::optional<nlohmann::json> read(tandril::Callbacks& cb, const std::string& time);

// Adds the layer's strokes to the photo's record, each carried from the screen
// into the photo by `toPhoto` (a position) and `scale` (a width).
void append(tandril::Callbacks& cb, const std::string& time, const Canvas& canvas,
            const std::function<platform::Point(platform::Point)>& toPhoto, double scale);

void remove(tandril::Callbacks& cb, const std::string& time);

// Every dot, then every segment, into the group, opaque, in the photo's units.
void draw(platform::Display& display, platform::Group& group, const nlohmann::json& record);

}  // namespace brimvale::strokes
