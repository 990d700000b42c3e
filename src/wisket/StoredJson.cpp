#include "wisket/StoredJson.h"

#include <fmt/format.h>

#include <cmath>

namespace wisket {

namespace {
nlohmann::json storedForm(const nlohmann::json& v) {
  if (v.is_object()) {
    if (v.empty()) return nlohmann::json::array();
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, item] : v.items()) out[key] = storedForm(item);
    return out;
  }
  if (v.is_array()) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& item : v) out.push_back(storedForm(item));
    return out;
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    constexpr double exact = 9007199254740992.0;  // 2^53: beyond it doubles skip whole numbers
    if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) <= exact) return static_cast<std::int64_t>(d);
  }
  return v;
}
}  // namespace

std::string toStoredText(const nlohmann::json& value) {
  return storedForm(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<nlohmann::json> parseJson(std::string_view text) {
  auto v = nlohmann::json::parse(text, nullptr, false);
  if (v.is_discarded()) return std::nullopt;
  return v;
}

std::string toPlainText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return value.dump();
  if (value.is_number_float()) return fmt::format("{:.14g}", value.get<double>());
  return toStoredText(value);
}

}  // namespace wisket
