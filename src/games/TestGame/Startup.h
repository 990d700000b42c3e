// The start-up script: what runs once the framework stands, from loading the game
// to the first screen.
#pragma once

#include "Tandril/Framework.h"

namespace brimvale {

void startGame(tandril::Framework& framework);

}  // namespace brimvale
