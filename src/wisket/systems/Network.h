// Whether the game is online: a TCP connection to port 80 of the connection-check
// host of the settings, opened and closed at once. It holds the game's thread
// while it waits, so it waits one second at most; without a host it answers false
// at once.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace wisket {

class Network {
 public:
  static constexpr std::string_view name = "network";
  static constexpr int webPort = 80;
  static constexpr std::chrono::milliseconds longestWait{1000};

  explicit Network(std::string host, int port = webPort) : host_(std::move(host)), port_(port) {}

  [[nodiscard]] bool checkForConnection() const;

 private:
  std::string host_;
  int port_;
};

}  // namespace wisket
