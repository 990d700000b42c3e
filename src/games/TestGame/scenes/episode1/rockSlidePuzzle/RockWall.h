// The rules of the rock wall: twelve tiles in four columns of three, kept as a
// column-major order of their indices, and the middle row that opens it.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "Tandril/Value.h"

namespace brimvale::rockwall {

inline constexpr int columns = 4;
inline constexpr int rows = 3;
inline constexpr int tiles = columns * rows;
// The middle row, columns 1 to 4, that opens the wall.
inline constexpr std::array<int, columns> target{4, 5, 12, 2};

struct Cell {
  int x = 0, y = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
  [[nodiscard]] bool inGrid() const { return x >= 1 && x <= columns && y >= 1 && y <= rows; }
};

// Entry k (from 1) of an order is the tile of this cell.
[[nodiscard]] inline Cell cellOf(int k) { return {(k - 1) / rows + 1, (k - 1) % rows + 1}; }

// A stored order is used only when it holds each index from 1 to 12 once.
[[nodiscard]] inline std::optional<std::vector<int>> readOrder(const tandril::Value& stored) {
  const tandril::ListRef list = stored.asList();
  if (!list || list->size() != tiles) return std::nullopt;
  std::vector<int> order;
  for (const tandril::Value& v : *list) {
    const auto n = v.number();
    if (!n || *n != static_cast<int>(*n) || *n < 1 || *n > tiles) return std::nullopt;
    order.push_back(static_cast<int>(*n));
  }
  std::vector<int> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < tiles; ++i) {
    if (sorted[i] != i + 1) return std::nullopt;
  }
  return order;
}

[[nodiscard]] inline tandril::Value toValue(const std::vector<int>& order) {
  tandril::List list;
  for (const int i : order) list.emplace_back(i);
  return tandril::Value::list(std::move(list));
}

}  // namespace brimvale::rockwall
