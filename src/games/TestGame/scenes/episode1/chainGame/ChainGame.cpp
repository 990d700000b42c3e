// The tablet's walking game: a map, a house, four screens of forest and four of
// cave. Its chain of tasks: oil in the forest's north, the lantern by the lake
// (which opens the cave), a key in the house, and in the deepest cave a chest
// with the nursery jigsaw's third piece. A stranger in the east forest talks, and
// in the west forest the special glasses show a sign.
#include "games/TestGame/scenes/episode1/chainGame/ChainScreen.h"

#include <array>
#include <cmath>

#include "Tandril/Framework.h"
#include "games/TestGame/config/Items.h"
#include "platform/files/Directories.h"

namespace brimvale {

namespace chainGame {

namespace {

using namespace std::chrono_literals;
using Size = PlayerController::Size;

constexpr auto overviewKey = "Ep1_ChainGame_Overview";
constexpr auto houseKey = "Ep1_ChainGame_House";
constexpr auto entranceKey = "Ep1_ChainGame_Forest_Entrance";
constexpr auto leftKey = "Ep1_ChainGame_Forest_Left";
constexpr auto rightKey = "Ep1_ChainGame_Forest_Right";
constexpr auto topKey = "Ep1_ChainGame_Forest_Top";
constexpr auto cave1Key = "Ep1_ChainGame_Cave_1";
constexpr auto cave2Key = "Ep1_ChainGame_Cave_2";
constexpr auto cave3Key = "Ep1_ChainGame_Cave_3";
constexpr auto cave4Key = "Ep1_ChainGame_Cave_4";

constexpr auto fuel = "ep1_TVRoom_iPad_LanternFuel";
constexpr auto chestKey = "ep1_TVRoom_iPad_Key";
constexpr auto piece = "ep1_KidsRoom_JigsawPuzzle_PieceThree";
constexpr auto chestOpen = "ep1_ChainGame_Cave_Chest_Open";
constexpr auto hasTorch = "ep1_TvRoom_HasTorch";
constexpr auto collect = "chainGameCollectItem";

}  // namespace

std::vector<ZoneSpec> row(double x, double y, double dx, double dy, int count, const std::string& scene,
                          std::optional<Spawn> spawn, bool spawnAtZoneX, bool spawnAtZoneY) {
  std::vector<ZoneSpec> zones;
  for (int i = 0; i < count; ++i) {
    const double zx = x + dx * i;
    const double zy = y + dy * i;
    std::optional<Spawn> at = spawn;
    if (at && spawnAtZoneX) at->x = zx;
    if (at && spawnAtZoneY) at->y = zy;
    zones.push_back({zx, zy, scene, at});
  }
  return zones;
}

void ChainScreen::load(const tandril::Value&) {
  tandril::SceneElement* figure = element("player");
  if (!figure || !services_ || !services_->framework) return;
  player_ = std::make_unique<PlayerController>(*services_->framework, *figure, scene().getVisual());
  for (const ZoneSpec& spec : zones()) zones_.push_back(&player_->addZone(spec));
  player_->setVisual(size_);
  start();
}

void ChainScreen::update() {
  callbacks().HUD_HideElement("backButton");
  if (player_) frame();
}

void ChainScreen::leave() {
  if (player_) player_->cleanUp();
}

std::optional<double> ChainScreen::distanceTo(const tandril::SceneElement* e) const {
  const auto at = player_ ? player_->getPosition() : std::nullopt;
  if (!at || !e || !e->getVisual()) return std::nullopt;
  return std::hypot(e->getVisual()->x - at->x, e->getVisual()->y - at->y);
}

namespace {

void append(std::vector<ZoneSpec>& to, std::vector<ZoneSpec> more) {
  to.insert(to.end(), more.begin(), more.end());
}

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
      callbacks().Inventory_AddItem(tandril::Record{{"inventoryID", lantern_->inventoryID}});
      callbacks().Inventory_RemoveItem(fuel);
      lantern_->hide();
      zone(0).enable();
      play(collect);
      player().createPickupMessageEx("overview/lanternPickup.png", "Ep1_ChainGame_ItemPickup_Lantern", false,
                                     true);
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
    callbacks().Inventory_AddItem(tandril::Record{{"inventoryID", key_->inventoryID}});
    key_->hide();
    play(collect);
    player().createPickupMessageEx("house/text.png", "Ep1_ChainGame_ItemPickup_Key", false, true);
  }

  tandril::SceneElement* key_ = nullptr;
};

class ForestEntrance final : public ChainScreen {
 public:
  ForestEntrance(tandril::Scene& scene, EpisodeServicesRef services)
      : ChainScreen(scene, std::move(services), Size::Small) {}

 private:
  std::vector<ZoneSpec> zones() const override {
    std::vector<ZoneSpec> all = row(120, 300, 40, 0, 7, overviewKey, Spawn{80, 270, 90});
    all.push_back({20, 150, leftKey, Spawn{420, 160, -90}});
    all.push_back({460, 160, rightKey, Spawn{60, 160, 90}});
    append(all, row(110, 20, 40, 0, 3, topKey, Spawn{0, 280, 0}, true));
    append(all, row(320, 20, 40, 0, 3, topKey, Spawn{0, 280, 0}, true));
    return all;
  }
};

// The west forest: a sign only the special glasses show.
class ForestLeft final : public ChainScreen {
 public:
  ForestLeft(tandril::Scene& scene, EpisodeServicesRef services)
      : ChainScreen(scene, std::move(services), Size::Small) {}

 private:
  std::vector<ZoneSpec> zones() const override {
    return row(460, 80, 0, 40, 5, entranceKey, Spawn{60, 150, 90});
  }
  void start() override { hideSecretsUnlessGlassesOn(); }
};

// The east forest: a stranger who greets every visitor and answers questions.
class ForestRight final : public ChainScreen {
 public:
  ForestRight(tandril::Scene& scene, EpisodeServicesRef services)
      : ChainScreen(scene, std::move(services), Size::Small) {}

 private:
  std::vector<ZoneSpec> zones() const override {
    return row(20, 80, 0, 40, 5, entranceKey, Spawn{420, 160, -90});
  }

  void start() override {
    otherGuy_ = element("otherGuy");
    after(3000ms, [this] {
      player().createTextMessageEx("Ep1_ChainGame_FirstGreeting", {}, [this](std::optional<int>) {
        player().destroyTextMessage();
        player().enableMovement();
      });
    });
  }

  void frame() override {
    const auto at = player().getPosition();
    if (!at || !otherGuy_) return;
    const double d = std::hypot(otherGuy_->x - at->x, otherGuy_->y - at->y);
    if (d < 60 && !inConversation_) {
      inConversation_ = true;
      ask(1);
    } else if (d > 100) {
      inConversation_ = false;
    }
  }

  // Each question's answers, and where each answer leads: another question, or
  // 0 for the end of the talk.
  void ask(int question) {
    struct Question {
      int answers;
      std::array<int, 4> next;
    };
    static constexpr std::array<Question, 4> questions{{
        {4, {2, 3, 4, 0}},
        {2, {1, 1, 0, 0}},
        {2, {1, 1, 0, 0}},
        {1, {1, 0, 0, 0}},
    }};
    const Question& q = questions.at(question - 1);
    const std::string stem = "Ep1_ChainGame_Question" + std::to_string(question);
    std::vector<std::string> answers;
    answers.reserve(q.answers);
    for (int a = 0; a < q.answers; ++a) answers.push_back(stem + "_Answer" + static_cast<char>('A' + a));
    player().createTextMessageEx(stem + "_Title", answers, [this, q](std::optional<int> chosen) {
      player().destroyTextMessage();
      const int next = chosen ? q.next.at(*chosen - 1) : 0;
      if (next > 0) {
        ask(next);
      } else {
        player().enableMovement();
      }
    });
  }

  tandril::SceneElement* otherGuy_ = nullptr;
  bool inConversation_ = false;
};

// The north forest, where the lantern's oil lies.
class ForestTop final : public ChainScreen {
 public:
  ForestTop(tandril::Scene& scene, EpisodeServicesRef services)
      : ChainScreen(scene, std::move(services), Size::Small) {}

 private:
  std::vector<ZoneSpec> zones() const override {
    std::vector<ZoneSpec> all = row(110, 300, 40, 0, 5, entranceKey, Spawn{130, 60, 180});
    append(all, row(310, 300, 40, 0, 4, entranceKey, Spawn{350, 60, 180}));
    return all;
  }

  void start() override { oil_ = element("oil"); }

  void frame() override {
    if (!oil_ || pickedUp(oil_->inventoryID)) return;
    const auto d = distanceTo(oil_);
    if (!d || *d >= 20) return;
    callbacks().Inventory_AddItem(tandril::Record{{"inventoryID", oil_->inventoryID}});
    oil_->hide();
    play(collect);
    player().createPickupMessageEx("forest/top/text.png", "Ep1_ChainGame_ItemPickup_Fuel", false, true);
  }

  tandril::SceneElement* oil_ = nullptr;
};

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
      play(collect);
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

template <class Screen>
void add(tandril::SceneCodeRegistry& registry, const std::string& folder,
         const EpisodeServicesRef& services) {
  registry.add("scenes.episode1.chainGame." + folder + ".main", tandril::SceneCodeRegistry::defaultClass,
               [services](tandril::Scene& scene) { return std::make_unique<Screen>(scene, services); });
}

}  // namespace

}  // namespace chainGame

void registerChainGame(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services) {
  using namespace chainGame;
  add<Overview>(registry, "overview", services);
  add<House>(registry, "house", services);
  add<ForestEntrance>(registry, "forest.entrance", services);
  add<ForestLeft>(registry, "forest.left", services);
  add<ForestRight>(registry, "forest.right", services);
  add<ForestTop>(registry, "forest.top", services);
  add<Cave1>(registry, "cave.1", services);
  add<Cave2>(registry, "cave.2", services);
  add<Cave3>(registry, "cave.3", services);
  add<Cave4>(registry, "cave.4", services);
}

}  // namespace brimvale
