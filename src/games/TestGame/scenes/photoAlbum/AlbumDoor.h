// What every album does as it opens over the game and as it closes again, so that
// the game under it is the same whichever album the scene table names.
#pragma once

#include <span>

namespace platform {
class Dispatcher;
}
namespace tandril {
class Callbacks;
class Scene;
}  // namespace tandril

namespace brimvale::albumDoor {

// Hides the HUD's back button (keeping its alpha in "originalAlpha"), lets go of
// the chosen item, takes the glasses off and says so, stops the screen shaking,
// clears the HUD's message and item icon, and lifts the pressed looks of the
// album's buttons.
void open(tandril::Callbacks& cb, platform::Dispatcher& events, tandril::Scene& album,
          std::span<const char* const> buttons);

// Gives the back button its alpha again, hidden where the screen now shown
// hides it, and announces that the album has closed.
void close(tandril::Callbacks& cb, platform::Dispatcher& events);

}  // namespace brimvale::albumDoor
