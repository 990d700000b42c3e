// The registries and sharing systems: colours and palettes drawn from the core's
// sequence, collision filters set up through a recording plug-in, fonts, the
// sharing popup, a feed fetched from a loopback server, and the name-only systems.
#include <gtest/gtest.h>

#include "harness/LogCapture.h"
#include "harness/LoopbackServer.h"
#include "wisket/CoreRig.h"
#include "wisket/systems/Colour.h"
#include "wisket/systems/Random.h"
#include "wisket/systems/Registries.h"
#include "wisket/systems/Sharing.h"

namespace wisket {
namespace {

using rigs::CoreRig;

// Looks colours up by name, with and without a palette, then compares seeded random draws. The
// values are compared exactly, so the division of hex pairs by 255 has to give the nearest double.
TEST(Colour, TextsAndListsGiveFourValuesAndPalettesNameRegisteredColours) {
  CoreRig rig;
  rig.start();
  auto& colour = rig.system<Colour>();
  // 0x33 is 51 and 51 / 255 = 0.2; 0x99 is 153 and gives 0.6; FF gives 1. The text holds no alpha,
  // so the fourth value becomes 1. The leading # is optional, as the next entry shows.
  colour.add("sky", "#3399FF");
  colour.add("sea", "3399FF");
  colour.add("glass", std::vector<double>{0.1, 0.2, 0.3, 0.5});
  // Two digits are too few for a colour: the entry is refused quietly, and looking it up gives an
  // empty result.
  colour.add("broken", "#33");
  EXPECT_EQ(colour.get("sky"), (ColourValues{0.2, 0.6, 1, 1}));
  EXPECT_EQ(colour.get("sea"), colour.get("sky"));
  EXPECT_EQ(colour.get("glass"), (ColourValues{0.1, 0.2, 0.3, 0.5}));
  EXPECT_FALSE(colour.get("broken"));

  colour.createPalette("night");
  colour.addToPalette("night", "window", "glass");
  EXPECT_EQ(colour.get("window", "night"), colour.get("glass"));
  // A palette lookup does not fall back on the registered colours: "sky" exists, but "night" does
  // not list it.
  EXPECT_FALSE(colour.get("sky", "night"));
  EXPECT_TRUE(colour.getColours("day").empty());

  // Every draw is one of the registered colours; the same seed draws the same ones.
  const auto draws = [&] {
    // Colour draws from the core's shared Random system, so reseeding that system is enough to
    // repeat the twelve draws.
    rig.system<Random>().seed(7);
    std::vector<ColourValues> out;
    out.reserve(12);
    for (int i = 0; i < 12; ++i) out.push_back(*colour.getRandom());
    return out;
  };
  const auto first = draws();
  for (const auto& drawn : first) {
    // "sea" has the same values as "sky", so these two comparisons cover all three registered
    // colours.
    EXPECT_TRUE(drawn == *colour.get("sky") || drawn == *colour.get("glass")) << drawn[0];
  }
  EXPECT_EQ(draws(), first);
  // "night" holds one entry, so its draw has a single possible result whatever the seed.
  EXPECT_EQ(colour.getRandom("night"), colour.get("glass"));
  EXPECT_FALSE(colour.getRandom("day"));
}

TEST(Collision, FiltersAreSetUpWholeAfterEveryChange) {
  CoreRig rig;
  auto& plugin = rig.plugin(PluginSet::collision);
  rig.start();
  auto& collision = rig.system<Collision>();
  collision.add("player", {{"collidesWith", {"wall"}}});
  collision.add("wall", {{"collidesWith", {"player"}}});
  collision.add("ghost", Record::object());
  // Removing "wall" leaves the filters of others untouched: "player" still lists it under
  // collidesWith in the setup checked next.
  collision.remove(std::vector<std::string>{"wall", "ghost"});
  EXPECT_EQ(plugin.last("setup"), Record({{"player", {{"collidesWith", {"wall"}}}}}));
  plugin.answers["get"] = {{"categoryBits", 1}};
  EXPECT_EQ(collision.get("player", 1), Record({{"categoryBits", 1}}));
  // The second argument of get reaches the plug-in under the key "other".
  EXPECT_EQ(plugin.last("get"), Record({{"name", "player"}, {"other", 1}}));

  // This rig never asks for the plug-in: adding a filter must still work, and get answers null.
  CoreRig bare;
  bare.start();
  bare.system<Collision>().add("player", Record::object());
  EXPECT_TRUE(bare.system<Collision>().get().is_null());
}

TEST(Font, HoldsNamesUntilDestroyed) {
  Font font;
  font.add("title", "EB Garamond");
  EXPECT_EQ(font.get("title"), "EB Garamond");
  EXPECT_FALSE(font.get("body"));
  font.destroy();
  EXPECT_FALSE(font.get("title"));
}

TEST(Social, ThePopupShowsOnlyForAServiceItCanReach) {
  CoreRig rig;
  auto& plugin = rig.plugin(PluginSet::social);
  rig.start();
  auto& social = rig.system<Social>();
  std::vector<Record> ended;
  // The plug-in has no answer for canShowPopup yet, so the popup must not be requested.
  social.showPopup("twitter", "Escaped!", nullptr, "https://example.org",
                   [&](const Record& e) { ended.push_back(e); });
  EXPECT_TRUE(plugin.last("showPopup").is_null());

  plugin.answers["canShowPopup"] = true;
  social.showPopup("twitter", "Escaped!", nullptr, "https://example.org",
                   [&](const Record& e) { ended.push_back(e); });
  EXPECT_EQ(plugin.last("showPopup")["message"], "Escaped!");
  // The reply reaches the listener given with the second call. One entry in the list also proves
  // that the first call's listener was never kept for it.
  plugin.reply("showPopup", {{"action", "sent"}});
  EXPECT_EQ(ended, (std::vector<Record>{{{"action", "sent"}}}));
}

// Runs the feed against a local server. Members are destroyed in reverse order, so the rig goes
// first and the server outlives anything the rig still has under way.
class FeedTest : public ::testing::Test {
 protected:
  void start() {
    const std::string url = server.url("");
    // The requested path begins with its own slash, so one at the end of the host is cut off;
    // otherwise the request would hold two and miss the route.
    rig.start({{"hosts", {{"instagram", url.substr(0, url.size() - (url.ends_with("/") ? 1 : 0))}}}});
  }
  harness::LoopbackServer server;
  CoreRig rig;
};

TEST_F(FeedTest, TheFeedIsDecodedAtTheEndOfASuccessfulDownload) {
  server.route("/brimvale_game/?__a=1", {.body = R"({"photos": [1, 2]})"});
  start();
  std::vector<Record> feeds;
  rig.system<Instagram>().getFeed("brimvale_game", [&](const Record& feed) { feeds.push_back(feed); });
  // The download finishes only while the rig settles, so the feeds and the file can be checked
  // only after this.
  ASSERT_TRUE(rig.settle());
  EXPECT_EQ(feeds, (std::vector<Record>{{{"photos", {1, 2}}}}));
  EXPECT_EQ(server.paths(), (std::vector<std::string>{"/brimvale_game/?__a=1"}));
  EXPECT_TRUE(std::filesystem::exists(rig.dirs->folders().temporary / "instagram-brimvale_game.json"));

  // A failed download is logged and answers nobody.
  harness::LogCapture log;
  // No route exists for this name. The list keeps its one feed from before, which shows that the
  // listener was not called.
  rig.system<Instagram>().getFeed("nobody", [&](const Record& feed) { feeds.push_back(feed); });
  ASSERT_TRUE(rig.settle());
  EXPECT_EQ(feeds.size(), 1U);
  EXPECT_TRUE(log.has("Network error - download failed: "));
}

TEST_F(FeedTest, ANameThatIsNotPlainFetchesNothing) {
  start();
  harness::LogCapture log;
  // The user name becomes part of both the request path and the file name, so a slash, a question
  // mark or a leading dot would change what is fetched or where it is written. The empty name is
  // refused too.
  for (const char* user : {"../../docs/wisket", "a/b", "name?x=1", ".hidden", "", "sp ace", "semi;colon"}) {
    rig.system<Instagram>().getFeed(user, [](const Record&) { ADD_FAILURE() << "answered"; });
    // Checked right after the call: the name is refused before a request is queued, not when the
    // download ends.
    EXPECT_EQ(rig.http.pending(), 0U) << user;
  }
  ASSERT_TRUE(rig.settle());
  EXPECT_EQ(server.served(), 0);
  EXPECT_TRUE(log.has("Not a plain user name"));

  // Without a host the feed is off.
  rig.start();
  // The second start passes no hosts, so even a plain name queues nothing. The listener may be
  // left out.
  rig.system<Instagram>().getFeed("brimvale_game");
  EXPECT_EQ(rig.http.pending(), 0U);
}

TEST(EmptySystems, HoldTheirNamesAlone) {
  CoreRig rig;
  Core& core = rig.start();
  for (const char* name : {"cloud", "facebook", "twitter"}) EXPECT_NE(core.find(name), nullptr) << name;
  // The Score class carries its name, but the core does not register a system under it.
  EXPECT_EQ(core.find("score"), nullptr);
  EXPECT_EQ(Score::name, "score");
}

}  // namespace
}  // namespace wisket
