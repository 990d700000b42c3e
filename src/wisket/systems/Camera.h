// A 2D camera for scrolling scenes. Its content lies in layers inside an offscreen
// snapshot twice the content area's size; each layer moves against the camera's
// position by its own parallax factor, and may be blurred, scaled and faded. The
// camera follows a target with optional damping, offset and bounds, and offers
// fades, a cross-fade to another camera, a cut, a flash, a shake, and conversion
// between screen and layer coordinates. Each frame it sorts every layer's objects
// by their depth. Cameras are not systems: the core makes them, keeps them in its
// loop after the systems, and drops destroyed ones.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/Picture.h"
#include "platform/display/Shapes.h"
#include "platform/display/Snapshot.h"
#include "platform/time/Tweens.h"
#include "wisket/Core.h"
#include "wisket/Shaker.h"
#include "wisket/systems/Maths.h"

namespace wisket {

// A number moves both axes alike.
struct Parallax {
  double x = 1, y = 1;
  Parallax() = default;
  Parallax(double both) : x(both), y(both) {}  // NOLINT: a number stands for both axes
  Parallax(double px, double py) : x(px), y(py) {}
};

struct LayerParams {
  Parallax parallaxFactor;
  double blurFactor = 0;
  double scaleFactor = 1;
  double fadeFactor = 1;
  // The place in the list, 1 in front; past the end, or none, the layer goes last.
  std::optional<int> index;
  std::optional<std::string> name;
};

struct Layer {
  platform::GroupRef group;
  Parallax parallaxFactor;
  double blurFactor = 0;
  double scaleFactor = 1;
  double fadeFactor = 1;
  int index = 1;  // always its place in the list
  std::optional<std::string> name;
};

// A layer by its place, from 1, or by its name.
using LayerRef = std::variant<int, std::string>;

// What the camera follows: a display object, or a point of its own.
struct CameraTarget {
  std::weak_ptr<platform::DisplayObject> object;
  std::optional<Vector> point;
  // Nothing once the object has gone.
  [[nodiscard]] std::optional<Vector> position() const;
};

struct FadeParams {
  std::optional<double> alpha;
  platform::Millis time{500};
  platform::Millis delay{0};
  platform::Easing easing = platform::Easing::Linear;
  std::function<void()> onComplete;
};

class Camera final : public Driven, public std::enable_shared_from_this<Camera> {
 public:
  static constexpr std::string_view name = "camera";

  explicit Camera(Core& core);
  ~Camera() override;

  // The id that names its timers and tweens, and its shaker.
  void postInit();
  void reset();
  // Takes every layer, the flash and the view off the display and drops the target.
  void clear();
  void destroy() override;
  [[nodiscard]] bool finished() const override { return destroyed_; }
  void update(double delta) override;

  void createLayer(const LayerParams& params = {});
  // Into the layer given, by default the first; a camera without layers makes one.
  // Into a layer that does not exist while others do, nothing goes. A blurred layer
  // blurs the object by 20 units and sigma 140 for each whole of its factor.
  void insert(const platform::DisplayRef& object, const LayerRef& layer = 1);
  [[nodiscard]] Layer* getLayer(const LayerRef& layer);
  [[nodiscard]] const std::vector<Layer>& getLayers() const { return layers_; }
  // The place of the first layer of that name; a place is given back as it is.
  [[nodiscard]] std::optional<int> getLayerIndexFromName(const LayerRef& layer) const;
  // With a layer, that layer's visibility, nothing when there is none; without, the view's.
  void show(const std::optional<LayerRef>& layer = std::nullopt);
  void hide(const std::optional<LayerRef>& layer = std::nullopt);
  [[nodiscard]] std::optional<bool> isVisible(const std::optional<LayerRef>& layer = std::nullopt);
  void toggleVisibility(const std::optional<LayerRef>& layer = std::nullopt);
  // Objects are stacked in each layer by depth, highest in front; 1 when not given.
  void setDepth(const platform::DisplayRef& object, double z) { depths_[object] = z; }
  [[nodiscard]] double depthOf(const platform::DisplayRef& object) const;

  double x = 0, y = 0;
  void setPosition(double px, double py) {
    x = px;
    y = py;
  }
  [[nodiscard]] Vector getPosition() const { return {x, y}; }
  // dy is dx when not given.
  void translate(double dx, std::optional<double> dy = std::nullopt) {
    x += dx;
    y += dy.value_or(dx);
  }
  void setBounds(std::optional<double> xMin = std::nullopt, std::optional<double> xMax = std::nullopt,
                 std::optional<double> yMin = std::nullopt, std::optional<double> yMax = std::nullopt);
  [[nodiscard]] const Bounds& getBounds() const { return bounds_; }

  void setTarget(const platform::DisplayRef& object, Vector offset = {});
  void setTarget(Vector point, Vector offset = {});
  // Drops a target that has gone first.
  [[nodiscard]] std::optional<CameraTarget> getTarget();
  void setTargetOffset(Vector offset) { targetOffset_ = offset; }
  [[nodiscard]] Vector getTargetOffset() const { return targetOffset_; }
  void setDamping(std::optional<double> d) { damping_ = d; }
  [[nodiscard]] std::optional<double> getDamping() const { return damping_; }
  void setTrackingAccuracy(double a) { trackingAccuracy_ = a; }
  [[nodiscard]] double getTrackingAccuracy() const { return trackingAccuracy_; }
  // Called once, when the target is first within the tracking accuracy.
  void setTargetListener(std::function<void()> call) { targetListener_ = std::move(call); }
  [[nodiscard]] std::optional<double> getDistanceToTarget() const;
  void trackTo(double px, double py, std::function<void()> listener = {});
  void snapTo(double px, double py, bool keepTarget = false);
  // Fades out, moves, then fades in after `delay`.
  void cutTo(double px, double py, platform::Millis time = platform::Millis{100},
             platform::Millis delay = platform::Millis{0}, std::function<void()> onCut = {},
             std::function<void()> onDone = {}, bool keepTarget = false);

  // Tweens the object, or the view, under the camera's fade name; an object given is
  // removed when the fade ends.
  void fade(FadeParams params, const platform::DisplayRef& object = nullptr);
  // To alpha 0 and 1 unless told otherwise. With a capture, a still picture of the
  // view fades in its place and the view stays hidden.
  void fadeOut(FadeParams params = {}, bool useCapture = false);
  void fadeIn(FadeParams params = {}, bool useCapture = false);
  // This camera fades out while the other fades in and then becomes the primary one.
  void crossFade(const std::shared_ptr<Camera>& other, platform::Millis time,
                 std::function<void()> onComplete = {}, bool useCapture = false);
  // A rectangle over the view, red, green, blue and alpha from 0 to 1, shown for
  // `delay` and then removed or faded.
  void flash(platform::Millis delay = platform::Millis{100}, std::vector<double> colour = {1, 1, 1, 1},
             std::optional<FadeParams> fadeParams = std::nullopt);
  void shake(std::optional<platform::Millis> duration = std::nullopt,
             std::optional<Vector> power = std::nullopt, std::optional<int> period = std::nullopt);
  [[nodiscard]] Shaker* shaker() { return shaker_.get(); }
  [[nodiscard]] const std::shared_ptr<platform::RectShape>& flashRectangle() const { return flash_; }

  // A blur over the whole view, or none.
  void applyEffect(std::optional<platform::Blur> effect) { view_->blur = effect; }
  void setAlpha(double a) { view_->alpha = a; }
  [[nodiscard]] double getAlpha() const { return view_->alpha; }
  void setRefreshRate(std::uint64_t n) { refreshRate_ = n; }
  [[nodiscard]] std::uint64_t getRefreshRate() const { return refreshRate_; }
  // A new picture of what the view shows now, on the stage.
  [[nodiscard]] std::shared_ptr<platform::Picture> capture();
  [[nodiscard]] const std::shared_ptr<platform::Snapshot>& getView() const { return view_; }
  [[nodiscard]] const std::string& id() const { return id_; }

  // Between content coordinates and a layer's own; nothing without that layer.
  [[nodiscard]] std::optional<Vector> screenToWorld(double px, double py, const LayerRef& layer = 1);
  [[nodiscard]] std::optional<Vector> worldToScreen(double px, double py, const LayerRef& layer = 1);

  void disableZSorting() { zSortingDisabled_ = true; }
  void enableZSorting() { zSortingDisabled_ = false; }
  [[nodiscard]] bool isZSortingDisabled() const { return zSortingDisabled_; }

 private:
  [[nodiscard]] std::string nameOf(std::string_view what) const {
    return "camera-" + id_ + "-" + std::string(what);
  }
  void restack();
  [[nodiscard]] std::optional<platform::Affine> layerTransform(const LayerRef& layer);
  void fadeView(FadeParams params, bool useCapture, double alpha);

  Core& core_;
  std::string id_;
  std::shared_ptr<platform::Snapshot> view_;
  std::vector<Layer> layers_;
  Bounds bounds_;
  std::optional<CameraTarget> target_;
  Vector targetOffset_;
  std::function<void()> targetListener_;
  std::optional<double> damping_;
  double trackingAccuracy_ = 1;
  std::uint64_t refreshRate_ = 1;
  bool zSortingDisabled_ = false;
  std::shared_ptr<platform::RectShape> flash_;
  std::unique_ptr<Shaker> shaker_;
  std::shared_ptr<platform::Point> shakerStage_ = std::make_shared<platform::Point>();
  Vector translationVector_;
  bool destroyed_ = false;
  std::map<std::weak_ptr<platform::DisplayObject>, double, std::owner_less<>> depths_;
};

}  // namespace wisket
