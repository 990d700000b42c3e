// The game's outside addresses and identifiers, read from data/settings.json:
// the hosts it may reach, the links it may open, its store identifiers and its
// analytics keys. An empty or missing entry means the feature is off, which is
// how the game ships: it makes no network request until a host is filled in.
//
//   hosts/connectionCheck   a host name whose port 80 tells whether we are online
//   hosts/advertFlag        base address ("http://host") of the advert flag file
//   hosts/adverts           base address of the cross-promotion adverts
//   hosts/instagram         base address of the public photo feeds
//   links/...               the rate page, the store pages and the other-games pages
//   supportMail             where unhappy players write
//   storeIds/<edition>/...  the game's identifiers in each store
//   analytics/...           the analytics keys by platform and edition
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

class Settings {
 public:
  Settings() = default;
  explicit Settings(nlohmann::json root);

  // A missing file gives empty settings; an unreadable one too, with a log line.
  static Settings load(const std::filesystem::path& file);

  // The text at a path of member names joined by "/", as "hosts/advert" or
  // "storeIds/hd/ios"; empty when any part is missing or the value is no text.
  [[nodiscard]] std::string text(std::string_view path) const;

  // Every non-empty text under "links", at any depth: the links the game may open.
  [[nodiscard]] std::vector<std::string> links() const;

 private:
  nlohmann::json root_ = nlohmann::json::object();
};

}  // namespace platform
