// The screens of episode 1, registered area by area.
#pragma once

#include "Tandril/SceneCode.h"

namespace brimvale {

void registerEpisodeOne(tandril::SceneCodeRegistry& registry);

// One line per area; each lives in its area's folder.
void registerBookOpen(tandril::SceneCodeRegistry& registry);
void registerCloseUpDoor(tandril::SceneCodeRegistry& registry);
void registerCutscene(tandril::SceneCodeRegistry& registry);
void registerNewChapter(tandril::SceneCodeRegistry& registry);
void registerStartingRoom(tandril::SceneCodeRegistry& registry);

}  // namespace brimvale
