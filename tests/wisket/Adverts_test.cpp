// The advert registry and the networks, with recording plug-ins: which starts
// start a network, requests refused until the network says it started, every
// network event heard again as one "advert" event, and the extras of two networks.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/display/Stage.h"
#include "wisket/CoreRig.h"
#include "wisket/systems/AdvertNetwork.h"
#include "wisket/systems/Adverts.h"
#include "wisket/systems/System.h"

namespace wisket {
namespace {

using rigs::CoreRig;
using rigs::RecordingPlugin;

// The plug-in has to be in the rig before the core starts, so it is added ahead of rig.start(),
// and the listener comes after it. The listener writes to events through this. heard is declared
// last and so destroyed first, while events and rig still stand.
class AdvertsTest : public ::testing::Test {
 protected:
  AdvertsTest() {
    admob = &rig.plugin(Admob::name);
    rig.start();
    heard = rig.rig.engine.events().listen<AdvertEvent>(
        [this](const AdvertEvent& e) { events.push_back(e.record); });
  }

  CoreRig rig{"android"};
  RecordingPlugin* admob;
  std::vector<Record> events;
  platform::Subscription heard;
};

// A provider record may nest values under a platform's name. The rig runs as "android", so an
// "ios" record alone is no reason to start.
TEST_F(AdvertsTest, ProvidersAreRecordedAndOnlyTheBuiltNetworkStarts) {
  auto& adverts = rig.system<Adverts>();
  adverts.registerProvider("unity", {{"gameId", "1"}});
  adverts.registerProvider("chartboost", {{"appId", "a"}, {"appSig", "s"}});
  EXPECT_TRUE(admob->calls.empty());

  // A start without this platform's record keeps nothing and starts nothing.
  adverts.registerProvider("admob", {{"ios", {{"appId", "ca-ios"}}}, {"testMode", true}});
  EXPECT_TRUE(admob->calls.empty());
  adverts.registerProvider("admob", {{"android", {{"appId", "ca-android"}}}, {"testMode", true}});
  // The platform's record and the values beside it arrive as one flat record: appId from inside
  // "android", testMode from the level above.
  EXPECT_EQ(admob->last("init"), Record({{"appId", "ca-android"}, {"testMode", true}}));
  // There is one name for each call, in call order and with repeats kept. The admob call that
  // started nothing is listed too, which makes four names for four calls.
  EXPECT_EQ(adverts.providers(), (std::vector<std::string>{"unity", "chartboost", "admob", "admob"}));
}

// One advert's values serve two requests. The network picks out what a load needs and what a show
// needs, so a value that turns up in the wrong request fails the comparison of the whole record.
TEST_F(AdvertsTest, AdvertsWaitForTheNetworkToStartAndEveryEventIsAnnounced) {
  auto& adverts = rig.system<Adverts>();
  auto& network = rig.system<Admob>();
  adverts.registerProvider("admob", {{"android", {{"appId", "ca-android"}}}});
  adverts.add("banner", {{"admob",
                          {{"type", "banner"},
                           {"id", {{"ios", "unit-ios"}}},
                           {"y", 10},
                           {"bgColor", "#000000"},
                           {"childSafe", true}}}});

  // The network has been asked to start but has not answered, so neither call may reach the
  // plug-in; "init" stays the only request.
  adverts.show("banner");
  adverts.load("banner");
  EXPECT_EQ(admob->requests(), (std::vector<std::string>{"init"}));

  // Only the phase "init" counts as the start. A reply with another phase leaves the network
  // closed, yet it is still announced, so two replies make two events.
  admob->reply("init", {{"phase", "loaded"}, {"type", "banner"}});
  EXPECT_FALSE(network.isInitiated());
  admob->reply("init", {{"phase", "init"}});
  EXPECT_TRUE(network.isInitiated());
  ASSERT_EQ(events.size(), 2U);
  EXPECT_EQ(events[0], Record({{"name", "advert"}, {"phase", "loaded"}, {"type", "banner"}}));

  // The unit for this platform is missing: none is passed.
  adverts.load("banner");
  // childSafe goes with the load, while y and bgColor are held back for the show below.
  EXPECT_EQ(admob->last("load"), Record({{"what", "banner"}, {"params", {{"childSafe", true}}}}));
  adverts.show("banner");
  EXPECT_EQ(admob->last("show"),
            Record({{"what", "banner"}, {"params", {{"bgColor", "#000000"}, {"y", 10}}}}));
  // The plug-in's answer is set by hand. An advert that was never added has no answer at all,
  // which differs from one that is not loaded yet.
  admob->answers["isLoaded"] = true;
  EXPECT_EQ(adverts.isLoaded("banner"), true);
  EXPECT_EQ(adverts.isLoaded("never added"), std::nullopt);
  adverts.hide("banner");
  EXPECT_EQ(admob->requests().back(), "hide");
}

// The networks are built directly, without the registry, so each init gets exactly the params of
// its row.
TEST(AdvertNetworks, EachNetworkStartsFromItsOwnValues) {
  CoreRig rig("android");
  rig.start();
  auto& engine = rig.rig.engine;
  const auto* system = &rig.system<System>();
  struct Case {
    std::unique_ptr<AdvertNetwork> network;
    const char* plugin;
    Record params;
    Record started;  // null: not started
  };
  // Declared before cases, so the plug-ins outlive the networks that hold pointers to them.
  RecordingPlugin plugins[4];
  // Row i must use plugins[i], because the loop reads the result by the same index. The first
  // row's "extra" is missing from what is expected: a network passes on only the values it knows.
  // AdColony without its zones sends no start.
  Case cases[] = {
      {std::make_unique<AdColony>(engine, system, &plugins[0]),
       "adcolony",
       {{"appId", "a"}, {"adZones", {"z"}}, {"userId", "u"}, {"extra", 1}},
       {{"appId", "a"}, {"adZones", {"z"}}, {"userId", "u"}}},
      {std::make_unique<AdColony>(engine, system, &plugins[1]),
       "adcolony without zones",
       {{"appId", "a"}},
       nullptr},
      {std::make_unique<Chartboost>(engine, system, &plugins[2]),
       "chartboost",
       {{"appId", "a"}, {"appSig", "s"}, {"customId", "c"}},
       {{"appId", "a"}, {"appSig", "s"}, {"customId", "c"}}},
      {std::make_unique<UnityAds>(engine, system, &plugins[3]),
       "unityads",
       {{"gameId", "g"}, {"testMode", false}},
       {{"gameId", "g"}, {"testMode", false}}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    cases[i].network->init(cases[i].params);
    EXPECT_EQ(plugins[i].last("init"), cases[i].started) << cases[i].plugin;
  }
}

TEST(AdvertNetworks, RevMobShowsAtTheTopAndStartsASessionOnEveryResume) {
  CoreRig rig("android");
  rig.start();
  RecordingPlugin plugin;
  RevMob revmob(rig.rig.engine, &rig.system<System>(), &plugin);
  revmob.init({{"android", {{"appId", "r"}}}});
  // A start that reports an error does not count.
  plugin.reply("init", {{"phase", "init"}, {"isError", true}});
  // The failed start above leaves the network closed, so no show is sent. The next reply has the
  // same phase without the error and opens it.
  revmob.show("fullscreen");
  EXPECT_TRUE(plugin.last("show").is_null());
  plugin.reply("init", {{"phase", "init"}});
  revmob.show("fullscreen");
  // The caller gave no position; the network adds yAlign itself.
  EXPECT_EQ(plugin.last("show"), Record({{"what", "fullscreen"}, {"params", {{"yAlign", "top"}}}}));

  rig.rig.engine.suspend();
  rig.rig.engine.resume();
  EXPECT_EQ(plugin.requests().back(), "startSession");
}

// The plug-in decides whether the back key was used to close an advert. It counts on the key's
// release only: the press is passed on even while the answer is true.
TEST(AdvertNetworks, ChartboostTakesTheBackKeyOnlyWhenItsAdvertClosed) {
  CoreRig rig("android");
  rig.start();
  RecordingPlugin plugin;
  Chartboost chartboost(rig.rig.engine, &rig.system<System>(), &plugin);
  auto& stage = rig.rig.engine.stage();
  EXPECT_FALSE(stage.dispatchKey({.keyName = "back", .phase = platform::KeyPhase::Up}));
  plugin.answers["onBackPressed"] = true;
  EXPECT_FALSE(stage.dispatchKey({.keyName = "back", .phase = platform::KeyPhase::Down}));
  EXPECT_TRUE(stage.dispatchKey({.keyName = "back", .phase = platform::KeyPhase::Up}));
  chartboost.destroy();
  // The plug-in would still answer true, so the key can only be passed on because destroy() ended
  // the listening.
  EXPECT_FALSE(stage.dispatchKey({.keyName = "back", .phase = platform::KeyPhase::Up}));
}

}  // namespace
}  // namespace wisket
