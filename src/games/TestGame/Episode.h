// Brimvale, episode 1, as the framework takes a game: its tables, its hooks, its
// screens' code and its start-up.
#pragma once

#include "Tandril/Framework.h"

namespace brimvale {

[[nodiscard]] tandril::GameDefinition episodeOne();

}  // namespace brimvale
