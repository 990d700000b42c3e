/*
 * Builds the figure and its ways off on load, then runs the screen's frame() on each update and
 * cleans the figure up on leaving. A layout without `player` gets no figure, and then neither
 * start() nor frame() runs. The helpers serve the screens' zone lists and pickup tests.
 */
#include "games/TestGame/scenes/episode1/chainGame/ChainScreen.h"

#include <cmath>

#include "Tandril/Framework.h"

namespace brimvale::chainGame {

// Starting at x 110 with dx 40 and count 3 gives zones at 110, 150 and 190, and with spawnAtZoneX
// the figure arrives at those same x values.
std::vector<ZoneSpec> row(double x, double y, double dx, double dy, int count, const std::string& scene,
                          std::optional<Spawn> spawn, bool spawnAtZoneX) {
  std::vector<ZoneSpec> zones;
  for (int i = 0; i < count; ++i) {
    const double zx = x + dx * i;
    const double zy = y + dy * i;
    std::optional<Spawn> at = spawn;
    if (at && spawnAtZoneX) at->x = zx;
    zones.push_back({zx, zy, scene, at});
  }
  return zones;
}

void append(std::vector<ZoneSpec>& to, const std::vector<ZoneSpec>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

void ChainScreen::load(const tandril::Value&) {
  tandril::SceneElement* figure = element("player");
  if (!figure || !services_ || !services_->framework) return;
  player_ = std::make_unique<PlayerController>(*services_->framework, *figure, scene().getVisual());
  // Zones and sprite come before start(), which may switch a zone off by its index or change the
  // figure's animation.
  for (const ZoneSpec& spec : zones()) zones_.push_back(&player_->addZone(spec));
  player_->setVisual(size_);
  start();
}

void ChainScreen::update() {
  callbacks().HUD_HideElement("backButton");
  if (player_) frame();
}

void ChainScreen::leave() {
  // Cleaned up but not destroyed, as the controller's own exitTest() may have asked for the change
  // and still be running.
  if (player_) player_->cleanUp();
}

std::optional<double> ChainScreen::distanceTo(const tandril::SceneElement* e) const {
  const auto at = player_ ? player_->getPosition() : std::nullopt;
  if (!at || !e || !e->getVisual()) return std::nullopt;
  return std::hypot(e->getVisual()->x - at->x, e->getVisual()->y - at->y);
}

void ChainScreen::collect(tandril::SceneElement& thing, const std::string& banner,
                          const std::string& title) const {
  callbacks().Inventory_AddItem(tandril::Record{{"inventoryID", thing.inventoryID}});
  thing.hide();
  play(collectSound);
  player_->createPickupMessageEx(banner, title, false, true);
}

}  // namespace brimvale::chainGame
