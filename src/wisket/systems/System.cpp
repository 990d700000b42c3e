#include "wisket/systems/System.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/Engine.h"
#include "platform/device/SystemInfo.h"
#include "platform/files/Log.h"

namespace wisket {

namespace {
std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}
}  // namespace

System::System(platform::Engine& engine, platform::SystemInfo& info, platform::Folders folders,
               std::function<bool(const std::string&)> openUrl)
    : engine_(engine), info_(info), folders_(std::move(folders)), openUrl_(std::move(openUrl)) {}

std::string System::getPlatform() const { return std::string(info_.platform()); }
std::string System::getEnvironment() const { return std::string(info_.environment()); }
std::string System::getModel() const { return std::string(info_.model()); }
std::string System::getVersion() const { return info_.appVersion(); }
std::string System::getTargetStore() const { return std::string(info_.targetAppStore()); }

bool System::isKindle() const {
  const std::string model = getModel();
  return isDevice() && (model == "Kindle Fire" || model == "WFJWI" || model.rfind("KF", 0) == 0);
}

bool System::isAndroidTV() {
  if (!isAndroidTV_) {
    bool leanback = false;
    const auto intent =
        launchArguments_.is_object() ? launchArguments_.find("androidIntent") : launchArguments_.end();
    if (launchArguments_.is_object() && intent != launchArguments_.end() && intent->is_object()) {
      const auto categories = intent->find("categories");
      if (categories != intent->end() && categories->is_array()) {
        leanback = std::any_of(categories->begin(), categories->end(), [](const nlohmann::json& c) {
          return c.is_string() && c.get<std::string>() == "android.intent.category.LEANBACK_LAUNCHER";
        });
      }
    }
    isAndroidTV_ = leanback;
  }
  return isDevice() && *isAndroidTV_;
}

void System::registerAppID(std::string_view store, nlohmann::json id) {
  appIDs_[lower(store)] = std::move(id);
}

nlohmann::json System::getAppID(std::string_view store) const {
  const auto it = appIDs_.find(lower(store));
  return it == appIDs_.end() ? nlohmann::json() : it->second;
}

namespace {
// An identifier as text: a text as it stands, a number in whole digits.
std::string text(const nlohmann::json& j) {
  if (j.is_string()) return j.get<std::string>();
  if (j.is_number_integer() || j.is_number_unsigned()) return std::to_string(j.get<long long>());
  return "";
}
}  // namespace

std::optional<std::string> System::getStoreLink() const {
  const std::string store = getTargetStore();
  if (store == "apple") {
    const nlohmann::json ios = getAppID("ios");
    if (!ios.is_object()) return std::nullopt;
    return fmt::format("https://apps.apple.com/us/app/{}/id{}?ls=1&mt=8",
                       text(ios.value("name", nlohmann::json())), text(ios.value("id", nlohmann::json())));
  }
  if (store == "amazon") return "https://www.amazon.com/gp/mas/dl/android?p=" + text(getAppID("amazon"));
  if (store == "google") return "https://play.google.com/store/apps/details?id=" + text(getAppID("android"));
  if (store == "none") {
    const nlohmann::json id = getAppID("none");
    if (!id.is_null()) return text(id);
  }
  return std::nullopt;
}

void System::showAppStore() {
  // This platform has no store popup of its own: the store page opens as a link.
  if (const auto link = getStoreLink(); link && openUrl_) openUrl_(*link);
}

std::shared_ptr<platform::Picture> System::captureScreen() {
  auto& display = engine_.display();
  auto pixels = display.captureScreen();
  if (!pixels) return nullptr;
  const platform::Box screen = display.screen().box();
  auto picture = display.newImage(std::move(pixels), screen.width(), screen.height());
  picture->x = platform::Screen::contentWidth / 2;
  picture->y = platform::Screen::contentHeight / 2;
  picture->isVisible = false;
  return picture;
}

std::optional<SavedCapture> System::saveCapture(const std::shared_ptr<platform::Picture>& picture,
                                                platform::Directory baseDir) {
  if (!picture) return std::nullopt;
  const auto seconds = static_cast<long long>(std::floor(engine_.clock().wallSeconds()));
  const std::string filename = std::to_string(seconds) + ".jpg";
  picture->isVisible = true;
  const bool saved = engine_.display().save(*picture, folders_.of(baseDir) / filename);
  picture->isVisible = false;
  engine_.timers().start(platform::Millis{250},
                         [picture](const platform::TimerEvent&) { picture->removeSelf(); });
  if (!saved) {
    platform::log::warn("Cannot save the capture {}", filename);
    return std::nullopt;
  }
  return SavedCapture{filename, baseDir};
}

void System::requestExit() { engine_.requestExit(); }

}  // namespace wisket
