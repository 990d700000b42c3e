#include "platform/net/Links.h"

#include <SDL.h>

#include "platform/files/Log.h"

namespace platform {

namespace {
// Plain ASCII tests: a scheme is ASCII whatever the locale says of other bytes.
bool letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool digit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The desktop's handler for links, which the windowing library starts with
// fork and exec: the link is one argument, never read by a shell.
bool openWithSystem(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  log::warn("Cannot open the link {}: {}", url, SDL_GetError());
  return false;
}
}  // namespace

Links::Links(const std::vector<std::string>& configuredLinks, Opener opener)
    : schemes_{"http", "https", "mailto"}, opener_(opener ? std::move(opener) : Opener(openWithSystem)) {
  for (const auto& link : configuredLinks) {
    if (auto s = scheme(link)) schemes_.insert(std::move(*s));
  }
}

std::optional<std::string> Links::scheme(std::string_view url) {
  // A scheme is a letter, then letters, digits, "+", "-" or ".", then ":".
  const auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < colon; ++i) {
    const char c = url[i];
    const bool fits = letter(c) || (i > 0 && (digit(c) || c == '+' || c == '-' || c == '.'));
    if (!fits) return std::nullopt;
    out.push_back(lower(c));
  }
  return out;
}

bool Links::allowed(std::string_view url) const {
  const auto s = scheme(url);
  return s && schemes_.contains(*s);
}

bool Links::open(const std::string& url) const {
  if (!allowed(url)) {
    log::warn("Refused to open the link {}: only web, mail and store links open", url);
    return false;
  }
  return opener_(url);
}

}  // namespace platform
