/*
 * Maps the game's own advert names to requests on the AdMob network. Each request goes through
 * admobFor, which finds the advert's record and the network together; when either is absent the
 * request ends there without effect. Loading and showing copy different fields of the same record
 * into the parameters they pass on.
 */
#include "wisket/systems/Adverts.h"

#include "platform/Engine.h"
#include "wisket/Core.h"
#include "wisket/systems/System.h"

namespace wisket {

Adverts::Adverts(Core& core) : core_(core) {
  events_ = core_.services().engine.events().listen<AdvertEvent>([this](const AdvertEvent& e) { advert(e); });
}

void Adverts::registerProvider(const std::string& provider, const Record& params) {
  if (provider == CHARTBOOST) {
    if (auto* network = core_.find<Chartboost>()) network->init(params);
  } else if (provider == REVMOB) {
    if (auto* network = core_.find<RevMob>()) network->init(params);
  } else if (provider == ADMOB) {
    if (auto* network = core_.find<Admob>()) network->init(params);
  }
  // Recorded for names without a branch above as well, such as "unity" and "adcolony", which start
  // nothing here.
  providers_.push_back(provider);
}

std::pair<const Record*, Admob*> Adverts::admobFor(const std::string& advert) const {
  const auto it = adverts_.find(advert);
  if (it == adverts_.end() || !it->second.is_object() || !it->second.contains("admob"))
    return {nullptr, nullptr};
  auto* network = core_.find<Admob>();
  if (!network) return {nullptr, nullptr};
  // Points into adverts_, so the record must be used before the advert is added again or replaced.
  return {&it->second["admob"], network};
}

void Adverts::load(const std::string& advert) {
  const auto [config, network] = admobFor(advert);
  if (!network) return;
  Record params = Record::object();
  const auto* system = core_.find<System>();
  // The unit id is chosen by platform: with {"ios": "a", "android": "b"}, a load on "android"
  // sends adUnitId "b". Without an entry for the platform the load still goes out, with no
  // adUnitId.
  const Record ids = config->value("id", Record::object());
  if (system && ids.is_object() && ids.contains(system->getPlatform()))
    params["adUnitId"] = ids[system->getPlatform()];
  for (const auto* field : {"childSafe", "designedForFamilies", "keywords"}) {
    if (config->contains(field)) params[field] = (*config)[field];
  }
  network->load(config->value("type", ""), params);
}

void Adverts::show(const std::string& advert) {
  const auto [config, network] = admobFor(advert);
  if (!network) return;
  Record params = Record::object();
  for (const auto* field : {"y", "bgColor"}) {
    if (config->contains(field)) params[field] = (*config)[field];
  }
  network->show(config->value("type", ""), params);
}

std::optional<bool> Adverts::isLoaded(const std::string& advert) const {
  const auto [config, network] = admobFor(advert);
  if (!network) return std::nullopt;
  return network->isLoaded(config->value("type", ""));
}

void Adverts::hide(const std::string& advert) {
  if (const auto [config, network] = admobFor(advert); network) network->hide();
}

void Adverts::loadAll() {
  // Before AdMob has reported its start these loads are dropped by the network, so this has to be
  // called again afterwards.
  for (const auto& [advert, config] : adverts_) load(advert);
}

void Adverts::advert(const AdvertEvent&) {}

}  // namespace wisket
