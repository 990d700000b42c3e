#include "platform/window/detail/WindowEvents.h"

#include <SDL.h>
#include <SDL_syswm.h>

#ifdef BRIMVALE_X11
#include <X11/Xlib.h>
#include <poll.h>
#endif

namespace platform::detail {

WindowEvents::WindowEvents(SDL_Window* window) {
#ifdef BRIMVALE_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    display_ = info.info.x11.display;
    connection_ = XConnectionNumber(info.info.x11.display);
  }
#else
  (void)window;
#endif
}

bool WindowEvents::waiting() const {
#ifdef BRIMVALE_X11
  if (!display_) return true;
  // Xlib may already hold events that it read along with a reply.
  if (XEventsQueued(static_cast<Display*>(display_), QueuedAlready) > 0) return true;
  pollfd connection{connection_, POLLIN, 0};
  // Readable, or broken, which SDL should see for itself.
  return poll(&connection, 1, 0) != 0;
#else
  return true;
#endif
}

}  // namespace platform::detail
