// The outside services that some platforms offer through plug-ins: game networks,
// advert networks, analytics, device identifiers, the battery, the pasteboard,
// collision filters and the sharing popup. Each is reached through one small
// interface of named requests with a record, answered by a returned record or
// later through a listener, on the game's thread. None is present in this build of
// the game: a system whose plug-in is missing does nothing and answers nothing.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class DisplayObject;
class Group;
}  // namespace platform

namespace wisket {

using Record = nlohmann::json;
// Hears a plug-in's events and replies.
using Listener = std::function<void(const Record&)>;

class Plugin {
 public:
  Plugin() = default;
  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;
  virtual ~Plugin() = default;

  // One request of the service by its name. The answer, when the request has one
  // at once, is returned (null otherwise); later answers go to the listener.
  virtual Record call(std::string_view request, const Record& params = nullptr, Listener listener = {}) = 0;
};

// The desktop store's plug-in also draws the pictures it hands out.
class StorePlugin : public Plugin {
 public:
  virtual std::shared_ptr<platform::DisplayObject> newImageRect(platform::Group& parent,
                                                                const Record& imageHandle, double width,
                                                                double height) = 0;
};

// The plug-ins a platform offers, by name; the application keeps them alive.
class PluginSet {
 public:
  // Names the systems look for; each advert network's plug-in goes by the
  // network's system name ("admob").
  static constexpr std::string_view gameCentre = "gameCentre";
  static constexpr std::string_view gameServices = "gpgs";
  static constexpr std::string_view store = "steam";
  static constexpr std::string_view flurry = "flurry";
  static constexpr std::string_view googleAnalytics = "googleAnalytics";
  static constexpr std::string_view advertisingId = "advertisingId";
  static constexpr std::string_view openUdid = "openUdid";
  static constexpr std::string_view battery = "battery";
  static constexpr std::string_view pasteboard = "pasteboard";
  static constexpr std::string_view collision = "collisionFilters";
  static constexpr std::string_view social = "social";

  void add(std::string name, Plugin& plugin) { plugins_[std::move(name)] = &plugin; }
  [[nodiscard]] Plugin* find(std::string_view name) const {
    const auto it = plugins_.find(name);
    return it == plugins_.end() ? nullptr : it->second;
  }

 private:
  std::map<std::string, Plugin*, std::less<>> plugins_;
};

// Hands out listeners that fall silent once their owner is gone, since a plug-in
// may answer after the system that asked has been destroyed.
class ListenerGuard {
 public:
  template <class F>
  [[nodiscard]] Listener operator()(F fn) const {
    return [alive = std::weak_ptr(alive_), fn = std::move(fn)](const Record& reply) {
      if (!alive.expired()) fn(reply);
    };
  }

 private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace wisket
