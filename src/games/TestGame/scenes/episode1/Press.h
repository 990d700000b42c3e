// A press on a thing of a screen: the touch that begins on it takes the stage's
// focus for it, so that the touch's end comes back to it wherever the finger has
// gone by then; that end completes the press and gives the focus back. A touch
// that the system cancels completes it too, so that nothing is left half pressed.
#pragma once

#include <cstdint>

#include "platform/display/Stage.h"
#include "platform/input/Events.h"

namespace brimvale {

class Press {
 public:
  enum class Step { None, Began, Completed };

  // One phase of a touch on `visual`. One Press can serve several things at once,
  // such as the buttons of a keypad: `thing` tells them apart.
  Step feed(platform::Stage& stage, const platform::DisplayRef& visual, platform::TouchPhase phase,
            std::int64_t id, const void* thing = nullptr) {
    if (phase == platform::TouchPhase::Began) {
      stage.setFocus(visual, id);
      pressed_ = true;
      on_ = thing;
      return Step::Began;
    }
    const bool ends = (phase == platform::TouchPhase::Ended && pressed_ && on_ == thing) ||
                      phase == platform::TouchPhase::Cancelled;
    if (!ends) return Step::None;
    stage.setFocus(nullptr, id);
    pressed_ = false;
    on_ = nullptr;
    return Step::Completed;
  }

 private:
  bool pressed_ = false;
  const void* on_ = nullptr;
};

}  // namespace brimvale
