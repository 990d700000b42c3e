// The whole game as far as it is built, played from a fresh start by touches and
// typing alone, with a quit and Continue between some steps: nothing is lost.
// Every clue is seen before its answer is used. A second run quits and continues
// after every step.
#include <gtest/gtest.h>

#include <string>

#include "playthrough/Steps.h"

namespace playthrough {

namespace {

// Plays the whole game from a fresh start.
void playWholeGame(bool quitAfterEveryStep) {
  harness::TempDir saves;
  Player player(saves);
  try {
    play(player, quitAfterEveryStep);
  } catch (const Stuck& stuck) {
    FAIL() << stuck.what();
  }
  player.expectNothingMissing();
}

TEST(Playthrough, FromAFreshStartAsFarAsTheGameGoes) { playWholeGame(false); }

TEST(Playthrough, QuittingAndContinuingAfterEveryStepLosesNothing) { playWholeGame(true); }

// The same touches reach the credits on every other device the game knows: the
// steps touch content units, which every profile maps onto its screen.
class PlaythroughOnDevice : public testing::TestWithParam<const char*> {};

TEST_P(PlaythroughOnDevice, ReachesTheCredits) {
  harness::TempDir saves;
  Player player(saves, "final", GetParam());
  try {
    play(player, false);
  } catch (const Stuck& stuck) {
    FAIL() << stuck.what();
  }
  player.expectNothingMissing();
}

INSTANTIATE_TEST_SUITE_P(Profiles, PlaythroughOnDevice,
                         testing::Values("tall-phone", "tablet", "android", "web"), [](const auto& info) {
                           std::string name = info.param;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace

}  // namespace playthrough
