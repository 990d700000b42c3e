// Game objects in the core's frame loop: counted frames and actions, a transform
// that follows the visual, removal, events, and a scan of rays through real bodies.
#include "wisket/GameObject.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "wisket/CoreRig.h"

namespace wisket {
namespace {

// The object is made with a visual at 40, 50, is then left out of the loop until init(), and is
// finally marked and dropped by the next frame. The shared pointer held here outlives the removal,
// so the emptied id can still be read at the end.
TEST(GameObjectLoop, CountsItsFramesAndActionsAndLeavesWhenMarked) {
  rigs::CoreRig rig;
  Core& core = rig.start();
  auto visual = rig.rig.display().newCircle(5);
  auto object = std::make_shared<GameObject>(core, GameObjectParams{.visual = visual, .x = 40, .y = 50});
  EXPECT_DOUBLE_EQ(visual->x, 40) << "the place goes to the visual";
  rig.rig.wait(rig.rig.engine.frameLength() * 3);
  EXPECT_EQ(object->getFrames(), 0U) << "made, not yet in the loop";

  object->init();
  EXPECT_EQ(core.gameObjects().size(), 1U);
  // Ten frames pass before the flag and fifteen after it, so the action is on record at frame 10,
  // and 25 - 10 = 15 frames have gone by since.
  rig.rig.wait(rig.rig.engine.frameLength() * 10);
  object->flagActionAsPerformed("jump");
  rig.rig.wait(rig.rig.engine.frameLength() * 15);
  EXPECT_EQ(object->getFrameActionWasPerformedOn("jump"), 10U);
  EXPECT_EQ(object->getFramesSinceActionWasPerformed("jump"), 15);
  EXPECT_FALSE(object->getFramesSinceActionWasPerformed("duck"));

  object->translate(3);
  EXPECT_DOUBLE_EQ(visual->x, 43);
  EXPECT_DOUBLE_EQ(visual->y, 50) << "x alone";
  // Scaling adds to the present scale and does not multiply it: 1 + 0.5 = 1.5.
  object->scale(0.5);
  EXPECT_DOUBLE_EQ(*object->getScaleY(), 1.5);
  object->addTag("enemy");
  object->setTag("hp", 3);
  // The lookup hands back the stored JSON value: a plain tag holds true, a set one its own value.
  EXPECT_EQ(object->hasTag("enemy"), nlohmann::json(true));
  EXPECT_EQ(object->hasTag("hp"), nlohmann::json(3));
  object->removeTag("enemy");
  EXPECT_FALSE(object->hasTag("enemy"));

  std::string heard;
  auto sub = rig.rig.engine.events().listen<GameObjectEvent>([&](const GameObjectEvent& e) {
    heard =
        e.name + ":" + e.fields.value("where", "") + (e.gameObject.lock() == object ? "" : " from elsewhere");
  });
  object->fireEvent("arrived", {{"where", "door"}});
  // No frame runs between firing and this check, so the listener must have been called within
  // fireEvent.
  EXPECT_EQ(heard, "arrived:door");

  object->markForRemoval();
  rig.rig.frame();
  EXPECT_TRUE(core.gameObjects().empty());
  EXPECT_TRUE(visual->removed());
  EXPECT_TRUE(object->getID().empty());
}

TEST(GameObjectLoop, WithoutAVisualItKeepsItsOwnPlaceAndVisualOperationsDoNothing) {
  rigs::CoreRig rig;
  Core& core = rig.start();
  // With no visual the place and turn live in the object itself: 1 + 4 = 5, 2 + 5 = 7, 30 + 15 =
  // 45. Scale, alpha and content size have nowhere to live, so their setters change nothing and
  // their getters come back empty.
  GameObject object(core, {.x = 1, .y = 2, .rotation = 30});
  object.translate(4, 5);
  object.rotate(15);
  EXPECT_DOUBLE_EQ(object.getX(), 5);
  EXPECT_DOUBLE_EQ(object.getY(), 7);
  EXPECT_DOUBLE_EQ(object.getRotation(), 45);
  object.setScale(2);
  object.fade(-1);
  EXPECT_FALSE(object.getScaleX());
  EXPECT_FALSE(object.getAlpha());
  EXPECT_FALSE(object.getContentWidth());
  EXPECT_EQ(object.getID().size(), 36U);
}

TEST(GameObjectScan, RaysFindTheBodiesAroundItButNotItsOwn) {
  rigs::CoreRig rig;
  Core& core = rig.start();
  auto& display = rig.rig.display();
  auto self = display.newCircle(5);
  auto wall = display.newRect(20, 20);
  wall->x = 100;
  wall->y = 150;
  rig.physics.addBody(self, {.type = platform::BodyType::Static, .shape = platform::BodyCircle{5}});
  rig.physics.addBody(wall, {.type = platform::BodyType::Static});
  auto object = std::make_shared<GameObject>(core, GameObjectParams{.visual = self, .x = 100, .y = 100});
  object->init();
  rig.rig.frame();

  const auto before = self->parent()->numChildren();
  // The rays at 1, 11 and 351 degrees run downwards into the box, 40 units away.
  const auto hits = object->scanForObjects({.showLines = true});
  // The box is 10 units wide to either side at a distance of 40, which covers about 14 degrees
  // each way, so the rays at 21 and 341 pass it by. The wall is listed once for each ray that
  // meets it, without merging duplicates.
  ASSERT_EQ(hits.size(), 3U);
  for (const auto& hit : hits) EXPECT_EQ(hit, wall);
  EXPECT_EQ(self->parent()->numChildren(), before + 36U) << "one line a ray";

  // A narrow sweep follows the object's turn, one way or, negative, the other: at 10
  // degrees, a sweep of -20 casts at 9, 4, -1 and -6, all into the box.
  struct Sweep {
    double rotation, sweep;
    std::size_t hits;
  };
  // Rays start one degree in from the object's turn. From 0 a sweep of 20 casts at 1, 6, 11 and
  // 16, and the last misses; a sweep of -20 mirrors that. Turned to 180, the object looks away
  // from the box.
  for (const Sweep s : {Sweep{180, 20, 0}, Sweep{0, 20, 3}, Sweep{0, -20, 3}, Sweep{10, -20, 4}}) {
    object->setRotation(s.rotation);
    EXPECT_EQ(object->scanForObjects({.sweep = s.sweep, .step = 5}).size(), s.hits)
        << s.rotation << " " << s.sweep;
  }
  EXPECT_EQ(self->parent()->numChildren(), before) << "the last lines shown are gone";
}

}  // namespace
}  // namespace wisket
