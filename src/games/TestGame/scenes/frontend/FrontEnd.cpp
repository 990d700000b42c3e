/*
 * Makes one set of run-long switches and hands the same set to nine of the ten screens it
 * registers, so what one sets another can read; the scene jump is registered without them.
 */
#include "games/TestGame/scenes/frontend/FrontEnd.h"

#include "games/TestGame/scenes/frontend/FrontEndScreen.h"

namespace brimvale {

void registerFrontEnd(tandril::SceneCodeRegistry& registry) {
  const auto switches = std::make_shared<FrontEndSwitches>();
  registerSplash(registry, switches);
  registerAppGratis(registry, switches);
  registerTapAnywhere(registry, switches);
  registerMainMenu(registry, switches);
  registerOptions(registry, switches);
  registerLanguageSelection(registry, switches);
  registerCredits(registry, switches);
  registerHints(registry, switches);
  registerOtherGames(registry, switches);
  registerSceneJump(registry);
}

}  // namespace brimvale
