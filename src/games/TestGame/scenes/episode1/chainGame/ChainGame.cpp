// The tablet's walking game: a map, a house, four screens of forest and four of
// cave. Its chain of tasks: oil in the forest's north, the lantern by the lake
// (which opens the cave), a key in the house, and in the deepest cave a chest
// with the nursery jigsaw's third piece. This file holds the map and the house.
#include "games/TestGame/config/Items.h"
#include "games/TestGame/scenes/episode1/chainGame/ChainScreen.h"

namespace brimvale::chainGame {

namespace {

using namespace std::chrono_literals;
using Size = PlayerController::Size;

constexpr auto fuel = "ep1_TVRoom_iPad_LanternFuel";
constexpr auto hasTorch = "ep1_TvRoom_HasTorch";

// The map: the cave in the north-west, the house in the north-east, the forest in
// the south-west, the road east back to the tablet, and the lantern by the lake.
class Overview final : public ChainScreen {
 public:
  Overview(tandril::Scene& scene, EpisodeServicesRef services)
      : ChainScreen(scene, std::move(services), Size::Small) {}

  // Items are for the house the tablet lies in, not for the map.
  tandril::ItemUse onItemUse(const tandril::ItemRef&, tandril::SceneElement&, double, double) override {
    return tandril::ItemUse::NoEffect;
  }

 private:
  std::vector<ZoneSpec> zones() const override {
    return {{65, 50, cave1Key, Spawn{160, 270, 0}},
            {370, 55, houseKey, Spawn{240, 250, 0}},
            {460, 200, desktopKey, std::nullopt},
            {50, 265, entranceKey, Spawn{240, 260, 0}}};
  }

  void start() override {
    zone(0).disable("Ep1_TvRoom_iPad_DarkCave_NoEntrance");
    player().putDownLantern();
    lantern_ = element("lantern");
    if (pickedUp(fuel) && lantern_ && pickedUp(lantern_->inventoryID)) zone(0).enable();
    // The torch cannot come into the game; the desktop hands it back.
    if (hasItem(items::uvTorch)) {
      setFlag(hasTorch, true);
      callbacks().Inventory_RemoveItem(items::uvTorch);
    }
  }

  void frame() override {
    const auto d = distanceTo(lantern_);
    if (!d || *d >= 30) return;
    if (!pickedUp(fuel)) {
      speech("Ep1_TvRoom_iPad_Lantern", 2000ms);
    } else if (!pickedUp(lantern_->inventoryID)) {
      collect(*lantern_, "overview/lanternPickup.png", "Ep1_ChainGame_ItemPickup_Lantern");
      callbacks().Inventory_RemoveItem(fuel);
      zone(0).enable();
    }
  }

  tandril::SceneElement* lantern_ = nullptr;
};

class House final : public ChainScreen {
 public:
  House(tandril::Scene& scene, EpisodeServicesRef services)
      : ChainScreen(scene, std::move(services), Size::Large) {}

 private:
  std::vector<ZoneSpec> zones() const override { return {{240, 280, overviewKey, Spawn{370, 80, 180}}}; }

  void start() override { key_ = element("key"); }

  void frame() override {
    const auto d = distanceTo(key_);
    if (!d || *d >= 50 || player().hasPickupMessage() || pickedUp(key_->inventoryID)) return;
    collect(*key_, "house/text.png", "Ep1_ChainGame_ItemPickup_Key");
  }

  tandril::SceneElement* key_ = nullptr;
};

}  // namespace

}  // namespace brimvale::chainGame

namespace brimvale {

void registerChainGame(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services) {
  using namespace chainGame;
  add<Overview>(registry, "overview", services);
  add<House>(registry, "house", services);
  registerForest(registry, services);
  registerCaves(registry, services);
}

}  // namespace brimvale
