// Patient room 3, the room of books off corridor B: the first book of its pile
// opened at the page the search named, and, at the end of chapter 2, the special
// bookcase whose three shelves take the books that the jigsaw, the picture behind
// the rock wall and the constellation ceiling show, with the crazy zone's book put
// back in its gap; the bookcase opens as the way into chapter 3.
#include <array>
#include <string>

#include "playthrough/Player.h"

namespace playthrough {

namespace {

// The books of a shelf stand 67 apart from x 39, their middles at y 125.
void pressBook(Player& p, int book) {
  p.run("tap " + std::to_string(39 + 67 * (book - 1) + p.shift()) + " 125");
  p.wait(400);
}

std::string pressedIn(int shelf, int book) {
  return "ep1_PatientRoom3_SpecialBookcase_Shelf" + std::to_string(shelf) + "_Book" + std::to_string(book) +
         "_Selected";
}

}  // namespace

void bookOfStones(Player& p) {
  p.enterRoom("doorPatientRoom3", "Ep1_PatientRoom3");
  p.go("bookPile", "Ep1_PatientRoom3_BookPile");
  p.press("1");
  p.wait(800);
  p.require(episode::contains(p.state()["overlays"], "Ep1_PatientRoom3_BookOpen"), "the book stays shut");
  const auto field = p.state()["field"];
  p.require(!field.is_null(), "the book has no page field");
  p.run("tap " + field[0].dump() + " " + field[1].dump());
  for (int i = 0; i < 6; ++i) p.run("key backspace");
  p.run("type 798");
  p.run("key enter");
  p.wait(600);
  p.require(p.flag("Ep1_BookClueRevealed"), "page 798 is not open");
  p.press("backButton");
  p.wait(800);
  p.back("Ep1_PatientRoom3");
  p.leaveRoom("Ep1_CorridorB");
}

void bookcase(Player& p) {
  p.enterRoom("doorPatientRoom3", "Ep1_PatientRoom3");
  // Shelf 1 as the jigsaw's picture shows it, shelf 2 as the picture behind the
  // rock wall, shelf 3 as the ceiling; every other book stays out.
  const std::array<std::array<bool, 7>, 3> wanted{{
      {true, false, true, false, false, true, true},
      {false, false, false, true, false, true, false},
      {true, false, true, true, false, false, false},
  }};
  for (int shelf = 1; shelf <= 3; ++shelf) {
    p.go(std::to_string(shelf), "Ep1_PatientRoom3_SpecialBookcase_Shelf");
    for (int book = 1; book <= 7; ++book) {
      if (p.flag(pressedIn(shelf, book)) == wanted[shelf - 1][book - 1]) continue;
      // The third shelf's gap takes the book from the crazy zone.
      if (shelf == 3 && book == 3) p.select("ep1_Book");
      pressBook(p, book);
      p.require(p.flag(pressedIn(shelf, book)) == wanted[shelf - 1][book - 1],
                "book " + std::to_string(book) + " of shelf " + std::to_string(shelf) + " does not move");
    }
    if (shelf < 3) p.back("Ep1_PatientRoom3");
  }
  p.require(p.flag("ep1_PatientRoom3_SpecialBookcase_Completed"), "the bookcase stays shut");
  p.arrive("Ep1_PatientRoom3");
  p.press("backOpen");
  for (int waited = 0; p.scene() != "Ep1_NewChapter"; waited += 100) {
    p.require(waited < 5000, "the open bookcase leads nowhere");
    p.wait(100);
  }
  EXPECT_EQ(p.flags()["ep1_CurrentChapterIndex"], "3");
}

}  // namespace playthrough
