/*
 * Starts tweens on the platform and hands each handle to keep() with its name. from() is built on
 * to(): it first puts the object at the given values, then tweens it to the ones it had.
 */
#include "wisket/systems/Transition.h"

#include "platform/display/Group.h"

namespace wisket {

Transition::Started Transition::to(const platform::DisplayRef& target, const platform::DisplayTween& fields,
                                   platform::TweenOptions options, std::optional<std::string> name) {
  return keep(tweens_.to(target, fields, std::move(options)), std::move(name));
}

Transition::Started Transition::from(const platform::DisplayRef& target, const platform::DisplayTween& fields,
                                     platform::TweenOptions options, std::optional<std::string> name) {
  platform::DisplayTween back;
  if (target) {
    // With an object at x 100 and a given x of 20, x becomes 20 at once and `back.x` 100; a field
    // not given stays unset in `back`.
    platform::DisplayObject& o = *target;
    // Each field given swaps with the object's own: it starts there and returns.
    const auto swap = [](const std::optional<double>& from, double& field, std::optional<double>& to) {
      if (!from) return;
      to = field;
      field = *from;
    };
    swap(fields.x, o.x, back.x);
    swap(fields.y, o.y, back.y);
    swap(fields.alpha, o.alpha, back.alpha);
    swap(fields.rotation, o.rotation, back.rotation);
    swap(fields.xScale, o.xScale, back.xScale);
    swap(fields.yScale, o.yScale, back.yScale);
    // Only groups have mask fields; for other objects the mask values given are dropped.
    if (auto* group = dynamic_cast<platform::Group*>(&o)) {
      swap(fields.maskX, group->maskX, back.maskX);
      swap(fields.maskY, group->maskY, back.maskY);
      swap(fields.maskRotation, group->maskRotation, back.maskRotation);
    }
  }
  return to(target, back, std::move(options), std::move(name));
}

}  // namespace wisket
