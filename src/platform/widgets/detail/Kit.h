// What the widgets share, inside the platform: the layers above the game for fields
// and alerts, the keyboard focus, and the road that keys and typing take to them.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/display/Group.h"
#include "platform/input/Events.h"
#include "platform/input/Signal.h"

namespace platform {
class Engine;
class TextField;
class Alert;
}  // namespace platform

namespace platform::detail {

struct Kit {
  explicit Kit(Engine& engine);
  ~Kit();
  Kit(const Kit&) = delete;
  Kit& operator=(const Kit&) = delete;

  // Ends the focus of the field that has it, then gives it to this one, if any.
  void focus(const std::shared_ptr<TextField>& field);
  [[nodiscard]] std::shared_ptr<TextField> focused() const;
  [[nodiscard]] std::shared_ptr<Alert> topAlert() const;

  bool key(const KeyEvent& e);
  bool typed(const TextInputEvent& e);
  void touch(const TouchEvent& e);

  Engine& engine;
  // Alerts stand above fields, whichever came first.
  GroupRef fields, alerts;
  std::weak_ptr<TextField> focus_;
  // Keys pressed while an alert was open: their release belongs to the alert too,
  // or the escape that answers an alert would then leave the screen behind it.
  std::set<std::string> answeredKeys;
  Subscription keys, text, touches;
};

}  // namespace platform::detail
