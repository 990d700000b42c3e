// The core library's answers about the device and store, from the device profiles.
#include <gtest/gtest.h>

#include "harness/PlatformRig.h"
#include "harness/TempDir.h"
#include "platform/device/DeviceProfile.h"
#include "platform/device/SystemInfo.h"
#include "wisket/systems/System.h"

namespace {

// One System on a chosen device profile. Members are initialised in the order declared, so the
// profile must stand before info, and the temporary directory before the folders made from it.
struct Rig {
  explicit Rig(const std::string& device)
      : profile(find(device)),
        info(profile, "2.0.2"),
        folders{dir / "resources", dir / "documents", dir / "temporary"} {
    // Captures are saved here, so the folder has to exist before the first one.
    std::filesystem::create_directories(folders.temporary);
  }
  // Meant for names of existing profiles only: the error text is dropped and the result used
  // directly.
  static platform::DeviceProfile find(const std::string& name) {
    std::string error;
    return *platform::findDeviceProfile(name, error);
  }
  harness::TempDir dir;
  harness::PlatformRig rig;
  platform::DeviceProfile profile;
  platform::SystemInfo info;
  platform::Folders folders;
  std::vector<std::string> opened;
  // Links are noted in a list instead of being opened, and true reports each one as opened.
  wisket::System system{rig.engine, info, folders, [this](const std::string& url) {
                          opened.push_back(url);
                          return true;
                        }};
};

}  // namespace

TEST(LibrarySystem, PlatformTestsFollowTheProfile) {
  const struct {
    const char* device;
    bool ios, android, desktop, mobile, web;
  } cases[] = {{"desktop", false, false, true, false, false},
               {"mac", false, false, true, false, false},
               {"phone", true, false, false, true, false},
               {"android", false, true, false, true, false},
               {"web", false, false, false, false, true}};
  // Each row gets its own Rig, so nothing carries over. The web profile counts as neither desktop
  // nor mobile, yet still as a device.
  for (const auto& c : cases) {
    Rig r(c.device);
    EXPECT_EQ(r.system.isIOS(), c.ios) << c.device;
    EXPECT_EQ(r.system.isAndroid(), c.android) << c.device;
    EXPECT_EQ(r.system.isDesktop(), c.desktop) << c.device;
    EXPECT_EQ(r.system.isMobile(), c.mobile) << c.device;
    EXPECT_EQ(r.system.isWeb(), c.web) << c.device;
    EXPECT_TRUE(r.system.isDevice());
    EXPECT_FALSE(r.system.isTV()) << c.device;
  }
}

TEST(LibrarySystem, IdentifiersIgnoreCaseAndMakeTheStoreLink) {
  Rig phone("phone");
  // Registered as "iOS" and read as "IOS": both must meet at one key, which the store link also
  // uses, with the name and the id each filling their part.
  phone.system.registerAppID("iOS", {{"name", "brimvale"}, {"id", 123456}});
  EXPECT_EQ(phone.system.getAppID("IOS")["id"], 123456);
  EXPECT_EQ(phone.system.getStoreLink(), "https://apps.apple.com/us/app/brimvale/id123456?ls=1&mt=8");
  phone.system.showAppStore();
  EXPECT_EQ(phone.opened.size(), 1u);

  Rig android("android");
  // For Android a plain text is enough, the package name; the iOS link needs a record with two
  // fields.
  android.system.registerAppID("android", "house.brimvale");
  EXPECT_EQ(android.system.getStoreLink(), "https://play.google.com/store/apps/details?id=house.brimvale");
  android.system.registerLaunchArguments(
      {{"androidIntent", {{"categories", {"android.intent.category.LEANBACK_LAUNCHER"}}}}});
  EXPECT_TRUE(android.system.isAndroidTV());

  Rig desktop("desktop");
  EXPECT_EQ(desktop.system.getStoreLink(), std::nullopt);
}

TEST(LibrarySystem, CapturesInOneSecondShareTheirNameAndLeaveTheScreen) {
  Rig r("desktop");
  auto first = r.system.captureScreen();
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->isVisible);
  const auto a = r.system.saveCapture(first);
  // No time is passed on the rig between the two saves, so both fall on one name, and the single
  // file check below covers both.
  const auto b = r.system.saveCapture(r.system.captureScreen());
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->filename, b->filename);
  EXPECT_TRUE(std::filesystem::exists(r.folders.temporary / a->filename));
  r.rig.wait(platform::Millis{300});
  // The capture is removed from the display during the wait, while the handle kept here can still
  // be asked about it.
  EXPECT_TRUE(first->removed());
}
