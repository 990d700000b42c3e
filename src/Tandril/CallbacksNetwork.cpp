// The network and content families: the connection test, JSON and picture
// downloads, and content archives unpacked into the documents. Answers arrive
// from the platform's HTTP on the game's thread, and only while this object lives.
#include <nlohmann/json.hpp>

#include <charconv>
#include <chrono>
#include <cmath>
#include <utility>

#include "Tandril/Callbacks.h"
#include "Tandril/Tandril.h"
#include "Tandril/Utils.h"
#include "Tandril/ext/TzTar.h"
#include "platform/files/Directories.h"
#include "platform/files/Files.h"
#include "platform/files/Log.h"
#include "platform/net/Connection.h"
#include "platform/net/Http.h"
#include "platform/net/Settings.h"

namespace tandril {

namespace {
using namespace std::chrono_literals;
constexpr int connectionPort = 80;
// The test holds the game while it waits, so it waits no longer than this.
constexpr auto connectionWait = 1000ms;
}  // namespace

bool Callbacks::Network_CheckForConnection() {
  std::string host = services_.settings ? services_.settings->text("hosts/connectionCheck") : "";
  int port = connectionPort;
  // A name or IPv4 address may carry its port; an IPv6 address has colons of its own.
  if (const auto colon = host.rfind(':'); colon != std::string::npos && host.find(':') == colon) {
    const std::string digits = host.substr(colon + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return false;
    host.resize(colon);
  }
  return platform::canConnect(host, port, connectionWait);
}

void Callbacks::Network_DownloadJSONData(const std::string& url, std::function<void(const Value&)> onDone) {
  if (!services_.http) return;
  platform::HttpRequest request{
      .url = Utils::trimString(url),
      .headers = {{"Content-Type", "application/x-www-form-urlencoded; charset=UTF-8"},
                  {"Accept-Language", "en-US"}}};
  auto answered = [self = std::weak_ptr(self_), url = request.url,
                   onDone = std::move(onDone)](const platform::HttpResponse& response) {
    if (self.expired() || !onDone) return;
    if (!response.completed()) return onDone(Value(false));
    // The status is not looked at: an error page that is JSON is an answer too.
    const auto json = nlohmann::json::parse(response.body, nullptr, false);
    if (json.is_discarded()) platform::log::warn("The answer from {} is not JSON", url);
    onDone(json.is_discarded() ? Value{} : Value::fromJson(json));
  };
  services_.http->request(std::move(request), std::move(answered));
}

void Callbacks::Network_DownloadImage(const std::string& url,
                                      std::function<void(std::shared_ptr<platform::Picture>)> onDone) {
  if (!services_.http) return;
  platform::Display& display = tandril_.engine().display();
  // Named by the second: a later download in the same second replaces the file.
  const auto seconds = static_cast<long long>(std::floor(tandril_.engine().clock().wallSeconds()));
  const auto file =
      tandril_.services().directories.path(std::to_string(seconds) + ".png", platform::Directory::Temporary);
  const std::string trimmed = Utils::trimString(url);
  auto arrived = [self = std::weak_ptr(self_), &display, file, url = trimmed,
                  onDone = std::move(onDone)](const platform::HttpDownload& download) {
    if (self.expired()) return;
    // An error page never becomes the file; a body that is no picture is taken away.
    const auto size = download.ok() ? display.imageSize(file) : std::nullopt;
    if (!size) {
      if (download.ok()) platform::removePath(file);
      platform::log::warn("Network error - download failed: {}: {}", url,
                          download.ok() ? "not a picture" : download.error);
      if (onDone) onDone(nullptr);
      return;
    }
    auto picture = display.newImage(file, size->width, size->height);
    picture->x = 50;
    picture->y = 50;
    if (onDone) onDone(std::move(picture));
  };
  services_.http->download(platform::HttpRequest{.url = trimmed}, file, std::move(arrived));
}

void Callbacks::Content_DownloadContent(const std::string& url, const std::string& archiveName,
                                        std::function<void()> onDone) {
  if (!services_.http) return;
  const platform::Directories& dirs = tandril_.services().directories;
  auto arrived = [self = std::weak_ptr(self_), &dirs, archiveName,
                  onDone = std::move(onDone)](const platform::HttpDownload& download) {
    if (self.expired()) return;
    if (!download.ok()) {
      platform::log::warn("Network error - download failed");
      return;
    }
    // The reader makes the completion once every entry is written, and never after
    // a failure.
    const TzTar reader(dirs.root(platform::Directory::Documents));
    const TarResult result = reader.untar(archiveName, dirs.root(platform::Directory::Documents),
                                          dirs.root(platform::Directory::Temporary), onDone);
    if (!result.ok)
      platform::log::warn("Content archive {} was not unpacked: {}", archiveName, result.message);
  };
  services_.http->download(platform::HttpRequest{.url = Utils::trimString(url)},
                           dirs.path(archiveName, platform::Directory::Temporary), std::move(arrived));
}

void Callbacks::Content_DownloadPacks(const Value& /*first*/, const Value& /*second*/) {}

}  // namespace tandril
