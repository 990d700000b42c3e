// The battery's state, and its changes for whoever listens, from the battery
// plug-in; without it the state is nothing and no listener is called.
#pragma once

#include <string_view>
#include <vector>

#include "wisket/Plugins.h"

namespace wisket {

class Battery {
 public:
  static constexpr std::string_view name = "battery";

  explicit Battery(Plugin* plugin);

  // Listeners hear each change in the order they were added.
  void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  [[nodiscard]] Record get() const { return plugin_ ? plugin_->call("getState") : Record(); }

 private:
  void changed(const Record& event);

  Plugin* plugin_;
  std::vector<Listener> listeners_;
  ListenerGuard guard_;
};

}  // namespace wisket
