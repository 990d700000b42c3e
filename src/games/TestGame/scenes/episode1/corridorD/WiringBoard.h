// The wiring panel's board: eight columns by six rows of wire tiles drawn from the
// core library's random numbers seeded with 1, so every player meets the same
// board. A tap turns a tile a quarter clockwise; tiles joined to the battery
// through facing wire ends glow, and a lamp goes green when the glowing tile at
// its end of the grid points at it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/TestGame/scenes/episode1/Press.h"
#include "platform/display/Group.h"
#include "platform/display/Picture.h"
#include "platform/display/Sprite.h"
#include "platform/input/Signal.h"

namespace platform {
class Display;
}
namespace wisket {
class Random;
}

namespace brimvale {

class EpisodeScreen;

// A wire end: 1 up, 2 right, 3 down, 4 left.
using Exit = int;

struct GridPosition {
  int x, y;  // from 1, column and row
};

class WiringBoard;

class Block {
 public:
  struct Params {
    WiringBoard* board;
    platform::Group* group;
    std::shared_ptr<const platform::ImageSheet> sheet;
    double width, height;
    GridPosition position;
    int frameIndex = 1;
    std::vector<Exit> exits;
    double shift = 0;  // the tall-screen offset
  };
  explicit Block(Params params);
  Block(const Block&) = delete;
  Block& operator=(const Block&) = delete;
  ~Block();

  void rotate();
  void highlight();
  void unhighlight();
  [[nodiscard]] bool isHighlighted() const { return highlight_ != nullptr; }
  [[nodiscard]] GridPosition getGridPosition() const { return params_.position; }
  [[nodiscard]] const std::vector<Exit>& getExits() const { return params_.exits; }
  [[nodiscard]] bool hasExit(Exit exit) const;
  [[nodiscard]] std::optional<Exit> getOverrideExit() const { return overrideExit_; }
  void setOverrideExit(Exit exit) { overrideExit_ = exit; }
  struct PowerPoint {
    platform::Group* point;
    Exit exit;
  };
  [[nodiscard]] const std::optional<PowerPoint>& getPowerPoint() const { return powerPoint_; }
  void setPowerPoint(platform::Group* point, Exit exit) { powerPoint_ = PowerPoint{point, exit}; }
  [[nodiscard]] platform::Sprite& visual() const { return *visual_; }

 private:
  void touch(const platform::TouchEvent& e);

  Params params_;
  std::shared_ptr<platform::Sprite> visual_;
  std::shared_ptr<platform::Sprite> highlight_;
  std::optional<Exit> overrideExit_;
  std::optional<PowerPoint> powerPoint_;
  Press press_;
  platform::Subscription touch_;
};

class WiringBoard {
 public:
  struct Hooks {
    std::function<void(const char*)> play;
    std::function<void()> onAllPowerPointsLit;
    std::function<std::filesystem::path(const std::string&)> file;
  };
  struct Params {
    platform::Display* display;
    platform::Group* sceneVisual;
    std::shared_ptr<const platform::ImageSheet> sheet;
    double blockWidth, blockHeight;
    wisket::Random* random;
    Hooks hooks;
    double shift = 0;
    // Lamps fade in: a tween of the owning screen.
    std::function<void(const platform::DisplayRef&)> fadeIn;
    int width = 8, height = 6;
  };
  explicit WiringBoard(Params params);
  WiringBoard(const WiringBoard&) = delete;
  WiringBoard& operator=(const WiringBoard&) = delete;
  ~WiringBoard();

  [[nodiscard]] const platform::GroupRef& getVisual() const { return visual_; }
  [[nodiscard]] Block* getBlock(GridPosition p) const;
  void checkForChains();
  void checkPowerPoints();
  [[nodiscard]] int getHighlightedBlockCount() const { return highlightedBlockCount_.value_or(0); }
  void play(const char* sound) const { params_.hooks.play(sound); }
  void cleanUp();

 private:
  void createBlocks(int width, int height);
  void createPowerSource();
  platform::Group* createPowerPoint(double x, double y, double rotation);
  // The glowing neighbours of a block that face its exits.
  [[nodiscard]] std::vector<Block*> partnersOf(const Block& block) const;
  template <class Fn>
  void forEachBlock(Fn fn) const {
    for (const auto& column : blocks_) {
      for (const auto& block : column) fn(*block);
    }
  }
  static void highlightPowerpoint(platform::Group& point, bool lit);

  Params params_;
  platform::GroupRef visual_;
  std::vector<std::vector<std::unique_ptr<Block>>> blocks_;  // [x - 1][y - 1]
  std::shared_ptr<platform::Picture> powerSource_;
  std::vector<platform::GroupRef> powerPoints_;
  std::optional<int> highlightedBlockCount_;
  std::optional<int> totalLitPowerPoints_;
};

}  // namespace brimvale
