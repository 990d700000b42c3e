/*
 * Translates the game's own names into platform identifiers and forwards each operation to the
 * network system of the running platform. The network is looked up again on every call, so nothing
 * here holds a pointer to it. Operations try both networks in turn, and at most one is found;
 * where neither is, the call has no effect on a network. Unlocking on iOS also consults the store
 * and a table of pending requests, to avoid sending one twice.
 */
#include "wisket/systems/GameNetwork.h"

#include "wisket/Core.h"
#include "wisket/systems/Data.h"
#include "wisket/systems/GPGS.h"
#include "wisket/systems/GameCentre.h"
#include "wisket/systems/System.h"

namespace wisket {

namespace {
std::string runningPlatform(const Core& core) {
  const auto* system = core.find<System>();
  return system ? system->getPlatform() : std::string();
}

// The running platform's network system, or none.
GameCentre* gameCentreOf(const Core& core) {
  // The kind of platform is tested before the lookup, so a GameCentre system that exists on
  // another platform is not used.
  return networkHome(core) == NetworkHome::GameCentre ? core.find<GameCentre>() : nullptr;
}
GPGS* gpgsOf(const Core& core) {
  return networkHome(core) == NetworkHome::GameServices ? core.find<GPGS>() : nullptr;
}
}  // namespace

NetworkHome networkHome(const Core& core) {
  const auto* system = core.find<System>();
  if (!system) return NetworkHome::None;
  if (system->isIOS()) return NetworkHome::GameCentre;
  // This test must stay ahead of the Android one: a Kindle passes both, and would otherwise be
  // sent to GPGS.
  if (system->isKindle()) return NetworkHome::None;
  if (system->isAndroid()) return NetworkHome::GameServices;
  return NetworkHome::None;
}

void NetworkIds::add(const std::string& name, const Record& ids) {
  auto& entry = ids_[name];
  if (!ids.is_object()) return;
  for (const auto& [platform, id] : ids.items()) {
    // Identifiers that are not text are skipped, and a platform given again replaces its old one.
    // Adding "ios" and later "android" under one name keeps both.
    if (id.is_string()) entry[platform] = id.get<std::string>();
  }
}

std::optional<std::string> NetworkIds::get(const std::string& name,
                                           const std::optional<std::string>& platform) const {
  const auto entry = ids_.find(name);
  if (entry == ids_.end()) return std::nullopt;
  const auto it = entry->second.find(platform.value_or(runningPlatform(core_)));
  // A known name without an identifier for this platform answers nothing, just as an unknown name
  // does.
  if (it == entry->second.end()) return std::nullopt;
  return it->second;
}

Record NetworkIds::id(const std::string& name) const {
  const auto found = get(name);
  return found ? Record(*found) : Record();
}

void Achievements::show() {
  if (auto* centre = gameCentreOf(core_)) centre->showAchievements();
  if (auto* gpgs = gpgsOf(core_)) gpgs->showAchievements();
}

void Achievements::unlock(const std::string& name, Record options) {
  // Android gets every unlock call; the checks for repeats below concern iOS alone.
  if (auto* gpgs = gpgsOf(core_)) gpgs->unlockAchievement({{"achievementId", id(name)}});
  auto* centre = gameCentreOf(core_);
  if (!centre) return;
  const std::string key = unlockedKey(name);
  // Without a store only the pending mark holds back repeats, and only until the answer comes.
  const auto done = store_ ? store_->get(key) : std::nullopt;
  // Only nothing and false count as not yet done, as everywhere in the store.
  if ((done && !done->is_null() && *done != false) || triedToUnlock_[name]) return;
  // The mark is set before the request goes out, so that an answer arriving during the call clears
  // it for good.
  triedToUnlock_[name] = true;
  if (!options.is_object()) options = Record::object();
  options["identifier"] = id(name);
  // A null counts as not said and becomes true, while an explicit false is kept.
  if (!options.contains("showsCompletionBanner") || options["showsCompletionBanner"].is_null()) {
    options["showsCompletionBanner"] = true;
  }
  centre->unlockAchievement(
      options, guard_([this, name, key](const Record& data) {
        // Any answer clears the mark, so an unlock that was not reported done can be sent again by
        // a later call.
        triedToUnlock_[name] = false;
        const Record completed =
            data.is_object() && data.contains("isCompleted") ? data["isCompleted"] : Record();
        // A missing or null isCompleted removes the key. A stored false also allows another try,
        // while true blocks later ones, even after a restart if the store was saved.
        if (store_) store_->set(key, completed.is_null() ? std::nullopt : std::optional<Record>(completed));
      }));
}

void Achievements::increment(const std::string& name, std::optional<int> steps) {
  if (auto* gpgs = gpgsOf(core_))
    gpgs->incrementAchievement({{"achievementId", id(name)}, {"steps", steps.value_or(1)}});
}

void Achievements::setSteps(const std::string& name, int steps) {
  if (auto* gpgs = gpgsOf(core_)) gpgs->setAchievementSteps({{"achievementId", id(name)}, {"steps", steps}});
}

void Achievements::reveal(const std::string& name) {
  if (auto* gpgs = gpgsOf(core_)) gpgs->revealAchievement({{"achievementId", id(name)}});
}

void Leaderboards::setHighScore(const std::string& name, double score) {
  if (auto* centre = gameCentreOf(core_)) centre->setHighScore(id(name), score);
  if (auto* gpgs = gpgsOf(core_)) gpgs->submit({{"leaderboardId", id(name)}, {"score", score}});
}

void Leaderboards::show(const std::optional<std::string>& name) {
  if (auto* centre = gameCentreOf(core_)) {
    // An unknown name gives no category here, whereas the Android call below carries a null
    // identifier for it.
    centre->showLeaderboards(name ? get(*name) : std::nullopt);
  }
  if (auto* gpgs = gpgsOf(core_))
    gpgs->showLeaderboards(name ? Record{{"leaderboardId", id(*name)}} : Record());
}

void Leaderboards::getPlayerScore(const std::optional<std::string>& name, Listener callback) {
  auto* gpgs = gpgsOf(core_);
  // Without the Android network or a name the callback is not called at all.
  if (!gpgs || !name) return;
  gpgs->loadScores({{"leaderboardId", id(*name)}, {"position", "single"}, {"reload", true}},
                   guard_([callback = std::move(callback)](const Record& reply) {
                     if (!callback) return;
                     if (reply.value("isError", false)) return callback(nullptr);
                     const auto scores = reply.find("scores");
                     // Only one entry is asked for, so the first is the player's; a missing or
                     // empty list answers null.
                     callback(scores != reply.end() && scores->is_array() && !scores->empty()
                                  ? scores->front()
                                  : Record());
                   }));
}

void GameNetwork::login(bool userInitiated, Listener callback) {
  if (auto* centre = gameCentreOf(core_)) centre->login();
  // Only the Android network takes the flag and the callback.
  if (auto* gpgs = gpgsOf(core_)) gpgs->login(userInitiated, std::move(callback));
}

std::optional<bool> GameNetwork::isLoggedIn() const {
  if (const auto* centre = gameCentreOf(core_)) return centre->isLoggedIn();
  if (const auto* gpgs = gpgsOf(core_)) return gpgs->isLoggedIn();
  return std::nullopt;
}

void GameNetwork::logout() {
  if (auto* gpgs = gpgsOf(core_)) gpgs->logout();
}

void GameNetwork::showSettings() {
  if (auto* gpgs = gpgsOf(core_)) gpgs->showSettings();
}

}  // namespace wisket
