// Analytics with recording plug-ins: nothing goes out before the service has
// started, and each service gets events in its own form.
#include <gtest/gtest.h>

#include "wisket/CoreRig.h"
#include "wisket/systems/Analytics.h"

namespace wisket {
namespace {

using rigs::CoreRig;

// This service answers its start later, so isInitiated() turns true with the reply and not with
// init(). The same reply reaches the caller's callback unchanged.
TEST(Analytics, TheFirstServiceSendsOnlyOnceItHasStarted) {
  CoreRig rig;
  auto& flurry = rig.plugin(PluginSet::flurry);
  rig.start();
  auto& analytics = rig.system<Analytics>();
  std::vector<Record> heard;
  analytics.init("flurry", {{"apiKey", "K"}}, [&](const Record& e) { heard.push_back(e); });
  EXPECT_EQ(flurry.last("init"), Record({{"apiKey", "K"}}));

  analytics.logEvent("opened");
  EXPECT_EQ(flurry.requests(), (std::vector<std::string>{"init"}));
  flurry.reply("init", {{"phase", "init"}});
  EXPECT_TRUE(analytics.isInitiated());
  EXPECT_EQ(heard, (std::vector<Record>{{{"phase", "init"}}}));

  // The service gets no request of its own for screens; the name travels as a plain event "screen"
  // with the name under "location".
  analytics.logScreenName("MainMenu");
  EXPECT_EQ(flurry.last("logEvent"), Record({{"event", "screen"}, {"params", {{"location", "MainMenu"}}}}));
  analytics.startTimedEvent("chapter", {{"n", 1}});
  EXPECT_EQ(flurry.last("startTimedEvent"), Record({{"event", "chapter"}, {"params", {{"n", 1}}}}));
}

TEST(Analytics, TheSecondServiceStartsAtOnceWithItsTwoValues) {
  CoreRig rig;
  auto& google = rig.plugin(PluginSet::googleAnalytics);
  rig.start();
  auto& analytics = rig.system<Analytics>();
  // With trackingID missing the provider's name is kept, but nothing is sent. A second init() with
  // both values then completes the start, and no reply is awaited.
  analytics.init("google", {{"appName", "Brimvale"}});
  EXPECT_FALSE(analytics.isInitiated());
  EXPECT_EQ(analytics.getProviderName(), "google");
  EXPECT_TRUE(google.calls.empty());

  analytics.init("google", {{"appName", "Brimvale"}, {"trackingID", "T-1"}});
  EXPECT_TRUE(analytics.isInitiated());
  analytics.logEvent("puzzle", {{"action", "solved"}, {"label", "wiring"}, {"value", 3}});
  // The event's name becomes the category, and the params are laid flat beside it.
  EXPECT_EQ(google.last("logEvent"),
            Record({{"category", "puzzle"}, {"action", "solved"}, {"label", "wiring"}, {"value", 3}}));
  analytics.logScreenName("Ep1_StartingRoom");
  EXPECT_EQ(google.last("logScreenName"), Record({{"screenName", "Ep1_StartingRoom"}}));
  // A timed event sends nothing to this service, so last() finds no such call and gives null.
  analytics.startTimedEvent("chapter");
  EXPECT_TRUE(google.last("startTimedEvent").is_null());
}

// Only the other service's plug-in is present. Its empty call list shows that events meant for the
// absent service are not sent there instead.
TEST(Analytics, WithoutThePlugInNothingIsChosenAndNothingSent) {
  CoreRig rig;
  auto& google = rig.plugin(PluginSet::googleAnalytics);
  rig.start();
  auto& analytics = rig.system<Analytics>();
  analytics.init("flurry", {{"apiKey", "K"}});
  EXPECT_EQ(analytics.getProviderName(), "flurry");
  EXPECT_FALSE(analytics.isInitiated());
  analytics.logEvent("opened");
  analytics.logScreenName("MainMenu");
  EXPECT_TRUE(google.calls.empty());
}

}  // namespace
}  // namespace wisket
