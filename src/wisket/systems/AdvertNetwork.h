// One advert network over its plug-in. The five networks differ only in the
// table below: which values their start keeps and needs, which requests wait
// until the network has said that it started, and a few extras. Every event of a
// network's plug-in is announced again on the game's dispatcher as an
// AdvertEvent, so one listener hears them all.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/Signal.h"
#include "wisket/Plugins.h"

namespace platform {
class Engine;
}

namespace wisket {

class System;

// The event "advert": the plug-in's own record, its `name` set to "advert".
struct AdvertEvent {
  Record record;
};

struct AdvertNetworkTraits {
  std::string_view name;
  // The start's record holds one record per platform ("ios", "android") with the
  // `appId`; other kept values sit at the top.
  bool appIdByPlatform = false;
  std::array<std::string_view, 5> kept{};
  // Without these the plug-in is not started.
  std::array<std::string_view, 2> needed{};
  bool loadWaitsForStart = true;
  bool showWaitsForStart = true;
  // Only a start event without an error marks the network started.
  bool startNeedsNoError = false;
  // A show without options places the advert at the top.
  bool showsAtTopByDefault = false;
  // A new session begins whenever the application resumes.
  bool sessionOnResume = false;
  // On Android the back key closes the network's advert when it says so.
  bool takesBackKey = false;
};

class AdvertNetwork {
 public:
  AdvertNetwork(const AdvertNetworkTraits& traits, platform::Engine& engine, const System* system,
                Plugin* plugin);
  AdvertNetwork(const AdvertNetwork&) = delete;
  AdvertNetwork& operator=(const AdvertNetwork&) = delete;

  void init(const Record& params);
  [[nodiscard]] bool isInitiated() const { return initiated_; }
  // The values the start kept.
  [[nodiscard]] const Record& settings() const { return kept_; }

  // `what` is the network's advert type, zone, location or placement.
  void load(std::string_view what, Record params = nullptr);
  void show(std::string_view what, Record params = nullptr);
  void hide(std::optional<std::string_view> what = std::nullopt);
  [[nodiscard]] std::optional<bool> isLoaded(std::string_view what) const;
  [[nodiscard]] std::optional<double> height() const;
  [[nodiscard]] Record getInfoForZone(std::string_view zone) const {
    return pass("getInfoForZone", {{"zone", zone}});
  }
  Record startSession() { return pass("startSession"); }

  void destroy();

 private:
  Record pass(std::string_view request, const Record& params = nullptr, Listener listener = {}) const;
  void event(const Record& record);

  const AdvertNetworkTraits& traits_;
  platform::Engine& engine_;
  const System* system_;
  Plugin* plugin_;
  bool initiated_ = false;
  Record kept_ = Record::object();
  platform::Subscription resumes_;
  platform::Subscription keys_;
  ListenerGuard guard_;
};

// Each network as a system of its own name.
template <const AdvertNetworkTraits& Traits>
class AdvertSystem final : public AdvertNetwork {
 public:
  static constexpr std::string_view name = Traits.name;
  AdvertSystem(platform::Engine& engine, const System* system, Plugin* plugin)
      : AdvertNetwork(Traits, engine, system, plugin) {}
};

inline constexpr AdvertNetworkTraits admobTraits{
    .name = "admob", .appIdByPlatform = true, .kept = {"appId", "testMode"}, .needed = {"appId"}};
inline constexpr AdvertNetworkTraits adColonyTraits{
    .name = "adcolony",
    .kept = {"appId", "adZones", "adOrientation", "userId", "debugLogging"},
    .needed = {"appId", "adZones"}};
inline constexpr AdvertNetworkTraits chartboostTraits{.name = "chartboost",
                                                      .kept = {"appId", "appSig", "autoCacheAds", "customId"},
                                                      .needed = {"appId", "appSig"},
                                                      .takesBackKey = true};
inline constexpr AdvertNetworkTraits revMobTraits{.name = "revmob",
                                                  .appIdByPlatform = true,
                                                  .kept = {"appId"},
                                                  .needed = {"appId"},
                                                  .loadWaitsForStart = false,
                                                  .startNeedsNoError = true,
                                                  .showsAtTopByDefault = true,
                                                  .sessionOnResume = true};
inline constexpr AdvertNetworkTraits unityAdsTraits{
    .name = "unityads", .kept = {"gameId", "testMode"}, .needed = {"gameId"}, .loadWaitsForStart = false};

using Admob = AdvertSystem<admobTraits>;
using AdColony = AdvertSystem<adColonyTraits>;
using Chartboost = AdvertSystem<chartboostTraits>;
using RevMob = AdvertSystem<revMobTraits>;
using UnityAds = AdvertSystem<unityAdsTraits>;

}  // namespace wisket
