// The one dynamic value of the game: what a flag, a layout field or a data box
// holds. Nothing, a boolean, a number, a text, a list or a record; lists and records
// are shared by reference, so that code holding one sees the changes another makes.
// Only nothing and false count as unset.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tandril {

class Value;
using Record = std::map<std::string, Value>;
using List = std::vector<Value>;
using RecordRef = std::shared_ptr<Record>;
using ListRef = std::shared_ptr<List>;

class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : v_(b) {}
  Value(int n) : v_(static_cast<double>(n)) {}
  Value(long n) : v_(static_cast<double>(n)) {}
  Value(long long n) : v_(static_cast<double>(n)) {}
  Value(unsigned n) : v_(static_cast<double>(n)) {}
  Value(unsigned long n) : v_(static_cast<double>(n)) {}
  Value(double n) : v_(n) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(RecordRef r) : v_(std::move(r)) {}
  Value(ListRef l) : v_(std::move(l)) {}

  static Value record(Record r = {}) { return Value(std::make_shared<Record>(std::move(r))); }
  static Value list(List l = {}) { return Value(std::make_shared<List>(std::move(l))); }

  [[nodiscard]] bool isNil() const { return std::holds_alternative<std::monostate>(v_); }
  [[nodiscard]] bool isBool() const { return std::holds_alternative<bool>(v_); }
  [[nodiscard]] bool isNumber() const { return std::holds_alternative<double>(v_); }
  [[nodiscard]] bool isString() const { return std::holds_alternative<std::string>(v_); }
  [[nodiscard]] bool isRecord() const { return std::holds_alternative<RecordRef>(v_); }
  [[nodiscard]] bool isList() const { return std::holds_alternative<ListRef>(v_); }

  // Set unless nothing or false; the text "false" is set.
  [[nodiscard]] bool truthy() const { return !isNil() && !(isBool() && !std::get<bool>(v_)); }
  explicit operator bool() const { return truthy(); }

  [[nodiscard]] bool asBool(bool fallback = false) const { return isBool() ? std::get<bool>(v_) : fallback; }
  // A number, or a text holding one (layouts may write numbers as texts).
  [[nodiscard]] std::optional<double> number() const;
  [[nodiscard]] double asNumber(double fallback = 0) const { return number().value_or(fallback); }
  [[nodiscard]] int asInt(int fallback = 0) const;
  [[nodiscard]] const std::string* string() const { return std::get_if<std::string>(&v_); }
  [[nodiscard]] std::string asString(const std::string& fallback = "") const;
  [[nodiscard]] RecordRef asRecord() const { return isRecord() ? std::get<RecordRef>(v_) : nullptr; }
  [[nodiscard]] ListRef asList() const { return isList() ? std::get<ListRef>(v_) : nullptr; }

  // A field of a record, or nothing.
  [[nodiscard]] Value operator[](const std::string& key) const;
  // The value at an index of a list, from 0, or nothing.
  [[nodiscard]] Value at(std::size_t index) const;

  // Same kind and content; lists and records compare by content.
  friend bool operator==(const Value& a, const Value& b);

  // The stored form: whole numbers without ".0", an empty record as [].
  [[nodiscard]] nlohmann::json toJson() const;
  static Value fromJson(const nlohmann::json& j);
  // A deep copy: new lists and records throughout.
  [[nodiscard]] Value copy() const;

 private:
  std::variant<std::monostate, bool, double, std::string, RecordRef, ListRef> v_;
};

}  // namespace tandril
