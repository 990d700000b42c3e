// The game's window: the device's screen letterboxed in a resizable, HiDPI-aware
// window, drawn at the window's real resolution (up to three pixels a unit, then
// stretched). Runs the engine at a fixed 30 logic frames a second and presents a
// frame only when the picture changed.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Engine.h"

namespace platform {

struct WindowOptions {
  std::string title = "Brimvale";
  // The window's size in screen points; by default the device's screen.
  std::optional<std::pair<int, int>> size;
  bool fullscreen = false;
};

class Window {
 public:
  // Throws std::runtime_error when no window can be made.
  Window(Engine& engine, WindowOptions options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Runs until the engine is asked to exit: closing the window, SIGINT and SIGTERM
  // ask it.
  void run();

  // From a point of the window (in its pixels) to content units, through the
  // letterbox. For tests of the mapping.
  [[nodiscard]] Point toContent(double windowX, double windowY) const;

  void toggleFullscreen();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The system clipboard, as text.
std::string clipboardText();
bool setClipboardText(const std::string& text);

}  // namespace platform
