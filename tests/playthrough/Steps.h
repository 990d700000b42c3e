// The playthrough's steps, chapter by chapter: each ends where Continue can take
// the game up again.
#pragma once

#include <functional>
#include <vector>

#include "playthrough/Player.h"

namespace playthrough {

struct Step {
  std::function<void(Player&)> play;
  bool quitAfter = false;  // in the ordinary run
};

// Chapters 1, 2 and 3.
std::vector<std::vector<Step>> chapters();

}  // namespace playthrough
