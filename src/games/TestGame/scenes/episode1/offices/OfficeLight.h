// The desk lamp of the offices turns through three positions; its position, one
// saved flag, lights every office screen.
#pragma once

#include <optional>
#include <string>

#include "Tandril/SceneElement.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"

namespace brimvale::offices {

inline constexpr auto lightFlag = "Ep1_Offices_LightPosition";

// A screen of the offices, whose lamp starts at `defaultLight` when nothing has
// set it yet.
class OfficeScreen : public EpisodeScreen {
 public:
  OfficeScreen(tandril::Scene& scene, int defaultLight) : EpisodeScreen(scene) {
    if (callbacks().Game_GetFlag(lightFlag).isNil()) setFlag(lightFlag, defaultLight);
  }

 protected:
  // The lamp's position; nothing when the flag holds no number.
  [[nodiscard]] std::optional<int> light() const {
    const tandril::Value v = callbacks().Game_GetFlag(lightFlag);
    if (!v.isNumber()) return std::nullopt;
    return v.asInt();
  }

  // Shows the element's picture for the lamp's position, lightPos1 to lightPos3.
  void showLit(const char* name) const {
    tandril::SceneElement* e = element(name);
    const auto position = light();
    if (!e || !position) return;
    for (int i = 1; i <= 3; ++i) e->hideComponent("lightPos" + std::to_string(i));
    e->showComponent("lightPos" + std::to_string(*position));
  }

  void setAlpha(const char* name, double alpha) const {
    if (tandril::SceneElement* e = element(name)) e->alpha = alpha;
  }
};

}  // namespace brimvale::offices
