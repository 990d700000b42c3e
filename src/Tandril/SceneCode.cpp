/*
 * Forwards both accessors through the scene, whose full type the header only forward-declares.
 */
#include "Tandril/SceneCode.h"

#include "Tandril/Scene.h"
#include "Tandril/Tandril.h"

namespace tandril {

Tandril& SceneCode::tandril() const { return scene_.tandril(); }
Callbacks& SceneCode::callbacks() const { return scene_.tandril().callbacks(); }

}  // namespace tandril
