// The whole game as far as it is built, played from a fresh start by touches and
// typing alone, with a quit and Continue between areas: nothing is lost.
#include <gtest/gtest.h>

#include "playthrough/Player.h"

namespace playthrough {

namespace {

// Closes the game as closing its window does, opens it again and continues.
void quitAndContinue(std::unique_ptr<Player>& player, const harness::TempDir& saves,
                     const std::string& scene) {
  player->run("quit");
  player.reset();  // the closed game lets go of its save folder
  player = std::make_unique<Player>(saves);
  player->wait(3000);
  player->run("tap 240 160");
  player->wait(2000);
  player->press("continueButton");
  player->arrive(scene);
}

TEST(Playthrough, FromAFreshStartAsFarAsTheGameGoes) {
  harness::TempDir saves;
  auto player = std::make_unique<Player>(saves);
  opening(*player);
  quitAndContinue(player, saves, "Ep1_StartingRoom");
  startingRoom(*player);
}

}  // namespace

}  // namespace playthrough
