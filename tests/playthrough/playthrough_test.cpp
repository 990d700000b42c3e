// The whole game as far as it is built, played from a fresh start by touches and
// typing alone, with a quit and Continue between areas: nothing is lost.
#include <gtest/gtest.h>

#include "playthrough/Player.h"

namespace playthrough {

namespace {

TEST(Playthrough, FromAFreshStartAsFarAsTheGameGoes) {
  harness::TempDir saves;
  Player player(saves);
  opening(player);
  player.quitAndContinue();
  startingRoom(player);
  menus(player);
  corridorBWing(player);
  corridorsCToE(player);
}

}  // namespace

}  // namespace playthrough
