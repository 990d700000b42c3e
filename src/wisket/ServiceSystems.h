// The factories of the library's service systems: settings, sound, the game and
// advert networks, analytics, device identifiers and data utilities, registries
// and sharing. The root object builds them in its fixed order.
#pragma once

#include "wisket/Core.h"

namespace wisket {

void addServiceSystems(SystemModules& modules);

}  // namespace wisket
