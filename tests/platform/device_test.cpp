/*
 * Checks the device table and the system answers drawn from it. A profile is looked up by name,
 * and its pixel size yields the content scale and the screen's box around a content area of 480 by
 * 320 units. The later tests give a found profile, an app version and a locale to SystemInfo, then
 * query it by key or by method.
 */
#include <gtest/gtest.h>

#include "platform/device/DeviceProfile.h"
#include "platform/device/SystemInfo.h"

namespace platform {

// Test failures print a Locale through this. The test library finds it by argument-dependent
// lookup, so it must stay in Locale's own namespace, outside the unnamed one.
void PrintTo(const Locale& l, std::ostream* os) { *os << l.language << "_" << l.country; }

namespace {

TEST(DeviceProfiles, EachProfileGivesItsAnswersAndFigures) {
  struct Row {
    std::string_view name, platform, platformName, model;
    int width, height;
    double scale, originX, originY;
  };
  // The scale is the larger of 480 / width and 320 / height, so the content area fits whole and
  // the rest becomes bands. For 1136 by 640 it is 0.5: the screen is 568 units wide, 88 too many,
  // so its left edge lies at -44. For 1024 by 768 it is 0.46875: 360 units high, 40 too many, so
  // the top lies at -20.
  const Row rows[] = {
      {"desktop", "win32", "Win", "desktop", 960, 640, 0.5, 0, 0},
      {"mac", "macos", "Mac OS X", "desktop", 960, 640, 0.5, 0, 0},
      {"phone", "ios", "iPhone OS", "iPhone", 960, 640, 0.5, 0, 0},
      {"tall-phone", "ios", "iPhone OS", "iPhone", 1136, 640, 0.5, -44, 0},
      {"tablet", "ios", "iPhone OS", "iPad", 1024, 768, 0.46875, 0, -20},
      {"android", "android", "Android", "android", 1280, 720, 320.0 / 720, -400.0 / 9, 0},
      {"web", "html5", "HTML5", "web", 960, 640, 0.5, 0, 0},
  };
  // A profile added without a row here fails at once.
  ASSERT_EQ(deviceProfiles().size(), std::size(rows));
  EXPECT_EQ(defaultDeviceProfile().name, "desktop");
  for (const auto& row : rows) {
    std::string error;
    const auto p = findDeviceProfile(row.name, error);
    ASSERT_TRUE(p) << error;
    EXPECT_EQ(p->platform, row.platform) << row.name;
    EXPECT_EQ(p->platformName, row.platformName) << row.name;
    EXPECT_EQ(p->model, row.model) << row.name;
    // The profile counts its long side as height, while the rows give the screen lying on its
    // side, so the two are compared crosswise.
    EXPECT_EQ(p->pixelHeight(), row.width) << row.name;
    EXPECT_EQ(p->pixelWidth(), row.height) << row.name;
    EXPECT_DOUBLE_EQ(p->contentScale(), row.scale) << row.name;
    EXPECT_NEAR(p->screenOrigin().x, row.originX, 1e-9) << row.name;
    EXPECT_NEAR(p->screenOrigin().y, row.originY, 1e-9) << row.name;
    // The bands lie evenly on both sides of the content area.
    const Box screen = p->screenBounds();
    EXPECT_NEAR(screen.width(), row.width * row.scale, 1e-9) << row.name;
    EXPECT_NEAR(screen.height(), row.height * row.scale, 1e-9) << row.name;
    EXPECT_NEAR(screen.centre().x, 240, 1e-9) << row.name;
    EXPECT_NEAR(screen.centre().y, 160, 1e-9) << row.name;
  }
}

TEST(DeviceProfiles, AnUnknownNameIsRefusedWithTheNamesThereAre) {
  std::string error;
  // Names match by exact case.
  EXPECT_FALSE(findDeviceProfile("Desktop", error));
  EXPECT_EQ(
      error,
      "Unknown device \"Desktop\"; the devices are desktop, mac, phone, tall-phone, tablet, android, web");
}

TEST(DeviceSystemInfo, AnswersQueriesFromTheProfile) {
  std::string error;
  struct Row {
    std::string_view device, store;
  };
  for (const Row row : {Row{"desktop", "none"}, Row{"mac", "none"}, Row{"tablet", "apple"},
                        Row{"android", "google"}, Row{"web", "none"}}) {
    const SystemInfo info(*findDeviceProfile(row.device, error), "2.0.2", {"fr", "CA"});
    EXPECT_EQ(info.targetAppStore(), row.store) << row.device;
    EXPECT_EQ(info.info("targetAppStore"), std::string(row.store)) << row.device;
  }
  const SystemInfo tall(*findDeviceProfile("tall-phone", error), "2.0.2", {"fr", "CA"});
  EXPECT_EQ(tall.info("platform"), "ios");
  EXPECT_EQ(tall.info("platformName"), "iPhone OS");
  EXPECT_EQ(tall.info("model"), "iPhone");
  EXPECT_EQ(tall.info("environment"), "device");
  EXPECT_EQ(tall.info("appVersionString"), "2.0.2");
  EXPECT_EQ(tall.info("language"), "fr");
  EXPECT_EQ(tall.info("country"), "CA");
  EXPECT_FALSE(tall.info("architectureInfo").value_or("").empty());
  // Keys are case-sensitive too, and an unknown one gives no value.
  EXPECT_FALSE(tall.info("Platform"));
  EXPECT_EQ(tall.pixelHeight(), 1136);
  EXPECT_DOUBLE_EQ(tall.contentScale(), 0.5);
}

TEST(DeviceSystemInfo, ReadsTheLanguageFromALocaleName) {
  struct Row {
    std::string_view name;
    Locale locale;
  };
  // Encoding and modifier suffixes are dropped and the case is normalised. A language alone keeps
  // its country empty, while the names that stand for no language fall back to en and US.
  const Row rows[] = {
      {"fr_FR.UTF-8", {"fr", "FR"}},
      {"de_AT@euro", {"de", "AT"}},
      {"pt_br", {"pt", "BR"}},
      {"EN", {"en", ""}},
      {"C", {"en", "US"}},
      {"POSIX", {"en", "US"}},
      {"", {"en", "US"}},
      {"C.UTF-8", {"en", "US"}},
  };
  for (const auto& row : rows) EXPECT_EQ(parseLocale(row.name), row.locale) << row.name;
}

TEST(DeviceSystemInfo, RecordsRequestsWithoutPretendingToVibrate) {
  SystemInfo info(defaultDeviceProfile(), "2.0.2", {"en", "US"});
  // The answer is false, yet each call is still counted.
  EXPECT_FALSE(info.vibrate());
  EXPECT_FALSE(info.vibrate());
  EXPECT_EQ(info.vibrationRequests(), 2);
  EXPECT_TRUE(info.idleTimerEnabled());
  info.setIdleTimer(false);
  EXPECT_FALSE(info.idleTimerEnabled());
  EXPECT_FALSE(info.exitRequested());
  info.requestExit();
  EXPECT_TRUE(info.exitRequested());
}

}  // namespace
}  // namespace platform
