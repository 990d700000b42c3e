/*
 * Rewrites a JSON value into the stored form before dumping it, and parses text back without
 * throwing.
 */
#include "wisket/StoredJson.h"

#include <fmt/format.h>

#include <cmath>

namespace wisket {

namespace {
template <typename Json>
Json storedForm(const Json& v) {
  if (v.is_object()) {
    // {"a":{},"b":2.0} becomes {"a":[],"b":2}. Parsing does not undo this, so a reader must accept
    // an empty array where it expects a map.
    if (v.empty()) return Json::array();
    Json out = Json::object();
    for (const auto& [key, item] : v.items()) out[key] = storedForm(item);
    return out;
  }
  if (v.is_array()) {
    Json out = Json::array();
    for (const auto& item : v) out.push_back(storedForm(item));
    return out;
  }
  if (v.is_number_float()) {
    const double d = v.template get<double>();
    constexpr double exact = 9007199254740992.0;  // 2^53: beyond it doubles skip whole numbers
    // Within this range the cast is exact and fits 64 bits; 2.5 or 1e300 stays a float.
    if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) <= exact) return static_cast<std::int64_t>(d);
  }
  return v;
}
}  // namespace

std::string toStoredText(const nlohmann::json& value) {
  return storedForm(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string toStoredText(const nlohmann::ordered_json& value) {
  return storedForm(value).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<nlohmann::json> parseJson(std::string_view text) {
  // The last argument turns exceptions off, so bad text gives a discarded value. The text null is
  // valid and gives a null value, not nullopt.
  auto v = nlohmann::json::parse(text, nullptr, false);
  if (v.is_discarded()) return std::nullopt;
  return v;
}

std::optional<nlohmann::ordered_json> parseOrderedJson(std::string_view text) {
  auto v = nlohmann::ordered_json::parse(text, nullptr, false);
  if (v.is_discarded()) return std::nullopt;
  return v;
}

std::string toPlainText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return value.dump();
  // Applies to a lone number only: 0.1 + 0.2 shows as 0.3, but inside an array it keeps all its
  // digits.
  if (value.is_number_float()) return fmt::format("{:.14g}", value.get<double>());
  return toStoredText(value);
}

}  // namespace wisket
