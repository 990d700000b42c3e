/*
 * Loads, removes and stacks overlay scenes above a current scene and checks their effects, the
 * input lock, touch blocking and the calls their code receives. Extra scenes and special codes are
 * registered first; open() then starts the world, enters Room and empties the journal, and the
 * overlays are driven through the callbacks. Fades and slides are mostly sampled after 250 ms and
 * again 300 ms later, which relies on an effect being about half way at the first moment and over
 * at the second.
 */
#include <gtest/gtest.h>

#include "Tandril/Tandril.h"
#include "fixture/FixtureGame.h"

namespace {

using namespace fixture;
using tandril::OverlayEffect;

// A room with a pressable full-screen wall, and a close-up with a small button.
class Overlays : public ::testing::Test {
 protected:
  void SetUp() override {
    w.scene("Room", layout({element("wall", {rect(0, 0, 480, 320, {255, 0, 0})})}));
    w.scene("Close", layout({element("button", {rect(400, 250, 40, 40, {0, 0, 255})})}));
    w.record("Room");
    w.record("Close");
  }
  void open() {
    w.start();
    w.cb().Core_ChangeScene("Room");
    w.journal.lines.clear();
  }
  World w;
};

TEST_F(Overlays, LoadingWithoutEffectOpensTheLockBeforeTheCodeLoads) {
  bool lockDuringLoad = false;
  w.code("Close", [&](tandril::Scene& s) {
    struct Probe : Recorder {
      // Keeps a reference to a local of the test, so it must not be written outside load(): the
      // scene belongs to the world and outlives that local.
      Probe(tandril::Scene& s, Journal& j, bool& lock) : Recorder(s, j, "Close"), lock_(lock) {}
      void load(const Value& p) override {
        Recorder::load(p);
        lock_ = scene().tandril().inputOpen();
        // The scene learns that it is an overlay only after its code has loaded; the flag is true
        // once the call has returned.
        EXPECT_FALSE(scene().isOverlay);
      }
      bool& lock_;
    };
    return std::make_unique<Probe>(s, w.journal, lockDuringLoad);
  });
  open();
  tandril::Scene* close = w.cb().Core_LoadOverlayScene("Close");
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(lockDuringLoad);
  EXPECT_TRUE(close->isOverlay);
  EXPECT_FALSE(w.journal.has("Close:prepare"));
  // The hook runs once from the framework and once per live scene.
  EXPECT_EQ(w.journal.count("hook:overlayLoaded Close"), 3);
  EXPECT_TRUE(w.journal.has("Room:overlayLoaded Close"));
}

// The lock is closed by hand beforehand and nobody opens it again. It is still closed at 250 ms
// and open at 550 ms, so the end of the fade opens it whatever its earlier state.
TEST_F(Overlays, AFadeInOpensEvenALockedInputWhenItEnds) {
  open();
  w.cb().Core_DisableInput();
  w.cb().Core_LoadOverlayScene("Close", OverlayEffect::Crossfade);
  w.wait(250ms);
  EXPECT_FALSE(w.inputOpen());
  EXPECT_FALSE(w.journal.has("Close:showComplete"));
  w.wait(300ms);
  EXPECT_TRUE(w.inputOpen());
  EXPECT_EQ(w.journal.count("Close:showComplete"), 1);
}

TEST_F(Overlays, RemovingWithAFadeAnnouncesAtOnceAndCleansUpOnceAtTheEnd) {
  open();
  w.cb().Core_LoadOverlayScene("Close");
  w.cb().Core_RemoveOverlayScene("Close", OverlayEffect::Crossfade);
  EXPECT_TRUE(w.journal.has("hook:overlayRemoved Close"));
  // The code's cleanUp has already run when the fade begins, although the scene counts as loaded
  // until the fade ends. The second removal and the end of the fade must not run it again.
  EXPECT_EQ(w.journal.count("Close:cleanUp"), 1);
  EXPECT_TRUE(w.cb().Core_IsOverlaySceneLoaded("Close"));
  w.cb().Core_RemoveOverlayScene("Close", OverlayEffect::Crossfade);  // already leaving
  w.wait(250ms);
  EXPECT_FALSE(w.inputOpen());
  w.wait(300ms);
  EXPECT_FALSE(w.cb().Core_IsOverlaySceneLoaded("Close"));
  EXPECT_TRUE(w.inputOpen());
  EXPECT_EQ(w.journal.count("Close:cleanUp"), 1);
  EXPECT_EQ(w.journal.count("hook:overlayRemoved Close"), 2);  // framework, and the room
}

TEST_F(Overlays, ASceneChangeWhileAnOverlayLeavesNeitherStrandsItNorCleansItTwice) {
  w.scene("Hall", layout({}));
  open();
  w.cb().Core_LoadOverlayScene("Close");
  w.cb().Core_RemoveOverlayScene("Close", OverlayEffect::MoveFromLeft);
  // Short enough to catch the overlay in the middle of its slide. The lock, which a leaving
  // overlay keeps closed, is then opened by hand before the scene changes.
  w.wait(100ms);
  w.cb().Core_EnableInput();
  w.cb().Core_ChangeScene("Hall");
  EXPECT_FALSE(w.cb().Core_IsOverlaySceneLoaded("Close"));
  w.wait(1000ms);
  EXPECT_EQ(w.journal.count("Close:cleanUp"), 1);
  // The one child left is the new scene; an overlay left stranded would add to the count. The long
  // wait before gives the interrupted slide time to end, when a second cleanUp would show.
  EXPECT_EQ(w.rig.stage().numChildren(), 1u);
  EXPECT_TRUE(w.inputOpen());
}

// Loading a key that is already open builds a new scene and cleans up the old code, without
// announcing a removal. Afterwards the first pointer is merely compared and not followed.
TEST_F(Overlays, ReloadingAnOpenKeyReplacesItAndCleansTheOldCodeOnce) {
  open();
  tandril::Scene* first = w.cb().Core_LoadOverlayScene("Close");
  tandril::Scene* second = w.cb().Core_LoadOverlayScene("Close");
  EXPECT_NE(first, second);
  EXPECT_EQ(w.cb().Core_GetOverlayScene("Close"), second);
  EXPECT_EQ(w.journal.count("Close:cleanUp"), 1);
  EXPECT_FALSE(w.journal.has("hook:overlayRemoved Close"));
}

struct Slide {
  OverlayEffect effect;
  platform::Point enterFrom;  // where the group starts
  platform::Point leaveTo;    // where it ends
};

platform::Point place(const platform::Group& g) { return {g.x, g.y}; }

class Slides : public Overlays, public ::testing::WithParamInterface<Slide> {};

// The direction is the same both ways: MoveFromLeft starts at -480, passes about -240 at 250 ms,
// rests at 0 and later leaves towards 480. The starting place is set within the load call, before
// any frame runs.
TEST_P(Slides, ComeInFromOneSideAndLeaveOnByTheOther) {
  const Slide s = GetParam();
  open();
  tandril::Scene* close = w.cb().Core_LoadOverlayScene("Close", s.effect);
  platform::Group& g = close->getVisual();
  EXPECT_EQ(place(g), s.enterFrom);
  w.wait(250ms);
  EXPECT_NEAR(g.x, s.enterFrom.x / 2, 20);
  EXPECT_NEAR(g.y, s.enterFrom.y / 2, 20);
  w.wait(300ms);
  EXPECT_EQ(place(g), platform::Point{});
  w.cb().Core_RemoveOverlayScene("Close", s.effect);
  // The last look is taken in mid-slide, while the overlay and its group still exist; the
  // reference must not be used once the removal has finished.
  w.wait(250ms);
  EXPECT_NEAR(g.x, s.leaveTo.x / 2, 20);
  EXPECT_NEAR(g.y, s.leaveTo.y / 2, 20);
}

INSTANTIATE_TEST_SUITE_P(Effects, Slides,
                         ::testing::Values(Slide{OverlayEffect::MoveFromLeft, {-480, 0}, {480, 0}},
                                           Slide{OverlayEffect::MoveFromRight, {480, 0}, {-480, 0}},
                                           Slide{OverlayEffect::MoveFromTop, {0, -320}, {0, 320}},
                                           Slide{OverlayEffect::MoveFromBottom, {0, 320}, {0, -320}}));

// On the 480 by 320 screen that quarter reaches to x 240 and y 160. (100, 100) lies within it and
// is held back, (300, 100) lies beyond it and reaches the wall.
TEST_F(Overlays, TheBlockerCoversOnlyTheQuarterAtTheTopLeftCorner) {
  open();
  w.cb().Core_LoadOverlayScene("Close");
  w.tap(100, 100);
  EXPECT_FALSE(w.journal.has("Room:press wall"));
  w.tap(300, 100);
  EXPECT_TRUE(w.journal.has("Room:press wall"));
  // The overlay's own button is heard by the code of every live scene.
  w.tap(420, 270);
  EXPECT_TRUE(w.journal.has("Close:press button"));
  EXPECT_TRUE(w.journal.has("Room:press button"));
  EXPECT_EQ(w.cb().Core_AreAnyModalOverlayScenesLoaded(), nullptr);
}

TEST_F(Overlays, AModalOverlayStopsEveryHotspotItsOwnIncluded) {
  // Both hotspots lead to Hall, so a wrong reaction to either tap would show in the scene's name.
  auto hotspotAt = [](double x) {
    return nlohmann::json{{"type", "sceneChangeHotspot"},
                          {"x", x},
                          {"y", 0},
                          {"width", 100},
                          {"height", 100},
                          {"scene", "Hall"}};
  };
  w.scene("Hall", layout({}));
  w.scene("Door", layout({element("way", {hotspotAt(0)})}));
  w.scene("Lock", layout({element("way", {hotspotAt(380)})}));
  w.record("Hall");
  w.start();
  w.cb().Core_ChangeScene("Door");
  // The last argument makes the overlay modal. Its own hotspot covers x 380 to 480 and the room's
  // 0 to 100, so the two taps that follow try one each.
  w.cb().Core_LoadOverlayScene("Lock", OverlayEffect::None, std::nullopt, std::nullopt, true);
  EXPECT_EQ(w.cb().Core_AreAnyModalOverlayScenesLoaded(), w.cb().Core_GetOverlayScene("Lock"));
  w.tap(430, 50);
  w.tap(50, 50);
  EXPECT_EQ(w.tandril->getCurrentSceneName(), "Door");
  w.cb().Core_RemoveOverlayScene("Lock");
  // The same tap as before now leads on, which shows that the room's hotspot works once the modal
  // overlay is gone.
  w.tap(50, 50);
  EXPECT_EQ(w.tandril->getCurrentSceneName(), "Hall");
}

TEST_F(Overlays, OneMarkedForceToFrontStaysAboveTheOthers) {
  w.scene("Album", layout({element("page", {rect(0, 0, 480, 320, {0, 255, 0})})}));
  w.scene("Zoom", layout({element("page", {rect(0, 0, 480, 320, {0, 0, 255})})}));
  open();
  // The flag is set after loading and still takes effect when Zoom is loaded on top: the pixel is
  // Album's green, and Album's group is the last child of the stage, the one drawn above the rest.
  w.cb().Core_LoadOverlayScene("Album")->forceToFront = true;
  w.cb().Core_LoadOverlayScene("Zoom");
  w.frame();
  EXPECT_GT(w.pixel(300, 200).g, 0.9);
  EXPECT_EQ(w.rig.stage().children().back().get(), &w.cb().Core_GetOverlayScene("Album")->getVisual());
}

}  // namespace
