// The whole game as far as it is built, as a list of steps played from a fresh
// start by touches and typing alone, with a quit and Continue between some steps.
// Every clue is seen before its answer is used. The playthrough test plays them,
// and so does the benchmark of a whole game's memory and scene changes.
#pragma once

#include <functional>
#include <vector>

#include "playthrough/Player.h"

namespace playthrough {

struct Step {
  std::function<void(Player&)> play;
  bool quitAfter = false;  // in the ordinary run
};

// Chapters 1, 2 and 3; each step ends where Continue can take the game up again.
std::vector<std::vector<Step>> chapters();

// From New Game to the credits, with a quit and Continue after the steps that ask
// for one, or after every one. Throws Stuck when a move fails.
void playAll(Player& player, bool quitAfterEveryStep);

}  // namespace playthrough
