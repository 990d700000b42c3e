#include "wisket/systems/Sharing.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "platform/files/Log.h"
#include "wisket/systems/Utils.h"

namespace wisket {

namespace {
// Every byte outside the unreserved characters as %XX.
std::string encodePathPart(std::string_view text) {
  std::string out;
  for (const unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '.' || c == '_' || c == '~';
    out += unreserved ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return out;
}
}  // namespace

bool Social::canShowPopup(std::string_view service) const {
  if (!plugin_) return false;
  const Record answer = plugin_->call("canShowPopup", {{"service", service}});
  return answer.is_boolean() && answer.get<bool>();
}

void Social::showPopup(std::string_view service, std::string_view message, const Record& image,
                       std::string_view url, Listener callback) {
  if (!canShowPopup(service)) return;
  plugin_->call("showPopup", {{"service", service}, {"message", message}, {"image", image}, {"url", url}},
                guard_([callback = std::move(callback)](const Record& event) {
                  if (callback) callback(event);
                }));
}

bool Instagram::isPlainUserName(std::string_view user) {
  if (user.empty() || user.size() > 64 || user.front() == '.') return false;
  return std::all_of(user.begin(), user.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
  });
}

Instagram::~Instagram() {
  if (!http_) return;
  for (const auto id : pending_) http_->cancel(id);
}

void Instagram::getFeed(const std::string& user, Listener callback) {
  if (!http_ || host_.empty()) return;
  // The name becomes a file name too, so only a plain one is taken.
  if (!isPlainUserName(user)) {
    platform::log::warn("Not a plain user name for a feed: {}", user);
    return;
  }
  const std::string fileName = "instagram-" + user + ".json";
  const auto file = folders_.resolve(fileName, platform::Directory::Temporary);
  if (!file) return;
  platform::HttpRequest request{.url = host_ + "/" + encodePathPart(user) + "/?__a=1"};
  const auto id = std::make_shared<platform::Http::Id>(0);
  *id = http_->download(
      std::move(request), *file,
      [this, id, fileName, callback = std::move(callback)](const platform::HttpDownload& done) {
        pending_.erase(*id);
        if (!done.ok()) {
          platform::log::warn("Network error - download failed: {}", done.error);
          return;
        }
        if (!callback) return;
        const auto feed = utils_.decodeFile(fileName, platform::Directory::Temporary);
        callback(feed ? *feed : Record());
      });
  pending_.insert(*id);
}

}  // namespace wisket
