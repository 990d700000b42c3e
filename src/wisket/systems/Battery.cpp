#include "wisket/systems/Battery.h"

namespace wisket {

Battery::Battery(Plugin* plugin) : plugin_(plugin) {
  if (plugin_) plugin_->call("init", nullptr, guard_([this](const Record& event) { changed(event); }));
}

void Battery::changed(const Record& event) {
  // By index, each called from a copy: a listener may add another, which hears
  // the next change.
  const std::size_t count = listeners_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Listener listener = listeners_[i];
    if (listener) listener(event);
  }
}

}  // namespace wisket
