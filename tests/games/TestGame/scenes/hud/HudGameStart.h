// How the small games that the HUD's and the album's tests build over the shipped
// HUD begin: as the episode's start does (the data loaded, the game prepared, the
// camera tutorial ended, since any write of its flag ends it, the start announced
// and input opened), and then straight into the given room.
#pragma once

#include <functional>
#include <string>

#include "Tandril/Callbacks.h"
#include "Tandril/Events.h"
#include "Tandril/Framework.h"
#include "Tandril/Tandril.h"
#include "platform/Engine.h"

namespace hudgame {

inline std::function<void(tandril::Framework&)> startIn(std::string room) {
  return [room = std::move(room)](tandril::Framework& f) {
    auto& cb = f.callbacks();
    cb.Core_LoadData("TestGame");
    cb.Game_Prepare();
    cb.Game_SetFlag("ep1_CameraTutorial_Active", true);
    f.tandril().engine().events().dispatch(tandril::GameStartedEvent{});
    f.tandril().setInputOpen(true);
    f.tandril().loadScene(room);
  };
}

}  // namespace hudgame
