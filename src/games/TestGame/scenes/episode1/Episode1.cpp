#include "games/TestGame/scenes/episode1/Episode1.h"

#include "Tandril/AudioManager.h"
#include "Tandril/Framework.h"
#include "Tandril/ResourceManager.h"

namespace brimvale {

std::optional<int> EpisodeServices::playStream(const std::string& name, int loops) const {
  if (!framework) return std::nullopt;
  return framework->audio().playStream(framework->resources().getStream(name), {.loops = loops});
}

void registerEpisodeOne(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services) {
  registerBookOpen(registry, services);
  registerCloseUpDoor(registry);
  registerCutscene(registry);
  registerNewChapter(registry, services);
  registerStartingRoom(registry);
  registerMattress(registry);
  registerBathroom(registry);
  registerCameraPuzzle(registry);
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
  registerReception(registry);
  registerRadio(registry, services);
  registerDarkRoom(registry, services);
  registerOffices(registry);
  registerCabinet(registry);
  registerComputerDesk(registry);
  registerSearch(registry, services);
  registerLibrary(registry);
  registerWaitingRoom(registry);
  registerPinLockRoom(registry);
  registerWallClocks(registry);
  registerClockPuzzle(registry);
  registerChainGame(registry, services);
  registerTerminal(registry, services);
  registerNotepad(registry);
  registerTvRoom(registry, services);
  registerCorridorsFG(registry);
  registerRingsRoom(registry);
  registerCrazyZone(registry);
  registerCreepyBoyRoom(registry, services);
  registerConstellationRoom(registry);
  registerRockSlidePuzzle(registry, services);
  registerHieroglyphicRoom(registry);
  registerLightStickPuzzleRoom(registry);
  registerSpecialGlassesRoom(registry);
  registerLadderRoom(registry);
  registerLift(registry);
  registerObservationRoom(registry);
  registerCorridorsMToO(registry, services);
}

}  // namespace brimvale
