// The input events that the platform delivers, in content units.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Geometry.h"

namespace platform {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
  double x = 0, y = 0;
  double xStart = 0, yStart = 0;
  // Every mouse press is a new id; fingers keep theirs while down.
  std::int64_t id = 0;
  // The object now receiving the event, set as delivery proceeds.
  mutable DisplayObject* target = nullptr;
};

// Follows "ended" when the touch barely moved; a quick second tap counts 2.
struct TapEvent {
  double x = 0, y = 0;
  int numTaps = 1;
  mutable DisplayObject* target = nullptr;
};

enum class KeyPhase { Down, Up };

// Names: "enter", "backspace", "escape", "back", "f11", letters and digits as typed,
// "left", "right", "up", "down", "space", "tab", and "buttonA".. for pads. The device
// is "keyboard", "mouse", or "Gamepad N" for the pad numbered N from 1.
struct KeyEvent {
  std::string keyName;
  KeyPhase phase = KeyPhase::Down;
  std::string device = "keyboard";
};

// Typed text for the focused text field, UTF-8.
struct TextInputEvent {
  std::string text;
};

struct MouseEvent {
  double x = 0, y = 0;
  bool primary = false, secondary = false, middle = false;
  double scrollX = 0, scrollY = 0;
};

// A pad's axis moved; value from -1 to 1. The device is named as a key event's.
struct AxisEvent {
  std::string device;
  int axis = 0;
  double value = 0;
};

}  // namespace platform
