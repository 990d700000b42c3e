// Hands scores and achievements to the platform's game network, when it has one,
// and keeps whether the player is logged on to it. Nothing makes one on a platform
// without a game network, so the calls that reach it do nothing there.
#pragma once

#include <string>

#include "Tandril/PlugIns.h"

namespace tandril {

class GameNetworkManager {
 public:
  explicit GameNetworkManager(GameNetworkService* service = nullptr) : service_(service) {}

  void setLoginStatus(bool loggedOn) { loggedOn_ = loggedOn; }
  [[nodiscard]] bool getLoginStatus() const { return loggedOn_; }

  void setHighScore(const std::string& category, double value) {
    if (service_) service_->submitScore(category, value);
  }
  // The completion banner is always shown.
  void unlockAchievement(const std::string& identifier, double percentComplete = 100) {
    if (service_) service_->unlockAchievement(identifier, percentComplete, true);
  }

 private:
  GameNetworkService* service_;
  bool loggedOn_ = false;
};

}  // namespace tandril
