// The utilities that touch neither files nor the display: geometry, rounding and
// texts.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "Tandril/Utils.h"

namespace tandril {

double Utils::getDistanceBetween(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

double Utils::getAngleBetween(Point from, Point to, bool radians) {
  constexpr double pi = std::numbers::pi;
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  // A zero dx gives an infinite ratio, whose arctangent is a quarter turn either
  // way; two equal points give not a number, which callers test for.
  double a = std::atan(dy / dx);
  a += from.x < to.x ? pi / 2 : 3 * pi / 2;
  // Straight down and straight up land on a half and a whole turn.
  if (a == pi || a == 2 * pi) a -= pi;
  return radians ? a : a * 180 / pi;
}

Point Utils::getMidpointOfLine(Point a, Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

double Utils::round(double number, int decimals) {
  if (!std::isfinite(number)) return number;
  // The fixed-point text is exact, so a value lying half-way in binary goes to the
  // even neighbour, and 0.35 (stored just below) to one decimal gives 0.3.
  char text[512];
  const auto written =
      std::to_chars(text, text + sizeof text, number, std::chars_format::fixed, std::clamp(decimals, 0, 100));
  if (written.ec != std::errc{}) return number;
  double rounded = number;
  std::from_chars(text, written.ptr, rounded);
  return rounded;
}

std::string Utils::trimString(std::string_view text) {
  constexpr std::string_view space = " \t\n\r\f\v";
  const auto first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(space) - first + 1));
}

std::vector<std::string> Utils::splitString(std::string_view text, std::string_view separator,
                                            std::optional<int> maximum) {
  const std::size_t limit = maximum && *maximum >= 1 ? static_cast<std::size_t>(*maximum) : 0;
  std::vector<std::string> pieces;
  if (separator.empty()) {
    for (const char c : text) {
      if (limit && pieces.size() == limit) break;
      pieces.emplace_back(1, c);
    }
    return pieces;
  }
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator, start)) {
    pieces.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
    if (limit && pieces.size() == limit) return pieces;
  }
  pieces.emplace_back(text.substr(start));
  return pieces;
}

std::string Utils::getFilenameFromPath(std::string_view path) { return splitString(path, "/").back(); }

std::optional<std::string> Utils::getExtensionFromFilename(std::string_view name) {
  int run = 0;
  std::size_t i = 0;
  while (i < name.size()) {
    if (name[i] == '.') {
      ++i;
      continue;
    }
    const std::size_t end = std::min(name.find('.', i), name.size());
    if (++run == 2) return std::string(name.substr(i, end - i));
    i = end;
  }
  return std::nullopt;
}

std::string Utils::encodeUrl(std::string_view text) {
  constexpr char hex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      encoded += "%0D%0A";
    } else if (c == ' ') {
      encoded += '+';
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      encoded += c;
    } else {
      encoded += '%';
      encoded += hex[byte >> 4];
      encoded += hex[byte & 15];
    }
  }
  return encoded;
}

std::string Utils::decodeUrl(std::string_view text) {
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      decoded += ' ';
    } else if (c == '%' && i + 2 < text.size() && digit(text[i + 1]) >= 0 && digit(text[i + 2]) >= 0) {
      decoded += static_cast<char>(digit(text[i + 1]) * 16 + digit(text[i + 2]));
      i += 2;
    } else {
      decoded += c;
    }
  }
  // Line breaks travel as CR LF.
  std::string lines;
  for (std::size_t i = 0; i < decoded.size(); ++i) {
    if (decoded[i] == '\r' && i + 1 < decoded.size() && decoded[i + 1] == '\n') continue;
    lines += decoded[i];
  }
  return lines;
}

}  // namespace tandril
