// The camera on a headless engine: layers drawn through its snapshot and read back
// as pixels, tracking, the shake, the flash and the fades, a frame at a time.
#include "wisket/systems/Camera.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "wisket/CoreRig.h"

namespace wisket {
namespace {

using platform::Color;
using platform::Millis;

// Compares each channel by itself. The default 0.02 is about five steps of an eight-bit channel,
// room for rounding when colours are drawn and read back.
bool near(Color c, Color want, double tolerance = 0.02) {
  return std::abs(c.r - want.r) < tolerance && std::abs(c.g - want.g) < tolerance &&
         std::abs(c.b - want.b) < tolerance && std::abs(c.a - want.a) < tolerance;
}
const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, black{0, 0, 0, 1}, white{1, 1, 1, 1};

// Members are initialised in the order they are declared: the rig must exist before start() can
// give the core, and the core before it can make the camera. Changing that order would use a
// member before it is built.
class CameraTest : public testing::Test {
 protected:
  std::shared_ptr<platform::RectShape> box(Color colour, double size = 20) {
    auto r = rig.rig.display().newRect(size, size);
    r->setFillColor(colour);
    return r;
  }
  void frames(int n) { rig.rig.wait(rig.rig.engine.frameLength() * n); }
  // The colour on screen at a point in content units (two pixels a unit).
  Color at(double x, double y) { return rig.rig.shot()->pixel(int(2 * x), int(2 * y)); }

  rigs::CoreRig rig;
  Core& core = rig.start();
  std::shared_ptr<Camera> camera = core.createCamera();
};

TEST_F(CameraTest, TheCoresOwnCameraIsEmptyAndCostsNoRepaint) {
  const auto primary = core.primaryCamera();
  ASSERT_NE(primary, nullptr);
  EXPECT_TRUE(primary->getLayers().empty());
  // The fixture's camera goes first, so that only the core's own is measured. The frames let the
  // loop drop it, and one renderer.frame() uses up the repaint this causes before the quiet frames
  // are counted.
  camera->destroy();
  frames(2);
  auto& renderer = rig.rig.display().renderer();
  renderer.frame();
  frames(5);
  EXPECT_FALSE(renderer.frame()) << "an empty view invalidated every frame changes nothing on screen";
  EXPECT_EQ(core.cameras().size(), 1U) << "the destroyed camera left the loop";
}

// A layer stands at (240 - camera x) times its parallax factor. With the camera at 100 the near
// layer is at 140 and the far one, with factor 0.5, at 70.
TEST_F(CameraTest, LayersMoveAgainstTheCameraByTheirParallax) {
  camera->insert(box(red));
  ASSERT_EQ(camera->getLayers().size(), 1U) << "a camera without layers makes one";
  camera->createLayer({.parallaxFactor = 0.5, .name = "far"});
  frames(1);
  EXPECT_TRUE(near(at(240, 160), red)) << "the camera at 0, 0 shows the world's origin in the middle";

  struct Case {
    double cameraX;
    std::optional<double> xMin;
    double nearX, farX;
  };
  // In the last case 240 - 300 would put the near layer at -60, but the bound of 0 stops it there.
  // The far layer is then at 0 as well.
  for (const Case c :
       {Case{100, std::nullopt, 140, 70}, Case{-60, std::nullopt, 300, 150}, Case{300, 0, 0, 0}}) {
    // Set on every pass, also when empty, so that no bound carries over from one case to the next.
    camera->setBounds(c.xMin);
    camera->setPosition(c.cameraX, 0);
    frames(1);
    EXPECT_DOUBLE_EQ(camera->getLayers()[0].group->x, c.nearX) << c.cameraX;
    EXPECT_DOUBLE_EQ(camera->getLayer("far")->group->x, c.farX) << c.cameraX;
  }
  camera->setBounds();
  camera->setPosition(100, 0);
  frames(1);
  EXPECT_TRUE(near(at(140, 160), red));
  EXPECT_TRUE(near(at(240, 160), black));
  // Undoes the layer's shift: the near layer is at 140, so the screen point 140, 160 is the
  // world's origin. An unknown layer name gives no point.
  const auto world = camera->screenToWorld(140, 160);
  ASSERT_TRUE(world);
  EXPECT_NEAR(world->x, 0, 1e-9);
  EXPECT_NEAR(world->y, 0, 1e-9);
  EXPECT_NEAR(camera->worldToScreen(0, 0, "far")->x, 70, 1e-9) << "half the near layer's way";
  EXPECT_FALSE(camera->screenToWorld(0, 0, "nowhere"));
  camera->translate(5);
  EXPECT_DOUBLE_EQ(camera->y, 5) << "one value moves both axes";
}

// A layer made at a place already taken pushes the others back: "front" at 1 moves "back" to 2. A
// place past the end is shortened to the next free one, so 7 becomes 3.
TEST_F(CameraTest, TheFirstLayerIsInFrontAndEveryIndexIsItsPlace) {
  camera->createLayer({.name = "back"});
  camera->insert(box(blue, 40), "back");
  camera->createLayer({.index = 1, .name = "front"});
  camera->insert(box(red), "front");
  camera->createLayer({.index = 7, .name = "beyond"});
  frames(1);
  // The red box covers 230 to 250 and the blue one 220 to 260, so 240 shows which is in front and
  // 255 shows blue alone.
  EXPECT_TRUE(near(at(240, 160), red));
  EXPECT_TRUE(near(at(255, 160), blue));

  std::vector<std::pair<std::string, int>> places;
  for (const auto& layer : camera->getLayers()) places.emplace_back(*layer.name, layer.index);
  EXPECT_EQ(places, (std::vector<std::pair<std::string, int>>{{"front", 1}, {"back", 2}, {"beyond", 3}}));
  EXPECT_EQ(camera->getLayerIndexFromName("beyond"), 3) << "asked for place 7, it stands third";
  ASSERT_NE(camera->getLayer("beyond"), nullptr);

  auto lost = box(white);
  camera->insert(lost, 9);
  EXPECT_EQ(lost->parent(), &rig.rig.stage()) << "no such layer: the object stays where it was";
  camera->hide("front");
  // The answer is optional. A hidden layer holds false, so it is compared with false; testing it
  // as a condition would only tell whether there is an answer, as the next line does for an
  // unknown name.
  EXPECT_EQ(camera->isVisible("front"), false);
  EXPECT_FALSE(camera->isVisible("none"));
  frames(1);
  EXPECT_TRUE(near(at(240, 160), blue));
}

TEST_F(CameraTest, TheViewShowsChangesOnlyWhenItIsDrawnAgain) {
  auto mover = box(red);
  camera->insert(mover);
  // The view is drawn again on every third frame. The first three frames contain one drawing, so
  // the box moved after them stays in its old place for two frames and jumps on the third.
  camera->setRefreshRate(3);
  frames(3);
  EXPECT_TRUE(near(at(240, 160), red));
  mover->x = 100;
  frames(2);
  EXPECT_TRUE(near(at(240, 160), red)) << "the snapshot still shows the old place";
  frames(1);
  EXPECT_TRUE(near(at(240, 160), black));
  EXPECT_TRUE(near(at(340, 160), red));
}

// low is inserted after high, so insertion order alone does not put high on top; its depth does.
// The last child is the one in front.
TEST_F(CameraTest, DepthsStackEachLayer) {
  auto low = box(blue, 40);
  auto high = box(red);
  camera->insert(high);
  camera->insert(low);
  camera->setDepth(high, 5);
  frames(1);
  const auto& children = camera->getLayers()[0].group->children();
  EXPECT_EQ(children.back(), high);
  EXPECT_TRUE(near(at(240, 160), red));
  // Sorting goes off first, so that the order set by toFront() stands when the next frame is
  // drawn.
  camera->disableZSorting();
  low->toFront();
  frames(1);
  EXPECT_TRUE(near(at(240, 160), blue));
}

// With damping 0.1 each frame covers a tenth of the way that is left: 10 of 100, then 9 of 90,
// then 8.1 of 81. The target counts as reached within one unit, not on an exact hit, which damping
// would approach without meeting.
TEST_F(CameraTest, DampingCoversAFractionOfTheWayAndTheReachedCallComesOnce) {
  camera->setDamping(0.1);
  int reached = 0;
  camera->trackTo(100, 0, [&] { ++reached; });
  std::vector<double> xs;
  for (int i = 0; i < 3; ++i) {
    frames(1);
    xs.push_back(camera->x);
  }
  EXPECT_NEAR(xs[0], 10, 1e-9);
  EXPECT_NEAR(xs[1], 19, 1e-9);
  EXPECT_NEAR(xs[2], 27.1, 1e-9);
  // 100 × 0.9^43 is 1.08 units; one frame more brings it within one.
  frames(40);
  EXPECT_EQ(reached, 0) << "still more than a unit away";
  frames(1);
  EXPECT_EQ(reached, 1);
  frames(10);
  EXPECT_EQ(reached, 1);
  EXPECT_LE(*camera->getDistanceToTarget(), 1);

  auto followed = box(red);
  camera->setDamping(std::nullopt);
  // Without damping the camera is on its target after one frame: the object's 30 plus the offset 5
  // gives 35.
  camera->setTarget(followed, {5, 0});
  followed->x = 30;
  frames(1);
  EXPECT_DOUBLE_EQ(camera->x, 35);
  followed->removeSelf();
  EXPECT_FALSE(camera->getTarget()) << "a removed target is dropped";
}

TEST_F(CameraTest, AShakeWithoutATargetComesBackToRest) {
  camera->insert(box(red));
  camera->setPosition(20, 10);
  frames(1);
  const double restX = camera->getLayers()[0].group->x, restY = camera->getLayers()[0].group->y;
  camera->shake();
  ASSERT_TRUE(camera->shaker()->isShaking());
  std::vector<platform::Point> offsets;
  for (int i = 0; i < 3; ++i) {
    frames(1);
    const auto& layer = camera->getLayers()[0].group;
    // The layer moves against the camera, so the resting place minus the present one gives the
    // camera's own offset.
    offsets.push_back({restX - layer->x, restY - layer->y});
  }
  for (const auto& o : offsets) {
    EXPECT_LE(std::abs(o.x), 20);
    EXPECT_EQ(o.x, std::round(o.x)) << "whole offsets";
  }
  EXPECT_EQ(offsets[1].x, offsets[2].x) << "a new offset every second frame";
  frames(3);
  EXPECT_FALSE(camera->shaker()->isShaking()) << "100 ms by default";
  // When the shaking ends the last offset may still be applied; these frames let the camera settle
  // before its place is compared exactly.
  frames(2);
  EXPECT_DOUBLE_EQ(camera->x, 20);
  EXPECT_DOUBLE_EQ(camera->y, 10);
  EXPECT_DOUBLE_EQ(camera->getLayers()[0].group->x, restX);
  EXPECT_DOUBLE_EQ(camera->getLayers()[0].group->y, restY);
}

TEST_F(CameraTest, AFlashShowsForItsDelayThenGoesOrFades) {
  camera->flash();
  ASSERT_TRUE(camera->flashRectangle());
  frames(1);
  EXPECT_TRUE(near(at(10, 10), white));
  EXPECT_TRUE(near(at(470, 310), white));
  rig.rig.wait(Millis{100});
  EXPECT_TRUE(near(at(10, 10), black));

  // The fade begins after the 100 ms of delay. At 350 ms, 250 of its 500 ms have passed, so alpha
  // is near 0.5.
  camera->flash(Millis{100}, {1, 0, 0}, FadeParams{.time = Millis{500}});
  const auto first = camera->flashRectangle();
  rig.rig.wait(Millis{350});
  EXPECT_NEAR(first->alpha, 0.5, 0.05);
  camera->flash(Millis{100}, {0, 0, 1});
  EXPECT_TRUE(first->removed()) << "a second flash takes the first away";
  // Long enough for the first fade to have ended had it gone on; its alpha staying at 0.5 shows
  // that it was stopped along with its rectangle.
  rig.rig.wait(Millis{1000});
  EXPECT_NEAR(first->alpha, 0.5, 0.05) << "and its fade";
  EXPECT_TRUE(camera->flashRectangle()->removed());
}

TEST_F(CameraTest, CutsAndCrossFades) {
  camera->insert(box(red));
  bool cut = false, done = false;
  camera->cutTo(
      100, 0, Millis{100}, Millis{100}, [&] { cut = true; }, [&] { done = true; });
  // Just past the first 100 ms: the view is fully dark and the camera has already moved, so the
  // jump itself is not seen.
  rig.rig.wait(Millis{110});
  EXPECT_TRUE(cut);
  EXPECT_DOUBLE_EQ(camera->getAlpha(), 0);
  EXPECT_DOUBLE_EQ(camera->x, 100);
  rig.rig.wait(Millis{210});
  EXPECT_TRUE(done);
  EXPECT_DOUBLE_EQ(camera->getAlpha(), 1);

  const auto primary = core.primaryCamera();
  bool crossed = false;
  primary->crossFade(camera, Millis{300}, [&] { crossed = true; });
  rig.rig.wait(Millis{150});
  EXPECT_NEAR(camera->getAlpha(), 0.5, 0.1);
  rig.rig.wait(Millis{200});
  EXPECT_TRUE(crossed);
  EXPECT_EQ(core.primaryCamera(), camera);
  EXPECT_TRUE(primary->finished());
  // The old camera is marked finished at once but leaves the core's list only as the loop runs, so
  // a frame passes before the count.
  frames(1);
  EXPECT_EQ(core.cameras().size(), 1U);
  EXPECT_TRUE(near(at(140, 160), red));
}

// The real view is hidden as soon as the fade starts, and a captured picture fades in its place.
// After 100 of 200 ms the red is therefore at about half.
TEST_F(CameraTest, AFadeWithACaptureFadesAStillPictureAndHidesTheView) {
  camera->insert(box(red));
  frames(1);
  camera->fadeOut({.time = Millis{200}}, true);
  EXPECT_FALSE(*camera->isVisible());
  rig.rig.wait(Millis{100});
  const Color half = at(240, 160);
  EXPECT_NEAR(half.r, 0.5, 0.1) << "the still picture, half faded";
  rig.rig.wait(Millis{200});
  EXPECT_TRUE(near(at(240, 160), black));

  bool ended = false;
  camera->getView()->x = 2000;
  // No frame runs between this call and the check, so onComplete has to be called from inside
  // fadeIn().
  camera->fadeIn({.onComplete = [&] { ended = true; }}, true);
  EXPECT_TRUE(ended) << "a view off the screen leaves nothing to fade";
}

TEST_F(CameraTest, ABlurredLayerSpreadsWhatGoesIntoIt) {
  camera->createLayer({.blurFactor = 0.5});
  camera->createLayer();
  auto blurred = box(red);
  auto sharp = box(blue);
  sharp->y = 60;
  camera->insert(blurred, 1);
  camera->insert(sharp, 2);
  // The blur is set on each object as it is inserted, not on the layer's group, so the object in
  // the second layer has none.
  ASSERT_TRUE(blurred->blur);
  EXPECT_EQ(*blurred->blur, (platform::Blur{10, 10, 70, 70}));
  EXPECT_FALSE(sharp->blur);
  frames(1);
  // The red square's edge at 250 is smeared over five units each way; the blue one's
  // edge stays sharp.
  EXPECT_TRUE(near(at(240, 160), red, 0.05));
  EXPECT_NEAR(at(250, 160).r, 0.5, 0.1);
  EXPECT_GT(at(253, 160).r, 0.1);
  EXPECT_LT(at(247, 160).r, 0.9);
  EXPECT_TRUE(near(at(249, 220), blue));
  EXPECT_TRUE(near(at(251, 220), black));

  // This blur covers the whole view, so the blue edge at 250 now reaches 251, which was black
  // before. An empty effect takes it off again.
  camera->applyEffect(platform::Blur{10, 10, 0, 0});
  frames(1);
  EXPECT_NEAR(at(251, 220).b, 0.4, 0.15) << "the whole view blurred";
  camera->applyEffect(std::nullopt);
  frames(1);
  EXPECT_TRUE(near(at(251, 220), black));
}

// Without a camera the shaker moves the stage's root. Power 0 on the y axis must leave y
// untouched, and a period of 1 asks for a new offset every frame.
TEST(Shaking, TheStageShakesAndComesBackToItsOrigin) {
  rigs::CoreRig rig;
  rig.start();
  auto& engine = rig.rig.engine;
  Shaker shaker(engine);
  shaker.setPower(5, 0);
  shaker.setPeriod(1);
  bool ended = false;
  shaker.start(Millis{200}, [&] { ended = true; });
  double moved = 0;
  for (int i = 0; i < 5; ++i) {
    rig.rig.frame();
    // The largest offset is kept, because a single frame's offset may happen to be 0.
    moved = std::max(moved, std::abs(engine.stage().root().x));
    EXPECT_LE(std::abs(engine.stage().root().x), 5);
    EXPECT_DOUBLE_EQ(engine.stage().root().y, 0);
  }
  EXPECT_GT(moved, 0);
  rig.rig.wait(Millis{150});
  EXPECT_TRUE(ended);
  EXPECT_FALSE(shaker.isShaking());
  rig.rig.wait(Millis{60});
  EXPECT_DOUBLE_EQ(engine.stage().root().x, 0);
}

}  // namespace
}  // namespace wisket
