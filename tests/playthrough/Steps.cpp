#include "playthrough/Steps.h"

#include <algorithm>

#include "playthrough/ChapterTwoRooms.h"

namespace playthrough {

std::vector<Step> chapterOne() {
  return {
      {opening, true},
      {startingRoom},
      {menus},
      {corridorBWing},
      {[](Player& p) {
        p.go("corridorC", "Ep1_CorridorC");
        offices(p);
      }},
      {[](Player& p) {
        p.go("corridorD", "Ep1_CorridorD");
        receptionCupboard(p);
      }},
      {[](Player& p) {
        libraryKeyboard(p);
        p.back("Ep1_CorridorC");
      }},
      // The screensaver names the radio's station.
      {officeComputer, true},
      {[](Player& p) {
        p.go("corridorD", "Ep1_CorridorD");
        receptionRadio(p);
        // The pencil rubs the password out of the notepad; the terminal it opens
        // releases the steel door, and the UV torch reads the wall behind it.
        p.go("reception", "Ep1_Reception");
        p.go("desk", "Ep1_Reception_Desk");
        receptionNotepad(p);
      }},
      {receptionTerminal},
      {[](Player& p) {
        p.back("Ep1_Reception");
        secretRoom(p);
        p.back("Ep1_CorridorC");
      }},
      // The tablet's walking game, down to the chest in the deepest cave.
      {[](Player& p) {
        tvRoom(p);
        walkingGame(p);
        leaveTvRoom(p);
      }},
      // The station's tune opens the nursery's drawer, with the key card in it.
      {nursery},
      {[](Player& p) {
        p.back("Ep1_CorridorA");
        swipeTheCard(p);
        waitingRoomArrival(p);
      }},
  };
}

namespace {

// The hints, read from the menu of the next launch, show as done each step played
// so far, from what the rooms themselves record; then Continue goes on.
void hintsKnowTheStepsPlayed(Player& p) {
  const std::string where = p.scene();
  p.reopen();
  p.wait(3000);
  p.run("tap 240 160");
  p.arrive("FrontEnd_MainMenu");
  const auto done = p.doneHints();
  for (const char* hint : {"The mattress", "The way out", "Power", "Steam", "The dial box", "A quote",
                           "The wiring", "The search", "The music box", "The jigsaw"}) {
    EXPECT_TRUE(std::ranges::count(done, hint)) << hint << " not shown as done";
  }
  p.go("backButton", "FrontEnd_MainMenu");
  p.press("continueButton");
  p.arrive(where);
}

}  // namespace

std::vector<Step> chapterTwo() {
  return {
      // The glasses first: four of the house's signs show only through them.
      {[](Player& p) {
        p.go("specialGlassesRoom", "Ep1_SpecialGlassesRoom");
        specialGlassesRoom(p);
      }},
      {[](Player& p) {
        p.back("Ep1_CorridorB_Middle");
        p.back("Ep1_CorridorB");
        // The search's first link names the first book's page 798.
        bookOfStones(p);
      }},
      {underTheBed},
      // Back to the tablet: one sign stands on a stone of its forest.
      {[](Player& p) {
        p.back("Ep1_CorridorA");
        p.go("corridorC", "Ep1_CorridorC");
        backToTheTablet(p);
        signInTheForest(p);
        leaveTvRoom(p);
      }},
      {[](Player& p) {
        filesThroughTheGlasses(p);
        p.require(p.flag("Ep1_AllZodiacCluesRevealed"), "a sign of the rock wall is still unseen");
      }},
      {theatre, true},
      {[](Player& p) {
        p.go("corridorD", "Ep1_CorridorD");
        p.go("reception", "Ep1_Reception");
        // The whiteboard's two clocks agree: the reception's is one of them.
        readTheReceptionClock(p);
        p.back("Ep1_CorridorD");
        p.back("Ep1_CorridorC");
        p.back("Ep1_CorridorA");
        p.go("corridorB", "Ep1_CorridorB");
        p.go("middle", "Ep1_CorridorB_Middle");
        p.go("hotspotSwiper", "Ep1_WaitingRoom");
        setTheClocks(p);
      }},
      {[](Player& p) {
        p.go("egyptianRoom", "Ep1_HieroglyphicRoom");
        hieroglyphicRoom(p);
      }},
      {[](Player& p) {
        p.go("clockDoor", "Ep1_LightStickPuzzleRoom");
        lightStickRoom(p);
      }},
      {pinLocks, true},
      {[](Player& p) {
        chapterTwoWing(p);
        p.backTo("Ep1_WaitingRoom");
      }},
      {[](Player& p) {
         p.back("Ep1_CorridorB_Middle");
         p.back("Ep1_CorridorB");
         p.back("Ep1_CorridorA");
         p.go("corridorC", "Ep1_CorridorC");
         jigsaw(p);
         p.back("Ep1_CorridorA");
         p.go("corridorB", "Ep1_CorridorB");
       },
       true},
      {hintsKnowTheStepsPlayed},
      {bookcase},
  };
}

std::vector<Step> chapterThree() { return {{downUnderTheClinic}, {upToTheObservationRoom}, {intoTheLight}}; }

std::vector<Step> allSteps() {
  std::vector<Step> steps;
  for (auto chapter : {chapterOne(), chapterTwo(), chapterThree()}) {
    for (auto& step : chapter) steps.push_back(std::move(step));
  }
  return steps;
}

void play(Player& player, bool quitAfterEveryStep,
          const std::function<void(Player&, std::size_t)>& afterStep) {
  const auto steps = allSteps();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i].play(player);
    if (afterStep) afterStep(player, i);
    // Continue opens the screen played last, never a chapter card; after the
    // ending the game has started afresh and there is nothing to continue.
    if (player.scene() == "Ep1_NewChapter" || player.scene() == "FrontEnd_Credits") continue;
    if (steps[i].quitAfter || quitAfterEveryStep) player.quitAndContinue();
  }
}

}  // namespace playthrough
