// A seeded player who does anything a hand can at any moment: taps, drags and two
// fingers anywhere or on what the screen shows, items picked from the bar and used,
// keys and typing, suspends and resumes, quitting and continuing, with waits so
// short that transitions are caught halfway. After each round of moves it lets the
// game settle and checks that the game can still be played: the input lock is
// open, the HUD is back and the screen has a way out.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "playthrough/Player.h"

namespace playthrough {

class RandomPlayer {
 public:
  RandomPlayer(Player& player, std::uint64_t seed) : player_(player), random_(seed) {}

  // One move, chosen by the seed; returns what it was, for the log.
  std::string act();
  // Waits for the game to come to rest; then what is wrong with the screen that
  // a player is left on, or nothing.
  std::optional<std::string> settleAndCheck();

  // The last moves made, oldest first.
  [[nodiscard]] const std::deque<std::string>& recent() const { return recent_; }

 private:
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
  // A place to touch: where an element shows, mostly, else anywhere on the stage.
  std::pair<double, double> somewhere();
  std::string drag(std::int64_t finger);
  std::string restart();

  Player& player_;
  std::mt19937_64 random_;
  std::deque<std::string> recent_;
  std::vector<std::pair<double, double>> points_;
  int pointsUsed_ = 0;
};

}  // namespace playthrough
