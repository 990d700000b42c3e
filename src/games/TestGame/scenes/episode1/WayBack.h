// A screen whose only code is its way back: one row of a table, not a class.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "games/TestGame/scenes/episode1/EpisodeScreen.h"

namespace brimvale {

class WayBack final : public EpisodeScreen {
 public:
  WayBack(tandril::Scene& scene, std::string target) : EpisodeScreen(scene), target_(std::move(target)) {}
  void load(const tandril::Value&) override { setBackTarget(target_); }

 private:
  std::string target_;
};

struct WayBackRow {
  const char* module;
  const char* target;
};

// Registers every row's module as a screen that leads back to its target.
template <class Rows>
void addWaysBack(tandril::SceneCodeRegistry& registry, const Rows& rows) {
  for (const WayBackRow& row : rows) {
    registry.add(row.module, tandril::SceneCodeRegistry::defaultClass,
                 [target = std::string(row.target)](tandril::Scene& scene) {
                   return std::make_unique<WayBack>(scene, target);
                 });
  }
}

// The same for a single screen.
inline void addWayBack(tandril::SceneCodeRegistry& registry, const char* module, const char* target) {
  addWaysBack(registry, std::array{WayBackRow{module, target}});
}

}  // namespace brimvale
