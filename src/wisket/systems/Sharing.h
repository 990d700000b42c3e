// Sharing: the platform's social sharing popup, over its plug-in, and the
// download of a user's public photo feed.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/files/Folders.h"
#include "platform/net/Http.h"
#include "wisket/Plugins.h"

namespace wisket {

class Utils;

class Social {
 public:
  static constexpr std::string_view name = "social";

  explicit Social(Plugin* plugin) : plugin_(plugin) {}

  [[nodiscard]] bool canShowPopup(std::string_view service) const;
  // The callback hears how the popup ended.
  void showPopup(std::string_view service, std::string_view message, const Record& image,
                 std::string_view url, Listener callback = {});

 private:
  Plugin* plugin_;
  ListenerGuard guard_;
};

class Instagram {
 public:
  static constexpr std::string_view name = "instagram";

  // `host` is the feed service's base address ("https://host"); empty switches
  // the feed off. Without HTTP nothing is fetched either.
  Instagram(platform::Http* http, std::string host, platform::Folders folders, const Utils& utils)
      : http_(http), host_(std::move(host)), folders_(std::move(folders)), utils_(utils) {}

  // Fetches the user's feed into the temporary folder and hands the callback the
  // decoded feed at the end of a successful download. A user name that is not
  // plain (letters, digits, ".", "_" and "-", not starting with ".") fetches nothing.
  void getFeed(const std::string& user, Listener callback = {});

  [[nodiscard]] static bool isPlainUserName(std::string_view user);

  ~Instagram();
  Instagram(const Instagram&) = delete;
  Instagram& operator=(const Instagram&) = delete;

 private:
  platform::Http* http_;
  std::string host_;
  platform::Folders folders_;
  const Utils& utils_;
  // Downloads under way, cancelled when the system goes so that none answers it.
  std::set<platform::Http::Id> pending_;
};

}  // namespace wisket
