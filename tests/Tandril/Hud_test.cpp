/*
 * Checks the HUD's banner messages, its item icon and its clean-up by moving the virtual clock to
 * chosen moments and reading alpha, position and removal. The fixture opens a run and starts play
 * in its constructor, so the HUD exists before a test body begins. Times are picked just before,
 * halfway through and just after a fade, with some tolerance on alpha for the frame steps.
 */
#include "Tandril/Hud.h"

#include "GameFixture.h"
#include "Tandril/HudMessage.h"

namespace {

using namespace gamestate;
using tandril::Hud;
using tandril::HudMessageKind;

class HudTest : public GameTest {
 protected:
  HudTest() {
    open();
    startGame();
  }
};

TEST_F(HudTest, TheThreeKindsDifferOnlyInColour) {
  const std::vector<std::pair<HudMessageKind, platform::Color>> kinds{
      {HudMessageKind::Pickup, platform::Color::bytes(82, 185, 219)},
      {HudMessageKind::Information, platform::Color::bytes(255, 172, 0)},
      {HudMessageKind::Speech, platform::Color::bytes(113, 196, 43)}};
  for (const auto& [kind, colour] : kinds) {
    const auto message = hud().showMessage(kind, "Ep1_Generic_ItemHasNoEffect", 1000ms);
    EXPECT_EQ(message->getText()->color(), colour);
    EXPECT_EQ(message->getText()->style().size, Hud::messageSize);
  }
}

TEST_F(HudTest, AMessageStaysItsTimePlusTwoSecondsThenFadesForHalfASecond) {
  // 1000ms plus two seconds gives 3000ms at full strength. The checks fall at 2990ms (still 1),
  // 3250ms (half of the 500ms fade) and 3550ms (gone).
  const auto message = hud().showMessage(HudMessageKind::Information, "A locked door", 1000ms);
  // The band across the top of the screen, shown at once.
  const platform::Box band = message->getVisual()->contentBounds();
  EXPECT_DOUBLE_EQ(band.top, 0);
  EXPECT_DOUBLE_EQ(band.width(), 482);
  EXPECT_DOUBLE_EQ(message->getVisual()->alpha, 1);
  wait(2990ms);
  EXPECT_DOUBLE_EQ(message->getVisual()->alpha, 1);
  wait(260ms);
  EXPECT_NEAR(message->getVisual()->alpha, 0.5, 0.1);
  wait(300ms);
  EXPECT_TRUE(message->isRemoved());
  EXPECT_EQ(hud().getCurrentMessage(), nullptr);
}

TEST_F(HudTest, ANewMessageReplacesTheOldAtOnceAndOneWithoutTimeStays) {
  const auto first = hud().showMessage(HudMessageKind::Speech, "Hello");
  // Without a time no removal is planned, so even ten minutes later the banner is there.
  const auto second = hud().showMessage(HudMessageKind::Speech, "Again");
  EXPECT_TRUE(first->isRemoved());
  EXPECT_EQ(hud().getCurrentMessage(), second);
  first->cleanUp();  // a holder's later removal leaves the new one current
  EXPECT_EQ(hud().getCurrentMessage(), second);
  wait(600s);
  EXPECT_FALSE(second->isRemoved());
  hud().hide();  // the buttons go; the banner stays
  EXPECT_FALSE(second->isRemoved());
}

TEST_F(HudTest, TheItemIconShowsForHalfItsDelayAndFadesForHalfItsFadeTime) {
  // Half of 1500ms is 750ms, so at 740ms the icon is still solid. At 1000ms it is about half faded
  // and at 1300ms it is gone, which fits a fade of 500ms.
  hud().showInventoryItemIcon("ep1_B", 1500ms, std::nullopt);
  platform::DisplayObject* icon = hud().getInventoryIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_DOUBLE_EQ(icon->x, 480 - 32);
  EXPECT_DOUBLE_EQ(icon->y, 32);
  wait(740ms);
  EXPECT_DOUBLE_EQ(icon->alpha, 1);
  wait(260ms);
  EXPECT_NEAR(icon->alpha, 0.5, 0.1);
  wait(300ms);
  // From here the pointer taken above must not be used, as the icon has been taken away.
  EXPECT_EQ(hud().getInventoryIcon(), nullptr);
}

TEST_F(HudTest, CleaningUpRetiresTheSceneOnce) {
  tandril::Scene* scene = hud().getScene();
  ASSERT_NE(scene, nullptr);
  EXPECT_NE(scene->getElement("backButton"), nullptr);
  hud().cleanUp();
  EXPECT_TRUE(scene->isCleanedUp());
  EXPECT_EQ(hud().getScene(), nullptr);
  // A second call finds no scene left and has to return quietly.
  hud().cleanUp();
}

}  // namespace
