/*
 * Signs the player in through the facility and sends the other operations as one of two general
 * calls, show or request. The sign-in listener may hear first that a screen is showing, which
 * pauses the core, and later the outcome, which resumes it. A flag links the two answers.
 */
#include "wisket/systems/GameCentre.h"

#include "wisket/Core.h"

namespace wisket {

void GameCentre::login() {
  if (!facility_) return;
  facility_->call("init", {{"provider", "gamecenter"}},
                  guard_([this](const Record& reply) { signInReply(reply); }));
}

void GameCentre::signInReply(const Record& reply) {
  if (reply.value("type", "") == "showSignIn") {
    signInShowing_ = true;
    core_.pause();
    return;
  }
  const bool withData = reply.contains("data") && !reply["data"].is_null();
  // Data alone marks success, whether or not a screen was shown before. Without data and with no
  // screen showing, nothing changes, and an earlier login stays recorded.
  if (withData) {
    signInShowing_ = false;
    loggedIn_ = true;
    core_.resume();
  } else if (signInShowing_) {
    // A sign-in that failed or was cancelled: the player is not logged in, and the
    // game goes on.
    signInShowing_ = false;
    core_.resume();
  }
}

void GameCentre::show(std::string_view view, Record params, Listener listener) {
  if (facility_)
    facility_->call("show", {{"view", view}, {"params", std::move(params)}}, std::move(listener));
}

void GameCentre::request(std::string_view command, Record params, Listener listener) {
  if (facility_) {
    facility_->call("request", {{"command", command}, {"params", std::move(params)}}, std::move(listener));
  }
}

void GameCentre::showLeaderboards(const std::optional<std::string>& category) {
  Record leaderboard = Record::object();
  // Without a category the record stays an empty object instead of carrying a null category.
  if (category) leaderboard["category"] = *category;
  show("leaderboards", {{"leaderboard", leaderboard}});
}

void GameCentre::showAchievements(Listener listener) { show("achievements", nullptr, std::move(listener)); }

void GameCentre::setHighScore(const Record& category, double value, Listener listener) {
  request("setHighScore", {{"localPlayerScore", {{"category", category}, {"value", value}}}},
          std::move(listener));
}

void GameCentre::unlockAchievement(const Record& achievement, Listener callback) {
  request("unlockAchievement", {{"achievement", achievement}},
          guard_([callback = std::move(callback)](const Record& reply) {
            // A reply without data still reaches the callback, as null, so a caller that waits for
            // the answer can clear its own mark.
            if (callback) callback(reply.contains("data") ? reply["data"] : Record());
          }));
}

}  // namespace wisket
