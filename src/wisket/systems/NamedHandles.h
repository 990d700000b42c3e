// Platform delayed calls or tweens kept under names, so that each can be found,
// paused, resumed and cancelled by name, or all of them together. A name without
// one given is twelve printable characters drawn from the core's random sequence,
// so every such start takes twelve draws of it. Registering a name again replaces
// the entry: the earlier call runs on, out of reach. Entries leave only by cancel;
// whether a call has ended or is paused is the platform's to know.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "wisket/systems/Random.h"

namespace wisket {

template <class Handle>
class NamedHandles {
 public:
  explicit NamedHandles(Random& random) : random_(random) {}

  // What a start gives back: the handle, and the name it went under.
  struct Started {
    Handle handle;
    std::string name;
  };

  // Returns the name it went under.
  std::string add(Handle handle, std::optional<std::string> name = std::nullopt) {
    std::string key = name ? std::move(*name) : random_.string(12).value_or("");
    entries_.insert_or_assign(key, std::move(handle));
    return key;
  }
  Started keep(Handle handle, std::optional<std::string> name) {
    auto key = add(handle, std::move(name));
    return {std::move(handle), std::move(key)};
  }

  [[nodiscard]] std::optional<Handle> get(std::string_view name) const {
    const auto it = entries_.find(name);
    return it == entries_.end() ? std::nullopt : std::optional(it->second);
  }

  // With a name, the one registered under it, if any; without, all of them.
  void pause(std::optional<std::string_view> name = std::nullopt) {
    each(name, [](Handle& h) { h.pause(); });
  }
  void resume(std::optional<std::string_view> name = std::nullopt) {
    each(name, [](Handle& h) { h.resume(); });
  }
  void cancel(std::optional<std::string_view> name = std::nullopt) {
    each(name, [](Handle& h) { h.cancel(); });
    if (!name) {
      entries_.clear();
    } else if (const auto it = entries_.find(*name); it != entries_.end()) {
      entries_.erase(it);
    }
  }

  // The core's pause and resume reach every entry, whatever was paused by name.
  void onPause() { pause(); }
  void onResume() { resume(); }
  void update(double /*delta*/) {}
  void destroy() { cancel(); }

 private:
  template <class Fn>
  void each(std::optional<std::string_view> name, Fn fn) {
    if (!name) {
      for (auto& [key, handle] : entries_) fn(handle);
    } else if (const auto it = entries_.find(*name); it != entries_.end()) {
      fn(it->second);
    }
  }

  Random& random_;
  std::map<std::string, Handle, std::less<>> entries_;
};

}  // namespace wisket
