// The clipboard. Phones and tablets reach it through their pasteboard plug-in;
// the desktop computers, which have none, through the window layer's clipboard,
// as text alone. The text goes straight to the clipboard and back, never through
// a command line. The root object does not build this system; a caller makes it
// when it wants the clipboard.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "wisket/Plugins.h"

namespace wisket {

class System;

// The desktop clipboard's text.
struct ClipboardText {
  std::function<bool(const std::string&)> set;
  std::function<std::string()> get;
  // The window layer's.
  static ClipboardText system();
};

class Pasteboard {
 public:
  static constexpr std::string_view name = "pasteboard";

  Pasteboard(const System& system, const PluginSet& plugins, ClipboardText desktop = ClipboardText::system())
      : system_(system), plugins_(plugins), desktop_(std::move(desktop)) {}

  // Takes the plug-in, on platforms other than the desktop and the television.
  void postInit();

  // Without the plug-in only a "string" is copied, and only on the desktop.
  void copy(std::string_view type, const Record& value, const Record& options = nullptr);
  // The callback gets a record whose `string` and `url` hold the text.
  void paste(Listener callback);
  void clear();
  [[nodiscard]] Record getType() const;
  void setAllowedTypes(const Record& types);

 private:
  [[nodiscard]] bool desktopClipboard() const;

  const System& system_;
  PluginSet plugins_;
  ClipboardText desktop_;
  Plugin* plugin_ = nullptr;
  ListenerGuard guard_;
};

}  // namespace wisket
