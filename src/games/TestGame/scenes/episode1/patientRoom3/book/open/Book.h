// The books that the shared reader opens, and the rules of leafing through them,
// with no drawing: which pictures a book holds on which pages, its page range, the
// spread a page number leads to, what a typed page means, and where the way back
// leads once it is closed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tandril/Value.h"
#include "games/TestGame/scenes/episode1/DoorRecord.h"

namespace brimvale {

// A picture on a page, in the reader's folder, at its size in content units.
struct PagePicture {
  int pageNumber = 1;
  std::string image;
  double width = 0, height = 0;
};

struct Book {
  int number = 1;
  int lastPage = 999;
  std::vector<PagePicture> pictures;
  // The way back once the book is closed: to a screen, or through a door.
  std::string backTarget;
  std::optional<DoorRecord> door;
  bool backButtonShown = true;

  [[nodiscard]] bool singlePicture() const { return lastPage == 1; }

  // The left page of the spread that shows a page: an odd page goes down by one,
  // then the result lies within 1 and the last page.
  [[nodiscard]] long long spreadOf(long long page) const;
};

inline constexpr int bookCount = 8;

// The book that a stored index names: a whole number from 1 to 8; book 1 when
// unset, and a long book without pictures for anything else.
[[nodiscard]] Book bookFor(const tandril::Value& storedIndex);

// A typed page: a whole number (a sign and digits, nothing else), held within
// what the reader can show; nothing for any other text.
[[nodiscard]] std::optional<long long> typedPage(std::string_view text);

}  // namespace brimvale
