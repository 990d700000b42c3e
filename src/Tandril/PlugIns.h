// The outside services that some platforms offer and others lack: native popups
// (the mail composer, the rating and store sheets), the desktop store's session,
// the device's photo library and a game network. Each is a small interface that
// a platform's plug-in fills in; where none is present, as on Linux, the calls
// that need it do nothing and answer nothing, and the popups answer that they
// cannot be shown.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Tandril/Value.h"

namespace tandril {

// The platform's own popups, by name: "mail", "rateApp", "appStore".
class NativePopups {
 public:
  virtual ~NativePopups() = default;
  [[nodiscard]] virtual bool canShowPopup(std::string_view name) const = 0;
  virtual void showPopup(std::string_view name, const Value& options) = 0;
};

// The desktop store the game may have been started from.
class DesktopStore {
 public:
  virtual ~DesktopStore() = default;
  [[nodiscard]] virtual bool isLoggedOn() const = 0;
};

// The device's own collection of pictures, outside the game's folders.
class PhotoLibrary {
 public:
  virtual ~PhotoLibrary() = default;
  // False when the picture could not be added.
  virtual bool add(const std::filesystem::path& picture) = 0;
};

// Scores and achievements for the local player.
class GameNetworkService {
 public:
  virtual ~GameNetworkService() = default;
  virtual void submitScore(const std::string& category, double value) = 0;
  virtual void unlockAchievement(const std::string& identifier, double percentComplete, bool showsBanner) = 0;
};

struct PlugIns {
  NativePopups* popups = nullptr;
  DesktopStore* desktopStore = nullptr;
  PhotoLibrary* photoLibrary = nullptr;
};

}  // namespace tandril
