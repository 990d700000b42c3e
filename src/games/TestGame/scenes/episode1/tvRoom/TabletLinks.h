// The links behind the tablet's rate and mail icons, made from the game's app data
// and build data: the store's rate page for this build's type, and a mail that
// recommends the game. A link whose parts are unset is no link.
#pragma once

#include <string>

#include "Tandril/Value.h"

namespace brimvale::tablet {

// The rate page, or nothing when the rate link or this build's store id is unset.
[[nodiscard]] std::string rateLink(const tandril::Record& appData, const tandril::Record& buildData);

// The mail, with the store's page in its body when the store link is set; spaces
// are written %20, which every mail program reads.
[[nodiscard]] std::string mailLink(const tandril::Record& appData, const tandril::Record& buildData);

}  // namespace brimvale::tablet
