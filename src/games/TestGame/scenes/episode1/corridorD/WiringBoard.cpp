/*
 * Runs a board of wiring tiles that the player turns to lead power from a battery on the left to
 * two lamps on the right. A completed press turns one tile a quarter, and the tile then asks the
 * board to work out the glow again from nothing. Glow starts at the tile with the override exit
 * and passes between tiles whose exits meet; a lamp goes green when its tile glows and has an exit
 * towards it. The board owns the tiles, and each tile keeps a plain pointer back to it.
 */
#include "games/TestGame/scenes/episode1/corridorD/WiringBoard.h"

#include <algorithm>
#include <string>

#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "wisket/systems/Random.h"

namespace brimvale {

namespace {

// Exits of the three tile kinds as drawn; frame 4 of the sheet is the glow.
const std::vector<Exit> kindExits[] = {{1, 3}, {1, 2}, {2, 3, 4}};
constexpr int glowFrame = 4;

// The side on which a neighbour is entered: 1 gives 2 % 4 + 1 = 3 and 4 gives 5 % 4 + 1 = 2, so up
// pairs with down and right with left.
Exit facing(Exit exit) { return (exit + 1) % 4 + 1; }

// Exits run clockwise from the top: 1 up, 2 right, 3 down, 4 left, with y growing downwards. The
// result may lie outside the board, for which getBlock returns null.
GridPosition across(GridPosition p, Exit exit) {
  switch (exit) {
    case 1:
      return {p.x, p.y - 1};
    case 2:
      return {p.x + 1, p.y};
    case 3:
      return {p.x, p.y + 1};
    default:
      return {p.x - 1, p.y};
  }
}

}  // namespace

Block::Block(Params params) : params_(std::move(params)) {
  visual_ = std::make_shared<platform::Sprite>(
      params_.sheet, std::vector{platform::SpriteSequence{.start = params_.frameIndex}});
  params_.group->insert(visual_);
  visual_->name = "block" + std::to_string(params_.position.x) + "_" + std::to_string(params_.position.y);
  // Grid positions start at 1, so half a tile is taken off: with a width of 40 the first column
  // stands at 40 - 20 = 20, plus the shift.
  visual_->x = params_.position.x * params_.width - params_.width / 2 + params_.shift;
  visual_->y = params_.position.y * params_.height - params_.height / 2;
  touch_ = visual_->onTouch([this](const platform::TouchEvent& e) {
    touch(e);
    return true;
  });
}

Block::~Block() {
  if (highlight_) highlight_->removeSelf();
  visual_->removeSelf();
}

bool Block::hasExit(Exit exit) const {
  return std::find(params_.exits.begin(), params_.exits.end(), exit) != params_.exits.end();
}

// Tiles turn on their own pictures, whatever the input lock says.
void Block::touch(const platform::TouchEvent& e) {
  // Touches come from the stage, so a touched tile is on it.
  platform::Stage* stage = visual_->stage();
  if (stage && press_.feed(*stage, visual_, e.phase, e.id) == Press::Step::Completed) rotate();
}

void Block::rotate() {
  params_.board->play("patientRoom2PuzzleRotate");
  visual_->rotation += 90;
  // A quarter turn moves each exit on by one, with 4 going round to 1: {2, 3, 4} becomes {3, 4,
  // 1}. This has to match the 90 degrees above and come before the search for chains, which reads
  // the exits.
  for (Exit& exit : params_.exits) exit = exit % 4 + 1;
  if (overrideExit_) hasExit(*overrideExit_) ? highlight() : unhighlight();
  params_.board->checkForChains();
}

void Block::highlight() {
  if (highlight_) return;
  highlight_ = std::make_shared<platform::Sprite>(params_.sheet,
                                                  std::vector{platform::SpriteSequence{.start = glowFrame}});
  params_.group->insert(highlight_);
  highlight_->x = visual_->x;
  highlight_->y = visual_->y;
  highlight_->xScale = highlight_->yScale = 1.2;
  // The tile goes back over its own glow, which is a fifth larger and so shows only round the
  // edge.
  visual_->toFront();
}

void Block::unhighlight() {
  if (!highlight_) return;
  highlight_->removeSelf();
  highlight_.reset();
}

WiringBoard::WiringBoard(Params params) : params_(std::move(params)) {
  // The same board for everyone, on every visit; the game's general generator
  // is reseeded too.
  params_.random->seed(1);
  visual_ = params_.display->newGroup();
  createBlocks(params_.width, params_.height);
  // Measured while the group holds the tiles alone: the battery joins it later, left of the first
  // column, and would widen the box and move the grid off centre.
  const platform::Box box = visual_->contentBounds();
  visual_->x = 240 - box.width() / 2;
  visual_->y = 160 - box.height() / 2;
  // Power enters from the left at the second tile of the first column, so the board needs at least
  // two rows. The lamps are tied to the right side of column 8, in rows 2 and 4, if those tiles
  // exist.
  getBlock({1, 2})->setOverrideExit(4);
  createPowerSource();
  platform::Group* lamp1 = createPowerPoint(444, 90, -90);
  platform::Group* lamp2 = createPowerPoint(444, 185, -90);
  if (Block* b = getBlock({8, 2})) b->setPowerPoint(lamp1, 2);
  if (Block* b = getBlock({8, 4})) b->setPowerPoint(lamp2, 2);
  checkForChains();
}

WiringBoard::~WiringBoard() { cleanUp(); }

void WiringBoard::cleanUp() {
  // The lamps stand in the scene's group, not in the board's, so removing visual_ would not take
  // them away.
  for (const auto& point : powerPoints_) point->removeSelf();
  powerPoints_.clear();
  blocks_.clear();
  if (powerSource_) powerSource_->removeSelf();
  visual_->removeSelf();
}

void WiringBoard::createBlocks(int width, int height) {
  blocks_.resize(width);
  for (int x = 1; x <= width; ++x) {
    for (int y = 1; y <= height; ++y) {
      // Drawn for the first tile too, although its kind is fixed at 1: without that draw every
      // later tile would take a different number from the seeded sequence. The order of the two
      // loops matters for the same reason.
      const auto draw = static_cast<int>(params_.random->inRange(1, 3));
      const int kind = x == 1 && y == 1 ? 1 : draw;
      blocks_[x - 1].push_back(std::make_unique<Block>(Block::Params{.board = this,
                                                                     .group = visual_.get(),
                                                                     .sheet = params_.sheet,
                                                                     .width = params_.blockWidth,
                                                                     .height = params_.blockHeight,
                                                                     .position = {x, y},
                                                                     .frameIndex = kind,
                                                                     .exits = kindExits[kind - 1],
                                                                     .shift = params_.shift}));
    }
  }
}

void WiringBoard::createPowerSource() {
  powerSource_ = params_.display->newImage(params_.hooks.file("battery.png"), 61, 56, visual_.get());
  powerSource_->x = -(0.4 * 61) - 3 + params_.shift;
  powerSource_->y = 56 + 15.5;
}

platform::Group* WiringBoard::createPowerPoint(double x, double y, double rotation) {
  auto point = params_.display->newGroup(params_.sceneVisual);
  auto green = params_.display->newImage(params_.hooks.file("greenLight.png"), 17, 31, point.get());
  green->alpha = 0;
  // highlightPowerpoint finds the two pictures by their names, so the names must change in both
  // places.
  green->name = "greenLight";
  auto red = params_.display->newImage(params_.hooks.file("redLight.png"), 17, 31, point.get());
  red->name = "redLight";
  point->name = "lamp" + std::to_string(powerPoints_.size() + 1);
  point->x = x + params_.shift;
  point->y = y;
  point->rotation = rotation;
  point->alpha = 0;
  if (params_.fadeIn) params_.fadeIn(point);
  powerPoints_.push_back(point);
  return point.get();
}

void WiringBoard::highlightPowerpoint(platform::Group& point, bool lit) {
  for (const platform::DisplayRef& part : point.children()) {
    if (part->name == "greenLight") part->alpha = lit ? 1 : 0;
    if (part->name == "redLight") part->alpha = lit ? 0 : 1;
  }
}

Block* WiringBoard::getBlock(GridPosition p) const {
  if (p.x < 1 || p.y < 1 || p.x > static_cast<int>(blocks_.size())) return nullptr;
  const auto& column = blocks_[p.x - 1];
  if (p.y > static_cast<int>(column.size())) return nullptr;
  return column[p.y - 1].get();
}

// Neighbours that glow at this moment and are joined from both sides: an exit 2 here counts only
// if the tile to the right has an exit 4. Beyond the edge there is no partner.
std::vector<Block*> WiringBoard::partnersOf(const Block& block) const {
  std::vector<Block*> partners;
  for (const Exit exit : block.getExits()) {
    Block* next = getBlock(across(block.getGridPosition(), exit));
    if (next && next->isHighlighted() && next->hasExit(facing(exit))) partners.push_back(next);
  }
  return partners;
}

// The count that decides the spark is the partners found visit by visit, in the
// drawing order, with the glow of that moment.
void WiringBoard::checkForChains() {
  const int before = getHighlightedBlockCount();
  forEachBlock([](Block& b) { b.unhighlight(); });
  int count = 0;
  forEachBlock([](Block& b) {
    if (b.getOverrideExit() && b.hasExit(*b.getOverrideExit())) b.highlight();
  });
  // Each inner sweep carries the glow at least one tile further along a chain, and there is one
  // sweep for every tile, so even a chain through the whole board is lit to its end.
  forEachBlock([this, &count](Block& block) {
    const auto partners = partnersOf(block);
    count += static_cast<int>(partners.size());
    if (!partners.empty()) block.highlight();
    forEachBlock([this](Block& other) {
      if (!partnersOf(other).empty()) other.highlight();
    });
  });
  highlightedBlockCount_ = count;
  if (count != before) {
    const auto which = params_.random->inRange(1, 3);
    play(("wiringPuzzleSpark" + std::to_string(which)).c_str());
  }
  checkPowerPoints();
}

void WiringBoard::checkPowerPoints() {
  int lamps = 0, lit = 0;
  forEachBlock([&](Block& block) {
    const auto& point = block.getPowerPoint();
    if (!point) return;
    ++lamps;
    highlightPowerpoint(*point->point, false);
    if (block.isHighlighted() && block.hasExit(point->exit)) {
      highlightPowerpoint(*point->point, true);
      ++lit;
    }
  });
  // This runs on each check that finds all lamps lit, so the hook can be called again after a
  // further turn. It must leave the board alive, as the lines below still use it.
  if (lit == lamps && params_.hooks.onAllPowerPointsLit) params_.hooks.onAllPowerPointsLit();
  // The sound marks a gain only: going from one lit lamp to two plays it, from two to one does
  // not. On the first check there is no earlier count, and one lit lamp is enough.
  if (totalLitPowerPoints_ ? lit > *totalLitPowerPoints_ : lit > 0) play("wiringPuzzleLight");
  totalLitPowerPoints_ = lit;
}

}  // namespace brimvale
