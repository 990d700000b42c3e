// Bodies under display objects, stepped by the engine on the virtual clock: speeds in
// content units, walls, collision and sensor events, rays, and bodies that go with
// their objects.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "harness/PlatformRig.h"
#include "platform/physics/Physics.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

struct World {
  harness::PlatformRig rig;
  Physics physics{rig.engine};

  World() { physics.setGravity(0, 0); }

  std::shared_ptr<RectShape> box(double x, double y, double w, double h, Group* parent = nullptr) {
    auto r = rig.display().newRect(w, h, parent);
    r->x = x;
    r->y = y;
    return r;
  }
};

std::set<const DisplayObject*> pair(const CollisionEvent& e) { return {e.object1.get(), e.object2.get()}; }

}  // namespace

TEST(Physics, AVelocityMovesTheObjectThatFarInASecond) {
  const struct {
    const char* name;
    BodyType type;
    Point parentAt;  // the object sits in a group placed here
    bool onGroup;    // the body sits on a group holding the picture, not on the picture
  } cases[] = {
      {"dynamic", BodyType::Dynamic, {0, 0}, false},
      {"kinematic", BodyType::Kinematic, {0, 0}, false},
      {"dynamic in a moved group", BodyType::Dynamic, {100, 40}, false},
      {"dynamic group", BodyType::Dynamic, {0, 0}, true},
  };
  for (const auto& c : cases) {
    World w;
    auto group = w.rig.display().newGroup();
    group->x = c.parentAt.x;
    group->y = c.parentAt.y;
    DisplayRef player;
    if (c.onGroup) {
      auto holder = w.rig.display().newGroup(group.get());
      holder->x = 50;
      holder->y = 100;
      w.box(0, 0, 20, 20, holder.get());
      player = holder;
    } else {
      player = w.box(50, 100, 20, 20, group.get());
    }
    auto body = w.physics.addBody(player, {.type = c.type});
    body.setLinearVelocity(60, -30);
    w.rig.wait(1000ms);
    EXPECT_NEAR(player->x, 110, 0.01) << c.name;
    EXPECT_NEAR(player->y, 70, 0.01) << c.name;
    EXPECT_NEAR(body.linearVelocity().x, 60, 1e-3) << c.name;

    // Moved by hand, the body carries on from the new place.
    player->x = 0;
    w.rig.wait(500ms);
    EXPECT_NEAR(player->x, 30, 0.01) << c.name;
  }

  // Gravity is in content units per second squared, and falls by default.
  harness::PlatformRig rig;
  Physics physics(rig.engine);
  auto stone = rig.display().newCircle(5);
  physics.addBody(stone, {.shape = BodyCircle{5}});
  rig.wait(1000ms);
  EXPECT_NEAR(stone->y, physics.gravity().y / 2, physics.gravity().y * 0.02);

  // A suspended engine and a paused world stand still.
  const double y = stone->y;
  rig.engine.suspend();
  rig.wait(500ms);
  rig.engine.resume();
  physics.pause();
  rig.wait(500ms);
  EXPECT_EQ(stone->y, y);
}

TEST(Physics, AWallStopsABodyAndBothHearTheCollision) {
  World w;
  auto player = w.box(100, 100, 20, 20);
  auto wall = w.box(200, 100, 20, 200);
  auto body = w.physics.addBody(player, {.fixedRotation = true});
  w.physics.addBody(wall, {.type = BodyType::Static});
  std::vector<CollisionEvent> heard;
  auto sub = w.physics.onCollision([&](const CollisionEvent& e) {
    heard.push_back(e);
    return false;
  });

  // It walks into the wall on every frame, as a game that steers it would.
  for (int i = 0; i < 60; ++i) {
    body.setLinearVelocity(120, 0);
    w.rig.frame();
  }
  EXPECT_NEAR(player->x, 180, 1.0);  // touching the wall's face, not through it
  EXPECT_NEAR(player->y, 100, 0.01);
  EXPECT_EQ(player->rotation, 0);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].phase, CollisionPhase::Began);
  EXPECT_EQ(pair(heard[0]), (std::set<const DisplayObject*>{player.get(), wall.get()}));

  body.setLinearVelocity(-120, 0);
  w.rig.wait(500ms);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].phase, CollisionPhase::Ended);
}

TEST(Physics, ASensorReportsWithoutStopping) {
  World w;
  auto player = w.box(100, 100, 20, 20);
  auto zone = w.rig.display().newCircle(10);
  zone->x = 160;
  zone->y = 100;
  auto body = w.physics.addBody(player);
  w.physics.addBody(zone, {.type = BodyType::Static, .shape = BodyCircle{10}, .isSensor = true});
  std::vector<CollisionPhase> phases;
  auto sub = w.physics.onCollision([&](const CollisionEvent& e) {
    EXPECT_EQ(pair(e), (std::set<const DisplayObject*>{player.get(), zone.get()}));
    phases.push_back(e.phase);
    return false;
  });
  body.setLinearVelocity(120, 0);
  w.rig.wait(1000ms);
  EXPECT_NEAR(player->x, 220, 0.01);
  EXPECT_EQ(phases, (std::vector{CollisionPhase::Began, CollisionPhase::Ended}));
}

TEST(Physics, RaysFindTheNearestOrAllBodies) {
  World w;
  auto near = w.box(100, 100, 20, 20);
  auto far = w.rig.display().newCircle(10);
  far->x = 200;
  far->y = 100;
  auto slanted = w.box(300, 100, 20, 20);
  w.physics.addBody(near, {.type = BodyType::Static});
  w.physics.addBody(far, {.type = BodyType::Static, .shape = BodyCircle{10}});
  w.physics.addBody(slanted,
                    {.type = BodyType::Static, .shape = BodyPolygon{{{-10, -10}, {10, -10}, {-10, 10}}}});

  const auto first = w.physics.rayCast({0, 100}, {400, 100});
  ASSERT_TRUE(first);
  EXPECT_EQ(first->object, near);
  EXPECT_NEAR(first->position.x, 90, 0.5);
  EXPECT_NEAR(first->normal.x, -1, 1e-3);

  const auto all = w.physics.rayCastAll({400, 100}, {0, 100});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].object, slanted);
  EXPECT_NEAR(all[0].position.x, 300, 0.5);  // the triangle's slanted edge crosses here
  EXPECT_EQ(all[1].object, far);
  EXPECT_NEAR(all[1].position.x, 210, 0.5);
  EXPECT_EQ(all[2].object, near);

  EXPECT_FALSE(w.physics.rayCast({0, 200}, {400, 200}));
  EXPECT_FALSE(w.physics.rayCast({0, 100}, {0, 100}));
}

TEST(Physics, RemovingTheObjectRemovesItsBody) {
  World w;
  auto group = w.rig.display().newGroup();
  auto inner = w.box(100, 100, 20, 20, group.get());
  auto wall = w.box(200, 100, 20, 200);
  auto body = w.physics.addBody(inner);
  w.physics.addBody(wall, {.type = BodyType::Static});
  EXPECT_EQ(w.physics.bodyCount(), 2u);
  EXPECT_TRUE(w.physics.bodyOf(*inner));

  group->removeSelf();  // the body sits on a child of what is removed
  EXPECT_FALSE(body.valid());
  body.setLinearVelocity(50, 0);  // inert
  EXPECT_EQ(body.linearVelocity().x, 0);
  w.rig.frame();
  EXPECT_EQ(w.physics.bodyCount(), 1u);
  const auto hit = w.physics.rayCast({0, 100}, {400, 100});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, wall);

  // A body can also be taken off an object that stays.
  w.physics.bodyOf(*wall).remove();
  EXPECT_EQ(w.physics.bodyCount(), 0u);
  EXPECT_FALSE(wall->removed());
  EXPECT_FALSE(w.physics.rayCast({0, 100}, {400, 100}));
}
