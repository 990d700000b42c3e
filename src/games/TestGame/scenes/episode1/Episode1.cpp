#include "games/TestGame/scenes/episode1/Episode1.h"

namespace brimvale {

void registerEpisodeOne(tandril::SceneCodeRegistry& registry) {
  registerBookOpen(registry);
  registerCloseUpDoor(registry);
  registerCutscene(registry);
  registerNewChapter(registry);
  registerStartingRoom(registry);
}

}  // namespace brimvale
