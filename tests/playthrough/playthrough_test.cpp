// The whole game as far as it is built, played from a fresh start by touches and
// typing alone, with a quit and Continue between areas: nothing is lost.
#include <gtest/gtest.h>

#include <algorithm>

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
  // The hints, from the menu of the next launch, know each step played from what
  // the rooms themselves record.
  player.reopen();
  player.wait(3000);
  player.run("tap 240 160");
  player.arrive("FrontEnd_MainMenu");
  const auto done = player.doneHints();
  for (const char* hint : {"The mattress", "The way out", "Power", "Steam", "The dial box", "A quote",
                           "The wiring", "The search", "The music box", "The jigsaw"}) {
    EXPECT_TRUE(std::ranges::count(done, hint)) << hint << " not shown as done";
  }
}

}  // namespace

}  // namespace playthrough
