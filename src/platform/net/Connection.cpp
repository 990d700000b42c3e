#include "platform/net/Connection.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

#include <fmt/core.h>

namespace platform {

namespace {
struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

// A host name or address, not a URL that could lead elsewhere.
bool plainHost(const std::string& host) {
  return std::none_of(host.begin(), host.end(), [](unsigned char c) {
    return c <= ' ' || c == '/' || c == '@' || c == '?' || c == '#' || c == '\\' || c >= 0x7f;
  });
}
}  // namespace

// The transfer library's connect-only mode is the TCP client used here: its
// resolver runs beside the connection attempt, so a name lookup that hangs is
// bounded by the same time-out, which a blocking lookup on this thread is not.
bool canConnect(const std::string& host, int port, std::chrono::milliseconds timeout) {
  if (host.empty() || !plainHost(host) || port <= 0 || port > 65535) return false;
  curl_global_init(CURL_GLOBAL_DEFAULT);
  bool connected = false;
  if (std::unique_ptr<CURL, EasyDeleter> easy{curl_easy_init()}) {
    const bool ipv6 = host.find(':') != std::string::npos && host.front() != '[';
    const std::string url =
        ipv6 ? fmt::format("http://[{}]:{}/", host, port) : fmt::format("http://{}:{}/", host, port);
    const long ms = std::max<long>(1, static_cast<long>(timeout.count()));
    CURL* e = easy.get();
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_NOPROXY, "*");  // the host itself, not a proxy in front of it
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
    connected = curl_easy_perform(e) == CURLE_OK;
  }
  curl_global_cleanup();
  return connected;
}

}  // namespace platform
