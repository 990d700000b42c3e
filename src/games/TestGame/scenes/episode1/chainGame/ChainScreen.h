// What every screen of the tablet's walking game shares: a figure made on entry
// from the layout's `player`, the screen's ways off, the HUD's back button kept
// hidden, and the screen's own test on every frame.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/chainGame/PlayerController.h"

namespace brimvale::chainGame {

// The screens' keys, and what their chain of tasks is made of.
inline constexpr auto overviewKey = "Ep1_ChainGame_Overview";
inline constexpr auto houseKey = "Ep1_ChainGame_House";
inline constexpr auto entranceKey = "Ep1_ChainGame_Forest_Entrance";
inline constexpr auto leftKey = "Ep1_ChainGame_Forest_Left";
inline constexpr auto rightKey = "Ep1_ChainGame_Forest_Right";
inline constexpr auto topKey = "Ep1_ChainGame_Forest_Top";
inline constexpr auto cave1Key = "Ep1_ChainGame_Cave_1";
inline constexpr auto cave2Key = "Ep1_ChainGame_Cave_2";
inline constexpr auto cave3Key = "Ep1_ChainGame_Cave_3";
inline constexpr auto cave4Key = "Ep1_ChainGame_Cave_4";
inline constexpr auto collectSound = "chainGameCollectItem";

class ChainScreen : public EpisodeScreen {
 public:
  ChainScreen(tandril::Scene& scene, EpisodeServicesRef services, PlayerController::Size size)
      : EpisodeScreen(scene), services_(std::move(services)), size_(size) {
    scene.setHideBackButtonOnLoad(true);
  }

  void load(const tandril::Value&) override;
  void update() final;

 protected:
  // The ways off, in the order the exit test tries them.
  [[nodiscard]] virtual std::vector<ZoneSpec> zones() const = 0;
  // After the figure stands: the screen's own start.
  virtual void start() {}
  // Every frame once the screen has loaded.
  virtual void frame() {}

  [[nodiscard]] PlayerController& player() const { return *player_; }
  [[nodiscard]] Zone& zone(std::size_t index) const { return *zones_[index]; }
  // The figure finds the thing: it goes into the inventory and from the screen, and
  // its banner holds the figure until touched.
  void collect(tandril::SceneElement& thing, const std::string& banner, const std::string& title) const;
  // The figure's distance to an element's group; nothing when either is gone.
  [[nodiscard]] std::optional<double> distanceTo(const tandril::SceneElement* e) const;

 private:
  void leave() override;

  EpisodeServicesRef services_;
  PlayerController::Size size_;
  std::unique_ptr<PlayerController> player_;
  std::vector<Zone*> zones_;
};

// A row of `count` zones from (x, y) in steps of (dx, dy), all to one screen;
// with `spawnAtZoneX` the figure arrives at each zone's own x.
std::vector<ZoneSpec> row(double x, double y, double dx, double dy, int count, const std::string& scene,
                          std::optional<Spawn> spawn, bool spawnAtZoneX = false);
// Appends the zones of `more`.
void append(std::vector<ZoneSpec>& to, const std::vector<ZoneSpec>& more);

// The screens of each part, registered under their module paths.
void registerForest(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services);
void registerCaves(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services);

template <class Screen>
void add(tandril::SceneCodeRegistry& registry, const std::string& folder,
         const EpisodeServicesRef& services) {
  registry.add("scenes.episode1.chainGame." + folder + ".main", tandril::SceneCodeRegistry::defaultClass,
               [services](tandril::Scene& scene) { return std::make_unique<Screen>(scene, services); });
}

}  // namespace brimvale::chainGame
