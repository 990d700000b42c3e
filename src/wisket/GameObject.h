// The base of objects that live in the core's frame loop: an id, tags, a frame
// counter and the frames on which named actions happened, a place and turn that
// follow an optional display object (its visual), a ray-cast scan around itself,
// a removal mark and events of its own. Kinds of game object derive from it.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Shapes.h"
#include "wisket/Core.h"
#include "wisket/systems/Maths.h"

namespace wisket {

class GameObject;

// What a game object announces with fireEvent, on the named-event dispatcher.
struct GameObjectEvent {
  std::string name;
  std::weak_ptr<GameObject> gameObject;
  nlohmann::json fields;
};

struct GameObjectParams {
  platform::DisplayRef visual;
  std::optional<std::string> type;
  // Set on the visual when there is one.
  std::optional<double> x, y, rotation;
  // Whatever else a kind of object is made with, kept as given.
  nlohmann::json fields = nlohmann::json::object();
};

class GameObject : public Driven, public std::enable_shared_from_this<GameObject> {
 public:
  // An object made so has an id and its parameters, and is not yet in the loop.
  GameObject(Core& core, GameObjectParams params = {});

  // The full set-up: a fresh id, counter and tags, the visual placed by the
  // parameters, and the object in the core's loop, updated every unpaused frame.
  void init();
  void init(GameObjectParams params);

  // Raises the frame counter; kinds that override it call it too.
  void update(double delta) override;
  void markForRemoval() { markedForRemoval_ = true; }
  [[nodiscard]] bool markedForRemoval() const { return markedForRemoval_; }
  [[nodiscard]] bool finished() const override { return markedForRemoval_; }
  // Takes the visual off the display, and drops it and the id.
  void destroy() override;
  void fireEvent(std::string name, nlohmann::json fields = nlohmann::json::object());

  [[nodiscard]] const std::string& getID() const { return id_; }
  [[nodiscard]] const std::optional<std::string>& getType() const { return type_; }
  void setType(std::string type) { type_ = std::move(type); }
  [[nodiscard]] const platform::DisplayRef& getVisual() const { return visual_; }
  [[nodiscard]] const GameObjectParams& params() const { return params_; }

  void addTag(const std::string& tag) { tags_[tag] = true; }
  void removeTag(const std::string& tag) { tags_.erase(tag); }
  void setTag(const std::string& tag, nlohmann::json value) { tags_[tag] = std::move(value); }
  [[nodiscard]] std::optional<nlohmann::json> hasTag(const std::string& tag) const;

  void flagActionAsPerformed(const std::string& action) { performedActions_[action] = totalFrames_; }
  [[nodiscard]] std::optional<std::uint64_t> getFrameActionWasPerformedOn(const std::string& action) const;
  [[nodiscard]] std::optional<std::int64_t> getFramesSinceActionWasPerformed(const std::string& action) const;
  [[nodiscard]] std::uint64_t getFrames() const { return totalFrames_; }

  // On the visual when there is one, else on the object's own fields.
  void setX(double x);
  [[nodiscard]] double getX() const;
  void setY(double y);
  [[nodiscard]] double getY() const;
  void setPosition(double x, double y) {
    setX(x);
    setY(y);
  }
  [[nodiscard]] Vector getPosition() const { return {getX(), getY()}; }
  void translate(double dx, double dy = 0) { setPosition(getX() + dx, getY() + dy); }
  void setRotation(double r);
  [[nodiscard]] double getRotation() const;
  void rotate(double d) { setRotation(getRotation() + d); }

  // The visual's alone: without one, setters do nothing and getters give nothing.
  void setScale(double sx, std::optional<double> sy = std::nullopt);
  void setScaleX(double sx);
  void setScaleY(double sy);
  [[nodiscard]] std::optional<double> getScaleX() const;
  [[nodiscard]] std::optional<double> getScaleY() const;
  // dy is dx when not given.
  void scale(double dx, std::optional<double> dy = std::nullopt);
  void setAlpha(double a);
  [[nodiscard]] std::optional<double> getAlpha() const;
  void fade(double d);
  [[nodiscard]] std::optional<double> getContentWidth() const;
  [[nodiscard]] std::optional<double> getContentHeight() const;
  void toFront();
  void toBack();
  void hide();
  void show();

  // Casts rays from the object's place at its rotation plus 1, 1 + step, ... up to
  // the sweep (less, for a negative sweep) and lists every display object they hit
  // that is not this object's visual, once per ray. Lines show the rays until the
  // next scan.
  struct Scan {
    double distance = 100;
    double sweep = 360;
    double step = 10;
    bool showLines = false;
  };
  std::vector<platform::DisplayRef> scanForObjects(const Scan& scan);
  std::vector<platform::DisplayRef> scanForObjects() { return scanForObjects(Scan{}); }

 private:
  void take(GameObjectParams params);

  Core& core_;
  std::string id_;
  std::optional<std::string> type_;
  std::map<std::string, nlohmann::json> tags_;
  std::map<std::string, std::uint64_t> performedActions_;
  std::uint64_t totalFrames_ = 0;
  platform::DisplayRef visual_;
  double x_ = 0, y_ = 0, rotation_ = 0;
  GameObjectParams params_;
  bool markedForRemoval_ = false;
  std::vector<std::shared_ptr<platform::LineShape>> lines_;
};

}  // namespace wisket
