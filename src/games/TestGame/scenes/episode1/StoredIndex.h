// Saved values that choose a cutscene, a chapter, a book or a page become folder
// names, scene keys and table rows, so they are read through one check: a whole
// number within bounds, written as a number or as a text, or nothing.
#pragma once

#include <cmath>
#include <optional>

#include "Tandril/Value.h"

namespace brimvale {

[[nodiscard]] inline std::optional<int> storedIndex(const tandril::Value& stored, int lowest, int highest) {
  const std::optional<double> n = stored.number();
  if (!n || !std::isfinite(*n) || *n != std::floor(*n) || *n < lowest || *n > highest) return std::nullopt;
  return static_cast<int>(*n);
}

}  // namespace brimvale
