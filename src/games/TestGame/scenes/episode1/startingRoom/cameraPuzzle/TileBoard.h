// The rules of the camera box's lid: tiles with a home each, shuffled so that none
// starts at home, swapped two at a time, solved when every tile is home again.
// It knows nothing of drawing; the screen moves the tiles to where it says.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/display/Geometry.h"

namespace brimvale {

class TileBoard {
 public:
  TileBoard() = default;
  // Every tile starts at its home.
  explicit TileBoard(std::vector<platform::Point> homes) : homes_(homes), at_(std::move(homes)) {}

  // A whole number from the first to the second, both included.
  using Draw = std::function<int(int, int)>;

  // Deals the homes out again, each tile to a place drawn from those still free
  // other than its own home. When only the last tile's home is left, that tile
  // trades places with one dealt before it, which puts neither at home. Every tile
  // thus ends off its home, in as many draws as there are tiles (a board of one
  // tile has nowhere else to put it).
  void shuffle(const Draw& draw) {
    std::vector<std::size_t> free(homes_.size());
    for (std::size_t i = 0; i < free.size(); ++i) free[i] = i;
    for (std::size_t tile = 0; tile < homes_.size(); ++tile) {
      std::vector<std::size_t> choices;
      for (const std::size_t place : free) {
        if (place != tile) choices.push_back(place);
      }
      if (choices.empty()) {
        // Only its own home is left: tile is the last one, and free holds just it.
        at_[tile] = homes_[tile];
        if (tile > 0) swap(tile, static_cast<std::size_t>(draw(0, static_cast<int>(tile) - 1)));
        break;
      }
      const std::size_t place =
          choices[static_cast<std::size_t>(draw(0, static_cast<int>(choices.size()) - 1))];
      at_[tile] = homes_[place];
      std::erase(free, place);
    }
  }

  void swap(std::size_t a, std::size_t b) { std::swap(at_[a], at_[b]); }

  [[nodiscard]] std::size_t size() const { return homes_.size(); }
  [[nodiscard]] platform::Point at(std::size_t tile) const { return at_[tile]; }
  [[nodiscard]] bool home(std::size_t tile) const { return at_[tile] == homes_[tile]; }
  [[nodiscard]] bool solved() const {
    for (std::size_t i = 0; i < size(); ++i) {
      if (!home(i)) return false;
    }
    return true;
  }

 private:
  std::vector<platform::Point> homes_;
  std::vector<platform::Point> at_;
};

}  // namespace brimvale
