// The system family: what the platform is, its alerts and popups, opening links,
// vibration, backup marks, the font map and the stores the game is sold in.
#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

#include "Tandril/Callbacks.h"
#include "Tandril/Tandril.h"
#include "platform/device/SystemInfo.h"
#include "platform/files/Files.h"
#include "platform/net/Links.h"
#include "platform/net/Settings.h"
#include "platform/widgets/Widgets.h"

namespace tandril {

namespace {

// The game's font family names and the files shipped for them; the lookup keeps
// letter case.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> fontFiles{{
    {"Birch Std", "BirchStd.otf"},
    {"Com4t Sans Medium", "COM4S_M.TTF"},
    {"Copystruct", "COPYN___.ttf"},
    {"Diavlo", "Diavlo_BLACK_II_37"},
    {"Lithos Pro", "LithosPro-Regular.otf"},
    {"Silkscreen", "slkscr.ttf"},
    {"Visitor TT1 BRK", "visitor1.ttf"},
    {"Visitor TT2 BRK", "visitor2.ttf"},
    {"Xenophone", "xenophone.ttf"},
}};

// The columns of the store identifier table.
constexpr std::array<std::string_view, 5> storeColumns{"ios", "osx", "amazon", "google", "none"};

// Works on its own copy of the text, so the caller's string keeps its case.
std::string lowerCase(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

void Callbacks::System_RequestExit() {
  if (services_.device) services_.device->requestExit();
}

// Built on the exact platform strings tested below; "html5" is neither of the two, so a web build
// does not count as a desktop.
bool Callbacks::System_IsDesktop() { return System_IsOSX() || System_IsWindows(); }
bool Callbacks::System_IsWeb() { return System_GetPlatform() == "html5"; }
bool Callbacks::System_IsOSX() { return System_GetPlatform() == "macos"; }
bool Callbacks::System_IsWindows() { return System_GetPlatform() == "win32"; }
bool Callbacks::System_IsAndroid() { return System_GetPlatform() == "android"; }
bool Callbacks::System_IsIOS() { return System_GetPlatform() == "ios"; }

// Two model names must match exactly, while "KF" is a prefix test: a model "KF123" passes and
// "kf123" does not.
bool Callbacks::System_IsKindleFire() {
  const std::string_view model = tandril_.services().system.model();
  return model == "Kindle Fire" || model == "WFJWI" || model.starts_with("KF");
}

bool Callbacks::System_IsSimulator() { return tandril_.services().system.environment() == "simulator"; }

// Goes through System_GetAppStore, so on a Mac with the desktop store logged on it is false,
// because the store is then "steam".
bool Callbacks::System_IsMacAppStore() { return System_GetAppStore() == "apple" && System_IsOSX(); }

std::optional<std::string> Callbacks::System_GetInfo(const std::string& key) {
  return tandril_.services().system.info(key);
}

std::string Callbacks::System_GetPlatform() { return std::string(tandril_.services().system.platform()); }
// A different string from System_GetPlatform: the code below compares this one with "iPhone OS"
// and "Android", and the other with "ios" and "android". Mixing them up makes a test silently
// false.
std::string Callbacks::System_GetPlatformName() {
  return std::string(tandril_.services().system.platformName());
}

// A desktop with a logged-on store plug-in answers "steam" before the build's target store is
// looked at. The login is asked at each call, so the answer can change while the game runs.
std::string Callbacks::System_GetAppStore() {
  if (System_IsDesktop() && services_.plugIns.desktopStore && services_.plugIns.desktopStore->isLoggedOn())
    return "steam";
  return std::string(tandril_.services().system.targetAppStore());
}

// Returns null when there is no widget service, and the listener is then dropped without being
// called. Otherwise title, message and button labels all pass through the same lookup, and the
// buttons keep the caller's order.
std::shared_ptr<platform::Alert> Callbacks::System_ShowAlert(std::optional<std::string> title,
                                                             const std::string& message,
                                                             const std::vector<std::string>& buttons,
                                                             std::function<void(int)> listener) {
  if (!services_.widgets) return nullptr;
  // A key with a string shows the string; any other text shows as it is.
  auto localised = [this](const std::string& text) {
    const auto found = Language_GetString(text);
    // A result equal to Lexora::noString counts as a miss, so the player sees the caller's text
    // and not that marker.
    return found && *found != Lexora::noString ? *found : text;
  };
  platform::AlertOptions options;
  // Only an absent title falls back to the game's name; a title that is present but empty is kept.
  options.title = localised(title ? *title : Core_GetCurrentGameName().value_or(""));
  options.message = localised(message);
  for (const auto& label : buttons) options.buttons.push_back(localised(label));
  options.onAnswer = std::move(listener);
  return services_.widgets->showAlert(std::move(options));
}

void Callbacks::System_Vibrate() {
  if (services_.device && System_GetPlatformName() == "iPhone OS") services_.device->vibrate();
}

// Walks the table for an exact family name: "Silkscreen" gives "slkscr.ttf", while "silkscreen"
// matches nothing and comes back unchanged, as does any font outside the table.
std::string Callbacks::System_GetAndroidFontName(const std::string& font) {
  for (const auto& [family, file] : fontFiles) {
    if (family == font) return std::string(file);
  }
  return font;
}

void Callbacks::System_EnableBackup(const std::filesystem::path& file) { platform::includeInBackup(file); }
void Callbacks::System_DisableBackup(const std::filesystem::path& file) { platform::excludeFromBackup(file); }

// Gives an empty string when there is no settings service.
std::string Callbacks::System_GetSetting(const std::string& path) const {
  return services_.settings ? services_.settings->text(path) : std::string{};
}

bool Callbacks::System_OpenUrl(const std::string& url) {
  return services_.links && services_.links->open(url);
}

// Also stands for the null check on the popup plug-in: System_ShowPopup dereferences the pointer
// only after this returned true.
bool Callbacks::System_CanShowPopup(const std::string& name) {
  return services_.plugIns.popups && services_.plugIns.popups->canShowPopup(name);
}

// A popup that cannot be shown is dropped silently; a caller that needs to know must ask
// System_CanShowPopup first.
void Callbacks::System_ShowPopup(const std::string& name, const Value& options) {
  if (System_CanShowPopup(name)) services_.plugIns.popups->showPopup(name, options);
}

void Callbacks::System_SendEmail(const std::string& to, const std::string& subject, const std::string& body,
                                 const std::string& attachment) {
  if (!System_CanShowPopup("mail")) return;
  // The single address still travels as a list with one entry.
  Record options{{"to", Value::list({to})}, {"subject", subject}, {"body", body}};
  // With no attachment the key is left out of the record instead of being sent empty.
  if (!attachment.empty()) options["attachment"] = attachment;
  System_ShowPopup("mail", Value::record(std::move(options)));
}

// Runs on iOS, on Android and in the simulator, and returns at once elsewhere. It gathers the
// store ids into one record and hands that to the "rateApp" popup.
void Callbacks::System_RequestAppRating() {
  if (!System_IsIOS() && !System_IsAndroid() && !System_IsSimulator()) return;
  Record options;
  // Adds a key only when there is an id, so a store without one is missing from the record instead
  // of holding a nil.
  auto put = [&options](const std::string& key, const std::optional<std::string>& id) {
    if (id) options[key] = *id;
  };
  auto iosId = Game_GetAppID("ios");
  put("iosId", iosId ? iosId : Game_GetAppID("apple"));
  put("nookId", Game_GetAppID("nook"));
  List stores;
  for (const auto& s : Game_GetSupportedStores()) stores.emplace_back(s);
  options["androidStores"] = Value::list(std::move(stores));
  // The current store picks the column: with "google" as the store, androidPackage is
  // Game_GetAppID("google"). A store outside storeColumns leaves the key out.
  if (System_GetPlatformName() == "Android") put("androidPackage", Game_GetAppID(System_GetAppStore()));
  if (System_CanShowPopup("rateApp")) System_ShowPopup("rateApp", Value::record(std::move(options)));
}

void Callbacks::System_RequestAppStore(const Value& appIDs) {
  if (System_CanShowPopup("appStore")) System_ShowPopup("appStore", appIDs);
}

// Both names are also entries of storeColumns, so each can be passed to Game_GetAppID.
std::vector<std::string> Callbacks::Game_GetSupportedStores() { return {"amazon", "google"}; }

// Builds a settings path from the edition and the store: Type "HD" and store "google" read
// "storeIds/hd/google". An unknown store, a missing Type or an edition other than hd and sd gives
// nullopt; a missing settings service gives an empty id instead.
std::optional<std::string> Callbacks::Game_GetAppID(const std::string& store) {
  if (std::find(storeColumns.begin(), storeColumns.end(), store) == storeColumns.end()) return std::nullopt;
  const auto type = tandril_.tables().buildData.find("Type");
  const std::string edition =
      lowerCase(type == tandril_.tables().buildData.end() ? "" : type->second.asString());
  if (edition != "hd" && edition != "sd") return std::nullopt;
  return services_.settings ? services_.settings->text("storeIds/" + edition + "/" + store) : "";
}

}  // namespace tandril
