// The three rooms off the waiting room, each played from its own first screen
// back to the waiting room: the area calls them in turn, and a test can start one
// on a room it has set up.
#pragma once

#include "playthrough/Player.h"

namespace playthrough {

// The wall of stones pressed to page 798's pattern, and the hologram's code.
void hieroglyphicRoom(Player& player);
// The glasses from the desk, worn over the book.
void specialGlassesRoom(Player& player);
// Left stick B and right stick A together: the second code on the wall.
void lightStickRoom(Player& player);

}  // namespace playthrough
