// The game's side of the driver: what it reports of the framework and the game,
// and its set-up short cuts.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "harness/GameRig.h"

namespace driver {

// Fills the game-level fields of the state; leaves them at their empty values
// when no game is loaded.
void describeGame(harness::GameRig& rig, nlohmann::ordered_json& state);

// The short cuts; each answers an error text, or nothing when it worked.
std::optional<std::string> jump(harness::GameRig& rig, const std::string& key);
std::optional<std::string> setFlag(harness::GameRig& rig, const std::string& name, const std::string& json);
std::optional<std::string> give(harness::GameRig& rig, const std::string& item);

}  // namespace driver
