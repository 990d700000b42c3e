// The whole game as far as it is built, played from a fresh start by touches and
// typing alone, with a quit and Continue between some areas: nothing is lost.
// Every clue is seen before its answer is used.
#include <gtest/gtest.h>

#include "playthrough/ChapterTwoRooms.h"

namespace playthrough {

namespace {

// Chapter 1, Waking: from New Game to chapter 2's card.
void chapterOne(Player& p) {
  opening(p);
  p.quitAndContinue();
  startingRoom(p);
  menus(p);
  corridorBWing(p);

  p.go("corridorC", "Ep1_CorridorC");
  offices(p);
  p.go("corridorD", "Ep1_CorridorD");
  receptionCupboard(p);
  libraryKeyboard(p);
  p.back("Ep1_CorridorC");
  // The screensaver names the radio's station.
  officeComputer(p);
  p.quitAndContinue();
  p.go("corridorD", "Ep1_CorridorD");
  receptionRadio(p);
  p.back("Ep1_CorridorC");
  // The station's tune opens the nursery's drawer, with the key card in it.
  nursery(p);
  p.back("Ep1_CorridorA");
  swipeTheCard(p);
}

// Chapter 2, Waiting: the three pins' clues about the house, the waiting room's
// rooms and locks, the wing behind the laser, the jigsaw and the bookcase.
void chapterTwo(Player& p) {
  waitingRoomArrival(p);
  // The glasses first: four of the house's signs show only through them.
  p.go("specialGlassesRoom", "Ep1_SpecialGlassesRoom");
  specialGlassesRoom(p);
  p.back("Ep1_CorridorB_Middle");
  p.back("Ep1_CorridorB");
  // The search's first link names the first book's page 798.
  bookOfStones(p);
  underTheBed(p);
  p.back("Ep1_CorridorA");
  p.go("corridorC", "Ep1_CorridorC");
  tvRoom(p);
  walkingGame(p);
  leaveTvRoom(p);
  filesThroughTheGlasses(p);
  p.require(p.flag("Ep1_AllZodiacCluesRevealed"), "a sign of the rock wall is still unseen");
  theatre(p);
  p.quitAndContinue();
  p.go("corridorD", "Ep1_CorridorD");
  p.go("reception", "Ep1_Reception");
  p.go("desk", "Ep1_Reception_Desk");
  receptionNotepad(p);
  receptionTerminal(p);
  p.back("Ep1_Reception");
  secretRoom(p);
  p.back("Ep1_CorridorC");
  p.back("Ep1_CorridorA");
  p.go("corridorB", "Ep1_CorridorB");
  p.go("middle", "Ep1_CorridorB_Middle");
  p.go("hotspotSwiper", "Ep1_WaitingRoom");

  setTheClocks(p);
  p.go("egyptianRoom", "Ep1_HieroglyphicRoom");
  hieroglyphicRoom(p);
  p.go("clockDoor", "Ep1_LightStickPuzzleRoom");
  lightStickRoom(p);
  pinLocks(p);
  p.quitAndContinue();
  chapterTwoWing(p);
  p.backTo("Ep1_WaitingRoom");

  p.back("Ep1_CorridorB_Middle");
  p.back("Ep1_CorridorB");
  p.back("Ep1_CorridorA");
  p.go("corridorC", "Ep1_CorridorC");
  jigsaw(p);
  p.back("Ep1_CorridorA");
  p.go("corridorB", "Ep1_CorridorB");
  p.quitAndContinue();
  bookcase(p);
}

TEST(Playthrough, FromAFreshStartAsFarAsTheGameGoes) {
  harness::TempDir saves;
  Player player(saves);
  try {
    chapterOne(player);
    chapterTwo(player);
    // Chapter 3, Watching, is played from here, on its card: chapterThree(player).
  } catch (const Stuck& stuck) {
    FAIL() << stuck.what();
  }
  player.expectNothingMissing();
}

}  // namespace

}  // namespace playthrough
