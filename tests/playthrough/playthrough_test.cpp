// The whole game as far as it is built, played from a fresh start by touches and
// typing alone, with a quit and Continue between some steps: nothing is lost.
// Every clue is seen before its answer is used. A second run quits and continues
// after every step.
#include <gtest/gtest.h>

#include "playthrough/Steps.h"

namespace playthrough {

namespace {

// Plays the steps in order, with a quit and Continue after those that ask for one,
// or after every one.
void play(bool quitAfterEveryStep) {
  harness::TempDir saves;
  Player player(saves);
  try {
    playAll(player, quitAfterEveryStep);
  } catch (const Stuck& stuck) {
    FAIL() << stuck.what();
  }
  player.expectNothingMissing();
}

TEST(Playthrough, FromAFreshStartAsFarAsTheGameGoes) { play(false); }

TEST(Playthrough, QuittingAndContinuingAfterEveryStepLosesNothing) { play(true); }

}  // namespace

}  // namespace playthrough
