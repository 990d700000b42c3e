// Usage events for one of two analytics services, chosen once with `init`:
// events, screen names and (for the first service only) timed events, each in
// the form its service expects. Until the service has started, nothing is sent.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "wisket/Plugins.h"

namespace wisket {

class Analytics {
 public:
  static constexpr std::string_view name = "analytics";
  static constexpr std::string_view FLURRY = "flurry", GOOGLE = "google";

  // Either plug-in may be missing.
  Analytics(Plugin* flurry, Plugin* google) : flurry_(flurry), google_(google) {}

  // The first service starts when its plug-in says so, and hands every event to
  // the callback; the second starts at once when given `appName` and `trackingID`.
  void init(const std::string& providerName, const Record& params = nullptr, Listener callback = {});
  [[nodiscard]] bool isInitiated() const { return initiated_; }
  [[nodiscard]] const std::optional<std::string>& getProviderName() const { return providerName_; }

  // The second service takes `action`, `label` and `value` from the record.
  void logEvent(std::string_view event, const Record& params = nullptr);
  void logScreenName(std::string_view screen);
  void startTimedEvent(std::string_view event, const Record& params = nullptr);
  void endTimedEvent(std::string_view event, const Record& params = nullptr);

 private:
  [[nodiscard]] Plugin* active() const { return initiated_ ? provider_ : nullptr; }

  Plugin* flurry_;
  Plugin* google_;
  Plugin* provider_ = nullptr;
  std::optional<std::string> providerName_;
  bool initiated_ = false;
  ListenerGuard guard_;
};

}  // namespace wisket
