// The Android game network, over its plug-in, which is initialised as soon as the
// system is made. Leaderboard and achievement requests pass their records on
// unchanged.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "wisket/Plugins.h"

namespace wisket {

class GPGS {
 public:
  static constexpr std::string_view name = "gpgs";

  explicit GPGS(Plugin* plugin);

  // The callback hears whether the player is logged in after every answer.
  void login(bool userInitiated = false, Listener callback = {});
  void logout();
  [[nodiscard]] std::optional<std::string> getAppId() const;
  void getAccountName(Listener callback);
  [[nodiscard]] bool isLoggedIn() const;
  void enableDebug() { pass("enableDebug"); }
  void showSettings() { pass("showSettings"); }

  void showLeaderboards(const Record& params = nullptr) { pass("leaderboards.show", params); }
  void loadScores(const Record& params, Listener listener = {}) {
    pass("leaderboards.loadScores", params, std::move(listener));
  }
  void submit(const Record& params) { pass("leaderboards.submit", params); }
  void showAchievements() { pass("achievements.show"); }
  void unlockAchievement(const Record& params) { pass("achievements.unlock", params); }
  void revealAchievement(const Record& params) { pass("achievements.reveal", params); }
  void setAchievementSteps(const Record& params) { pass("achievements.setSteps", params); }
  void incrementAchievement(const Record& params) { pass("achievements.increment", params); }
  void loadAchievements(const Record& params, Listener listener = {}) {
    pass("achievements.load", params, std::move(listener));
  }

 private:
  Record pass(std::string_view request, const Record& params = nullptr, Listener listener = {}) const;

  Plugin* plugin_;
  ListenerGuard guard_;
};

// Kindle devices' network, which offers nothing here.
struct GameCircle {
  static constexpr std::string_view name = "gameCircle";
};

}  // namespace wisket
