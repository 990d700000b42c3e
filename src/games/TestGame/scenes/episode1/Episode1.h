// The screens of episode 1, registered area by area.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Tandril/SceneCode.h"

namespace tandril {
class Framework;
}

namespace brimvale {

// What a few screens need beyond their scene: the framework that the game runs
// in, for the core library's systems and the resource table. Filled in when the
// game's data is made, before any screen opens.
struct EpisodeServices {
  tandril::Framework* framework = nullptr;

  // A stream of the resource table on a free channel; nothing without a framework.
  std::optional<int> playStream(const std::string& name, int loops = 0) const;
};
using EpisodeServicesRef = std::shared_ptr<EpisodeServices>;

void registerEpisodeOne(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services);

// One line per area; each lives in its area's folder.
void registerBookOpen(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services);
void registerCloseUpDoor(tandril::SceneCodeRegistry& registry);
void registerCutscene(tandril::SceneCodeRegistry& registry);
void registerNewChapter(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services);
void registerStartingRoom(tandril::SceneCodeRegistry& registry);
void registerMattress(tandril::SceneCodeRegistry& registry);
void registerBathroom(tandril::SceneCodeRegistry& registry);
void registerCameraPuzzle(tandril::SceneCodeRegistry& registry);
void registerCorridorsAB(tandril::SceneCodeRegistry& registry);
void registerStorageRoom(tandril::SceneCodeRegistry& registry);
void registerPowerBoxPuzzle(tandril::SceneCodeRegistry& registry);
void registerPatientRoom1(tandril::SceneCodeRegistry& registry);
void registerPatientRoom2(tandril::SceneCodeRegistry& registry);
void registerMirrorWall(tandril::SceneCodeRegistry& registry);
void registerPatientRoom3(tandril::SceneCodeRegistry& registry);
void registerCorridorsCD(tandril::SceneCodeRegistry& registry);
void registerCorridorE(tandril::SceneCodeRegistry& registry);
void registerKidsRoom(tandril::SceneCodeRegistry& registry);
void registerJigsaw(tandril::SceneCodeRegistry& registry);
void registerMusicBox(tandril::SceneCodeRegistry& registry);
void registerReception(tandril::SceneCodeRegistry& registry);
void registerRadio(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services);
void registerDarkRoom(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services);
void registerOffices(tandril::SceneCodeRegistry& registry);
void registerCabinet(tandril::SceneCodeRegistry& registry);
void registerComputerDesk(tandril::SceneCodeRegistry& registry);
void registerSearch(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services);
void registerLibrary(tandril::SceneCodeRegistry& registry);
void registerTerminal(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services);
void registerNotepad(tandril::SceneCodeRegistry& registry);
void registerTvRoom(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services);
void registerWiringPuzzle(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services);
void registerWaitingRoom(tandril::SceneCodeRegistry& registry);
void registerPinLockRoom(tandril::SceneCodeRegistry& registry);
void registerWallClocks(tandril::SceneCodeRegistry& registry);
void registerClockPuzzle(tandril::SceneCodeRegistry& registry);
void registerChainGame(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services);
void registerCorridorsFG(tandril::SceneCodeRegistry& registry);
void registerRingsRoom(tandril::SceneCodeRegistry& registry);
void registerCrazyZone(tandril::SceneCodeRegistry& registry);
void registerCreepyBoyRoom(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services);
void registerConstellationRoom(tandril::SceneCodeRegistry& registry);
void registerRockSlidePuzzle(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services);
void registerHieroglyphicRoom(tandril::SceneCodeRegistry& registry);
void registerLightStickPuzzleRoom(tandril::SceneCodeRegistry& registry);
void registerSpecialGlassesRoom(tandril::SceneCodeRegistry& registry);
void registerLadderRoom(tandril::SceneCodeRegistry& registry);
void registerLift(tandril::SceneCodeRegistry& registry);
void registerObservationRoom(tandril::SceneCodeRegistry& registry);
void registerCorridorsMToO(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services);

}  // namespace brimvale
