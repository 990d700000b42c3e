/*
 * Ties Box2D bodies to display objects and copies places both ways between them. A step drops the
 * bodies of removed objects, pushes places changed by hand into the world, simulates, pulls the
 * new places back and then delivers collisions; that order matters, since each stage relies on the
 * one before. The link is a BodyState, owned by the physics object's list, pointed to by the Box2D
 * body and held weakly by Body handles. Ray casts do the same clearing and pushing first, so they
 * see objects where they stand now.
 */
#include "platform/physics/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/display/Group.h"
#include "platform/files/Log.h"

namespace platform {

namespace {

constexpr double degreesPerRadian = 180.0 / M_PI;

b2Vec2 toMetres(Point p) {
  return {static_cast<float>(p.x / Physics::unitsPerMetre), static_cast<float>(p.y / Physics::unitsPerMetre)};
}
Point toUnits(b2Vec2 v) { return {v.x * Physics::unitsPerMetre, v.y * Physics::unitsPerMetre}; }

b2BodyType toBox2d(BodyType t) {
  switch (t) {
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

// The stage's view of an object's parents: a place and a turn to add.
Affine parentTransform(const DisplayObject& o) {
  return o.parent() ? o.parent()->worldTransform() : Affine{};
}
// The stage angle of the transform's x axis, in degrees: a = 0 and b = 1 give 90.
double turnOf(const Affine& m) { return std::atan2(m.b, m.a) * degreesPerRadian; }

// Points on one line, or too close to weld, make no polygon.
bool spansArea(const std::vector<Point>& points) {
  // Tries each triple and takes half the cross product as the triangle's area: (0,0), (10,0),
  // (20,0) gives 0 and fails, while (0,0), (1,0), (0,1) gives 0.5 and passes. The caller checks
  // the number of points first, which keeps the triple loop short.
  constexpr double minArea = 0.25;  // square content units
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (std::size_t j = i + 1; j < points.size(); ++j) {
      for (std::size_t k = j + 1; k < points.size(); ++k) {
        const Point a = points[i], b = points[j], c = points[k];
        if (std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2 > minArea) return true;
      }
    }
  }
  return false;
}

}  // namespace

namespace detail {

// The object's side (x, y, rotation) is in its parent's coordinates and degrees; the body's side
// (position, angle) is on the stage in metres and radians.
struct BodyState {
  Physics* owner = nullptr;
  b2Body* body = nullptr;
  std::weak_ptr<DisplayObject> object;
  BodyType type = BodyType::Dynamic;
  // What was last written to the object, and what the body stood at then: a
  // difference on either side is a move to pass across.
  double x = 0, y = 0, rotation = 0;
  // The parents' transform at the last push; pullPlaces inverts it to bring stage places back into
  // the object's coordinates.
  Affine parent;
  b2Vec2 position{0, 0};
  float angle = 0;

  [[nodiscard]] DisplayRef live() const {
    auto o = object.lock();
    return o && !o->removed() && body ? o : nullptr;
  }
};

}  // namespace detail

using detail::BodyState;

namespace {
// Box2D keeps a body's user data as an integer.
const BodyState* stateOf(b2Body* body) {
  // The address was stored by addBody. It stays good because the list keeps the state until
  // destroy has taken the body out of the world.
  const std::uintptr_t data = body->GetUserData().pointer;
  return reinterpret_cast<const BodyState*>(data);  // NOLINT(performance-no-int-to-ptr)
}
}  // namespace

// The simulation, and the collisions it found during a step, kept to be delivered
// once the world stands still.
struct Physics::World final : b2ContactListener {
  explicit World(Point gravity) : world(toMetres(gravity)) { world.SetContactListener(this); }

  struct Contact {
    CollisionPhase phase;
    std::weak_ptr<DisplayObject> a, b;
  };

  void BeginContact(b2Contact* c) override { record(CollisionPhase::Began, c); }
  void EndContact(b2Contact* c) override { record(CollisionPhase::Ended, c); }

  void record(CollisionPhase phase, b2Contact* c) {
    // A removed body ends its contacts silently: its object has gone already.
    if (destroying) return;
    const auto* a = stateOf(c->GetFixtureA()->GetBody());
    const auto* b = stateOf(c->GetFixtureB()->GetBody());
    // Only weak references are kept, so a waiting contact does not prolong an object's life.
    if (a && b) contacts.push_back({phase, a->object, b->object});
  }

  b2World world;
  std::vector<Contact> contacts;
  bool destroying = false;
};

// Body handles.

bool Body::valid() const {
  const auto s = state_.lock();
  return s && s->live();
}

DisplayRef Body::object() const {
  const auto s = state_.lock();
  return s ? s->live() : nullptr;
}

BodyType Body::type() const {
  const auto s = state_.lock();
  return s ? s->type : BodyType::Static;
}

void Body::setLinearVelocity(double vx, double vy) {
  // The conversion is the same as for lengths: 300 units a second become 10 metres a second.
  if (const auto s = state_.lock(); s && s->live()) s->body->SetLinearVelocity(toMetres({vx, vy}));
}

Point Body::linearVelocity() const {
  const auto s = state_.lock();
  return s && s->live() ? toUnits(s->body->GetLinearVelocity()) : Point{};
}

void Body::remove() {
  // The local shared pointer keeps the state alive while destroy drops it from the list.
  if (const auto s = state_.lock(); s && s->owner) s->owner->destroy(*s);
}

// The world.

Physics::Physics(Engine& engine) : engine_(engine) {
  service_ = engine_.addService([this](const FrameEvent& e) {
    if (!engine_.suspended()) step(e.elapsed);
  });
}

Physics::~Physics() {
  // The world goes with its bodies; handles find their state gone.
  bodies_.clear();
  // From here record returns before it looks at user data, which would point at states just
  // released.
  if (world_) world_->destroying = true;
}

void Physics::start() {
  if (!world_) world_ = std::make_unique<World>(gravity_);
}

void Physics::setGravity(double x, double y) {
  gravity_ = {x, y};
  if (world_) world_->world.SetGravity(toMetres(gravity_));
}

Body Physics::addBody(const DisplayRef& object, const BodyOptions& options) {
  if (!object || object->removed()) return {};
  start();
  sweep();
  // An object has one body at most, so the old one leaves the world before the new one is made.
  if (auto old = bodyOf(*object)) old.remove();

  auto state = std::make_shared<BodyState>();
  state->owner = this;
  state->object = object;
  state->type = options.type;
  state->parent = parentTransform(*object);
  state->x = object->x;
  state->y = object->y;
  state->rotation = object->rotation;

  b2BodyDef def;
  def.type = toBox2d(options.type);
  // Without parents, an object at (60, 90) gets a body at (2, 3) metres.
  def.position = toMetres(state->parent.apply(Point{object->x, object->y}));
  def.angle = static_cast<float>((object->rotation + turnOf(state->parent)) / degreesPerRadian);
  def.fixedRotation = options.fixedRotation;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(state.get());

  b2PolygonShape polygon;
  b2CircleShape circle;
  // Both shapes are declared out here because the fixture definition points at the chosen one
  // until CreateFixture copies it.
  const b2Shape* shape = &polygon;
  bool made = false;
  if (const auto* c = std::get_if<BodyCircle>(&options.shape)) {
    if (c->radius > 0) {
      circle.m_radius = static_cast<float>(c->radius / unitsPerMetre);
      shape = &circle;
      made = true;
    } else {
      log::warn("A body's circle needs a radius above 0; using the object's box");
    }
  } else if (const auto* p = std::get_if<BodyPolygon>(&options.shape)) {
    const std::size_t n = p->points.size();
    // Box2D asserts on a wrong number of points or a degenerate hull, so both are ruled out before
    // Set.
    if (n >= 3 && n <= b2_maxPolygonVertices && spansArea(p->points)) {
      std::vector<b2Vec2> points;
      for (const Point& q : p->points) points.push_back(toMetres(q));
      polygon.Set(points.data(), static_cast<int32>(points.size()));
      made = true;
    } else {
      log::warn("A body's polygon needs 3 to {} points around an area; using the object's box",
                b2_maxPolygonVertices);
    }
  }
  if (!made) {
    // The box as shown; a body needs some area even for an empty group.
    const Box b = object->localBounds();
    // SetAsBox takes half sizes: 40 units at a scale of -0.5 show as 20 wide, a half width of 10
    // units or a third of a metre. The size drops the sign but the centre keeps it, so the box of
    // a mirrored object lies on the mirrored side. The object's turn is left out, as the body's
    // angle holds it.
    const double w = std::max(1.0, b.width() * std::abs(object->xScale));
    const double h = std::max(1.0, b.height() * std::abs(object->yScale));
    const Point centre{b.centre().x * object->xScale, b.centre().y * object->yScale};
    polygon.SetAsBox(static_cast<float>(w / 2 / unitsPerMetre), static_cast<float>(h / 2 / unitsPerMetre),
                     toMetres(centre), 0);
  }

  b2FixtureDef fixture;
  fixture.shape = shape;
  fixture.density = static_cast<float>(options.density);
  fixture.friction = static_cast<float>(options.friction);
  fixture.restitution = static_cast<float>(options.bounce);
  fixture.isSensor = options.isSensor;

  state->body = world_->world.CreateBody(&def);
  state->body->CreateFixture(&fixture);
  // Read back from Box2D, so that later exact comparisons are between its own floats and a body at
  // rest shows no difference.
  state->position = state->body->GetPosition();
  state->angle = state->body->GetAngle();
  bodies_.push_back(state);
  return Body(state);
}

Body Physics::bodyOf(const DisplayObject& object) {
  sweep();
  for (const auto& s : bodies_) {
    if (s->object.lock().get() == &object) return Body(s);
  }
  return {};
}

std::size_t Physics::bodyCount() {
  sweep();
  return bodies_.size();
}

// Clearing the body and owner makes any handle still locked on this state inert. The erase comes
// last because it may release the state itself, so nothing may touch the state after it.
void Physics::destroy(BodyState& state) {
  if (world_ && state.body) {
    world_->destroying = true;
    world_->world.DestroyBody(state.body);
    world_->destroying = false;
  }
  state.body = nullptr;
  state.owner = nullptr;
  std::erase_if(bodies_, [&](const auto& s) { return s.get() == &state; });
}

void Physics::sweep() {
  const auto gone = [](const std::shared_ptr<BodyState>& s) { return !s->live(); };
  // The dead are copied out first: destroy erases from the list, which would break a loop over it,
  // and the copies keep each state alive during its call.
  std::vector<std::shared_ptr<BodyState>> dead;
  std::copy_if(bodies_.begin(), bodies_.end(), std::back_inserter(dead), gone);
  for (const auto& s : dead) destroy(*s);
}

void Physics::pushPlaces() {
  for (const auto& s : bodies_) {
    const auto o = s->live();
    if (!o) continue;
    const Affine parent = parentTransform(*o);
    // Exact comparison is enough, since pullPlaces records the very numbers it writes to the
    // object. Without this test each step would reset every body's transform and wake it.
    if (o->x == s->x && o->y == s->y && o->rotation == s->rotation && parent == s->parent) continue;
    s->x = o->x;
    s->y = o->y;
    s->rotation = o->rotation;
    s->parent = parent;
    s->body->SetTransform(toMetres(parent.apply(Point{o->x, o->y})),
                          static_cast<float>((o->rotation + turnOf(parent)) / degreesPerRadian));
    // SetTransform does not wake a sleeping body, which would otherwise hang where it was put.
    s->body->SetAwake(true);
    s->position = s->body->GetPosition();
    s->angle = s->body->GetAngle();
  }
}

void Physics::pullPlaces() {
  for (const auto& s : bodies_) {
    const auto o = s->live();
    // A body that did not move leaves its object's numbers exactly as they were.
    if (!o) continue;
    const auto inverse = s->parent.inverted();
    // A parent scaled to 0 has no inverse, so no local place matches the body's; the object keeps
    // its numbers.
    if (!inverse) continue;
    if (const b2Vec2 p = s->body->GetPosition(); p != s->position) {
      s->position = p;
      const Point local = inverse->apply(toUnits(p));
      // Writing both sides together keeps the next pushPlaces from taking the simulation's move
      // for one made by hand.
      o->x = s->x = local.x;
      o->y = s->y = local.y;
    }
    if (const float a = s->body->GetAngle(); a != s->angle) {
      s->angle = a;
      // With the parents turned by 30 degrees and the body standing at 90, the object's own
      // rotation becomes 60.
      o->rotation = s->rotation = a * degreesPerRadian - turnOf(s->parent);
    }
  }
}

void Physics::deliverCollisions() {
  // The list is emptied before any listener runs, so a listener that steps the world again cannot
  // change the one being walked. An object removed by an earlier listener is skipped by the test
  // below.
  const auto contacts = std::exchange(world_->contacts, {});
  for (const auto& c : contacts) {
    auto a = c.a.lock(), b = c.b.lock();
    if (!a || !b || a->removed() || b->removed()) continue;
    collisions_.emit({c.phase, std::move(a), std::move(b)});
  }
}

void Physics::step(Millis elapsed) {
  // Time passing during a pause is not added up, so resuming brings no burst of steps.
  if (!world_ || paused_) return;
  sweep();
  pending_ += elapsed;
  // A little slack, so that frames of a thirtieth of a second make exactly two steps.
  constexpr Millis slack{1e-6};
  int steps = 0;
  // A frame of 40 ms runs two steps and leaves about 6.7 ms for the next call.
  while (pending_ + slack >= stepLength && steps < maxStepsPerFrame) {
    pending_ -= stepLength;
    ++steps;
  }
  // After a stall of 200 ms, eight steps use 133.3 ms and the remaining 66.7 are cut to one step's
  // length.
  if (steps == maxStepsPerFrame) pending_ = std::min(pending_, stepLength);
  if (steps == 0) return;
  pushPlaces();
  const auto seconds = static_cast<float>(std::chrono::duration<double>(stepLength).count());
  // The last two numbers are Box2D's velocity and position iterations. Places pass across only
  // before the first and after the last of these steps.
  for (int i = 0; i < steps; ++i) world_->world.Step(seconds, 8, 3);
  pullPlaces();
  deliverCollisions();
}

namespace {
// Collects the fixtures along a ray: the nearest, or all of them.
class RayCollector final : public b2RayCastCallback {
 public:
  explicit RayCollector(bool all) : all_(all) {}
  // The returned value steers Box2D: -1 ignores the fixture, 1 goes on with the full ray, and a
  // fraction shortens the ray to that point.
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    const auto* s = stateOf(fixture->GetBody());
    auto o = s ? s->live() : nullptr;
    if (!o) return -1;  // not there: go on as if it were not
    RayHit hit{std::move(o), toUnits(point), {normal.x, normal.y}, fraction};
    if (all_) {
      hits.push_back(std::move(hit));
      return 1;
    }
    // The ray was cut at the previous hit, so a new report is no farther and replaces it.
    hits.clear();
    hits.push_back(std::move(hit));
    return fraction;  // only nearer ones now
  }
  std::vector<RayHit> hits;

 private:
  bool all_;
};
}  // namespace

std::vector<RayHit> Physics::cast(Point from, Point to, bool all) {
  // Box2D asserts on a ray without length, so equal ends answer with no hits.
  if (!world_ || from == to) return {};
  sweep();
  pushPlaces();
  RayCollector collector(all);
  world_->world.RayCast(&collector, toMetres(from), toMetres(to));
  // Box2D reports fixtures in the order of its tree, not by distance.
  std::sort(collector.hits.begin(), collector.hits.end(),
            [](const RayHit& a, const RayHit& b) { return a.fraction < b.fraction; });
  return std::move(collector.hits);
}

std::optional<RayHit> Physics::rayCast(Point from, Point to) {
  auto hits = cast(from, to, false);
  if (hits.empty()) return std::nullopt;
  return std::move(hits.front());
}

std::vector<RayHit> Physics::rayCastAll(Point from, Point to) { return cast(from, to, true); }

}  // namespace platform
