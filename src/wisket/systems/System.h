// The core library's answers about where the game runs: platform, device, store,
// the application's store identifiers and its store page; also a capture of the
// screen into a file, and the request to exit.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>
#include "platform/files/Folders.h"

namespace platform {
class Engine;
class SystemInfo;
class Picture;
}  // namespace platform

namespace wisket {

// Where a saved capture went.
struct SavedCapture {
  std::string filename;
  platform::Directory baseDir;
};

class System {
 public:
  static constexpr std::string_view name = "system";

  // `openUrl` opens a store page when the platform has no store popup of its own.
  System(platform::Engine& engine, platform::SystemInfo& info, platform::Folders folders,
         std::function<bool(const std::string&)> openUrl);

  [[nodiscard]] std::string getPlatform() const;
  [[nodiscard]] std::string getEnvironment() const;
  [[nodiscard]] std::string getModel() const;
  [[nodiscard]] std::string getVersion() const;
  [[nodiscard]] std::string getTargetStore() const;

  [[nodiscard]] bool isDevice() const { return getEnvironment() == "device"; }
  [[nodiscard]] bool isSimulator() const { return getEnvironment() == "simulator"; }
  [[nodiscard]] bool isIOS() const { return getPlatform() == "ios"; }
  [[nodiscard]] bool isAndroid() const { return getPlatform() == "android"; }
  [[nodiscard]] bool isOSX() const { return getPlatform() == "macos"; }
  [[nodiscard]] bool isWindows() const { return getPlatform() == "win32"; }
  [[nodiscard]] bool isAppleTV() const { return getPlatform() == "tvos"; }
  [[nodiscard]] bool isWeb() const { return getPlatform() == "html5"; }
  [[nodiscard]] bool isKindle() const;
  [[nodiscard]] bool isAmazonTV() const { return getModel() == "AFTB"; }
  // Launch arguments name the television launcher among their intent's categories.
  [[nodiscard]] bool isAndroidTV();
  [[nodiscard]] bool isTV() { return isAppleTV() || isAmazonTV() || isAndroidTV(); }
  [[nodiscard]] bool isDesktop() const { return isOSX() || isWindows(); }
  [[nodiscard]] bool isMobile() const { return isIOS() || isAndroid(); }

  void registerLaunchArguments(nlohmann::json arguments) {
    launchArguments_ = std::move(arguments);
    isAndroidTV_.reset();
  }
  // Identifiers by store or platform name, case aside; for "ios" a record of `name`
  // and `id`.
  void registerAppID(std::string_view store, nlohmann::json id);
  [[nodiscard]] nlohmann::json getAppID(std::string_view store) const;
  [[nodiscard]] std::optional<std::string> getStoreLink() const;
  // The store popup where the platform has one; else the store link, opened.
  void showAppStore();

  // The screen as a hidden picture, centred on the content area.
  std::shared_ptr<platform::Picture> captureScreen();
  // Writes the picture as a JPEG named by the time in whole seconds; the picture goes
  // from the display 250 ms later. Nothing when it could not be written.
  std::optional<SavedCapture> saveCapture(const std::shared_ptr<platform::Picture>& picture,
                                          platform::Directory baseDir = platform::Directory::Temporary);
  void requestExit();

 private:
  platform::Engine& engine_;
  platform::SystemInfo& info_;
  platform::Folders folders_;
  std::function<bool(const std::string&)> openUrl_;
  std::map<std::string, nlohmann::json> appIDs_;
  nlohmann::json launchArguments_;
  std::optional<bool> isAndroidTV_;
};

}  // namespace wisket
