#include "games/TestGame/scenes/episode1/Episode1.h"

namespace brimvale {

void registerEpisodeOne(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services) {
  registerCloseUpDoor(registry);
  registerStartingRoom(registry);
  registerCorridorsAB(registry);
  registerStorageRoom(registry);
  registerPatientRoom1(registry);
  registerPatientRoom2(registry);
  registerPatientRoom3(registry);
  registerCorridorsCD(registry);
  registerWiringPuzzle(registry, services);
  registerCorridorE(registry);
  registerKidsRoom(registry);
  registerJigsaw(registry);
  registerMusicBox(registry);
}

}  // namespace brimvale
