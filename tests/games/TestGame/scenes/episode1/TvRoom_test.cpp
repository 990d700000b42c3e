// The TV room through touches: the television's hiss carried across the room and
// its close-ups and stopped on the way out, the breathing light, the tablet's home
// screen with its icons, the torch and music it gives back, and its links.
#include <gtest/gtest.h>

#include "games/TestGame/EpisodeSession.h"
#include "games/TestGame/scenes/episode1/tvRoom/TabletLinks.h"
#include "harness/Pictures.h"
#include "platform/Engine.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Alert.h"

namespace {

using episode::contains;
using episode::Session;

constexpr auto created = "ep1_TvRoom_StaticStreamCreated";
// Holds the number of the audio channel the hiss plays on. The tests compare that number, since
// the flag above alone could not tell one unbroken hiss from a second one started in its place.
constexpr auto channelFlag = "ep1_TvRoom_StaticChannel";
constexpr auto desktopKey = "Ep1_TvRoom_iPad_Desktop";

struct TvRoom : ::testing::Test {
  void SetUp() override { s.newGame(); }
  void jump(const std::string& key) {
    s.run("jump " + key);
    s.wait(800);
    // The result is dropped on purpose: state() reports the sounds since the call before it, so a
    // check after a jump does not hear what an earlier scene played.
    s.state();
  }
  void go(const std::string& element, const std::string& key) {
    // A failed ASSERT leaves just this helper, not the test that called it; the test then goes on
    // from whatever scene is showing.
    ASSERT_TRUE(s.touch(element)) << element;
    s.wait(800);
    ASSERT_EQ(s.scene(), key);
  }
  // From corridor C through the door's close-up.
  void enterFromCorridor() {
    jump("Ep1_CorridorC");
    go("tvRoomDoor", "Ep1_CloseUpDoor");
    s.run("tap 240 160");
    s.wait(800);
    ASSERT_EQ(s.scene(), "Ep1_TvRoom");
  }
  std::optional<int> channel() {
    const auto f = s.flags();
    // A missing flag, or one that holds no number, reads as no channel. contains() comes first
    // because f is const and must not be indexed by a key it lacks.
    if (!f.contains(channelFlag) || !f[channelFlag].is_number()) return std::nullopt;
    return f[channelFlag].get<int>();
  }
  // Takes the number instead of reading the flag, so a test can still ask about a channel it noted
  // before the hiss was stopped.
  bool playing(int channel) { return s.framework().audio().isChannelPlaying(channel); }
  // The open alert's button, found on the stage as the player sees it.
  static const platform::Alert* alertIn(const platform::Group& group) {
    // Searches depth first, in child order, and returns the first open alert. Closed alerts are
    // passed over, and null means that none is open. The pointer is borrowed from the stage, so
    // use it before anything closes the alert.
    for (const auto& child : group.children()) {
      if (const auto* alert = dynamic_cast<const platform::Alert*>(child.get()); alert && alert->isOpen()) {
        return alert;
      }
      if (child->isGroup()) {
        if (const auto* found = alertIn(static_cast<const platform::Group&>(*child))) return found;
      }
    }
    return nullptr;
  }
  bool pressAlertButton(int button) {
    const platform::Alert* alert = alertIn(s.rig->engine().stage().systemLayer());
    // Returns a bool because ASSERT needs a void function; the caller must check it, as false
    // means that nothing was tapped.
    if (!alert) return false;
    const platform::Box box = alert->buttonBounds(button);
    // Taps the middle of the button: bounds of 200 to 280 across and 150 to 190 down would give a
    // tap at 240 170.
    s.run("tap " + std::to_string((box.left + box.right) / 2) + " " +
          std::to_string((box.top + box.bottom) / 2));
    return true;
  }

  // Must stay above the session: members are destroyed in reverse order, so the session ends
  // before its save directory goes.
  harness::TempDir saves;
  Session s{saves};
};

TEST_F(TvRoom, OneHissCarriesThroughTheRoomAndItsCloseUpsAndStopsOnTheWayOut) {
  enterFromCorridor();
  ASSERT_TRUE(s.flag(created));
  // Kept for the whole test: each step of the walk is compared with this number, and the fade at
  // the end is checked on it.
  const auto first = channel();
  ASSERT_TRUE(first);
  EXPECT_TRUE(playing(*first));

  const struct {
    const char* element;
    const char* scene;
  } walk[] = {{"hotspotTable", "Ep1_TvRoom_Table"},
              {"hotspotPhoto", "Ep1_TvRoom_Table_Photo"},
              {"backButton", "Ep1_TvRoom_Table"},
              {"backButton", "Ep1_TvRoom"},
              {"hotspotWhiteBoard", "Ep1_TvRoom_Whiteboard"},
              {"backButton", "Ep1_TvRoom"}};
  // The steps depend on their order. backButton comes three times, and where it leads depends on
  // the scene the step before it ended in.
  for (const auto& step : walk) {
    SCOPED_TRACE(step.scene);
    go(step.element, step.scene);
    EXPECT_TRUE(s.flag(created));
    EXPECT_EQ(channel(), first);
    EXPECT_TRUE(playing(*first));
  }

  // Out by the back button: the hiss fades away over a second and the door has none.
  go("backButton", "Ep1_CloseUpDoor");
  EXPECT_FALSE(s.flag(created));
  // go() has already waited 800 ms, so the channel is checked about 2000 ms after the touch, well
  // past the one-second fade.
  s.wait(1200);
  EXPECT_FALSE(playing(*first));
  // Through the door again: a new hiss.
  s.run("tap 240 160");
  s.wait(800);
  EXPECT_TRUE(s.flag(created));
  ASSERT_TRUE(channel());
  EXPECT_TRUE(playing(*channel()));
}

TEST_F(TvRoom, TheProjectorNeitherStartsNorStopsTheHiss) {
  enterFromCorridor();
  go("hotspotProjector", "Ep1_TvRoom_Projector");
  EXPECT_FALSE(s.flag(created)) << "leaving the room for the projector stops it";
  // The projector's way back is the door's close-up and not the room, so the hiss has no cause to
  // start again here.
  go("backButton", "Ep1_CloseUpDoor");
  EXPECT_FALSE(s.flag(created));
}

TEST_F(TvRoom, TheTelevisionsLightBreathes) {
  enterFromCorridor();
  const auto a = s.rig->shot();
  s.wait(700);
  const auto b = s.rig->shot();
  s.wait(700);
  const auto c = s.rig->shot();
  // Two shots alone could fall at equal brightness on either side of a peak and look the same.
  // With three, taken 700 ms apart, it is enough that one neighbouring pair differs.
  EXPECT_GT(std::max(harness::meanDifference(*a, *b), harness::meanDifference(*b, *c)), 0.3);
}

TEST_F(TvRoom, EveryThingInViewSaysSomething) {
  const struct {
    const char* scene;
    const char* element;
    const char* text;
  } lines[] = {
      {"Ep1_TvRoom", "tv", "Static. The television has been hissing to itself for a long time."},
      {"Ep1_TvRoom_Table_Photo", "photo",
       "A man and a small boy at the weir. I can't see his face. I know the hand, though."},
      {"Ep1_TvRoom_Whiteboard", "whiteboard",
       "Two clocks drawn in red, the same time on both. Someone wanted them to agree."},
      {"Ep1_TvRoom_Projector", "projector",
       "An old film projector on a trolley. A film is still threaded through it, and the lens is grey "
       "with dust."},
  };
  for (const auto& l : lines) {
    SCOPED_TRACE(l.scene);
    // Each line jumps straight to its scene, so no case relies on where the one before it ended.
    jump(l.scene);
    ASSERT_TRUE(s.touch(l.element));
    EXPECT_TRUE(contains(s.state()["texts"], l.text));
  }
}

// An item used on the room, its close-ups or the tablet has no effect, and the player
// hears so; the projector's close-up answers items with nothing at all.
TEST_F(TvRoom, ItemsHaveNoEffectHereExceptOnTheSilentProjector) {
  s.run("give ep1_StartingRoom_Knife");
  const struct {
    const char* scene;
    const char* element;
    bool told;
  } uses[] = {
      {"Ep1_TvRoom", "tv", true},
      {"Ep1_TvRoom_Table", "remote", true},
      {"Ep1_TvRoom_Table_Photo", "photo", true},
      {"Ep1_TvRoom_Whiteboard", "whiteboard", true},
      {desktopKey, "tablet", true},
      {"Ep1_TvRoom_Projector", "projector", false},
  };
  for (const auto& u : uses) {
    SCOPED_TRACE(u.scene);
    jump(u.scene);
    // The use itself must succeed on the projector too; its missing sound then means a silent
    // answer and not a missed target.
    ASSERT_TRUE(s.use("ep1_StartingRoom_Knife", u.element));
    EXPECT_EQ(contains(s.state()["sounds"], "genericItemHasNoEffect"), u.told);
    s.wait(1600);
  }
}

TEST_F(TvRoom, TheChainIconStopsTheHissAndOpensTheWalkingGame) {
  jump("Ep1_TvRoom_Table");
  go("hotspotTablet", desktopKey);
  EXPECT_TRUE(s.flag(created));
  // Read before the icon is pressed, while the flag still names the channel; the number is needed
  // after the hiss has been stopped.
  const auto hiss = channel();
  // Pressed and released separately, so that the icon can be checked while the finger is still
  // down on it.
  s.run("down 120 150");
  EXPECT_EQ(s.element("chain")["point"].is_null(), false);
  s.run("up 120 150");
  EXPECT_TRUE(contains(s.state()["sounds"], "genericClick"));
  s.wait(800);
  EXPECT_EQ(s.scene(), "Ep1_ChainGame_Overview");
  EXPECT_FALSE(s.flag(created));
  s.wait(1200);
  ASSERT_TRUE(hiss);
  EXPECT_FALSE(playing(*hiss));
}

TEST_F(TvRoom, TheDesktopGivesBackTheTorchOnceAndTheMusicNeverLouderThanTheSetting) {
  s.run("flag Global_MusicVolume 0.1");
  s.run("flag ep1_ChainGame_MusicPlaying true");
  s.run("flag ep1_TvRoom_HasTorch true");
  jump(desktopKey);
  EXPECT_TRUE(contains(s.state()["inventory"], "uvTorch"));
  // Entering the desktop uses up both flags, which is what keeps a later visit from giving a
  // second torch or starting the music again.
  EXPECT_FALSE(s.flag("ep1_TvRoom_HasTorch"));
  EXPECT_FALSE(s.flag("ep1_ChainGame_MusicPlaying"));
  s.wait(5200);
  const auto volume = s.callbacks().Audio_GetVolume(1);
  ASSERT_TRUE(volume);
  EXPECT_NEAR(*volume, 0.1, 1e-6);

  // A later visit while the game holds nothing back adds nothing and leaves the music.
  s.run("flag Global_MusicVolume 0.3");
  jump("Ep1_TvRoom_Table");
  jump(desktopKey);
  s.wait(5200);
  // The setting is now 0.3, so a volume still at 0.1 shows that this visit left the music alone.
  EXPECT_NEAR(*s.callbacks().Audio_GetVolume(1), 0.1, 1e-6);
  int torches = 0;
  const auto inventory = s.state()["inventory"];
  // Counted, because contains() could not tell one torch from two.
  for (const auto& item : inventory) torches += item == "uvTorch" ? 1 : 0;
  EXPECT_EQ(torches, 1);
}

TEST_F(TvRoom, EachIconAsksFirstAndNoOpensNothing) {
  jump(desktopKey);
  const struct {
    const char* icon;
    const char* question;
  } icons[] = {{"appStore", "Would you like to rate Brimvale?"},
               {"mail", "Would you like to email someone about Brimvale?"},
               {"safari", "Would you like to visit our website?"}};
  for (const auto& i : icons) {
    SCOPED_TRACE(i.icon);
    // There is no new jump between icons, so each touch also relies on the alert before it having
    // closed.
    ASSERT_TRUE(s.touch(i.icon));
    EXPECT_TRUE(contains(s.state()["texts"], i.question));
    ASSERT_TRUE(pressAlertButton(2)) << "No";
    EXPECT_FALSE(contains(s.state()["texts"], i.question));
    EXPECT_EQ(s.scene(), desktopKey);
    EXPECT_TRUE(s.flag(created));
  }
}

// The question holds the desktop's answer, so it cannot outlive the desktop.
TEST_F(TvRoom, AQuestionLeftOpenGoesWithTheDesktop) {
  jump(desktopKey);
  ASSERT_TRUE(s.touch("appStore"));
  ASSERT_TRUE(alertIn(s.rig->engine().stage().systemLayer()));
  jump("Ep1_TvRoom_Table");
  // The alert is looked for in the stage's system layer and not in the scene, so this checks that
  // leaving the desktop clears it from there.
  EXPECT_FALSE(alertIn(s.rig->engine().stage().systemLayer()));
  EXPECT_FALSE(contains(s.state()["texts"], "Would you like to rate Brimvale?"));
}

TEST(TabletLinks, AreMadeFromTheAppDataAndAreNoneWhenUnset) {
  // The build's Type picks the keys: HD reads AppleID_HD and StoreLink_HD.
  const tandril::Record build{{"Type", "HD"}};
  const tandril::Record set{{"RateLink", "https://store.example/rate?id="},
                            {"AppleID_HD", "42"},
                            {"StoreLink_HD", "https://store.example/app/"},
                            {"StoreLinkSuffix", "?mt=8"}};
  EXPECT_EQ(brimvale::tablet::rateLink(set, build), "https://store.example/rate?id=42");
  // Either half missing, the link or the id, gives an empty string and not a partial link.
  EXPECT_EQ(brimvale::tablet::rateLink({{"AppleID_HD", "42"}}, build), "");
  EXPECT_EQ(brimvale::tablet::rateLink({{"RateLink", "https://store.example/rate?id="}}, build), "");

  const std::string mail = brimvale::tablet::mailLink(set, build);
  // rfind with position 0 can match only at the very start, so this is a test for a prefix.
  EXPECT_EQ(mail.rfind("mailto:?subject=Check%20out%20this%20awesome%20game%21&body=It%27s%20by", 0), 0u)
      << mail;
  // Spaces must be written %20: in a mailto link a plus sign stays a plus sign.
  EXPECT_EQ(mail.find('+'), std::string::npos);
  // Two encoded line breaks, then the store link, the id 42 and the suffix joined and encoded as
  // one, down to the dot as %2E.
  EXPECT_NE(mail.find("%0D%0A%0D%0Ahttps%3A%2F%2Fstore%2Eexample%2Fapp%2F42%3Fmt%3D8"), std::string::npos)
      << mail;
  // Without a store link the mail still recommends the game, with no half link.
  const std::string bare = brimvale::tablet::mailLink({{"AppleID_HD", "42"}}, build);
  // The id is set here, so its absence shows that it is dropped along with the missing store link.
  EXPECT_EQ(bare.find("42"), std::string::npos);
  EXPECT_NE(bare.find("love%20it%21"), std::string::npos);
}

}  // namespace
