// Whether a host can be reached: a TCP connection opened and closed at once,
// which the game uses to decide whether to try its online extras at all.
#pragma once

#include <chrono>
#include <string>

namespace platform {

// True when a TCP connection to the host's port opened within the time-out,
// name lookup included; the call never takes longer. An empty host is a switched
// off check and answers false at once.
[[nodiscard]] bool canConnect(const std::string& host, int port, std::chrono::milliseconds timeout);

}  // namespace platform
