// Turns presses, moves and releases of a mouse or fingers into touches and taps for
// the stage. Every mouse press is a new touch id, and a mouse moving with no button
// held makes no touch. A tap follows "ended" when the touch barely moved; a second
// quick tap near the first counts 2.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/display/Stage.h"
#include "platform/time/Clock.h"

namespace platform {

class PointerInput {
 public:
  PointerInput(Stage& stage, const Clock& clock) : stage_(stage), clock_(clock) {}

  // A finger keeps its id while down; without one, this is a mouse press.
  void press(Point p, std::optional<std::int64_t> finger = std::nullopt);
  void move(Point p, std::optional<std::int64_t> finger = std::nullopt);
  void release(Point p, std::optional<std::int64_t> finger = std::nullopt);
  void cancelAll();

  // Where the last touch went: for the widgets' wheel and the driver.
  [[nodiscard]] Point lastPoint() const { return last_; }

  static constexpr double tapSlop = 8;  // content units
  static constexpr Millis doubleTapWindow{400};

 private:
  struct Down {
    std::int64_t id;
    Point start;
    Point last;
    bool moved;
  };
  std::optional<std::int64_t> idFor(std::optional<std::int64_t> finger) const;
  void send(TouchPhase phase, const Down& d, Point p);

  Stage& stage_;
  const Clock& clock_;
  std::int64_t nextMouseId_ = 1;
  std::optional<std::int64_t> mouse_;
  std::map<std::int64_t, Down> down_;
  Point last_;
  std::optional<Point> lastTapAt_;
  Millis lastTapTime_{-1e9};
};

}  // namespace platform
