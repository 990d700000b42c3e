// The power box's sliding-block lock: four blocks in a frame, each sliding along
// one axis, and the red one must leave by the right edge. A block stops at the
// first block in its way, so none can pass through another.
#include <algorithm>
#include <array>
#include <cmath>

#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "platform/display/Stage.h"

namespace brimvale {

namespace {

using platform::Millis;

constexpr auto solvedFlag = "ep1_StorageRoom_PowerBoxPuzzle_Complete";
constexpr auto folder = "scenes/episode1/storageRoom/powerBoxPuzzle/";

struct BlockSpec {
  const char* picture;
  double width, height;
  double x, y;
  double rotation;
};

// The red block first.
constexpr std::array<BlockSpec, 4> blockSpecs{{
    {"block-red.png", 139, 46, 240, 160, 0},
    {"block-large.png", 139, 46, 240, 100, 0},
    {"block-large.png", 139, 46, 50, 100, 90},
    {"block-small.png", 93, 46, 400, 100, 90},
}};

struct Block {
  std::shared_ptr<platform::Picture> picture;
  bool alongX = true;
  bool isFocus = false;
  double x0 = 0, y0 = 0;
  platform::Subscription touch;

  [[nodiscard]] platform::Box box() const { return picture->contentBounds(); }
};

// How far a must move along its axis to leave b: the penetration depth.
double depth(double aCentre, double bCentre, double aSize, double bSize) {
  const double d = aCentre - bCentre;
  const double s = aSize / 2 + bSize / 2;
  if (s <= std::abs(d)) return 0;
  return d > 0 ? s - d : -s - d;
}

bool overlap(const platform::Box& a, const platform::Box& b) {
  return a.left < b.right && a.right > b.left && a.top < b.bottom && a.bottom > b.top;
}

class PowerBoxPuzzle final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTarget("Ep1_StorageRoom");
    for (std::size_t i = 0; i < blockSpecs.size(); ++i) {
      const BlockSpec& spec = blockSpecs[i];
      Block& block = blocks_[i];
      // On the box's picture wherever the screen draws it: tall screens shift it.
      block.picture =
          drawPicture(std::string(folder) + spec.picture, spec.width, spec.height, spec.x, spec.y);
      if (!block.picture) continue;
      block.picture->rotation = spec.rotation;
      const double r = std::fmod(spec.rotation, 180);
      block.alongX = r == 0;
      block.touch = block.picture->onTouch([this, &block](const platform::TouchEvent& e) {
        drag(block, e);
        return true;
      });
    }
    // A release anywhere ends the drag, on the block or off it.
    releases_ = tandril().engine().stage().watchTouches([this](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Ended || e.phase == platform::TouchPhase::Cancelled) {
        if (active_ && dragTouch_ == e.id) endDrag();
      }
    });
  }

  void update() override {
    if (active_) resolveOverlaps(*active_);
    testWin();
  }

 private:
  void leave() override {
    releases_.reset();
    for (Block& block : blocks_) {
      block.touch.reset();
      if (block.picture) block.picture->removeSelf();
    }
  }

  void drag(Block& block, const platform::TouchEvent& e) {
    if (flag(solvedFlag) || !block.picture) return;
    switch (e.phase) {
      case platform::TouchPhase::Began:
        block.isFocus = true;
        block.x0 = e.x - block.picture->x;
        block.y0 = e.y - block.picture->y;
        active_ = &block;
        dragTouch_ = e.id;
        break;
      case platform::TouchPhase::Moved:
        if (block.isFocus) slide(block, block.alongX ? e.x - block.x0 : e.y - block.y0);
        break;
      default:
        endDrag();
        break;
    }
  }

  void endDrag() {
    if (active_) active_->isFocus = false;
    active_ = nullptr;
  }

  // Moves the block's centre along its axis towards `to`, stopping at the first
  // block in the way.
  void slide(Block& block, double to) {
    double& at = block.alongX ? block.picture->x : block.picture->y;
    const platform::Box a = block.box();
    for (const Block& other : blocks_) {
      if (&other == &block || !other.picture) continue;
      const platform::Box b = other.box();
      // Only a block that shares rows (or columns) with this one can stand in its way.
      const bool inLine =
          block.alongX ? a.top < b.bottom && a.bottom > b.top : a.left < b.right && a.right > b.left;
      if (!inLine) continue;
      const double half = (block.alongX ? a.width() : a.height()) / 2;
      const double nearFrom = block.alongX ? b.left : b.top;
      const double nearTo = block.alongX ? b.right : b.bottom;
      const double front = at + half, rear = at - half;
      if (to > at && nearFrom >= front - 1e-9) to = std::min(to, nearFrom - half);
      if (to < at && nearTo <= rear + 1e-9) to = std::max(to, nearTo + half);
    }
    at = to;
  }

  // Pushes the dragged block out of any block it overlaps, along its own axis.
  void resolveOverlaps(Block& a) {
    for (const Block& b : blocks_) {
      if (&b == &a || !b.picture || !a.picture) continue;
      const platform::Box ab = a.box(), bb = b.box();
      if (!overlap(ab, bb)) continue;
      const double d =
          a.alongX ? depth(ab.left + ab.width() / 2, bb.left + bb.width() / 2, ab.width(), bb.width())
                   : depth(ab.top + ab.height() / 2, bb.top + bb.height() / 2, ab.height(), bb.height());
      if (std::abs(d) < ab.width()) (a.alongX ? a.picture->x : a.picture->y) += d;
    }
  }

  void testWin() {
    const Block& red = blocks_[0];
    // Out past the box's right edge.
    if (!red.picture || red.picture->x <= 480 + drawnOffset() || won_ || flag(solvedFlag)) return;
    won_ = true;
    endDrag();
    info("You unlocked the box.", Millis{1000});
    setFlag(solvedFlag);
    after(Millis{2000}, [this] { changeScene("Ep1_StorageRoom_PowerBox"); });
  }

  std::array<Block, 4> blocks_;
  Block* active_ = nullptr;
  std::int64_t dragTouch_ = 0;
  bool won_ = false;
  platform::Subscription releases_;
};

}  // namespace

void registerPowerBoxPuzzle(tandril::SceneCodeRegistry& registry) {
  registry.add<PowerBoxPuzzle>("scenes.episode1.storageRoom.powerBoxPuzzle.main");
}

}  // namespace brimvale
