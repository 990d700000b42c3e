// Brimvale, episode 1, as the framework takes a game: its tables, its hooks, its
// screens' code and its start-up.
#pragma once

#include "Tandril/Framework.h"
#include "games/TestGame/EventCallbacks.h"

namespace brimvale {

[[nodiscard]] tandril::GameDefinition episodeOne(HookForm hooks = HookForm::Live);

}  // namespace brimvale
