/*
 * Sends usage events to whichever of two plug-ins init selected, reshaping them for that service.
 * The sending methods first ask active(), which gives nothing until initiated_ is set, so earlier
 * events are dropped and not kept for later.
 */
#include "wisket/systems/Analytics.h"

namespace wisket {

void Analytics::init(const std::string& providerName, const Record& params, Listener callback) {
  if (providerName == FLURRY && flurry_) {
    provider_ = flurry_;
    provider_->call("init", params, guard_([this, callback = std::move(callback)](const Record& event) {
                      // Set before the callback runs, so the callback may already log events when
                      // it hears of the start.
                      if (event.value("phase", "") == "init") initiated_ = true;
                      if (callback) callback(event);
                    }));
  } else if (providerName == GOOGLE && google_) {
    provider_ = google_;
    // Both values are required. If one is absent, provider_ is chosen but initiated_ is not set
    // here, and the plug-in is not called.
    if (params.is_object() && params.contains("appName") && params.contains("trackingID")) {
      provider_->call("init", {{"appName", params["appName"]}, {"trackingID", params["trackingID"]}});
      initiated_ = true;
    }
  }
  providerName_ = providerName;
}

void Analytics::logEvent(std::string_view event, const Record& params) {
  Plugin* provider = active();
  if (!provider) return;
  if (provider == flurry_) {
    provider->call("logEvent", {{"event", event}, {"params", params}});
    return;
  }
  // Without a record the event goes alone, with no action, label or value.
  const auto field = [&](const char* key) {
    return params.is_object() ? params.value(key, Record()) : Record();
  };
  provider->call("logEvent", {{"category", event},
                              {"action", field("action")},
                              {"label", field("label")},
                              {"value", field("value")}});
}

void Analytics::logScreenName(std::string_view screen) {
  Plugin* provider = active();
  if (!provider) return;
  if (provider == flurry_) {
    // Flurry gets a screen as an ordinary event: "menu" is sent as event "screen" with the params
    // {"location": "menu"}.
    logEvent("screen", {{"location", screen}});
  } else {
    provider->call("logScreenName", {{"screenName", screen}});
  }
}

void Analytics::startTimedEvent(std::string_view event, const Record& params) {
  // The null test matters: with no active provider and no Flurry plug-in both pointers are null
  // and would compare equal.
  if (Plugin* provider = active(); provider && provider == flurry_) {
    provider->call("startTimedEvent", {{"event", event}, {"params", params}});
  }
}

void Analytics::endTimedEvent(std::string_view event, const Record& params) {
  if (Plugin* provider = active(); provider && provider == flurry_) {
    provider->call("endTimedEvent", {{"event", event}, {"params", params}});
  }
}

}  // namespace wisket
