/*
 * Checks full-screen picture overlays: loading, fading, removal, their place above the scene and
 * their move into another group. The fixture opens a run without starting play and writes down the
 * load and removal events in order, so a test can compare what was announced with what is on the
 * stage. Fades run on the virtual clock, and a scene change can cut them short.
 */
#include "Tandril/ImageOverlays.h"

#include "GameFixture.h"

namespace {

using namespace gamestate;
using tandril::ImageOverlayEffect;

class ImageOverlayTest : public GameTest {
 protected:
  explicit ImageOverlayTest(const std::string& device = "desktop") : GameTest(device) {
    open();
    loaded = world.rig.engine.events().listen<tandril::OverlayLoadedEvent>(
        [this](const auto& e) { events.push_back("loaded " + e.overlay); });
    removed = world.rig.engine.events().listen<tandril::OverlayRemovedEvent>(
        [this](const auto& e) { events.push_back("removed " + e.overlay); });
  }
  tandril::ImageOverlays& overlays() { return game->overlays(); }

  std::vector<std::string> events;
  platform::Subscription loaded, removed;
};

TEST_F(ImageOverlayTest, AnOverlayCoversTheContentAreaOnceAndFadesOutBeforeItIsRemoved) {
  overlays().load("hurt", ImageOverlayEffect::Fade);
  // The shared pointer keeps the picture alive after the overlay is removed, so removed() can be
  // checked at the end.
  const auto picture = overlays().get("hurt");
  ASSERT_NE(picture, nullptr);
  EXPECT_DOUBLE_EQ(picture->alpha, 0);
  EXPECT_EQ(picture->contentBounds(), (platform::Box{0, 0, 480, 320}));
  wait(1100ms);
  EXPECT_DOUBLE_EQ(picture->alpha, 1);

  overlays().remove("hurt", ImageOverlayEffect::Fade);
  // Asked for in the middle of the fade-out, this neither stops the fade nor announces another
  // load. The picture is still there after 900ms and gone after 1100ms.
  overlays().load("hurt");  // shown already: nothing new
  wait(900ms);
  EXPECT_EQ(overlays().get("hurt"), picture);
  EXPECT_EQ(events, std::vector<std::string>{"loaded hurt"});
  wait(200ms);
  EXPECT_EQ(overlays().get("hurt"), nullptr);
  EXPECT_TRUE(picture->removed());
  EXPECT_EQ(events, (std::vector<std::string>{"loaded hurt", "removed hurt"}));
}

TEST_F(ImageOverlayTest, AFadeCutShortByASceneChangeLeavesTheOverlayForALaterRemoval) {
  overlays().load("hurt");
  overlays().remove("hurt", ImageOverlayEffect::Fade);
  // Still early in the fade. The two seconds after the scene change are more than the fade would
  // have needed, so an overlay found then shows that the removal was dropped, not just delayed.
  wait(300ms);
  go("Ep1_Corridor");
  wait(2s);
  ASSERT_NE(overlays().get("hurt"), nullptr);
  overlays().remove("hurt", ImageOverlayEffect::Unknown);  // does nothing
  ASSERT_NE(overlays().get("hurt"), nullptr);
  overlays().remove("hurt");
  EXPECT_EQ(overlays().get("hurt"), nullptr);
}

TEST_F(ImageOverlayTest, AnUnreadablePictureShowsNothingButIsStillAnnounced) {
  overlays().load("noPower", ImageOverlayEffect::Fade);
  // This name has no row at all, so not even the event is sent, unlike "noPower", whose row exists
  // but whose file does not.
  overlays().load("unknown");
  EXPECT_EQ(overlays().get("noPower"), nullptr);
  EXPECT_EQ(events, std::vector<std::string>{"loaded noPower"});
}

TEST_F(ImageOverlayTest, OverlaysLieAboveTheSceneAndGoIntoAGroupForAPhotograph) {
  overlays().load("hurt");
  const auto picture = overlays().get("hurt");
  auto group = world.rig.display().newGroup();
  // Moves the pictures themselves rather than copies, so they leave the stage until
  // removeAllFromGroup() puts them back.
  overlays().addAllToGroup(*group);
  EXPECT_EQ(picture->parent(), group.get());
  overlays().removeAllFromGroup();
  EXPECT_EQ(picture->parent(), &world.rig.engine.stage().root());
  // Raises the scene above the overlay on purpose. One frame later the overlay must be on top
  // again; a higher index among the root's children is drawn later, and so above.
  tandril->getCurrentScene()->toFront();
  world.frame();
  const auto& top = world.rig.engine.stage().root().children();
  EXPECT_GT(world.rig.engine.stage().root().indexOf(picture.get()),
            world.rig.engine.stage().root().indexOf(&tandril->getCurrentScene()->getVisual()));
  EXPECT_FALSE(top.empty());
}

class TallImageOverlayTest : public ImageOverlayTest {
 protected:
  TallImageOverlayTest() : ImageOverlayTest("tall-phone") {}
};

TEST_F(TallImageOverlayTest, StandFurtherRightOnTheTallScreen) {
  overlays().load("hurt");
  // 43.5 to the right of 240, the middle of the 480-wide content area.
  EXPECT_DOUBLE_EQ(overlays().get("hurt")->x, 283.5);
}

}  // namespace
