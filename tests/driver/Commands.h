// The driver's commands, one line each, and the state it reports. The protocol is
// relied on by scripts outside the project: keep it stable.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "harness/GameRig.h"

namespace driver {

struct Answer {
  nlohmann::ordered_json reply;
  bool quit = false;
};

class Commands {
 public:
  explicit Commands(harness::GameRig& rig) : rig_(rig) {}

  Answer run(const std::string& line);
  // Closes the game as closing its window does.
  void quit();
  [[nodiscard]] nlohmann::ordered_json state();

 private:
  harness::GameRig& rig_;
  bool quit_ = false;
};

}  // namespace driver
