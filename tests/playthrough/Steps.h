// The playthrough's steps, chapter by chapter: the playthrough plays them all in
// order, and other tests play them to reach a stage of the game.
#pragma once

#include <functional>
#include <vector>

#include "playthrough/Player.h"

namespace playthrough {

struct Step {
  std::function<void(Player&)> play;
  bool quitAfter = false;  // in the ordinary run
};

// Chapter 1, Waking: from New Game to chapter 2's card.
std::vector<Step> chapterOne();
// Chapter 2, Waiting: the three pins' clues about the house, the waiting room's
// rooms and locks, the wing behind the laser, the jigsaw and the bookcase.
std::vector<Step> chapterTwo();
// Chapter 3, Watching: from its card up through the corridors, the lift and the
// observation room, to the light and the credits.
std::vector<Step> chapterThree();
// The three chapters' steps in order.
std::vector<Step> allSteps();

// Plays the steps in order, with a quit and Continue after those that ask for one,
// or after every one; `afterStep`, when given, runs after each step with its
// number, counted from 0.
void play(Player& player, bool quitAfterEveryStep,
          const std::function<void(Player&, std::size_t)>& afterStep = {});

}  // namespace playthrough
