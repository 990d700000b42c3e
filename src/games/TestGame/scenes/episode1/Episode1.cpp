#include "games/TestGame/scenes/episode1/Episode1.h"

namespace brimvale {

void registerEpisodeOne(tandril::SceneCodeRegistry& registry) {
  registerCloseUpDoor(registry);
  registerStartingRoom(registry);
  registerMattress(registry);
  registerBathroom(registry);
  registerCameraPuzzle(registry);
}

}  // namespace brimvale
