// The core library's small registries: collision filters (set up through the
// collision-filter plug-in), named fonts, and the systems that hold nothing but
// their name.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wisket/Plugins.h"

namespace wisket {

class Collision {
 public:
  static constexpr std::string_view name = "collision";

  explicit Collision(Plugin* plugin) : plugin_(plugin) {}

  // The plug-in's filter for the name, or its view of every filter.
  [[nodiscard]] Record get(const std::optional<std::string>& filter = std::nullopt,
                           const Record& other = nullptr) const;
  void add(const std::string& filter, Record definition);
  void remove(const std::vector<std::string>& filters);
  void remove(const std::string& filter) { remove(std::vector<std::string>{filter}); }
  // The plug-in sets every filter up from the map, which becomes the system's.
  void setup(Record filters);

  // Filter name to the definition the plug-in understands.
  Record filters = Record::object();

 private:
  Plugin* plugin_;
};

class Font {
 public:
  static constexpr std::string_view name = "font";

  void add(const std::string& font, std::string face) { fonts_[font] = std::move(face); }
  [[nodiscard]] std::optional<std::string> get(const std::string& font) const {
    const auto it = fonts_.find(font);
    if (it == fonts_.end()) return std::nullopt;
    return it->second;
  }
  void destroy() { fonts_.clear(); }

 private:
  std::map<std::string, std::string, std::less<>> fonts_;
};

// A system kept for its name alone.
template <const char* Name>
struct NameOnly {
  static constexpr std::string_view name = Name;
};

inline constexpr char cloudName[] = "cloud";
inline constexpr char facebookName[] = "facebook";
inline constexpr char twitterName[] = "twitter";
inline constexpr char scoreName[] = "score";
using Cloud = NameOnly<cloudName>;
using Facebook = NameOnly<facebookName>;
using Twitter = NameOnly<twitterName>;
// Never built by the root object.
using Score = NameOnly<scoreName>;

}  // namespace wisket
