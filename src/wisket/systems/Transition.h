// Named tweens of the platform (see NamedHandles).
#pragma once

#include <string>
#include <string_view>

#include "platform/time/Tweens.h"
#include "wisket/systems/NamedHandles.h"

namespace wisket {

class Transition : public NamedHandles<platform::TweenHandle> {
 public:
  static constexpr std::string_view name = "transition";

  Transition(platform::Tweens& tweens, Random& random) : NamedHandles(random), tweens_(tweens) {}

  // Moves the target's fields to the values given.
  Started to(const platform::DisplayRef& target, const platform::DisplayTween& fields,
             platform::TweenOptions options = {}, std::optional<std::string> name = std::nullopt);
  // Sets the fields to the values given and moves them back to where they were.
  Started from(const platform::DisplayRef& target, const platform::DisplayTween& fields,
               platform::TweenOptions options = {}, std::optional<std::string> name = std::nullopt);

 private:
  platform::Tweens& tweens_;
};

}  // namespace wisket
