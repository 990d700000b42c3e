// A window of a given size onto content that scrolls: dragged with a touch, turned
// with the mouse wheel, or moved by code. Content outside the window is neither
// drawn nor touched. A drag may begin on content that holds the touch itself, such
// as a button: once the touch has moved further than a tap may, the view tells its
// listener, takes the touch and sends the holder "cancelled", in that order, so
// that a listener can mark the holder as being scrolled before it hears of it.
//
// Things to scroll go into content(), through insert() or as the parent given to
// the display's factories; what goes into the view's own group stays put.
#pragma once

#include <functional>
#include <optional>

#include "platform/display/Group.h"
#include "platform/time/Tweens.h"

namespace platform {

class Engine;
class RectShape;

enum class ScrollPhase {
  Began,     // a touch went down on the view
  Moved,     // a drag moved the content
  Released,  // that touch came up or was cancelled
};

struct ScrollEvent {
  ScrollPhase phase = ScrollPhase::Began;
  Point offset;  // as offset() reads at the time
};

struct ScrollViewOptions {
  // The window's top left corner and size, in its parent's coordinates.
  double left = 0, top = 0, width = 480, height = 320;
  // How far the content reaches; missing, its own bounds tell, live.
  std::optional<double> scrollWidth, scrollHeight;
  bool verticalScroll = true;
  bool horizontalScroll = false;
  // None: only the content takes touches. A colour fills the window and makes all of
  // it draggable.
  std::optional<Color> backgroundColor;
  // The content glides on after a quick drag and slows to a stop.
  bool momentum = true;
  std::function<void(const ScrollEvent&)> listener;
};

class ScrollView final : public Group {
 public:
  // Made by Widgets::newScrollView.
  ScrollView(Engine& engine, ScrollViewOptions options);

  [[nodiscard]] Group& content() { return *content_; }
  void insert(const DisplayRef& object) { content_->insert(object); }

  // How far the content is scrolled: 0, 0 shows its top left corner; it grows as
  // the content moves up and left.
  [[nodiscard]] Point offset() const { return {-content_->x, -content_->y}; }
  // Scrolls there, kept within the content, at once or gliding over the time.
  void scrollTo(Point offset, Millis time = Millis{0});
  void scrollToY(double y, Millis time = Millis{0}) { scrollTo({offset().x, y}, time); }
  // The farthest offset there is, from the content's size and the window's.
  [[nodiscard]] Point maxOffset() const;

  void setScrollHeight(std::optional<double> height) { options_.scrollHeight = height; }
  void setListener(std::function<void(const ScrollEvent&)> listener) {
    options_.listener = std::move(listener);
  }

  // Wheel steps scroll this far.
  static constexpr double wheelStep = 40;

 private:
  struct Drag {
    std::int64_t id;
    Point start;        // where the content last took hold of the finger
    Point startOffset;  // the offset then
    bool dragging = false;
    Point lastPoint;
    Millis lastTime{0};
    Point velocity;  // content units per second, for the glide
  };

  void watch(const TouchEvent& e);
  void follow(const TouchEvent& e);
  void release(const TouchEvent& e);
  bool touched(const TouchEvent& e);
  bool wheel(const MouseEvent& e);
  void glide(Millis elapsed);
  void place(Point offset);
  void stopMoving();
  void report(ScrollPhase phase);
  [[nodiscard]] bool owns(const DisplayObject* o) const;
  [[nodiscard]] bool frontmostAt(Point p) const;
  void onRemoved() override;

  Engine& engine_;
  ScrollViewOptions options_;
  GroupRef content_;
  std::shared_ptr<RectShape> background_;
  std::optional<Drag> drag_;
  Point glideVelocity_;
  TweenHandle scrollTween_;
  Subscription touches_, watcher_, mouse_, frames_;
};

}  // namespace platform
