// The build data and the app data. The store links are left empty: they belong to
// listings this build does not have, and every reader treats an empty link as none.
#include "games/TestGame/config/GameData.h"

namespace brimvale::config {

tandril::Record buildData() { return {{"Mode", "final"}, {"Version", "2.0.2"}, {"Type", "HD"}}; }

tandril::Record appData() {
  return {{"AppleID_SD", "100000001"}, {"AppleID_HD", "100000002"}, {"StoreLink_SD", ""},
          {"StoreLink_HD", ""},        {"StoreLinkSuffix", ""},     {"RateLink", ""}};
}

}  // namespace brimvale::config
