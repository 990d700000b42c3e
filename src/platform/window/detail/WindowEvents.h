// Whether a window's system may have events waiting, asked without SDL. SDL's own
// look at the events reads the window system's connection several times over and
// polls its other sources: thirty times a second on a still screen, that was an
// eighth of the game's whole cost. This asks once, and SDL looks when it says yes.
#pragma once

struct SDL_Window;

namespace platform::detail {

class WindowEvents {
 public:
  explicit WindowEvents(SDL_Window* window);

  // True when events may be waiting: the window system has some queued or on its
  // connection, or it cannot tell (a window system other than X11).
  [[nodiscard]] bool waiting() const;

 private:
  void* display_ = nullptr;  // the X11 display, when the window is on one
  int connection_ = -1;
};

}  // namespace platform::detail
