// The game networks on each platform, with recording plug-ins: the iOS sign-in
// that pauses the core, unlocks that are not sent twice, the Android requests and
// their answers, a Kindle that sends nothing, and the desktop store's progress.
#include <gtest/gtest.h>

#include "wisket/CoreRig.h"
#include "wisket/systems/Data.h"
#include "wisket/systems/GPGS.h"
#include "wisket/systems/GameCentre.h"
#include "wisket/systems/GameNetwork.h"
#include "wisket/systems/Steam.h"

namespace wisket {
namespace {

using rigs::CoreRig;
using rigs::RecordingPlugin;

// The notice that the sign-in is showing and the final answer arrive through the same "init"
// listener. A cancelled sign-in has to resume the core as well, or the game would stay paused.
TEST(GameCentre, TheSignInPausesTheCoreUntilItsAnswerWhetherSignedInOrNot) {
  struct Case {
    const char* how;
    Record answer;
    bool loggedIn;
  };
  const Case cases[] = {
      {"signed in", {{"type", "init"}, {"data", true}}, true},
      {"cancelled", {{"type", "init"}, {"errorCode", 2}}, false},
  };
  for (const Case& c : cases) {
    CoreRig rig("phone");
    // Added before start(), because the "init" request is sent while the core is being built.
    RecordingPlugin& facility = rig.plugin(PluginSet::gameCentre);
    Core& core = rig.start();
    ASSERT_EQ(facility.last("init"), Record({{"provider", "gamecenter"}})) << c.how;

    facility.reply("init", {{"type", "showSignIn"}});
    EXPECT_TRUE(core.isPaused()) << c.how;
    facility.reply("init", c.answer);
    EXPECT_FALSE(core.isPaused()) << c.how;
    EXPECT_EQ(rig.system<GameCentre>().isLoggedIn(), c.loggedIn) << c.how;
    // The general system has to agree with the platform's own.
    EXPECT_EQ(rig.system<GameNetwork>().isLoggedIn(), c.loggedIn) << c.how;
  }
}

TEST(GameCentre, AnAchievementIsSentOnceUntilTheNetworkSaysItIsNotDone) {
  CoreRig rig("phone");
  RecordingPlugin& facility = rig.plugin(PluginSet::gameCentre);
  rig.start();
  auto& achievements = rig.system<Achievements>();
  achievements.add("escaped", {{"ios", "com.brimvale.escaped"}, {"android", "CgkI1"}});
  // Counts by the command inside the parameters, since the request's own name is just "request".
  // Calls without a command fall back to "" and add nothing.
  const auto unlocks = [&] {
    int n = 0;
    for (const auto& call : facility.calls) n += call.params.value("command", "") == "unlockAchievement";
    return n;
  };

  achievements.unlock("escaped");
  // Of the two identifiers given, the iOS one is sent, and the banner is on unless the caller says
  // otherwise.
  EXPECT_EQ(facility.last("request")["params"]["achievement"],
            Record({{"identifier", "com.brimvale.escaped"}, {"showsCompletionBanner", true}}));
  // In flight: not again.
  achievements.unlock("escaped");
  EXPECT_EQ(unlocks(), 1);

  // "Not completed" opens the achievement again, so the next unlock goes out and the count rises
  // to 2. The caller's options are sent along with it.
  facility.reply("request", {{"data", {{"isCompleted", false}}}});
  achievements.unlock("escaped", {{"showsCompletionBanner", false}, {"percentComplete", 50}});
  EXPECT_EQ(unlocks(), 2);
  EXPECT_EQ(facility.last("request")["params"]["achievement"]["showsCompletionBanner"], false);
  EXPECT_EQ(facility.last("request")["params"]["achievement"]["percentComplete"], 50);

  facility.reply("request", {{"data", {{"isCompleted", true}}}});
  // Completion is written to the data store, and the third unlock sends nothing more.
  EXPECT_EQ(rig.system<Data>().get(Achievements::unlockedKey("escaped")), true);
  achievements.unlock("escaped");
  EXPECT_EQ(unlocks(), 2);

  rig.system<Leaderboards>().show();
  EXPECT_EQ(facility.last("show"),
            Record({{"view", "leaderboards"}, {"params", {{"leaderboard", Record::object()}}}}));
}

TEST(GameServices, RequestsCarryTheAndroidIdentifiersAndAnswersComeBack) {
  CoreRig rig("android");
  RecordingPlugin& services = rig.plugin(PluginSet::gameServices);
  rig.start();
  EXPECT_EQ(services.requests().front(), "init");
  auto& achievements = rig.system<Achievements>();
  auto& leaderboards = rig.system<Leaderboards>();
  achievements.add("escaped", {{"ios", "com.brimvale.escaped"}, {"android", "CgkI1"}});
  leaderboards.add("fastest", {{"android", "CgkI9"}});

  achievements.increment("escaped");
  // The step count is 1 when none is given.
  EXPECT_EQ(services.last("achievements.increment"), Record({{"achievementId", "CgkI1"}, {"steps", 1}}));
  achievements.unlock("escaped");
  EXPECT_EQ(services.last("achievements.unlock"), Record({{"achievementId", "CgkI1"}}));
  leaderboards.show();
  EXPECT_TRUE(services.last("leaderboards.show").is_null());
  leaderboards.setHighScore("fastest", 120);
  EXPECT_EQ(services.last("leaderboards.submit"), Record({{"leaderboardId", "CgkI9"}, {"score", 120}}));

  // A score asked without a name is not asked at all.
  std::vector<Record> scores;
  leaderboards.getPlayerScore(std::nullopt, [&](const Record& r) { scores.push_back(r); });
  // The recorder answers null for a request it never received.
  EXPECT_TRUE(services.last("leaderboards.loadScores").is_null());
  leaderboards.getPlayerScore("fastest", [&](const Record& r) { scores.push_back(r); });
  EXPECT_EQ(services.last("leaderboards.loadScores"),
            Record({{"leaderboardId", "CgkI9"}, {"position", "single"}, {"reload", true}}));
  // Two scores come back but the listener hears only the first, rank 3. The error that follows
  // reaches it as null, so a caller always has to expect null.
  services.reply("leaderboards.loadScores", {{"scores", {{{"rank", 3}}, {{"rank", 4}}}}});
  services.reply("leaderboards.loadScores", {{"isError", true}});
  EXPECT_EQ(scores, (std::vector<Record>{{{"rank", 3}}, nullptr}));

  // Every answer of the login tells whether the player is in.
  std::vector<Record> logins;
  // Changed before each reply, so that the two answers of one login can differ: true first, then
  // false.
  services.answers["isConnected"] = true;
  rig.system<GameNetwork>().login(true, [&](const Record& r) { logins.push_back(r); });
  EXPECT_EQ(services.last("login"), Record({{"userInitiated", true}}));
  services.reply("login", {{"phase", "logged in"}});
  services.answers["isConnected"] = false;
  services.reply("login", {{"phase", "logged out"}});
  EXPECT_EQ(logins, (std::vector<Record>{true, false}));
  rig.system<GameNetwork>().logout();
  EXPECT_TRUE(services.last("logout").is_null());
}

TEST(GameServices, AKindleSendsNothing) {
  CoreRig rig("android", "KFTT");
  // Both plug-ins are present, so the silence comes from the device and not from a lack of
  // anything to call.
  RecordingPlugin& services = rig.plugin(PluginSet::gameServices);
  RecordingPlugin& facility = rig.plugin(PluginSet::gameCentre);
  Core& core = rig.start();
  // The model "KFTT" brings in gameCircle where another Android device would have gpgs.
  EXPECT_NE(core.find("gameCircle"), nullptr);
  EXPECT_EQ(core.find("gpgs"), nullptr);

  rig.system<Achievements>().add("escaped", {{"android", "CgkI1"}});
  rig.system<Achievements>().unlock("escaped");
  rig.system<Leaderboards>().setHighScore("fastest", 1);
  rig.system<Leaderboards>().show("fastest");
  rig.system<GameNetwork>().login();
  EXPECT_FALSE(rig.system<GameNetwork>().isLoggedIn());
  // Empty from the start, so not even an "init" was sent while the core was being built.
  EXPECT_TRUE(services.calls.empty());
  EXPECT_TRUE(facility.calls.empty());
}

TEST(DesktopStore, ProgressIsKeptBeforeItIsSentAndTheLoginFollowsEveryFrame) {
  CoreRig rig;
  RecordingPlugin& store = rig.plugin(PluginSet::store);
  // Answered before start(), because the system reads the login fields while it starts: appId is
  // 480 before any frame has run.
  store.answers["loginFields"] = {{"appId", 480}, {"isLoggedOn", false}};
  rig.start();
  auto& steam = rig.system<Steam>();
  EXPECT_EQ(steam.appId, 480);

  Record keptWhenSent;
  // Runs inside the plug-in call, so it sees what the store holds at the moment of sending. If
  // progress were kept only afterwards, there would be nothing to read here.
  store.onCall = [&](const rigs::PluginCall& call) {
    if (call.request == "setAchievementProgress") keptWhenSent = *steam.getAchievementProgress("collector");
  };
  steam.setAchievementProgress("collector", 3, 12);
  // 3 of 12 is 25 percent. The percentage is kept locally but is not among the parameters sent.
  EXPECT_EQ(keptWhenSent, Record({{"current", 3}, {"max", 12}, {"percentage", 25}}));
  EXPECT_EQ(store.last("setAchievementProgress"),
            Record({{"name", "collector"}, {"current", 3}, {"max", 12}}));

  // Only the plug-in's answer changes; the single frame below is what brings the new login state
  // into the system.
  store.answers["loginFields"] = {{"appId", 480}, {"isLoggedOn", true}, {"userSteamId", "7656"}};
  rig.rig.frame();
  EXPECT_TRUE(steam.isLoggedOn);
  EXPECT_EQ(steam.userSteamId, "7656");

  // Without the plug-in nothing is kept.
  CoreRig bare;
  bare.start();
  bare.system<Steam>().setAchievementProgress("collector", 3, 12);
  EXPECT_FALSE(bare.system<Steam>().getAchievementProgress("collector"));
  EXPECT_TRUE(bare.system<Steam>().getUserInfo().is_null());
}

}  // namespace
}  // namespace wisket
