// The game's adverts by its own names, each configured for the networks that
// serve it, and the providers the game has registered. A name is shown through
// the AdMob network, the one network the root object builds (on phones).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Signal.h"
#include "wisket/Plugins.h"
#include "wisket/systems/AdvertNetwork.h"

namespace wisket {

class Core;

class Adverts {
 public:
  static constexpr std::string_view name = "adverts";
  static constexpr std::string_view CHARTBOOST = "chartboost", ADMOB = "admob", UNITY = "unity",
                                    ADCOLONY = "adcolony", REVMOB = "revmob";

  // Listens for every network's events.
  explicit Adverts(Core& core);

  // Starts the provider's network when the core has it; the name is recorded either way.
  void registerProvider(const std::string& provider, const Record& params);
  [[nodiscard]] const std::vector<std::string>& providers() const { return providers_; }

  // `config.admob`: `type`, `id` by platform, `y`, `bgColor`, `childSafe`,
  // `designedForFamilies`, `keywords`.
  void add(const std::string& advert, Record config) { adverts_[advert] = std::move(config); }
  void load(const std::string& advert);
  void show(const std::string& advert);
  [[nodiscard]] std::optional<bool> isLoaded(const std::string& advert) const;
  void hide(const std::string& advert);
  void loadAll();

  // Every network's event arrives here; none asks anything of the registry.
  void advert(const AdvertEvent& event);

  void destroy() { events_.reset(); }

 private:
  // The advert's AdMob record and the network, when both exist.
  [[nodiscard]] std::pair<const Record*, Admob*> admobFor(const std::string& advert) const;

  Core& core_;
  std::vector<std::string> providers_;
  std::map<std::string, Record, std::less<>> adverts_;
  platform::Subscription events_;
};

}  // namespace wisket
