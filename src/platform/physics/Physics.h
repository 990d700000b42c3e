// Bodies for display objects: one world, started on demand, in which a body sits on
// a display object (a leaf or a group) and goes with it. After each step the object
// takes its body's place and turn; an object moved by hand, or whose parents moved,
// carries its body along. Removing the object removes its body. Places, sizes and
// velocities are in content units, measured on the stage, whatever groups the
// object sits in; the simulation itself works in metres of `unitsPerMetre` units.
#pragma once

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/input/Signal.h"
#include "platform/time/Clock.h"

namespace platform {

class Engine;
class Physics;

enum class BodyType { Static, Dynamic, Kinematic };

// The object's box as shown (its size times its scale), where the object's box is.
struct BodyBox {};
// A circle around the object's position.
struct BodyCircle {
  double radius = 0;
};
// The convex hull of three to eight points around the object's position.
struct BodyPolygon {
  std::vector<Point> points;
};
using BodyShape = std::variant<BodyBox, BodyCircle, BodyPolygon>;

struct BodyOptions {
  BodyType type = BodyType::Dynamic;
  BodyShape shape = BodyBox{};
  double density = 1;  // per square metre
  double friction = 0.3;
  double bounce = 0;      // 0 stops dead, 1 keeps all its speed
  bool isSensor = false;  // reports collisions but pushes nothing
  bool fixedRotation = false;
};

enum class CollisionPhase { Began, Ended };

// Two bodies started or stopped touching. Delivered after the step that found it,
// and only while both objects are still on the stage.
struct CollisionEvent {
  CollisionPhase phase = CollisionPhase::Began;
  DisplayRef object1;
  DisplayRef object2;
};

struct RayHit {
  DisplayRef object;
  Point position;       // where the ray enters the body, on the stage
  Point normal;         // of the surface there, unit length
  double fraction = 0;  // of the way from the ray's start to its end
};

namespace detail {
struct BodyState;
}

// A handle to a body. Once its object or the body has gone, it is inert: setters do
// nothing and getters answer zero.
class Body {
 public:
  Body() = default;

  [[nodiscard]] bool valid() const;
  explicit operator bool() const { return valid(); }
  [[nodiscard]] DisplayRef object() const;
  [[nodiscard]] BodyType type() const;

  // Content units per second. Setting a moving speed wakes the body.
  void setLinearVelocity(double vx, double vy);
  [[nodiscard]] Point linearVelocity() const;

  // Takes the body off its object; the object stays.
  void remove();

 private:
  friend class Physics;
  explicit Body(std::weak_ptr<detail::BodyState> state) : state_(std::move(state)) {}
  std::weak_ptr<detail::BodyState> state_;
};

class Physics {
 public:
  static constexpr double unitsPerMetre = 30;
  // The world moves in steps of this length, as many as the frame's time holds.
  static constexpr Millis stepLength{1000.0 / 60};
  // A frame longer than this many steps (a stall) loses the rest of its time.
  static constexpr int maxStepsPerFrame = 8;

  // Steps once a frame as one of the engine's services, except while suspended.
  explicit Physics(Engine& engine);
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // Makes the world if there is none; adding a body does so too.
  void start();
  [[nodiscard]] bool running() const { return world_ != nullptr; }
  // A paused world keeps its bodies and does not move.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  [[nodiscard]] bool paused() const { return paused_; }

  // Content units per second squared; falling by default, zero for a world seen from
  // above.
  void setGravity(double x, double y);
  [[nodiscard]] Point gravity() const { return gravity_; }

  // Gives the object a body at its present place, replacing one it had. A shape that
  // cannot make a body (a radius of 0, points on one line) falls back to the box,
  // with a log line. Nothing for a missing or removed object.
  Body addBody(const DisplayRef& object, const BodyOptions& options = {});
  [[nodiscard]] Body bodyOf(const DisplayObject& object);
  [[nodiscard]] std::size_t bodyCount();

  [[nodiscard]] Subscription onCollision(Signal<CollisionEvent>::Listener fn) {
    return collisions_.listen(std::move(fn));
  }

  // Bodies crossed by the segment, sensors included: the nearest, or all of them,
  // nearest first.
  [[nodiscard]] std::optional<RayHit> rayCast(Point from, Point to);
  [[nodiscard]] std::vector<RayHit> rayCastAll(Point from, Point to);

  // Moves the world on by the time elapsed, in whole steps; the remainder waits for
  // the next call.
  void step(Millis elapsed);

 private:
  friend class Body;
  struct World;
  void sweep();
  void destroy(detail::BodyState& state);
  void pushPlaces();
  void pullPlaces();
  void deliverCollisions();
  std::vector<RayHit> cast(Point from, Point to, bool all);

  Engine& engine_;
  std::unique_ptr<World> world_;
  std::vector<std::shared_ptr<detail::BodyState>> bodies_;
  Point gravity_{0, 9.8 * unitsPerMetre};
  Millis pending_{0};
  bool paused_ = false;
  Signal<CollisionEvent> collisions_;
  Subscription service_;
};

}  // namespace platform
