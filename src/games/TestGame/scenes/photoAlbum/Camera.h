// The camera: a photo of what the player sees (the current scene with its overlay
// scenes and worn-item overlays, without the HUD, the inventory bar or the album)
// into the photo store, as a main picture and a thumbnail.
#pragma once

#include "games/TestGame/scenes/hud/HudScript.h"

namespace brimvale {

// Names the photo by the clock's second, or the next second that no photo has
// taken yet, so that two photos in one second both stay. A photo whose main
// picture could not be written is not announced.
void takePhoto(tandril::Callbacks& cb, PhotoNames names);

}  // namespace brimvale
