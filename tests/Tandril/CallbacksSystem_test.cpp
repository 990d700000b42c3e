// The system calls: what each device profile answers, the font map, links,
// alerts, popups and the store identifiers.
#include <gtest/gtest.h>

#include "Tandril/CallsRig.h"
#include "platform/display/Text.h"
#include "platform/widgets/Alert.h"

namespace calls {
namespace {

const nlohmann::json storeSettings = {{"storeIds",
                                       {{"hd",
                                         {{"ios", "1001"},
                                          {"osx", "3003"},
                                          {"amazon", "com.brimvale.hd"},
                                          {"google", "com.brimvale.hd"},
                                          {"none", ""}}},
                                        {"sd",
                                         {{"ios", "2002"},
                                          {"osx", "3003"},
                                          {"amazon", "com.brimvale.sd"},
                                          {"google", "com.brimvale.sd"},
                                          {"none", ""}}}}},
                                      {"links", {{"rate", "market://details?id=com.brimvale.hd"}}}};

TEST(SystemCalls, EachDeviceProfileAnswersForItsPlatform) {
  struct Case {
    const char* device;
    const char* platform;
    const char* platformName;
    bool desktop, web, android, ios;
    const char* store;
    int vibrations;
  };
  const Case cases[] = {
      {"desktop", "win32", "Win", true, false, false, false, "none", 0},
      {"tall-phone", "ios", "iPhone OS", false, false, false, true, "apple", 1},
      {"android", "android", "Android", false, false, true, false, "google", 0},
      {"web", "html5", "HTML5", false, true, false, false, "none", 0},
  };
  for (const auto& c : cases) {
    Rig r(c.device);
    r.start();
    auto& cb = r.cb();
    EXPECT_EQ(cb.System_GetPlatform(), c.platform) << c.device;
    EXPECT_EQ(cb.System_GetPlatformName(), c.platformName) << c.device;
    EXPECT_EQ(cb.System_GetInfo("platform"), c.platform) << c.device;
    EXPECT_EQ(cb.System_IsDesktop(), c.desktop) << c.device;
    EXPECT_EQ(cb.System_IsWindows(), c.desktop) << c.device;
    EXPECT_FALSE(cb.System_IsOSX()) << c.device;
    EXPECT_EQ(cb.System_IsWeb(), c.web) << c.device;
    EXPECT_EQ(cb.System_IsAndroid(), c.android) << c.device;
    EXPECT_EQ(cb.System_IsIOS(), c.ios) << c.device;
    EXPECT_FALSE(cb.System_IsKindleFire()) << c.device;
    EXPECT_FALSE(cb.System_IsSimulator()) << c.device;
    EXPECT_FALSE(cb.System_IsMacAppStore()) << c.device;
    EXPECT_EQ(cb.System_GetAppStore(), c.store) << c.device;
    cb.System_Vibrate();
    EXPECT_EQ(r.system.vibrationRequests(), c.vibrations) << c.device;
    EXPECT_FALSE(r.system.exitRequested());
    cb.System_RequestExit();
    EXPECT_TRUE(r.system.exitRequested()) << c.device;
  }
}

TEST(SystemCalls, ALoggedOnDesktopStoreIsTheStoreOnlyOnADesktop) {
  Store store;
  for (const auto& [device, expected] : {std::pair{"desktop", "steam"}, {"android", "google"}}) {
    Rig r(device);
    r.storePlugIn = &store;
    r.start();
    EXPECT_EQ(r.cb().System_GetAppStore(), expected) << device;
  }
  store.loggedOn = false;
  Rig r;
  r.storePlugIn = &store;
  r.start();
  EXPECT_EQ(r.cb().System_GetAppStore(), "none");
}

TEST(SystemCalls, TheFontMapKeepsLetterCaseAndPassesOtherNames) {
  Rig r;
  r.start();
  const std::pair<const char*, const char*> cases[] = {
      {"Com4t Sans Medium", "COM4S_M.TTF"},
      {"Lithos Pro", "LithosPro-Regular.otf"},
      {"Diavlo", "Diavlo_BLACK_II_37"},
      {"Visitor TT2 BRK", "visitor2.ttf"},
      {"COM4t Sans Medium", "COM4t Sans Medium"},
      {"Helvetica", "Helvetica"},
      {"", ""},
  };
  for (const auto& [family, file] : cases)
    EXPECT_EQ(r.cb().System_GetAndroidFontName(family), file) << family;
}

TEST(SystemCalls, OnlyWebMailAndConfiguredStoreLinksOpen) {
  Rig r("desktop", storeSettings);
  r.start();
  EXPECT_TRUE(r.cb().System_OpenUrl("https://example.org/brimvale"));
  EXPECT_TRUE(r.cb().System_OpenUrl("mailto:help@example.org"));
  EXPECT_TRUE(r.cb().System_OpenUrl("market://details?id=com.brimvale.hd"));
  EXPECT_FALSE(r.cb().System_OpenUrl("file:///etc/passwd"));
  EXPECT_FALSE(r.cb().System_OpenUrl("javascript:alert(1)"));
  EXPECT_EQ(r.opened, (std::vector<std::string>{"https://example.org/brimvale", "mailto:help@example.org",
                                                "market://details?id=com.brimvale.hd"}));
}

TEST(SystemCalls, StoreIdentifiersFollowTheEdition) {
  for (const auto& [type, ios, google] :
       {std::tuple{"HD", "1001", "com.brimvale.hd"}, {"sd", "2002", "com.brimvale.sd"}}) {
    Rig r("desktop", storeSettings);
    r.start({}, {{"Type", type}});
    auto& cb = r.cb();
    EXPECT_EQ(cb.Game_GetAppID("ios"), ios) << type;
    EXPECT_EQ(cb.Game_GetAppID("google"), google) << type;
    EXPECT_EQ(cb.Game_GetAppID("osx"), "3003") << type;
    EXPECT_EQ(cb.Game_GetAppID("none"), "") << type;
    EXPECT_EQ(cb.Game_GetAppID("nook"), std::nullopt) << type;
    EXPECT_EQ(cb.Game_GetAppID("apple"), std::nullopt) << type;
  }
  Rig r;
  r.start();
  EXPECT_EQ(r.cb().Game_GetSupportedStores(), (std::vector<std::string>{"amazon", "google"}));
}

TEST(SystemCalls, PopupsShowOnlyWhereThePlatformCanShowThem) {
  {
    Rig r("android", storeSettings);
    r.start();
    auto& cb = r.cb();
    cb.System_SendEmail("help@example.org", "Problem with Brimvale", "");
    cb.System_RequestAppRating();
    EXPECT_FALSE(cb.System_CanShowPopup("mail"));
    EXPECT_TRUE(r.popups.shown.empty()) << "this platform has neither popup";

    r.popups.available = {"mail", "rateApp"};
    cb.System_SendEmail("help@example.org", "Problem with Brimvale", "", "log.txt");
    cb.System_RequestAppRating();
    ASSERT_EQ(r.popups.shown.size(), 2u);
    EXPECT_EQ(r.popups.shown[0].first, "mail");
    const Value& mail = r.popups.shown[0].second;
    EXPECT_EQ(mail["to"].at(0), Value("help@example.org"));
    EXPECT_EQ(mail["subject"], Value("Problem with Brimvale"));
    EXPECT_EQ(mail["attachment"], Value("log.txt"));
    EXPECT_EQ(r.popups.shown[1].first, "rateApp");
    const Value& rating = r.popups.shown[1].second;
    EXPECT_EQ(rating["iosId"], Value("1001"));
    EXPECT_EQ(rating["androidPackage"], Value("com.brimvale.hd"));
    EXPECT_EQ(rating["androidStores"], Value::list({"amazon", "google"}));
  }
  Rig desktop("desktop", storeSettings);
  desktop.start();
  desktop.popups.available = {"rateApp"};
  desktop.cb().System_RequestAppRating();
  EXPECT_TRUE(desktop.popups.shown.empty()) << "no rating on a desktop";
}

// Every text in a group, depth first.
std::vector<std::string> texts(const platform::Group& group) {
  std::vector<std::string> found;
  for (const auto& child : group.children()) {
    if (const auto* text = dynamic_cast<const platform::Text*>(child.get())) found.push_back(text->text());
    if (child->isGroup()) {
      for (auto& t : texts(static_cast<const platform::Group&>(*child))) found.push_back(std::move(t));
    }
  }
  return found;
}

TEST(SystemCalls, AnAlertShowsLocalisedTextsAndAnswersItsListener) {
  Rig r;
  r.languages({{"english", {{"Ep1_Quit", "Leave the game?"}, {"Ep1_Yes", "Yes"}}}}, "english");
  r.start();
  int answer = 0;
  const auto alert =
      r.cb().System_ShowAlert(std::nullopt, "Ep1_Quit", {"Ep1_Yes", "No"}, [&](int b) { answer = b; });
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->buttonCount(), 2u);
  EXPECT_EQ(texts(*alert), (std::vector<std::string>{"Brimvale", "Leave the game?", "Yes", "No"}));
  alert->press(2);
  EXPECT_EQ(answer, 2);
  EXPECT_FALSE(alert->isOpen());
}

}  // namespace
}  // namespace calls
