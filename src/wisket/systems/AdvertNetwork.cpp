/*
 * Turns the game's advert requests into named calls on one plug-in, with the traits deciding what
 * a network keeps, needs and waits for. A start filters its values into kept_ and hands the
 * plug-in a listener; the plug-in's start event then sets initiated_. Until that flag is set, load
 * and show drop the request, without queuing it, where the traits tell them to wait.
 */
#include "wisket/systems/AdvertNetwork.h"

#include "platform/Engine.h"
#include "wisket/systems/System.h"

namespace wisket {

AdvertNetwork::AdvertNetwork(const AdvertNetworkTraits& traits, platform::Engine& engine,
                             const System* system, Plugin* plugin)
    : traits_(traits), engine_(engine), system_(system), plugin_(plugin) {
  if (traits_.sessionOnResume) {
    resumes_ = engine_.onSystem([this](const platform::SystemEvent& e) {
      if (e.type == platform::SystemEventType::Resume) startSession();
      return false;
    });
  }
  if (traits_.takesBackKey) {
    keys_ = engine_.stage().onKey([this](const platform::KeyEvent& e) {
      // Acts on the key's release, not on its press. The answer tells the stage whether the key
      // was used up; a plug-in answer that is not a boolean counts as unused.
      if (e.keyName != "back" || e.phase != platform::KeyPhase::Up || !system_ || !system_->isAndroid())
        return false;
      const Record handled = pass("onBackPressed");
      return handled.is_boolean() && handled.get<bool>();
    });
  }
}

Record AdvertNetwork::pass(std::string_view request, const Record& params, Listener listener) const {
  return plugin_ ? plugin_->call(request, params, std::move(listener)) : Record();
}

void AdvertNetwork::init(const Record& params) {
  if (!params.is_object()) return;
  Record source = params;
  if (traits_.appIdByPlatform) {
    const std::string platform = system_ ? system_->getPlatform() : "";
    const auto own = params.find(platform);
    if (own == params.end() || !own->is_object()) return;
    // Lifts the platform's id to the top, where the loop below looks for it: on "ios",
    // {"testMode": true, "ios": {"appId": "a"}} is kept as {"appId": "a", "testMode": true}.
    source["appId"] = own->value("appId", Record());
  }
  // Replaced after the checks above, so a start without a record for this platform leaves the
  // earlier settings.
  kept_ = Record::object();
  for (const auto field : traits_.kept) {
    if (field.empty()) continue;
    const std::string key(field);
    if (source.contains(key) && !source[key].is_null()) kept_[key] = source[key];
  }
  // Unused places in the table are empty names and are skipped. When a needed value is absent the
  // plug-in is not called, though the values found stay in kept_.
  for (const auto field : traits_.needed) {
    if (!field.empty() && !kept_.contains(std::string(field))) return;
  }
  pass("init", kept_, guard_([this](const Record& record) { event(record); }));
}

void AdvertNetwork::event(const Record& record) {
  if (record.value("phase", "") == "init" && !(traits_.startNeedsNoError && record.value("isError", false))) {
    initiated_ = true;
  }
  AdvertEvent advert{record.is_object() ? record : Record::object()};
  advert.record["name"] = "advert";
  // Announced after initiated_ is set, so a listener may load from within the start event.
  engine_.events().dispatch(advert);
}

void AdvertNetwork::load(std::string_view what, Record params) {
  if (traits_.loadWaitsForStart && !initiated_) return;
  pass("load", {{"what", what}, {"params", std::move(params)}});
}

void AdvertNetwork::show(std::string_view what, Record params) {
  if (traits_.showWaitsForStart && !initiated_) return;
  if (traits_.showsAtTopByDefault) {
    if (!params.is_object()) params = Record::object();
    if (!params.contains("yAlign")) params["yAlign"] = "top";
  }
  pass("show", {{"what", what}, {"params", std::move(params)}});
}

void AdvertNetwork::hide(std::optional<std::string_view> what) {
  pass("hide", what ? Record{{"what", *what}} : Record());
}

std::optional<bool> AdvertNetwork::isLoaded(std::string_view what) const {
  const Record loaded = pass("isLoaded", {{"what", what}});
  if (!loaded.is_boolean()) return std::nullopt;
  return loaded.get<bool>();
}

std::optional<double> AdvertNetwork::height() const {
  const Record height = pass("height");
  if (!height.is_number()) return std::nullopt;
  return height.get<double>();
}

void AdvertNetwork::destroy() {
  resumes_.reset();
  keys_.reset();
}

}  // namespace wisket
