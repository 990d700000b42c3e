// The iOS game network. It logs the player in when the application starts; while
// the network's sign-in screen shows, the core root object is paused, and the
// sign-in's answer resumes it, whether the player signed in or gave up.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "wisket/Plugins.h"

namespace wisket {

class Core;

class GameCentre {
 public:
  static constexpr std::string_view name = "gameCentre";

  // Without the network's facility every operation does nothing.
  GameCentre(Core& core, Plugin* facility) : core_(core), facility_(facility) {}

  // The application's start, for this system: the core exists whole now.
  void postInit() { login(); }

  void login();
  [[nodiscard]] bool isLoggedIn() const { return loggedIn_; }

  void show(std::string_view view, Record params = nullptr, Listener listener = {});
  void request(std::string_view command, Record params = nullptr, Listener listener = {});

  void showLeaderboards(const std::optional<std::string>& category);
  void showAchievements(Listener listener = {});
  void setHighScore(const Record& category, double value, Listener listener = {});
  // The callback gets the reply's data.
  void unlockAchievement(const Record& achievement, Listener callback);

 private:
  void signInReply(const Record& reply);

  Core& core_;
  Plugin* facility_;
  bool loggedIn_ = false;
  // The sign-in screen paused the core, and no answer has come yet.
  bool signInShowing_ = false;
  ListenerGuard guard_;
};

}  // namespace wisket
