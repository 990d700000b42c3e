#include "games/TestGame/scenes/episode1/patientRoom3/book/open/Book.h"

#include <algorithm>
#include <cctype>

#include "games/TestGame/scenes/episode1/StoredIndex.h"

namespace brimvale {

namespace {

// Typed pages beyond this show the last spread, as every page above it does.
constexpr long long typedLimit = 1'000'000;

Book book(int number, int lastPage, std::vector<PagePicture> pictures, std::string back,
          bool backButtonShown = true) {
  Book b;
  b.number = number;
  b.lastPage = lastPage;
  b.pictures = std::move(pictures);
  b.backTarget = std::move(back);
  b.backButtonShown = backButtonShown;
  return b;
}

Book throughDoor(int number, PagePicture picture, const char* doorPicture, const char* room) {
  Book b = book(number, 1, {std::move(picture)}, "Ep1_CloseUpDoor");
  b.door = DoorRecord{doorPicture, room, "Ep1_CorridorB_Middle"};
  return b;
}

}  // namespace

long long Book::spreadOf(long long page) const {
  if (page % 2 != 0) page -= 1;
  return std::clamp<long long>(page, 1, lastPage);
}

Book bookFor(const tandril::Value& stored) {
  // Unset is the first book; anything else that names no book is a plain long one.
  switch (stored.truthy() ? storedIndex(stored, 1, bookCount).value_or(0) : 1) {
    case 1:
      // The long book with the stones' clue across pages 798 and 799.
      return book(1, 999, {{798, "clue.png", 482, 361}}, "Ep1_PatientRoom3");
    case 5:
      // The diary on the starting room's desk; that room has no way back.
      return book(5, 1, {{1, "startingRoom/diary.png", 407, 296}}, "Ep1_StartingRoom", false);
    case 6:
      return throughDoor(6, {1, "patientRoom2/back.png", 396, 196}, "patientRoom3.jpg", "Ep1_PatientRoom2");
    case 7:
      return throughDoor(7, {1, "storageRoom/back.jpg", 482, 361}, "storageRoom.jpg", "Ep1_StorageRoom");
    case 8:
      return book(8, 1, {{1, "crazyManRoom/back.jpg", 482, 361}}, "Ep1_CorridorD_ElectronicDoor");
    default:
      // Books 2 to 4 of the pile: long, and with no picture of their own.
      return book(storedIndex(stored, 2, 4).value_or(2), 999, {}, "Ep1_PatientRoom3");
  }
}

std::optional<long long> typedPage(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
    return std::nullopt;
  }
  long long n = 0;
  for (const char c : text) {
    n = std::min(n * 10 + (c - '0'), typedLimit);
  }
  return negative ? -n : n;
}

}  // namespace brimvale
