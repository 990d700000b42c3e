// The one written form of stored JSON, shared by every store of the game: an empty
// map is written [] and a whole number has no ".0", at any depth, so that files
// written by earlier versions and by this one read alike.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace wisket {

// Never throws: text that is not valid UTF-8 has its bad bytes replaced.
[[nodiscard]] std::string toStoredText(const nlohmann::json& value);

// The same form for a map that keeps its members in the order they were set, as the
// save boxes do.
[[nodiscard]] std::string toStoredText(const nlohmann::ordered_json& value);

// Nothing when the text is not JSON.
[[nodiscard]] std::optional<nlohmann::json> parseJson(std::string_view text);
// As parseJson, keeping the members of every map in the order the text gives them.
[[nodiscard]] std::optional<nlohmann::ordered_json> parseOrderedJson(std::string_view text);

// A value as the log shows it: texts bare, whole numbers without a point, other
// numbers to 14 significant digits, booleans as true and false.
[[nodiscard]] std::string toPlainText(const nlohmann::json& value);

}  // namespace wisket
