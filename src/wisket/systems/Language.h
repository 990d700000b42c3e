// The core library's string tables, one per language, read from
// `<folder><language>.language` in the resources. The first language read is the
// default until another is named. The game's own texts go through the
// framework's tables; these serve the library's callers.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace wisket {

class Utils;

class Language {
 public:
  static constexpr std::string_view name = "language";

  explicit Language(const Utils& utils) : utils_(utils) {}

  // `folder`, when given, ends with "/" itself. A missing or unreadable file leaves
  // the language without a table.
  void load(const std::string& language, const std::string& folder = "");
  // The text; the key itself when the table lacks it; nothing without such a table.
  [[nodiscard]] std::optional<std::string> get(
      const std::string& key, const std::optional<std::string>& language = std::nullopt) const;
  void setDefault(std::string language) { default_ = std::move(language); }
  [[nodiscard]] const std::optional<std::string>& getDefault() const { return default_; }
  void destroy() { languages_.clear(); }

 private:
  const Utils& utils_;
  std::map<std::string, nlohmann::json, std::less<>> languages_;
  std::optional<std::string> default_;
};

}  // namespace wisket
