// The waiting room, hub of chapter 2, from its first arrival after the chapter's
// card: its clock set to the reception's time and the case of two keys turned,
// which opens the clock door; then the three pin locks of the pin-lock room, whose
// third code puts out the laser on the door to corridor F.
//
// The codes' clues lie in other rooms of the chapter (lock A's in the hieroglyphic
// room's clue, lock B's in the light-stick room's shadow, lock C's on the secret
// room's UV wall); the areas that visit them come before the locks are played.
// The reception's clock, clock 1, is never moved here: the waiting room's clock is
// set to the time the reception's shows, read off its face.
#include <cmath>
#include <numbers>
#include <string>

#include "playthrough/Player.h"

namespace playthrough {

namespace {

// A point on a circle about the clock's centre, which lies at (cx, 160).
std::string at(double cx, double angle, double radius) {
  const double a = angle * std::numbers::pi / 180;
  return std::to_string(cx + radius * std::sin(a)) + " " + std::to_string(160 - radius * std::cos(a));
}

// A hand of the clock close-up taken by a finger round the dial to a direction
// (degrees clockwise from twelve), the short way.
void turnHand(Player& p, const std::string& hand, double radius, double to) {
  const auto e = p.element(hand);
  p.require(!e.is_null(), "no " + hand);
  const double from = e["rotation"].get<double>() + 180;
  double delta = std::fmod(to - from, 360);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  const double cx = 240 + p.shift();
  p.run("down " + at(cx, from, radius));
  const int steps = static_cast<int>(std::ceil(std::abs(delta) / 3));
  for (int i = 1; i <= steps; ++i) {
    p.run("move " + at(cx, from + delta * i / steps, radius));
    p.wait(20);
  }
  p.run("up " + at(cx, to, radius));
  p.wait(100);
}

// The time a clock face shows, read from its hands.
int hourShown(Player& p) {
  const double q = (p.element("hourHand")["rotation"].get<double>() + 180) / 30;
  const int h = static_cast<int>(std::floor(q + 1e-6)) % 12;
  return h == 0 ? 12 : h;
}
int minuteShown(Player& p) {
  return static_cast<int>(std::lround((p.element("minuteHand")["rotation"].get<double>() + 180) / 6)) % 60;
}

void enterCode(Player& p, const std::string& lock, const std::string& code) {
  p.press(lock);
  p.wait(700);
  p.require(episode::contains(p.state()["overlays"], "Ep1_PinlockRoom_PinLock"), "the keypad of " + lock);
  for (const char digit : code) {
    p.press(std::string(1, digit));
    p.wait(50);
  }
  p.press("submit");
  p.wait(100);
}

}  // namespace

void waitingRoomArrival(Player& p) {
  p.arrive("Ep1_WaitingRoom", 12000);
  // A second with no HUD, then the room's first words.
  for (int waited = 0; !p.sees("A waiting room. Everyone here was told to wait. So was I."); waited += 100) {
    p.require(waited < 2000, "the waiting room's words");
    p.wait(100);
  }
  p.wait(2000);
}

void readTheReceptionClock(Player& p) {
  p.go("clock", "Ep1_RealClock");
  p.noted["hour"] = hourShown(p);
  p.noted["minute"] = minuteShown(p);
  p.back("Ep1_Reception");
}

void setTheClocks(Player& p) {
  // The time read off the reception's clock; one who never looked knows that it
  // shows ten past ten unless it was turned there.
  const auto flags = p.flags();
  const int hour = p.noted.contains("hour")            ? p.noted["hour"]
                   : flags.contains("ep1_Clock1_Hour") ? flags["ep1_Clock1_Hour"].get<int>()
                                                       : 10;
  const int minute = p.noted.contains("minute")            ? p.noted["minute"]
                     : flags.contains("ep1_Clock1_Minute") ? flags["ep1_Clock1_Minute"].get<int>()
                                                           : 10;
  p.go("clock", "Ep1_RealClock");
  turnHand(p, "minuteHand", 100, minute * 6);
  turnHand(p, "hourHand", 60, hour * 30 + 0.5);
  p.require(hourShown(p) == hour && minuteShown(p) == minute, "the waiting room's clock is set");
  p.back("Ep1_WaitingRoom");

  p.go("keys", "Ep1_ClockPuzzle");
  p.press("key1Hotspot");
  p.wait(100);
  p.press("key2Hotspot");
  p.require(p.sees("Both keys turn. Two clocks, one time. A door opens."), "the keys turn");
  p.arrive("Ep1_WaitingRoom");
  p.require(p.flag("ep1_ClockPuzzle_Completed"), "the clock door opens");
}

void pinLocks(Player& p) {
  p.go("pinLockPuzzle", "Ep1_PinlockRoom");
  enterCode(p, "pinLockA", "3961");
  p.require(p.sees("A green light. One lock open."), "lock A opens");
  p.wait(2200);
  enterCode(p, "pinLockB", "5087");
  p.require(p.flag("ep1_PinlockRoom_pinLockB_Unlocked"), "lock B opens");
  p.wait(2200);
  enterCode(p, "pinLockC", "2694");
  p.require(p.sees("The key turns. The door is open."), "the last lock opens the door");
  p.arrive("Ep1_WaitingRoom");
  p.wait(2200);
  p.require(p.flag("ep1_WaitingRoom_LaserRemoved"), "the laser is gone");
}

void waitingRoom(Player& p) {
  waitingRoomArrival(p);
  setTheClocks(p);
  pinLocks(p);
}

}  // namespace playthrough
