/*
 * Checks how one scene gives way to another: the order of the old and new scene code, the input
 * lock, the picture at the centre and the life of timers. A test adds scenes and code to a World,
 * starts it, asks for changes through the callbacks and lets time pass. It then compares the
 * journal, flags, counts and pixels. Times add up over successive waits, so changing one wait
 * shifts the numbers expected after it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Tandril/Tandril.h"
#include "fixture/FixtureGame.h"

namespace {

using namespace fixture;
using tandril::SceneEffect;

// Pixels read from the screen run from 0 to 1, while layouts give colours from 0 to 255. Half red
// and half blue has b near 0.5 and fails.
bool isBlue(const platform::Color& c) { return c.b > 0.9 && c.r < 0.1 && c.g < 0.1; }

// Two screens, each a full-screen rectangle of its own colour.
class SceneChange : public ::testing::Test {
 protected:
  // Leaves the world unstarted, so that a test can still add scenes or replace the code of these
  // three before it calls start.
  void SetUp() override {
    w.scene("Red", layout({element("back", {rect(0, 0, 480, 320, {255, 0, 0})})}));
    w.scene("Blue", layout({element("back", {rect(0, 0, 480, 320, {0, 0, 255})})}));
    w.scene("Green", layout({element("back", {rect(0, 0, 480, 320, {0, 255, 0})})}));
    for (const char* k : {"Red", "Blue", "Green"}) w.record(k);
  }
  World w;
};

TEST_F(SceneChange, WithoutEffectTheChangeIsCompleteWhenItReturns) {
  // Starts as true, so the check at the end passes only if load has run and found the flag unset.
  bool visitedDuringFirstLoad = true;
  w.code("Blue", [&](tandril::Scene& s) {
    struct Probe : Recorder {
      Probe(tandril::Scene& s, Journal& j, bool& seen) : Recorder(s, j, "Blue"), seen_(seen) {}
      void load(const Value& p) override {
        Recorder::load(p);
        seen_ = scene().tandril().callbacks().Game_GetFlag("SceneVisited_Blue").truthy();
      }
      bool& seen_;
    };
    return std::make_unique<Probe>(s, w.journal, visitedDuringFirstLoad);
  });
  w.start();
  w.cb().Core_ChangeScene("Red");
  w.journal.lines.clear();
  w.cb().Core_ChangeScene("Blue");

  // Red is cleaned up before Blue's code is built. That code is built before its elements exist,
  // hence 0, and the one element is there by the first update. The save comes last, after load.
  const std::vector<std::string> expected = {"Red:preCleanUp",
                                             "hook:sceneChange Blue",
                                             "Red:cleanUp",
                                             "Blue:new elements=0",
                                             "Blue:first update elements=1",
                                             "Blue:prepare",
                                             "Blue:load",
                                             "game:save"};
  std::vector<std::string> got;
  for (const auto& l : w.journal.lines) {
    if (l.rfind("inventory:", 0) != 0) got.push_back(l);
  }
  EXPECT_EQ(got, expected);
  EXPECT_FALSE(visitedDuringFirstLoad);
  EXPECT_TRUE(w.cb().Game_GetFlag("SceneVisited_Blue").truthy());
  EXPECT_EQ(w.cb().Game_GetFlag("currentScreen"), Value("Blue"));
  EXPECT_EQ(w.cb().Game_GetFlag("Global_CurrentScreenName"), Value("Blue"));
  EXPECT_TRUE(w.inputOpen());
  w.frame();
  EXPECT_TRUE(isBlue(w.pixel(240, 160)));
}

struct Blend {
  SceneEffect effect;
  // Empty means the call names no length; the crossfade and fade cases then expect 500ms.
  std::optional<platform::Millis> time;
  platform::Millis lasts;
  bool newShownDuring;  // the incoming scene is drawn while the old one fades
};

class Blends : public SceneChange, public ::testing::WithParamInterface<Blend> {};

TEST_P(Blends, LockInputUntilTheBlendEndsAndCleanTheOldSceneOnce) {
  const Blend b = GetParam();
  w.start();
  w.cb().Core_ChangeScene("Red");
  w.cb().Core_ChangeScene("Blue", b.effect, b.time);
  // Holds for Instant too: even with no blend, the input is still closed when the call returns.
  EXPECT_FALSE(w.inputOpen());
  EXPECT_EQ(w.journal.count("Red:cleanUp"), 1);  // its code, at once
  // A change asked for during the blend is ignored.
  w.cb().Core_ChangeScene("Green");
  EXPECT_FALSE(w.journal.has("Green:new elements=0"));
  // Instant has no middle to look at. With 500ms the look is at 250ms, and the wait of 600ms below
  // ends at 850ms.
  if (b.lasts > 100ms) {
    w.wait(b.lasts / 2);
    EXPECT_FALSE(w.inputOpen());
    const auto mid = w.pixel(240, 160);
    EXPECT_GT(mid.r, 0.2) << "the old scene still shows";
    EXPECT_EQ(mid.b > 0.2, b.newShownDuring);
  }
  w.wait(b.lasts + 100ms);
  EXPECT_TRUE(w.inputOpen());
  EXPECT_TRUE(isBlue(w.pixel(240, 160)));
  EXPECT_EQ(w.game->saves, 1);  // the old scene's clean-up saves
}

INSTANTIATE_TEST_SUITE_P(Effects, Blends,
                         ::testing::Values(Blend{SceneEffect::Crossfade, std::nullopt, 500ms, true},
                                           Blend{SceneEffect::Crossfade, 1000ms, 1000ms, true},
                                           Blend{SceneEffect::Fade, std::nullopt, 500ms, false},
                                           Blend{SceneEffect::Instant, std::nullopt, 0ms, false}));

TEST_F(SceneChange, InThePictureModeTheOldSceneGoesAtOnceAndPicturesOfBothScreensBlend) {
  for (const bool inMemory : {true, false}) {
    World p;
    p.scene("Red", layout({element("back", {rect(0, 0, 480, 320, {255, 0, 0})})}));
    p.scene("Blue", layout({element("back", {rect(0, 0, 480, 320, {0, 0, 255})})}));
    p.record("Red");
    p.start();
    p.tandril->setTransitionMethod(true, inMemory);
    p.cb().Core_ChangeScene("Red");
    p.cb().Core_ChangeScene("Blue", SceneEffect::Crossfade);
    EXPECT_EQ(p.journal.count("game:save"), 1) << "cleaned up before the blend";
    p.wait(250ms);
    const auto mid = p.pixel(240, 160);
    EXPECT_GT(mid.r, 0.2);
    EXPECT_GT(mid.b, 0.2);
    // Halfway through, the file exists just when the picture is not kept in memory.
    EXPECT_EQ(std::filesystem::exists(p.documents / "previousScene.jpg"), !inMemory);
    p.wait(400ms);
    EXPECT_TRUE(isBlue(p.pixel(240, 160)));
    EXPECT_EQ(p.rig.stage().numChildren(), 1u) << "the pictures are gone";
    EXPECT_FALSE(std::filesystem::exists(p.documents / "previousScene.jpg"));
    EXPECT_TRUE(p.inputOpen());
  }
}

TEST_F(SceneChange, ASecondChangeAfterTheLockReopensFinishesThePendingOneFirst) {
  w.start();
  w.cb().Core_ChangeScene("Red");
  w.cb().Core_ChangeScene("Blue", SceneEffect::Crossfade);
  w.wait(100ms);
  // Opens the lock 100ms into a 500ms blend. Without this the change to Green would be ignored, as
  // in the blend test above.
  w.cb().Core_EnableInput();  // as a Continue button does
  w.cb().Core_ChangeScene("Green");
  // Red was cleaned up when its blend began, so finishing that blend early must not do it again.
  // Blue is cleaned up as Green replaces it, which makes two saves.
  EXPECT_EQ(w.journal.count("Red:cleanUp"), 1);
  EXPECT_EQ(w.journal.count("Blue:cleanUp"), 1);
  EXPECT_EQ(w.game->saves, 2);
  w.wait(1000ms);
  // Only the last scene is left on the stage.
  EXPECT_EQ(w.rig.stage().numChildren(), 1u);
  const auto c = w.pixel(240, 160);
  EXPECT_TRUE(c.g > 0.9 && c.r < 0.1 && c.b < 0.1);
  EXPECT_TRUE(w.inputOpen());
}

TEST_F(SceneChange, TimersBelongToTheMainSceneUnlessNotOwned) {
  w.scene("Close", layout({}));
  int owned = 0, notOwned = 0, fromOverlay = 0, fromNew = 0;
  struct Starter : tandril::SceneCode {
    Starter(tandril::Scene& s, int& count, tandril::Owned o) : SceneCode(s) {
      // Runs in the constructor, while the scene is still being built. Owned::Yes does not tie the
      // timer to the scene there: the count goes on after Green.
      s.tandril().performWithDelay(
          100ms, [&count](const platform::TimerEvent&) { ++count; }, 0, o);
    }
  };
  struct LoadStarter : tandril::SceneCode {
    LoadStarter(tandril::Scene& s, int& a, int& b) : SceneCode(s), a_(a), b_(b) {}
    void load(const Value&) override {
      scene().tandril().performWithDelay(
          100ms, [this](const platform::TimerEvent&) { ++a_; }, 0);
      // This timer goes on after Red has gone, so it holds the counter itself and not this, which
      // would point at ended scene code.
      scene().tandril().performWithDelay(
          100ms, [&b = b_](const platform::TimerEvent&) { ++b; }, 0, tandril::Owned::No);
    }
    int& a_;
    int& b_;
  };
  w.code("Red", [&](tandril::Scene& s) { return std::make_unique<LoadStarter>(s, owned, notOwned); });
  w.code("Blue",
         [&](tandril::Scene& s) { return std::make_unique<Starter>(s, fromNew, tandril::Owned::Yes); });
  w.code("Close", [&](tandril::Scene& s) {
    struct OverlayStarter : tandril::SceneCode {
      OverlayStarter(tandril::Scene& s, int& n) : SceneCode(s), n_(n) {}
      void load(const Value&) override {
        scene().tandril().performWithDelay(
            100ms, [&n = n_](const platform::TimerEvent&) { ++n; }, 0);
      }
      int& n_;
    };
    return std::make_unique<OverlayStarter>(s, fromOverlay);
  });
  w.start();
  // The timers of Red and Close start at 0ms, and the waits end at 250, 450, 950 and 1150ms. Blue
  // comes at 450ms, after 4 ticks of each; the unowned timer reaches 9 by 950ms. Blue's own timer
  // ticks from 550 to 950ms, 5 times, and twice more by 1150ms.
  w.cb().Core_ChangeScene("Red");
  w.cb().Core_LoadOverlayScene("Close");
  w.wait(250ms);
  w.cb().Core_RemoveOverlayScene("Close");
  w.wait(200ms);
  EXPECT_EQ(fromOverlay, 4) << "an overlay's timer outlives the overlay";
  w.cb().Core_ChangeScene("Blue");
  const int ownedAtChange = owned;
  w.wait(500ms);
  EXPECT_EQ(owned, ownedAtChange);
  EXPECT_EQ(fromOverlay, 4) << "and ends with the main scene";
  EXPECT_EQ(notOwned, 9);
  EXPECT_EQ(fromNew, 5) << "a timer started while the scene is built belongs to no scene";
  w.cb().Core_ChangeScene("Green");
  w.wait(200ms);
  EXPECT_EQ(fromNew, 7);
}

TEST_F(SceneChange, SettingsOfTheNewCodeDecideSavingTheNameAndTheBackButton) {
  w.scene("Hud", layout({element("backButton", {rect(0, 0, 20, 20)})}));
  w.scene("Menu", layout({}));
  w.code("Menu", [](tandril::Scene& s) {
    struct Menu : tandril::SceneCode {
      explicit Menu(tandril::Scene& s) : SceneCode(s) {
        s.setAutoSaveOnLoad(false);
        s.setHideBackButtonOnLoad(true);
      }
    };
    return std::make_unique<Menu>(s);
  });
  w.start();
  w.game->hud->scene = std::make_shared<tandril::Scene>(*w.tandril, w.tandril->getSceneLayout("Hud"),
                                                        std::nullopt, std::nullopt, false, "Hud");
  auto* back = w.game->hud->scene->getElement("backButton");
  w.cb().Core_ChangeScene("Red");
  EXPECT_TRUE(back->isVisible());
  w.cb().Core_ChangeScene("Menu");
  EXPECT_FALSE(back->isVisible());
  // With saving on load off, this name stays at Red while currentScreen follows the scene shown.
  EXPECT_EQ(w.cb().Game_GetFlag("Global_CurrentScreenName"), Value("Red"));
  EXPECT_EQ(w.cb().Game_GetFlag("currentScreen"), Value("Menu"));
}

TEST_F(SceneChange, TheFrameworkCanGoMidwayAndAnotherStartOnTheSameEngine) {
  w.scene("Close", layout({element("x", {rect(0, 0, 10, 10)})}));
  w.start();
  w.cb().Core_ChangeScene("Red");
  w.cb().Core_StartShakingCurrentScene();
  w.cb().Core_LoadOverlayScene("Close", tandril::OverlayEffect::MoveFromTop);
  // A change asked for while the input is closed is ignored, so the lock is opened before asking
  // for Blue.
  w.cb().Core_EnableInput();
  w.cb().Core_ChangeScene("Blue", SceneEffect::Crossfade);
  w.cb().Core_FlashCurrentScene();
  w.tandril->performWithDelay(
      100ms, [](const platform::TimerEvent&) {}, 0, tandril::Owned::No);
  w.wait(100ms);
  // Destroys the framework 100ms into the crossfade and flash. The engine then runs on for a
  // second, in which a timer or transition left behind would still call into the destroyed object.
  w.tandril.reset();
  w.wait(1000ms);
  w.start();
  w.cb().Core_ChangeScene("Green");
  w.wait(100ms);
  const auto c = w.pixel(240, 160);
  EXPECT_TRUE(c.g > 0.9 && c.r < 0.1);
}

TEST_F(SceneChange, UnknownKeysAndALockedInputChangeNothing) {
  w.start();
  EXPECT_EQ(w.tandril->loadScene("Nowhere"), nullptr);
  w.cb().Core_DisableInput();
  // Red is a known scene, so the null here comes from the closed input alone.
  EXPECT_EQ(w.tandril->loadScene("Red"), nullptr);
  EXPECT_EQ(w.current(), nullptr);
}

TEST_F(SceneChange, OnTheTallDisplayTheVerticalBarShowsAfterEachChange) {
  World tall("tall-phone");
  tall.scene("Red", layout({}));
  tall.start();
  tall.cb().Core_ChangeScene("Red");
  EXPECT_TRUE(tall.journal.has("inventory:show vertical"));
}

}  // namespace
