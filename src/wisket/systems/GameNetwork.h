// The game networks: the registries of achievement and leaderboard identifiers,
// and the facade that logs the player in to whichever network the running
// platform has. Each platform's network is a system of its own (GameCentre,
// GPGS, GameCircle, Steam); these reach it through the root object when called.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "wisket/Plugins.h"

namespace wisket {

class Core;
class Data;
class GameCentre;
class GPGS;

// The network of the running platform, tested in this order: iOS, a Kindle
// device (which also reports Android), Android.
enum class NetworkHome { GameCentre, GameServices, None };
[[nodiscard]] NetworkHome networkHome(const Core& core);

// The game's names for achievements or leaderboards, each with its identifier on
// each platform ("ios", "android").
class NetworkIds {
 public:
  explicit NetworkIds(Core& core) : core_(core) {}
  // Merges the platforms named into the name's entry.
  void add(const std::string& name, const Record& ids);
  // For the running platform when none is named; nothing for an unknown name.
  [[nodiscard]] std::optional<std::string> get(
      const std::string& name, const std::optional<std::string>& platform = std::nullopt) const;

 protected:
  // The identifier passed on: null for an unknown name, as the network then sees it.
  [[nodiscard]] Record id(const std::string& name) const;
  Core& core_;

 private:
  std::map<std::string, std::map<std::string, std::string>, std::less<>> ids_;
};

class Achievements : public NetworkIds {
 public:
  static constexpr std::string_view name = "achievements";

  // `store` keeps what iOS last reported of each unlock.
  Achievements(Core& core, Data* store) : NetworkIds(core), store_(store) {}

  void show();
  // On iOS an achievement already reported done, or one whose unlock is on its
  // way, is not sent again; the completion banner shows unless `options` says
  // false.
  void unlock(const std::string& name, Record options = nullptr);
  void increment(const std::string& name, std::optional<int> steps = std::nullopt);
  void setSteps(const std::string& name, int steps);
  void reveal(const std::string& name);

  [[nodiscard]] static std::string unlockedKey(const std::string& name) {
    return "wisket-achievements-" + name + "unlocked";
  }

 private:
  Data* store_;
  std::map<std::string, bool, std::less<>> triedToUnlock_;
  ListenerGuard guard_;
};

class Leaderboards : public NetworkIds {
 public:
  static constexpr std::string_view name = "leaderboards";

  using NetworkIds::NetworkIds;

  void setHighScore(const std::string& name, double score);
  // Every leaderboard when no name is given.
  void show(const std::optional<std::string>& name = std::nullopt);
  // Android only: the player's entry, or null when the network answers an error.
  void getPlayerScore(const std::optional<std::string>& name, Listener callback);

 private:
  ListenerGuard guard_;
};

class GameNetwork {
 public:
  static constexpr std::string_view name = "gameNetwork";

  explicit GameNetwork(Core& core) : core_(core) {}

  void login(bool userInitiated = false, Listener callback = {});
  // Nothing where the platform has no network.
  [[nodiscard]] std::optional<bool> isLoggedIn() const;
  void logout();
  void showSettings();

 private:
  Core& core_;
};

}  // namespace wisket
