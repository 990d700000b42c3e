// Patient room 3, the room of books: the pile whose books open in the reader, the
// argument book with its thirty lines, and the special bookcase whose three
// shelves of seven books open it as a passage when the right books are pressed in.
#include <array>
#include <memory>

#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/Press.h"
#include "platform/display/Stage.h"

namespace brimvale {

namespace {

using platform::Millis;

constexpr auto roomKey = "Ep1_PatientRoom3";
constexpr auto shelfKey = "Ep1_PatientRoom3_SpecialBookcase_Shelf";
// Written by pressedShelf with the pressed element's name and read back in Shelf::load, so one
// shelf scene serves all three shelves.
constexpr auto currentShelf = "ep1_PatientRoom3_SpecialBookcase_CurrentShelf";
constexpr auto solved = "ep1_PatientRoom3_SpecialBookcase_Completed";
// A one-time signal: set together with solved, then cleared by PatientRoom3::load once the door
// sound has played, so later visits show the open passage in silence.
constexpr auto justSolved = "ep1_PatientRoom3_SpecialBookcase_JustCompleted";
constexpr auto bookReplaced = "ep1_PatientRoom3_SpecialBookcase_BookReplaced";
constexpr auto missingBook = "ep1_Book";
constexpr auto folder = "scenes/episode1/patientRoom3/specialBookcase/shelf/";

// By the rooms' display names this is the library.
const DoorRecord roomDoor{"library.jpg", roomKey, "Ep1_CorridorB"};

// A press on a shelf of the bookcase, from the room or from the bookcase itself.
bool pressedShelf(tandril::SceneElement& e, tandril::Callbacks& cb) {
  if (!e.hasComponent("shelf")) return false;
  // Set before the scene change, because Shelf::load reads it to choose its pictures, its book
  // flags and its row of requiredStates.
  cb.Game_SetFlag(currentShelf, e.name);
  cb.Core_ChangeScene(shelfKey, tandril::SceneEffect::Crossfade);
  return true;
}

class PatientRoom3 final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    setBackTargetThroughDoor(roomDoor);
    tandril::SceneElement* open = element("backOpen");
    if (!open) return;
    if (flag(solved)) {
      open->alpha = 1;
      if (flag(justSolved)) {
        play("libraryDoorOpen");
        setFlag(justSolved, false);
      }
    } else {
      // The element stays disabled until the puzzle is solved; the press handler tests the same
      // flag again before it starts the next chapter.
      open->disable();
    }
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    // A true result means the press has already started a scene change, so nothing else may act on
    // it.
    if (pressedShelf(e, callbacks())) return;
    if (e.name == "backOpen" && flag(solved)) {
      setFlag("ep1_CurrentChapterIndex", "3");
      changeScene("Ep1_NewChapter");
    }
  }
};

class SpecialBookcase final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;
  void load(const tandril::Value&) override { setBackTarget(roomKey); }
  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    pressedShelf(e, callbacks());
  }
};

class BookPile final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override { setBackTarget(roomKey); }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name == "argueBook") {
      speech("Ep1_PatientRoom3_ArgumentBook" + std::to_string(line_), Millis{2000});
      line_ = line_ % 30 + 1;
    } else if (e.hasComponent("book")) {
      // The element's name is the book number. It must be stored before the overlay loads, since
      // the reader picks its book from this flag in its constructor.
      setFlag("Ep1_PatientRoom3_CurrentBookIndex", tandril::Value(e.name).asNumber(1));
      callbacks().Core_LoadOverlayScene("Ep1_PatientRoom3_BookOpen", tandril::OverlayEffect::Crossfade,
                                        std::nullopt, "SceneCode", true);
    }
  }

 private:
  int line_ = 1;
};

// The books pressed in on each shelf; every other book pulled out.
constexpr std::array<std::array<bool, 7>, 3> requiredStates{{
    {true, false, true, false, false, true, true},
    {false, false, false, true, false, true, false},
    {true, false, true, true, false, false, false},
}};

// One shelf of seven books. The game flags, not the Book objects, hold which books are pressed in:
// load draws from them, each press flips one, and checkBookStates compares them with
// requiredStates. That lets the three shelves be solved in separate visits.
class Shelf final : public EpisodeScreen {
 public:
  using EpisodeScreen::EpisodeScreen;

  void load(const tandril::Value&) override {
    // A stored shelf outside the bookcase is shelf 1.
    const int stored = callbacks().Game_GetFlag(currentShelf).asInt(1);
    shelf_ = stored >= 1 && stored <= 3 ? stored : 1;
    setBackTarget(roomKey);
    auto back = drawPicture(std::string(folder) + "shelf" + std::to_string(shelf_) + ".jpg", 480, 360);
    if (back) back->toBack();
    pictures_.push_back(back);
    auto& display = tandril().engine().display();
    for (int b = 1; b <= 7; ++b) {
      Book& book = books_[b - 1];
      book.index = b;
      book.group = display.newGroup(&scene().getVisual());
      // Books stand 67 units apart: book 1 at 10 + 67 - 38 = 39 and book 7 at 441, before
      // drawnOffset.
      book.group->x = 10 + b * 67 - 38 + drawnOffset();
      book.group->y = 160 - 35;
      book.picture = display.newImage(gameFile(std::string(folder) + "shelf" + std::to_string(shelf_) +
                                               "_book" + std::to_string(b) + ".png"),
                                      76, 230, book.group.get());
      book.shadow =
          display.newImage(gameFile(std::string(folder) + "bookShadow.png"), 76, 230, book.group.get());
      book.canBeSlid = !isMissingBook(book);
      // Puts each book back as its flag says, without tween, sound or hint, as nobody has pressed
      // anything yet.
      if (flag(selectedFlag(b))) {
        highlightBook(book, false, true);
      } else {
        unhighlightBook(book, false, true);
      }
      // Has to follow unhighlightBook, which sets the alpha to 1. The gap keeps its touch
      // listener, as a press there is what puts the missing book in.
      if (isMissingBook(book) && !flag(bookReplaced)) book.group->alpha = 0.01;
      book.touch = book.group->onTouch([this, &book](const platform::TouchEvent& e) {
        touch(book, e);
        return true;
      });
    }
    // Refreshes this shelf's completed flag on entry, and starts the completion if all three
    // shelves are right but solved is not yet set.
    checkBookStates();
  }

 private:
  struct Book {
    int index = 0;
    bool canBeSlid = true;
    platform::GroupRef group;
    std::shared_ptr<platform::Picture> picture, shadow;
    platform::TweenHandle scale, fade;
    platform::Subscription touch;
  };

  [[nodiscard]] bool isMissingBook(const Book& book) const { return shelf_ == 3 && book.index == 3; }

  [[nodiscard]] std::string selectedFlag(int book) const {
    return "ep1_PatientRoom3_SpecialBookcase_Shelf" + std::to_string(shelf_) + "_Book" +
           std::to_string(book) + "_Selected";
  }
  // Takes the shelf as an argument, unlike selectedFlag, because checkBookStates also asks about
  // the shelves not on show.
  [[nodiscard]] static std::string completedFlag(int shelf) {
    return "ep1_PatientRoom3_SpecialBookcase_Shelf" + std::to_string(shelf) + "_Completed";
  }

  void touch(Book& book, const platform::TouchEvent& e) {
    if (press_.feed(tandril().engine().stage(), book.group, e.phase, e.id, &book) != Press::Step::Completed)
      return;
    // The missing book goes in once and stays: with its item selected, the press uses up the item,
    // shows the book and presses it in. Later presses only bring the message, and without the item
    // nothing happens.
    if (isMissingBook(book)) {
      if (flag(bookReplaced)) {
        info("Ep1_PatientRoom3_BookWontMove", Millis{1000});
      } else if (selected(missingBook)) {
        setFlag(bookReplaced);
        callbacks().Inventory_RemoveItem(missingBook);
        // highlightBook leaves the alpha alone, so the book would stay at 0.01 without this.
        book.group->alpha = 1;
        toggleBookHighlight(book);
        checkBookStates();
      }
      return;
    }
    if (!book.canBeSlid) return;
    toggleBookHighlight(book);
    checkBookStates();
  }

  void toggleBookHighlight(Book& book) {
    if (flag(selectedFlag(book.index))) {
      unhighlightBook(book, true, false);
    } else {
      highlightBook(book, true, false);
    }
  }

  void highlightBook(Book& book, bool animated, bool silent) {
    if (!silent) play("bookPressed");
    // The hint comes with the first book the player presses in, on whichever shelf; the flag keeps
    // it from coming again.
    if (!silent && !flag("ep1_PatientRoom3_SpecialBookcase_FirstBookPressed")) {
      setFlag("ep1_PatientRoom3_SpecialBookcase_FirstBookPressed");
      info("Ep1_PatientRoom3_Books", Millis{1500});
    }
    setFlag(selectedFlag(book.index));
    moveBook(book, 0.92, 1, animated);
  }

  void unhighlightBook(Book& book, bool animated, bool silent) {
    if (!silent) play("bookPressed");
    setFlag(selectedFlag(book.index), false);
    book.group->alpha = 1;
    moveBook(book, 1, 0, animated);
  }

  void moveBook(Book& book, double scale, double shadow, bool animated) {
    // A quick second press can arrive within the 300 ms of the first. The running tweens are
    // dropped so that they don't pull the book towards its old state.
    book.scale.cancel();
    book.fade.cancel();
    if (!animated) {
      book.picture->xScale = book.picture->yScale = scale;
      book.shadow->alpha = shadow;
      return;
    }
    book.scale =
        tandril().transitionTo(book.picture, {.xScale = scale, .yScale = scale}, {.time = Millis{300}});
    book.fade = tandril().transitionTo(book.shadow, {.alpha = shadow}, {.time = Millis{300}});
  }

  void checkBookStates() {
    const auto& required = requiredStates[shelf_ - 1];
    for (int b = 1; b <= 7; ++b) {
      // Books that should be out count as much as those that should be in: on shelf 2, books 4 and
      // 6 with book 1 also pressed fails at b = 1. A mismatch also takes back a completion earned
      // earlier.
      if (flag(selectedFlag(b)) != required[b - 1]) {
        setFlag(completedFlag(shelf_), false);
        return;
      }
    }
    // Set before the test of all three, so that the shelf finished last counts. The other two
    // flags date from their own last check.
    setFlag(completedFlag(shelf_));
    if (flag(completedFlag(1)) && flag(completedFlag(2)) && flag(completedFlag(3))) onAllBookStatesCorrect();
  }

  void onAllBookStatesCorrect() {
    // Books can still be moved after the puzzle is solved; this keeps a repeated right arrangement
    // from completing it twice.
    if (flag(solved)) return;
    completePuzzle({.flags = {solved, justSolved}, .delay = Millis{1000}, .afterwards = [this] {
                      changeScene(roomKey);
                    }});
  }

  void leave() override {
    for (Book& book : books_) {
      // The listeners hold references to this screen and its books, so they go before the groups
      // do. Picture and shadow were created inside the group and need no removal of their own.
      book.touch.reset();
      if (book.group) book.group->removeSelf();
    }
    for (const auto& picture : pictures_) {
      if (picture) picture->removeSelf();
    }
  }

  // Kept within 1 to 3 by load, as it indexes requiredStates.
  int shelf_ = 1;
  std::array<Book, 7> books_;
  Press press_;
  // Holds just the shelf's background, which may be null when it could not be drawn; leave checks
  // for that.
  std::vector<std::shared_ptr<platform::Picture>> pictures_;
};

}  // namespace

void registerPatientRoom3(tandril::SceneCodeRegistry& registry) {
  registry.add<PatientRoom3>("scenes.episode1.patientRoom3.main");
  registry.add<SpecialBookcase>("scenes.episode1.patientRoom3.specialBookcase.main");
  registry.add<BookPile>("scenes.episode1.patientRoom3.bookPile.main");
  registry.add<Shelf>("scenes.episode1.patientRoom3.specialBookcase.shelf.main");
}

}  // namespace brimvale
