// The screens of episode 1, registered area by area.
#pragma once

#include "Tandril/SceneCode.h"

namespace brimvale {

void registerEpisodeOne(tandril::SceneCodeRegistry& registry);

// One line per area; each lives in its area's folder.
void registerCloseUpDoor(tandril::SceneCodeRegistry& registry);
void registerStartingRoom(tandril::SceneCodeRegistry& registry);
void registerMattress(tandril::SceneCodeRegistry& registry);
void registerBathroom(tandril::SceneCodeRegistry& registry);
void registerCameraPuzzle(tandril::SceneCodeRegistry& registry);

}  // namespace brimvale
