// The screens a player meets before and between play: the maker's mark, the
// promotion screen, the title that waits for a tap, and the main menu.
#pragma once

#include "Tandril/SceneCode.h"

namespace brimvale {

// Registers the front end's screens under their module paths.
void registerFrontEnd(tandril::SceneCodeRegistry& registry);

}  // namespace brimvale
