// The wing behind the laser door: corridor F and the rings, corridor G, the crazy
// zone's book, the creepy boy's key and jigsaw piece, the constellation room in
// the dark, and the rock wall through the special glasses.
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "playthrough/Player.h"

namespace playthrough {

namespace {

constexpr auto glasses = "ep1_SpecialGlassesRoom_Glasses";

void at(Player& p, const char* verb, double x, double y) {
  p.run(std::string(verb) + " " + std::to_string(x) + " " + std::to_string(y));
}

// A point at that bearing and distance from the centre (cx, cy).
std::pair<double, double> polar(double cx, double cy, double bearing, double distance) {
  const double r = bearing * M_PI / 180;
  return {cx + std::sin(r) * distance, cy - std::cos(r) * distance};
}

// Each ring taken on its own band and turned back by the angle it stands at, in
// small steps, so that its figure comes upright.
void standTheRingsUp(Player& p) {
  const std::array<double, 4> band{125, 90, 58, 22};
  for (int i = 1; i <= 4; ++i) {
    const auto ring = p.element("circle" + std::to_string(i));
    p.require(!ring.is_null(), "no ring " + std::to_string(i));
    const double turn = std::fmod(ring["rotation"].get<double>(), 360.0);
    const double from = 180;
    // About the ring's own centre, wherever the screen draws it.
    const double cx = ring["x"].get<double>(), cy = ring["y"].get<double>();
    auto [x, y] = polar(cx, cy, from, band[i - 1]);
    at(p, "down", x, y);
    for (int step = 1; step <= 24; ++step) {
      std::tie(x, y) = polar(cx, cy, from - turn * step / 24, band[i - 1]);
      at(p, "move", x, y);
    }
    at(p, "up", x, y);
    p.wait(100);
  }
}

// The rock wall as the glasses show it: which sign stands in which cell.
using Cells = std::array<int, 12>;  // column-major, as the wall keeps it
struct Slide {
  bool row;
  int line;
  int step;  // +1 right or down, -1 left or up
  double x, y;
};

// The arrows that work: every row to the right, the upper two also to the left
// (the lowest row's left arrow is broken), every column up and down.
std::vector<Slide> arrows() {
  std::vector<Slide> out;
  for (int r = 1; r <= 3; ++r) out.push_back({true, r, 1, 365, 70.0 + 72 * (r - 1)});
  for (int r = 1; r <= 2; ++r) out.push_back({true, r, -1, 45, 70.0 + 72 * (r - 1)});
  for (int c = 1; c <= 4; ++c) {
    out.push_back({false, c, -1, 97.0 + 72 * (c - 1), 18});
    out.push_back({false, c, 1, 97.0 + 72 * (c - 1), 266});
  }
  return out;
}

Cells slid(const Cells& cells, const Slide& s) {
  Cells out = cells;
  const auto at = [](int x, int y) { return (x - 1) * 3 + (y - 1); };
  if (s.row) {
    for (int x = 1; x <= 4; ++x) out[at(((x - 1 + s.step + 4) % 4) + 1, s.line)] = cells[at(x, s.line)];
  } else {
    for (int y = 1; y <= 3; ++y) out[at(s.line, ((y - 1 + s.step + 3) % 3) + 1)] = cells[at(s.line, y)];
  }
  return out;
}

// The fewest slides that bring the four signs the clues name into the middle
// row, in their order; the other stones may fall where they will.
std::vector<Slide> solveTheWall(const Cells& start) {
  const std::array<int, 4> wanted{4, 5, 12, 2};
  const auto key = [&](const Cells& c) {
    std::array<int, 4> where{};
    for (int i = 0; i < 12; ++i) {
      for (int k = 0; k < 4; ++k) {
        if (c[i] == wanted[k]) where[k] = i;
      }
    }
    return where;
  };
  const auto done = [&](const Cells& c) { return c[1] == 4 && c[4] == 5 && c[7] == 12 && c[10] == 2; };
  const std::vector<Slide> moves = arrows();
  std::map<std::array<int, 4>, std::pair<std::array<int, 4>, int>> cameFrom;
  std::map<std::array<int, 4>, Cells> seen;
  std::queue<Cells> queue;
  queue.push(start);
  seen[key(start)] = start;
  while (!queue.empty()) {
    const Cells now = queue.front();
    queue.pop();
    if (done(now)) {
      std::vector<Slide> path;
      for (auto k = key(now); k != key(start);) {
        const auto& [before, move] = cameFrom[k];
        path.insert(path.begin(), moves[move]);
        k = before;
      }
      return path;
    }
    for (int m = 0; m < static_cast<int>(moves.size()); ++m) {
      const Cells next = slid(now, moves[m]);
      if (seen.emplace(key(next), next).second) {
        cameFrom[key(next)] = {key(now), m};
        queue.push(next);
      }
    }
  }
  return {};
}

void wear(Player& p, const std::string& item) {
  p.select(item);
  p.require(p.state()["flags"]["Ep1_SpecialGlasses_On"] == true, "the glasses are not on");
}

}  // namespace

void behindTheLaser(Player& p) {
  // Corridor F's doorway, and the rings room behind it.
  p.go("concentricCirclePuzzle", "Ep1_CorridorF_ConcentricCirclePuzzle");
  p.go("doorway", "Ep1_ConcentricCirclePuzzleRoom");
  p.press("concentricCirclePuzzle");
  p.wait(1000);
  standTheRingsUp(p);
  p.require(p.state()["flags"]["ep1_ConcentricCirclePuzzle_Completed"] == true, "the rings did not open");
  p.wait(6500);
  p.go("concentricCirclePuzzle", "Ep1_CorridorG");
  p.quitAndContinue();

  p.go("doorway", "Ep1_CrazyZone");
  // The book, read and closed by a touch.
  p.press("book");
  p.wait(600);
  p.require(p.holds("ep1_Book"), "the book was not taken");
  p.run("tap 240 160");
  p.wait(300);

  // The boy's room: the key on the rug, the fourth piece in his hands.
  p.go("creepyBoyRoomDoor", "Ep1_CreepyBoyRoom");
  p.press("constellationRoomKey");
  p.wait(1200);
  p.require(p.holds("ep1_CrazyZone_ConstellationRoomKey"), "the key was not taken");
  p.go("hotspotBoy", "Ep1_CreepyBoyRoom_Boy");
  p.wait(2600);
  p.press("puzzlePiece");
  p.wait(1200);
  p.require(p.holds("ep1_KidsRoom_JigsawPuzzle_PieceFour"), "the fourth piece was not taken");
  p.back("Ep1_CreepyBoyRoom");
  p.back("Ep1_CrazyZone");

  // The constellation room: locked until its key turns; then, in the dark, its
  // walls and ceiling.
  p.press("constellationRoomDoor");
  p.require(p.sees("Locked. A plate of stars on it, and a keyhole."), "the door did not say it is locked");
  p.wait(1600);
  p.apply("ep1_CrazyZone_ConstellationRoomKey", "constellationRoomDoor");
  p.wait(1200);
  p.go("constellationRoomDoor", "Ep1_ConstellationRoom");
  p.press("lampHotspot");
  p.wait(2200);
  p.require(p.sees("The walls are glowing."), "the dark showed nothing");

  p.wait(1600);
  p.go("hotspotLeftWall", "Ep1_ConstellationRoom_LeftWall");
  p.back("Ep1_ConstellationRoom");
  p.go("hotspotRightWall", "Ep1_ConstellationRoom_RightWall");
  p.back("Ep1_ConstellationRoom");
  p.go("hotspotCeiling", "Ep1_ConstellationRoom_Ceiling");
  p.back("Ep1_ConstellationRoom");
  p.back("Ep1_CrazyZone");

  // The rock wall: through the glasses the stones show their signs; the middle
  // row is slid into the four the clues name.
  p.go("rockPassage", "Ep1_RockSlidePuzzle");
  wear(p, glasses);
  const auto flags = p.state()["flags"];
  Cells cells{};
  for (int x = 1; x <= 4; ++x) {
    for (int y = 1; y <= 3; ++y) {
      cells[(x - 1) * 3 + (y - 1)] =
          flags["Ep1_RockSlidePuzzle_Block_Index_" + std::to_string(x) + "_" + std::to_string(y)].get<int>();
    }
  }
  const std::vector<Slide> slides = solveTheWall(cells);
  p.require(!slides.empty() || flags["Ep1_RockSlidePuzzle_Completed"] == true, "no way to order the wall");
  const double shift = p.shift();
  for (const Slide& s : slides) {
    at(p, "tap", s.x + shift, s.y);
    p.wait(1700);
  }
  p.require(p.state()["flags"]["Ep1_RockSlidePuzzle_Completed"] == true, "the wall did not open");
  p.wait(6000);
  p.back("Ep1_CrazyZone");
}

void chapterTwoWing(Player& p) {
  p.go("laserDoorHotspot", "Ep1_CorridorF");
  behindTheLaser(p);
}

}  // namespace playthrough
