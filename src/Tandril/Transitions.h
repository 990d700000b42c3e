// How screens come and go: the scene change's blends and the overlay scenes'
// fades and slides. Layouts and records name them; an unknown name means none.
#pragma once

#include <optional>
#include <string_view>

#include "platform/time/Clock.h"

namespace tandril {

enum class SceneEffect { None, Crossfade, Fade, Instant };
enum class OverlayEffect { None, Crossfade, MoveFromLeft, MoveFromRight, MoveFromTop, MoveFromBottom };
// Where a scene slides in from, or out to.
enum class Direction { Left, Right, Top, Bottom };

[[nodiscard]] SceneEffect parseSceneEffect(std::string_view name);
[[nodiscard]] OverlayEffect parseOverlayEffect(std::string_view name);

inline constexpr platform::Millis defaultEffectTime{500};

}  // namespace tandril
