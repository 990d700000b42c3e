// The screens of episode 1, registered area by area.
#pragma once

#include "Tandril/SceneCode.h"

namespace brimvale {

void registerEpisodeOne(tandril::SceneCodeRegistry& registry);

// One line per area; each lives in its area's folder.
void registerCloseUpDoor(tandril::SceneCodeRegistry& registry);
void registerStartingRoom(tandril::SceneCodeRegistry& registry);
void registerCorridorsAB(tandril::SceneCodeRegistry& registry);
void registerStorageRoom(tandril::SceneCodeRegistry& registry);
void registerPowerBoxPuzzle(tandril::SceneCodeRegistry& registry);
void registerPatientRoom1(tandril::SceneCodeRegistry& registry);
void registerPatientRoom2(tandril::SceneCodeRegistry& registry);
void registerMirrorWall(tandril::SceneCodeRegistry& registry);
void registerPatientRoom3(tandril::SceneCodeRegistry& registry);

}  // namespace brimvale
