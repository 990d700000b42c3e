// The walking game's four caves, seen only by the lantern's light around the
// figure; in the deepest, the chest that the house's key opens.
#include "games/TestGame/scenes/episode1/chainGame/ChainScreen.h"
#include "platform/files/Directories.h"

namespace brimvale::chainGame {

namespace {

using namespace std::chrono_literals;
using Size = PlayerController::Size;

constexpr auto chestKey = "ep1_TVRoom_iPad_Key";
constexpr auto piece = "ep1_KidsRoom_JigsawPuzzle_PieceThree";
constexpr auto chestOpen = "ep1_ChainGame_Cave_Chest_Open";

// A cave is dark: the screen shows only through the lantern's light around the
// figure, which turns with it.
class Cave : public ChainScreen {
 public:
  Cave(tandril::Scene& scene, EpisodeServicesRef services)
      : ChainScreen(scene, std::move(services), Size::Small) {}

 protected:
  void start() override {
    player().setAlpha(0.2);
    const auto file = tandril().services().directories.path(
        tandril().getCurrentGameDirectory().value_or("") + "/scenes/episode1/chainGame/cave/mask.png",
        platform::Directory::Resources);
    mask_ = tandril().engine().display().newMask(file);
    scene().getVisual().setMask(mask_);
    updateMask();
    startCave();
    player().pickUpLantern();
  }

  void frame() override {
    caveFrame();
    updateMask();
  }

  virtual void startCave() {}
  virtual void caveFrame() {}

 private:
  void updateMask() const {
    const auto at = player().getPosition();
    if (!at) return;
    platform::Group& group = scene().getVisual();
    group.maskX = at->x;
    group.maskY = at->y;
    group.maskRotation = player().getRotation();
  }

  std::shared_ptr<const platform::Mask> mask_;
};

class Cave1 final : public Cave {
 public:
  using Cave::Cave;

 private:
  std::vector<ZoneSpec> zones() const override {
    std::vector<ZoneSpec> all = row(60, 20, 40, 0, 3, cave2Key, Spawn{0, 260, 0}, true);
    append(all, row(100, 300, 40, 0, 4, overviewKey, Spawn{60, 80, 180}));
    return all;
  }
};

class Cave2 final : public Cave {
 public:
  using Cave::Cave;

 private:
  std::vector<ZoneSpec> zones() const override {
    std::vector<ZoneSpec> all = row(460, 25, 0, 40, 3, cave3Key, Spawn{60, 240, 45});
    append(all, row(60, 300, 40, 0, 3, cave1Key, Spawn{0, 60, 180}, true));
    return all;
  }
};

class Cave3 final : public Cave {
 public:
  using Cave::Cave;

 private:
  std::vector<ZoneSpec> zones() const override {
    std::vector<ZoneSpec> all = row(330, 300, 40, 0, 4, cave4Key, Spawn{0, 60, 180}, true);
    append(all, row(20, 225, 0, 40, 3, cave2Key, Spawn{420, 25, -90}));
    // Each way back arrives at the way in that it faces.
    for (std::size_t i = 4; i < all.size(); ++i)
      all[i].playerSpawn->y = 25 + 40.0 * static_cast<double>(i - 4);
    return all;
  }
};

// The deepest cave, with the chest that the house's key opens.
class Cave4 final : public Cave {
 public:
  using Cave::Cave;

 private:
  std::vector<ZoneSpec> zones() const override {
    return row(330, 20, 40, 0, 4, cave3Key, Spawn{0, 270, 0}, true);
  }

  void startCave() override {
    chest_ = element("chest");
    showChest(flag(chestOpen));
  }

  void caveFrame() override {
    const auto d = distanceTo(chest_);
    if (!d || *d >= 30) return;
    if (flag(chestOpen)) {
      // The piece is in the chest once: taken, and later laid in the jigsaw, it is gone.
      if (!pickedUp(piece)) callbacks().Inventory_AddItem(tandril::Record{{"inventoryID", piece}});
    } else if (pickedUp(chestKey)) {
      setFlag(chestOpen, true);
      callbacks().Inventory_RemoveItem(chestKey);
      showChest(true);
      play(collectSound);
      player().createPickupMessageEx("cave/text.png", "Ep1_ChainGame_ItemPickup_Puzzle", true, false);
    } else {
      speech("Ep1_TvRoom_iPad_LockedChest", 2000ms);
    }
  }

  void showChest(bool open) const {
    if (!chest_) return;
    if (open) {
      chest_->showComponent("open");
      chest_->hideComponent("closed");
    } else {
      chest_->hideComponent("open");
      chest_->showComponent("closed");
    }
  }

  tandril::SceneElement* chest_ = nullptr;
};

}  // namespace

void registerCaves(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services) {
  add<Cave1>(registry, "cave.1", services);
  add<Cave2>(registry, "cave.2", services);
  add<Cave3>(registry, "cave.3", services);
  add<Cave4>(registry, "cave.4", services);
}

}  // namespace brimvale::chainGame
