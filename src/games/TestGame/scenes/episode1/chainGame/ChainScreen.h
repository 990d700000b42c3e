// What every screen of the tablet's walking game shares: a figure made on entry
// from the layout's `player`, the screen's ways off, the HUD's back button kept
// hidden, and the screen's own test on every frame.
#pragma once

#include <memory>
#include <vector>

#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/chainGame/PlayerController.h"

namespace brimvale::chainGame {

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
  // The figure's distance to an element's group; nothing when either is gone.
  [[nodiscard]] std::optional<double> distanceTo(const tandril::SceneElement* e) const;

 private:
  void leave() override;

  EpisodeServicesRef services_;
  PlayerController::Size size_;
  std::unique_ptr<PlayerController> player_;
  std::vector<Zone*> zones_;
};

// A row of zones every 40 units, all to one screen.
std::vector<ZoneSpec> row(double x, double y, double dx, double dy, int count, const std::string& scene,
                          std::optional<Spawn> spawn, bool spawnAtZoneX = false, bool spawnAtZoneY = false);

}  // namespace brimvale::chainGame
