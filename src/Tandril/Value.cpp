/*
 * Implements reading, comparing, converting and copying of the dynamic value. The readers give
 * nothing or a fallback on a kind that does not fit. JSON conversion, comparison and deep copy
 * walk nested lists and records recursively, so a structure must not contain itself.
 */
#include "Tandril/Value.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <locale>
#include <sstream>

namespace tandril {

std::optional<double> Value::number() const {
  if (const auto* d = std::get_if<double>(&v_)) return *d;
  if (const auto* s = std::get_if<std::string>(&v_)) {
    // In the C locale, whatever the player's.
    std::istringstream in(*s);
    // The classic locale keeps the decimal point a point.
    in.imbue(std::locale::classic());
    double d = 0;
    if (in >> d) {
      in >> std::ws;
      // The whole text must be used up: " 12 " gives 12, while "12px" and an empty text give
      // nothing.
      if (in.eof()) return d;
    }
  }
  return std::nullopt;
}

int Value::asInt(int fallback) const {
  const auto n = number();
  // The limit keeps the cast within the range of int; NaN and infinities are caught before it.
  if (!n || !std::isfinite(*n) || std::abs(*n) > 2e9) return fallback;
  // Floor rounds downwards, so -2.5 becomes -3, where a bare cast would give -2.
  return static_cast<int>(std::floor(*n));
}

std::string Value::asString(const std::string& fallback) const {
  if (const auto* s = string()) return *s;
  // Going through the stored form writes 3.0 as "3".
  if (isNumber()) return toJson().dump();
  if (isBool()) return asBool() ? "true" : "false";
  return fallback;
}

Value Value::operator[](const std::string& key) const {
  if (const auto r = asRecord()) {
    // The field comes back as a new Value: assigning to it leaves the record alone, but a nested
    // list or record is still shared.
    if (const auto it = r->find(key); it != r->end()) return it->second;
  }
  return {};
}

Value Value::at(std::size_t index) const {
  if (const auto l = asList(); l && index < l->size()) return (*l)[index];
  return {};
}

bool operator==(const Value& a, const Value& b) {
  // Kinds are not converted, so the number 1 differs from the text "1".
  if (a.v_.index() != b.v_.index()) return false;
  // The references are followed because comparing the variants directly would compare addresses.
  if (a.isRecord()) return *a.asRecord() == *b.asRecord();
  if (a.isList()) return *a.asList() == *b.asList();
  return a.v_ == b.v_;
}

nlohmann::json Value::toJson() const {
  // The case numbers follow the order of the alternatives in v_, so changing that order means
  // changing them here too.
  switch (v_.index()) {
    case 0:
      return nullptr;
    case 1:
      return std::get<bool>(v_);
    case 2: {
      const double d = std::get<double>(v_);
      // The bound lies just under 2 to the 53rd, where a double still holds whole numbers exactly.
      if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 9.0e15) return static_cast<std::int64_t>(d);
      // JSON has no NaN or infinity; they are stored as null and read back as nil.
      return std::isfinite(d) ? nlohmann::json(d) : nlohmann::json(nullptr);
    }
    case 3:
      return std::get<std::string>(v_);
    case 4: {
      const auto& r = *std::get<RecordRef>(v_);
      // Once stored and read again, an empty record is therefore a list, and asRecord gives null
      // for it.
      if (r.empty()) return nlohmann::json::array();
      nlohmann::json out = nlohmann::json::object();
      for (const auto& [k, v] : r) out[k] = v.toJson();
      return out;
    }
    default: {
      nlohmann::json out = nlohmann::json::array();
      for (const auto& v : *std::get<ListRef>(v_)) out.push_back(v.toJson());
      return out;
    }
  }
}

Value Value::fromJson(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::boolean:
      return j.get<bool>();
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      // Every number becomes a double, so integers beyond 2 to the 53rd may lose their last
      // digits.
      return j.get<double>();
    case nlohmann::json::value_t::string:
      return j.get<std::string>();
    case nlohmann::json::value_t::object: {
      Record r;
      for (const auto& [k, v] : j.items()) r[k] = fromJson(v);
      return record(std::move(r));
    }
    case nlohmann::json::value_t::array: {
      List l;
      for (const auto& v : j) l.push_back(fromJson(v));
      return list(std::move(l));
    }
    default:
      return {};
  }
}

Value Value::copy() const {
  if (const auto r = asRecord()) {
    Record out;
    for (const auto& [k, v] : *r) out[k] = v.copy();
    return record(std::move(out));
  }
  if (const auto l = asList()) {
    List out;
    for (const auto& v : *l) out.push_back(v.copy());
    return list(std::move(out));
  }
  return *this;
}

}  // namespace tandril
