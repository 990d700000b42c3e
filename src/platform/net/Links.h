// Opening links in the player's browser, mail program or store. Only web and
// mail links, and links of the kinds the game's settings name for its stores,
// are handed to the system: a link from a server must not be able to open a
// local file or run a script.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Links {
 public:
  // Hands a link to the system and says whether it was taken.
  using Opener = std::function<bool(const std::string& url)>;

  // Allows http, https, mailto and the schemes of `configuredLinks` (the store
  // links of the settings). Without an opener, links go to the desktop's own
  // handler, started directly and never through a shell.
  explicit Links(const std::vector<std::string>& configuredLinks, Opener opener = {});

  // False, with a log line, for a link whose scheme is not allowed.
  bool open(const std::string& url) const;
  [[nodiscard]] bool allowed(std::string_view url) const;

  // The scheme in lower case ("https" for "HTTPS://x"), or nothing when the
  // text does not begin with one.
  [[nodiscard]] static std::optional<std::string> scheme(std::string_view url);

 private:
  std::set<std::string> schemes_;
  Opener opener_;
};

}  // namespace platform
