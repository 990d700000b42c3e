// The desktop store's user, statistics, achievements, overlays and leaderboards,
// over its plug-in where one is present. The player's login fields are copied
// from the plug-in when the system is made and on every frame; achievement
// progress is also kept in the core's store, where the game can read it back.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "wisket/Plugins.h"

namespace wisket {

class Data;

struct AvatarType {
  std::string_view name;
  int size;
};

class Steam {
 public:
  static constexpr std::string_view name = "steam";

  struct Avatars {
    static constexpr AvatarType Small{"smallAvatar", 32}, Medium{"mediumAvatar", 64},
        Large{"largeAvatar", 184};
  };
  struct StatType {
    static constexpr std::string_view Int = "int", Float = "float", AverageRate = "averageRate";
  };
  struct NotificationPosition {
    static constexpr std::string_view TopLeft = "topLeft", TopRight = "topRight", BottomLeft = "bottomLeft",
                                      BottomRight = "bottomRight";
  };
  struct PlayerScope {
    static constexpr std::string_view Global = "Global", GlobalAroundUser = "GlobalAroundUser",
                                      FriendsOnly = "FriendsOnly";
  };

  Steam(StorePlugin* plugin, Data* store);

  // The login fields, from the plug-in; unset without one.
  Record appId, appOwnerSteamId, userSteamId;
  bool isLoggedOn = false;
  bool canShowOverlay = false;

  void update(double delta);

  Record getUserInfo(const Record& steamId = nullptr) { return pass("getUserInfo", {{"steamId", steamId}}); }
  Record getUserImageInfo(const AvatarType& type, const Record& steamId = nullptr) {
    return pass("getUserImageInfo", {{"avatarType", type.name}, {"steamId", steamId}});
  }
  Record getUserStatValue(std::string_view statName, std::string_view type,
                          const Record& userSteamId = nullptr) {
    return pass("getUserStatValue", {{"statName", statName}, {"type", type}, {"userSteamId", userSteamId}});
  }
  Record getAchievementInfo(std::string_view achievement, const Record& steamId = nullptr) {
    return pass("getAchievementInfo", {{"name", achievement}, {"steamId", steamId}});
  }
  Record getAchievementImageInfo(std::string_view achievement) {
    return pass("getAchievementImageInfo", {{"name", achievement}});
  }
  Record getAchievementNames() { return pass("getAchievementNames"); }
  [[nodiscard]] std::optional<Record> getAchievementProgress(const std::string& achievement) const;
  // Kept in the store first, with its percentage, then passed on.
  void setAchievementProgress(const std::string& achievement, double current, double max);
  Record setAchievementUnlocked(std::string_view achievement) {
    return pass("setAchievementUnlocked", {{"name", achievement}});
  }
  void setUserStatValues(const Record& values) { pass("setUserStatValues", values); }
  void setNotificationPosition(std::string_view position) {
    pass("setNotificationPosition", {{"position", position}});
  }

  // Nothing without the plug-in.
  std::shared_ptr<platform::DisplayObject> newImageRect(platform::Group& parent, const Record& imageInfo,
                                                        double width, double height);
  Record newTexture(const Record& imageInfo) { return pass("newTexture", imageInfo); }

  Record resetUserStats() { return pass("resetUserStats"); }
  Record resetUserProgress() { return pass("resetUserProgress"); }
  Record requestUserProgress(const Record& steamId = nullptr) {
    return pass("requestUserProgress", {{"steamId", steamId}});
  }
  Record showUserOverlay(const Record& steamId, std::string_view overlayName) {
    return pass("showUserOverlay", {{"steamId", steamId}, {"overlayName", overlayName}});
  }
  Record showWebOverlay(std::string_view url) { return pass("showWebOverlay", {{"url", url}}); }
  Record showStoreOverlay(const Record& appId) { return pass("showStoreOverlay", {{"appId", appId}}); }
  Record showGameOverlay(std::string_view overlay) { return pass("showGameOverlay", {{"name", overlay}}); }

  void requestSetHighScore(std::string_view leaderboardName, double value, Listener listener) {
    pass("requestSetHighScore", {{"leaderboardName", leaderboardName}, {"value", value}},
         std::move(listener));
  }
  void requestLeaderboardInfo(std::string_view leaderboardName, Listener listener) {
    pass("requestLeaderboardInfo", {{"leaderboardName", leaderboardName}}, std::move(listener));
  }
  void requestLeaderboardEntries(std::string_view leaderboardName, int startIndex, int endIndex,
                                 std::string_view playerScope, Listener listener) {
    pass("requestLeaderboardEntries",
         {{"leaderboardName", leaderboardName},
          {"playerScope", playerScope},
          {"startIndex", startIndex},
          {"endIndex", endIndex}},
         std::move(listener));
  }
  void requestActivePlayerCount(Listener listener) {
    pass("requestActivePlayerCount", nullptr, std::move(listener));
  }
  // The plug-in's handle for the listener, to remove it by.
  Record addEventListener(std::string_view eventName, Listener listener) {
    return pass("addEventListener", {{"eventName", eventName}}, std::move(listener));
  }
  Record removeEventListener(std::string_view eventName, const Record& handle) {
    return pass("removeEventListener", {{"eventName", eventName}, {"handle", handle}});
  }

  [[nodiscard]] static std::string progressKey(const std::string& achievement) {
    return "steam-achievementProgress-" + achievement;
  }

 private:
  Record pass(std::string_view request, const Record& params = nullptr, Listener listener = {});
  void refresh();

  StorePlugin* plugin_;
  Data* store_;
  ListenerGuard guard_;
};

}  // namespace wisket
