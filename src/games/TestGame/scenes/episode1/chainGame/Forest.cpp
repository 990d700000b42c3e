// The walking game's forest: a crossing of paths, the west wood with a sign only
// the special glasses show, the east wood where a stranger talks, and the north
// wood with the lantern's oil by an old well.
#include <array>
#include <cmath>

#include "games/TestGame/scenes/episode1/chainGame/ChainScreen.h"

namespace brimvale::chainGame {

namespace {

using namespace std::chrono_literals;
using Size = PlayerController::Size;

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
    collect(*oil_, "forest/top/text.png", "Ep1_ChainGame_ItemPickup_Fuel");
  }

  tandril::SceneElement* oil_ = nullptr;
};

}  // namespace

void registerForest(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services) {
  add<ForestEntrance>(registry, "forest.entrance", services);
  add<ForestLeft>(registry, "forest.left", services);
  add<ForestRight>(registry, "forest.right", services);
  add<ForestTop>(registry, "forest.top", services);
}

}  // namespace brimvale::chainGame
