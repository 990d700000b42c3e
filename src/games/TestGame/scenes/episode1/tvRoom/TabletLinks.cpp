/*
 * Builds both links as plain text out of two records, the app data and the build data. An entry
 * that is not there reads as empty text, and the two public functions decide what an empty part
 * means: the rate link gives up altogether, while the mail merely goes without its store lines.
 */
#include "games/TestGame/scenes/episode1/tvRoom/TabletLinks.h"

#include "Tandril/Utils.h"

namespace brimvale::tablet {

namespace {

std::string text(const tandril::Record& record, const std::string& key) {
  const auto it = record.find(key);
  return it == record.end() ? "" : it->second.asString();
}

// An entry of the app data for this build's type ("AppleID_" + "HD").
std::string forType(const tandril::Record& appData, const tandril::Record& buildData,
                    const std::string& key) {
  return text(appData, key + text(buildData, "Type"));
}

// Every + left by encodeUrl turns into %20, so "a+b" coming out of it ends as "a%20b".
std::string encode(const std::string& part) {
  std::string out;
  for (const char c : tandril::Utils::encodeUrl(part))
    out += c == '+' ? std::string("%20") : std::string(1, c);
  return out;
}

}  // namespace

std::string rateLink(const tandril::Record& appData, const tandril::Record& buildData) {
  const std::string rate = text(appData, "RateLink"), id = forType(appData, buildData, "AppleID_");
  return rate.empty() || id.empty() ? "" : rate + id;
}

std::string mailLink(const tandril::Record& appData, const tandril::Record& buildData) {
  std::string body = "It's by Zarnik Games and I think you'll love it!";
  const std::string store = forType(appData, buildData, "StoreLink_");
  if (!store.empty()) {
    // Joined while still plain, since encode later runs over the whole body, line breaks included.
    body += "\n\n" + store + forType(appData, buildData, "AppleID_") + text(appData, "StoreLinkSuffix");
  }
  return "mailto:?subject=" + encode("Check out this awesome game!") + "&body=" + encode(body);
}

}  // namespace brimvale::tablet
