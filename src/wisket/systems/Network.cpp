#include "wisket/systems/Network.h"

#include "platform/net/Connection.h"

namespace wisket {

bool Network::checkForConnection() const { return platform::canConnect(host_, port_, longestWait); }

}  // namespace wisket
