// The rock wall off the crazy zone: twelve tiles behind a frame, slid a row or a
// column at a time by the arrows, the tile pushed off one end coming back in at
// the other. Bare rock to the eye; through the special glasses each tile shows
// its sign, and the middle row of four signs that the glasses clues name opens
// the wall. The test is made only when a slide ends. Then the columns fall away
// one by one and show what the wall hid.
#include <cmath>
#include <memory>
#include <vector>

#include "Tandril/Framework.h"
#include "Tandril/Neighbours.h"
#include "Tandril/Scene.h"
#include "Tandril/Utils.h"
#include "games/TestGame/Events.h"
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/Press.h"
#include "games/TestGame/scenes/episode1/rockSlidePuzzle/RockWall.h"
#include "platform/display/Display.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace brimvale {

namespace {

using platform::Millis;
using rockwall::Cell;

constexpr auto visitedFlag = "Ep1_RockSlidePuzzle_Visited";
constexpr auto orderFlag = "Ep1_RockSlidePuzzle_TilePositions";
constexpr auto solvedFlag = "Ep1_RockSlidePuzzle_Completed";
constexpr auto glassesFlag = "Ep1_SpecialGlasses_On";
constexpr Millis slideTime{1500};

enum class Direction { Left, Right, Up, Down };

// Any text that is not left, up or down, an empty one included, counts as right.
Direction parseDirection(const std::string& text) {
  if (text == "left") return Direction::Left;
  if (text == "up") return Direction::Up;
  if (text == "down") return Direction::Down;
  return Direction::Right;
}

std::string cellFlag(Cell c) {
  return "Ep1_RockSlidePuzzle_Block_Index_" + std::to_string(c.x) + "_" + std::to_string(c.y);
}

// A tile: its sign, seen through the glasses, and its bare rock over the same place.
struct Tile {
  // 1 to 12, and the frame of the sign in the sheet. It stays with the tile wherever it slides,
  // and the target row is compared with it.
  int index = 0;
  std::shared_ptr<platform::Sprite> face, plain;
  // Changes only when a slide arrives, so during a slide it is still the cell being left. A tile
  // coming in starts one step outside the grid, and one pushed off ends there.
  Cell cell;
  bool sliding = false;
  // Set once the sprites are gone. The Tile itself stays in blocks_, so loops that touch sprites
  // must skip it.
  bool removed = false;
};

// A press on an arrow goes through slideRow or slideColumn to slideAll, and the last tile to
// arrive calls checkPositions. The solved flag then shuts off touches and starts the column drops.
// The order of the tiles lives in their cells while the screen is open, and in the flags between
// visits.
class RockSlidePuzzle final : public EpisodeScreen {
 public:
  RockSlidePuzzle(tandril::Scene& scene, EpisodeServicesRef services)
      : EpisodeScreen(scene), services_(std::move(services)) {}

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_CrazyZone");
    // The writing beside the frame shows through the glasses, which therefore
    // never shake this screen.
    hideSecretsUnlessGlassesOn();
    if (tandril::ImageSheets* sheets = tandril().neighbours().sheets) {
      if (auto data = sheets->getImageSheet("ep1_RockSlidePuzzle_Tiles")) {
        sheet_ = data->sheet;
        w_ = data->frameWidth;
        h_ = data->frameHeight;
      }
    }
    // Must run before the visited flag is tested below: when the stored order is damaged it clears
    // that flag, and the new order is then stored at once.
    const std::vector<int> order = startingOrder();
    platform::Display& display = tandril().engine().display();
    tileGroup_ = display.newGroup(&scene().getVisual());
    for (int k = 1; k <= rockwall::tiles; ++k) {
      const Cell cell = rockwall::cellOf(k);
      Tile& tile = newTile(order[k - 1], cell);
      // A solved wall still gets its tiles, fully transparent, so that leave finds one in each
      // cell.
      if (flag(solvedFlag)) tile.face->alpha = tile.plain->alpha = 0;
      setFlag(cellFlag(cell), tile.index);
    }
    if (!flag(visitedFlag)) {
      setFlag(visitedFlag);
      setFlag(orderFlag, rockwall::toValue(order));
    }
    // Cell centres run from half a tile to 3.5 tiles across, so the wall is four tiles wide and
    // starting two tiles left of 240 centres it there. With tiles 60 wide that is 240 - 120 = 120,
    // before drawnOffset. The height works the same way with 1.5 tiles about 160, less 8.
    tileGroup_->x = 240 - 2 * w_ + drawnOffset();
    tileGroup_->y = 160 - 1.5 * h_ - 8;
    // The wall and its arrows sit a little up and left of the frame's place; the
    // frame keeps its own.
    scene().getVisual().x -= 35;
    scene().getVisual().y -= 10;
    overlay_ = element("overlay");
    if (overlay_) {
      overlay_->x += 35;
      overlay_->y += 10;
    }
    auto& events = tandril().engine().events();
    listening_.push_back(events.listen<SpecialGlassesActivatedEvent>(
        [this](const SpecialGlassesActivatedEvent&) { showFaces(true); }));
    listening_.push_back(events.listen<SpecialGlassesDeactivatedEvent>(
        [this](const SpecialGlassesDeactivatedEvent&) { showFaces(false); }));
    updateScreenPositions();
    updateOverlay();
    for (tandril::SceneElement* e : scene().getElementsWithComponent("over")) e->hideComponent("over");
  }

  void update() override {
    if (flag(solvedFlag)) {
      // The falling columns knock as they land.
      for (const auto& group : drops_) {
        if (std::abs(group->y - group->height()) < 1) {
          play("rockSlidePuzzleClunk");
          break;
        }
      }
      return;
    }
    updateOverlay();
  }

  void onSceneElementTouch(tandril::SceneElement& e, platform::TouchPhase phase, double, double,
                           std::int64_t id, platform::DisplayObject*) override {
    // Refusing touches during a slide keeps two lines from moving at once, which matters because a
    // tile's cell is out of date until it arrives.
    if (flag(solvedFlag) || e.name != "button" || sliding_) return;
    const Press::Step step = press_.feed(tandril().engine().stage(), e.getVisual(), phase, id, &e);
    if (step == Press::Step::Began) {
      e.hideComponent("default");
      showOnTop(e, "over");
      return;
    }
    if (step != Press::Step::Completed) return;
    play("rockSlidePuzzleButton");
    const Direction direction = parseDirection(e.field("direction").asString(""));
    // A numeric row wins over a column; an arrow with neither makes its sound and moves nothing.
    if (const tandril::Value row = e.field("row"); row.isNumber()) {
      slideRow(row.asInt(0), direction);
    } else if (const tandril::Value column = e.field("column"); column.isNumber()) {
      slideColumn(column.asInt(0), direction);
    }
    e.hideComponent("over");
    showOnTop(e, "default");
  }

 private:
  // Walks the cells column by column, the same order that cellOf uses. Since cells change on
  // arrival, leaving in the middle of a slide records the wall as it stood before the slide.
  void leave() override {
    std::vector<int> order;
    for (int x = 1; x <= rockwall::columns; ++x) {
      for (int y = 1; y <= rockwall::rows; ++y) {
        const Tile* tile = getBlock({x, y});
        // An empty cell gets its own place in the order as a stand-by index: with three entries
        // already in, {2, 1} gets 4. If that repeats another index, readOrder refuses the list
        // below and the order flag keeps its earlier value.
        const int index = tile ? tile->index : static_cast<int>(order.size()) + 1;
        order.push_back(index);
        setFlag(cellFlag({x, y}), index);
      }
    }
    if (rockwall::readOrder(rockwall::toValue(order))) setFlag(orderFlag, rockwall::toValue(order));
    listening_.clear();
    // Left while the columns fall: the camera is given back.
    if (cameraTaken_) callbacks().HUD_EnableElement("cameraButton");
  }

  // Solved, the wall stands in order; visited, as it was left; else shuffled.
  std::vector<int> startingOrder() {
    std::vector<int> order;
    for (int i = 1; i <= rockwall::tiles; ++i) order.push_back(i);
    if (flag(solvedFlag)) {
      if (tandril::SceneElement* back = element("back")) back->alpha = 1;
      return order;
    }
    if (flag(visitedFlag)) {
      if (auto stored = rockwall::readOrder(callbacks().Game_GetFlag(orderFlag))) return *stored;
      // A damaged order is drawn afresh and stored as on a first visit.
      setFlag(visitedFlag, false);
    }
    // Without a framework the order stays 1 to 12, whose middle row is 2, 5, 8, 11 and so does not
    // open the wall.
    if (services_->framework) services_->framework->utils().shuffleTable(order);
    return order;
  }

  // Adds the tile at the end of blocks_, a place slideAll relies on. The tile is held by pointer,
  // so the returned reference stays good when the vector grows.
  Tile& newTile(int index, Cell cell) {
    auto tile = std::make_unique<Tile>();
    tile->index = index;
    tile->cell = cell;
    platform::Display& display = tandril().engine().display();
    const auto frame = [&](int f) {
      platform::SpriteSequence one;
      one.start = f;
      auto sprite = display.newSprite(sheet_, {one}, tileGroup_.get());
      const platform::Point p = centreOf(cell);
      sprite->x = p.x;
      sprite->y = p.y;
      return sprite;
    };
    tile->face = frame(index);
    // The bare rock frames follow the twelve signs: tile 5 has its sign in frame 5 and its rock in
    // frame 17.
    tile->plain = frame(index + rockwall::tiles);
    const bool glasses = flag(glassesFlag);
    tile->face->isVisible = glasses;
    tile->plain->isVisible = !glasses;
    blocks_.push_back(std::move(tile));
    return *blocks_.back();
  }

  // Cells count from 1, so column 1 is centred at half a width. Column 0 falls at minus half a
  // width and column 5 at 4.5 widths, just outside the wall, where incoming and outgoing tiles
  // need to be.
  [[nodiscard]] platform::Point centreOf(Cell c) const { return {c.x * w_ - w_ / 2, c.y * h_ - h_ / 2}; }

  // Does not look at removed, and need not for a cell inside the grid, since a removed tile's cell
  // lies outside it.
  [[nodiscard]] Tile* getBlock(Cell c) const {
    for (const auto& tile : blocks_) {
      if (tile->cell == c) return tile.get();
    }
    return nullptr;
  }

  [[nodiscard]] std::vector<Tile*> getRow(int y) const {
    std::vector<Tile*> out;
    for (const auto& tile : blocks_) {
      // The removed test is needed here: a tile pushed off sideways keeps its row number, and
      // would otherwise be slid again with its sprites gone.
      if (!tile->removed && tile->cell.y == y) out.push_back(tile.get());
    }
    return out;
  }

  [[nodiscard]] std::vector<Tile*> getColumn(int x) const {
    std::vector<Tile*> out;
    for (const auto& tile : blocks_) {
      if (!tile->removed && tile->cell.x == x) out.push_back(tile.get());
    }
    return out;
  }

  void showFaces(bool glasses) {
    for (const auto& tile : blocks_) {
      if (tile->removed) continue;
      tile->face->isVisible = glasses;
      tile->plain->isVisible = !glasses;
    }
    updateOverlay();
  }

  void slideRow(int row, Direction direction) {
    if (row < 1 || row > rockwall::rows) return;
    play("rockSlidePuzzleSlide");
    const bool left = direction == Direction::Left;
    const Tile* source = getBlock({left ? 1 : rockwall::columns, row});
    if (!source) return;
    // A copy of the tile about to leave is set down beyond the far end, before getRow gathers the
    // line, so five tiles move. Going left, 4, 5, 12, 2 becomes 5, 12, 2, 4: the old 4 ends in
    // column 0 and is removed, and its copy lands in column 4.
    newTile(source->index, {left ? rockwall::columns + 1 : 0, row});
    slideAll(getRow(row), left ? Direction::Left : Direction::Right);
  }

  void slideColumn(int column, Direction direction) {
    if (column < 1 || column > rockwall::columns) return;
    play("rockSlidePuzzleSlide");
    const bool up = direction == Direction::Up;
    const Tile* source = getBlock({column, up ? 1 : rockwall::rows});
    if (!source) return;
    // The same for a column: going up, the copy waits in row 4 and the top tile leaves through row
    // 0, so four tiles move.
    newTile(source->index, {column, up ? rockwall::rows + 1 : 0});
    slideAll(getColumn(column), up ? Direction::Up : Direction::Down);
  }

  // The line's tiles move together, the one that came in last; its arrival, after
  // every other tile has taken its cell, ends the slide.
  void slideAll(const std::vector<Tile*>& line, Direction direction) {
    updateOverlay();
    sliding_ = true;
    for (std::size_t i = 0; i < line.size(); ++i) {
      // The last of the line is the tile just made, because newTile appends to blocks_ and getRow
      // and getColumn keep that order.
      const bool last = i + 1 == line.size();
      slideBlock(*line[i], direction,
                 last ? std::function<void()>([this] {
                   sliding_ = false;
                   play("rockSlidePuzzleClunk");
                   checkPositions();
                 })
                      : std::function<void()>());
    }
  }

  void slideBlock(Tile& tile, Direction direction, std::function<void()> onArrival) {
    // A tile turned away here never calls onArrival; were it the last of the line, sliding_ would
    // stay set and the arrows dead.
    if (tile.removed || tile.sliding) return;
    tile.sliding = true;
    Cell to = tile.cell;
    switch (direction) {
      case Direction::Left:
        --to.x;
        break;
      case Direction::Right:
        ++to.x;
        break;
      case Direction::Up:
        --to.y;
        break;
      case Direction::Down:
        ++to.y;
        break;
    }
    const platform::Point p = centreOf(to);
    const platform::DisplayTween place{.x = tandril::Utils::round(p.x), .y = tandril::Utils::round(p.y)};
    tandril().transitionTo(tile.plain, place, {.time = slideTime, .easing = platform::Easing::OutQuad});
    // Both pictures move with the same time and easing, so the sign's arrival speaks for the pair.
    // The callback holds a reference to the tile, which is why blocks_ must not drop entries while
    // the screen is open.
    tandril().transitionTo(tile.face, place,
                           {.time = slideTime,
                            .easing = platform::Easing::OutQuad,
                            .onComplete = [this, &tile, to, onArrival = std::move(onArrival)] {
                              tile.sliding = false;
                              // The cell must be set before onArrival runs, since checkPositions
                              // reads the new cells.
                              tile.cell = to;
                              if (onArrival) onArrival();
                              if (!to.inGrid()) {
                                tile.removed = true;
                                tile.face->removeSelf();
                                tile.plain->removeSelf();
                              }
                              updateOverlay();
                            }});
  }

  // Only a slide's end tests the wall, and only through the glasses.
  void checkPositions() {
    for (int x = 1; x <= rockwall::columns; ++x) {
      // Row 2 is the middle one. The wall passes when columns 1 to 4 hold 4, 5, 12, 2; the first
      // mismatch ends the test.
      const Tile* tile = getBlock({x, 2});
      if (!tile || tile->index != rockwall::target[x - 1]) return;
    }
    // With the right row but no glasses nothing happens, and putting them on later does not test
    // again: another slide has to end first.
    if (flag(glassesFlag)) onAllPositionsCorrect();
  }

  void onAllPositionsCorrect() {
    if (flag(solvedFlag)) return;
    play("genericPuzzleComplete");
    if (tandril::SceneElement* back = element("back")) back->alpha = 1;
    // Set before the delays below, so the arrows are dead at once and a player who leaves before
    // the columns fall finds the wall solved on return.
    setFlag(solvedFlag);
    info("Ep1_Generic_PuzzleCompleted", Millis{1000});
    after(Millis{1}, [this] {
      callbacks().System_Vibrate();
      after(Millis{1000}, [this] {
        callbacks().HUD_DisableElement("cameraButton");
        cameraTaken_ = true;
        auto& random = tandril().engine().random();
        dropColumn(1, Millis{0});
        dropColumn(2, Millis{random.range(500, 1000)});
        dropColumn(3, Millis{random.range(1000, 1500)});
        // Each fall lasts 2250 ms, and column 4 starts no sooner than column 3, so its landing
        // closes the sequence and gives the camera button back.
        dropColumn(4, Millis{random.range(1500, 2000)}, [this] {
          callbacks().HUD_EnableElement("cameraButton");
          cameraTaken_ = false;
        });
      });
    });
  }

  // The column leaves the wall as one piece, falls its own height with a bounce,
  // and is gone; its tiles keep their cells for the stored order.
  void dropColumn(int column, Millis delay, std::function<void()> done = {}) {
    platform::Display& display = tandril().engine().display();
    platform::GroupRef group = display.newGroup(&scene().getVisual());
    // Tiles keep coordinates relative to their group, so the new group takes the old one's place,
    // two units lower, and the column does not jump when it changes parent.
    group->x = tileGroup_->x;
    group->y = tileGroup_->y + 2;
    for (Tile* tile : getColumn(column)) {
      group->insert(tile->face);
      group->insert(tile->plain);
    }
    // Kept here during the fall so that update can watch its height; the landing callback takes it
    // out again.
    drops_.push_back(group);
    updateOverlay();
    tandril().transitionTo(group, {.y = group->y + group->height()},
                           {.time = slideTime * 3 / 2,
                            .delay = delay,
                            .easing = platform::Easing::OutBounce,
                            .onComplete = [this, g = group.get(), done = std::move(done)] {
                              std::erase_if(drops_,
                                            [g](const platform::GroupRef& d) { return d.get() == g; });
                              g->removeSelf();
                              if (done) done();
                            }});
  }

  // Called from load, when nothing moves. During a slide it would throw the tiles back to the
  // cells they are leaving.
  void updateScreenPositions() {
    for (const auto& tile : blocks_) {
      const platform::Point p = centreOf(tile->cell);
      for (const auto& picture : {tile->face, tile->plain}) {
        picture->x = p.x;
        picture->y = p.y;
      }
    }
  }

  void showOnTop(tandril::SceneElement& e, const std::string& component) const {
    e.showComponent(component);
    if (const tandril::Component* c = e.getComponent(component); c && c->getVisual())
      c->getVisual()->toFront();
  }

  // The frame stands in front of the tiles, so that tiles coming and going and
  // falling columns pass behind it; the arrows and the broken one stand in front.
  void updateOverlay() {
    // Each toFront goes above the ones before it, so the order of these steps is the order of the
    // layers: frame, then arrows with their pictures, then the broken arrow on top.
    if (overlay_ && overlay_->getVisual()) overlay_->getVisual()->toFront();
    for (const auto& tile : blocks_) {
      if (tile->removed) continue;
      tile->face->toBack();
      tile->plain->toBack();
    }
    for (const char* part : {"button", "default", "over"}) {
      for (tandril::SceneElement* e : scene().getElementsWithComponent(part)) {
        if (e->getVisual()) e->getVisual()->toFront();
        if (const tandril::Component* c = e->getComponent(part); c && c->getVisual())
          c->getVisual()->toFront();
      }
    }
    for (const char* name : {"brokenButtonImage", "brokenButton"}) {
      if (tandril::SceneElement* e = element(name); e && e->getVisual()) e->getVisual()->toFront();
    }
  }

  EpisodeServicesRef services_;
  std::shared_ptr<const platform::ImageSheet> sheet_;
  double w_ = 0, h_ = 0;
  platform::GroupRef tileGroup_;
  // Only grows while the screen is open: after one slide it holds 13 tiles, 12 of them in the grid
  // and one removed.
  std::vector<std::unique_ptr<Tile>> blocks_;
  std::vector<platform::GroupRef> drops_;
  tandril::SceneElement* overlay_ = nullptr;
  Press press_;
  std::vector<platform::Subscription> listening_;
  // True from slideAll until the last tile of the line arrives.
  bool sliding_ = false;
  // True while the camera button is disabled for the falling columns, so that leave knows whether
  // to enable it.
  bool cameraTaken_ = false;
};

}  // namespace

void registerRockSlidePuzzle(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services) {
  // The factory keeps its own copy of services, because it may be called after this function and
  // its reference argument are gone.
  registry.add("scenes.episode1.rockSlidePuzzle.main", tandril::SceneCodeRegistry::defaultClass,
               [services](tandril::Scene& s) { return std::make_unique<RockSlidePuzzle>(s, services); });
}

}  // namespace brimvale
