// What the game asked for as it ran: the sounds it played by name, and the files
// and texts it asked for and did not find. The test driver reports them; the game
// itself never reads them.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Observations {
 public:
  void played(std::string name) { played_.push_back(std::move(name)); }
  void missing(std::string what) {
    if (missingSet_.insert(what).second) missing_.push_back(std::move(what));
  }
  // The names played since the last call.
  [[nodiscard]] std::vector<std::string> takePlayed() { return std::exchange(played_, {}); }
  // Everything missing since the start, in the order first asked for.
  [[nodiscard]] const std::vector<std::string>& missing() const { return missing_; }

 private:
  std::vector<std::string> played_;
  std::vector<std::string> missing_;
  std::set<std::string> missingSet_;
};

}  // namespace platform
