// A player who sees the screen and uses only touches and typing: every move is
// a touch where an element shows, a swipe across it, or text typed into the
// field on screen. Areas of the game are played one after another, one file each.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tandril/Scene.h"
#include "Tandril/Tandril.h"
#include "games/TestGame/EpisodeSession.h"
#include "platform/Engine.h"
#include "platform/display/Display.h"
#include "platform/display/Picture.h"
#include "platform/display/Text.h"
#include "platform/widgets/Alert.h"
#include "platform/widgets/TextButton.h"

namespace playthrough {

// Ends the run: what follows a failed move would only fail for its sake.
struct Stuck : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Player : public episode::Session {
 public:
  using Session::Session;

  void require(bool condition, const std::string& what) {
    if (!condition) throw Stuck(what + " (on " + scene() + ")");
  }

  // Waits until the element can be touched (a transition or a held input lock
  // may stand in the way), then touches it; fails the run when it never can.
  // A question box of the front end in the way is answered first.
  void press(const std::string& name, int patience = 3000) {
    for (int waited = 0;; waited += 100) {
      if (state()["inputOpen"] == true && touch(name)) return;
      if (answerQuestionBox()) continue;
      require(waited < patience, name + " cannot be touched");
      wait(100);
    }
  }

  // Presses, then waits for the screen that the press leads to.
  void go(const std::string& name, const std::string& scene) {
    press(name);
    arrive(scene);
  }

  void arrive(const std::string& key, int patience = 5000) {
    for (int waited = 0; this->scene() != key || state()["inputOpen"] != true; waited += 100) {
      require(waited < patience, "never reached " + key);
      wait(100);
    }
  }

  void back(const std::string& scene) { go("backButton", scene); }

  // Through a door of the house: its close-up, then a touch on the door.
  void enterRoom(const std::string& door, const std::string& room) {
    go(door, "Ep1_CloseUpDoor");
    run("tap 240 160");
    arrive(room);
  }

  // Out of a room: its door seen from the corridor, then the corridor.
  void leaveRoom(const std::string& corridor) {
    back("Ep1_CloseUpDoor");
    back(corridor);
  }

  // The back button, pressed screen after screen until the scene is reached.
  void backTo(const std::string& key, int screens = 8) {
    for (int pressed = 0; scene() != key; ++pressed) {
      require(pressed < screens, "the way back never reached " + key);
      const std::string from = scene();
      press("backButton");
      for (int waited = 0; scene() == from || state()["inputOpen"] != true; waited += 100) {
        require(waited < 5000, "the back button leads nowhere");
        wait(100);
      }
    }
  }

  // Picks the item in the bar and uses it on the element.
  void apply(const std::string& item, const std::string& name) {
    require(use(item, name), "cannot use " + item + " on " + name);
    wait(300);
  }

  // A drag across an element, from its touch point by (dx, dy), with the item
  // selected first when one is given.
  void swipe(const std::string& name, double dx, double dy) {
    const auto e = element(name);
    require(!e.is_null() && !e["point"].is_null(), name + " cannot be touched");
    const double x = e["point"][0], y = e["point"][1];
    run("down " + std::to_string(x) + " " + std::to_string(y));
    for (int step = 1; step <= 5; ++step) {
      run("move " + std::to_string(x + dx * step / 5) + " " + std::to_string(y + dy * step / 5));
    }
    run("up " + std::to_string(x + dx) + " " + std::to_string(y + dy));
    wait(300);
  }

  // Picks the item in the bar once the screen takes touches.
  void select(const std::string& item) {
    for (int waited = 0; state()["inputOpen"] != true; waited += 100) {
      require(waited < 3000, "the screen never took touches");
      wait(100);
    }
    require(Session::select(item), item + " is not in the bar");
  }

  // Nothing the game asked for since it was opened was missing: every text,
  // picture and sound was there.
  void expectNothingMissing() {
    const auto now = state();
    for (const auto& missing : now["missing"]) ADD_FAILURE() << "missing " << missing;
  }

  // Closes the window and chooses Continue: the game goes on where it was, with
  // everything held still held. `whileClosed` runs while no game is open.
  void quitAndContinue(const std::function<void()>& whileClosed = {}) {
    const std::string where = scene();
    const auto before = state();
    expectNothingMissing();
    reopen(whileClosed);
    wait(3000);
    run("tap 240 160");
    wait(2000);
    press("continueButton");
    arrive(where);
    const auto after = state();
    // The saved bar comes back in the item table's order, not the order of taking.
    const auto held = [](const episode::ordered_json& inventory) {
      std::vector<std::string> items = inventory;
      std::sort(items.begin(), items.end());
      return items;
    };
    require(held(after["inventory"]) == held(before["inventory"]),
            "the inventory changed across Continue: " + before["inventory"].dump() + " became " +
                after["inventory"].dump());
    for (const auto& [name, value] : before["flags"].items()) {
      // Flags of running audio and of the front end are the start-up's own.
      if (name.starts_with("Global_") || name.starts_with("SceneVisited_FrontEnd") ||
          name == "currentScreen" || name.find("MusicPlaying") != std::string::npos ||
          name.find("Channel") != std::string::npos) {
        continue;
      }
      require(after["flags"].contains(name) && after["flags"][name] == value, "flag " + name + " changed");
    }
  }

  // Goes home (unless at the main menu) to the hint screen and reads the names of
  // the bars that show their step as done: a bar, its title and its done picture
  // share a group.
  std::vector<std::string> doneHints() {
    if (scene() != "FrontEnd_MainMenu") go("homeButton", "FrontEnd_MainMenu");
    go("hintsButton", "FrontEnd_Hints");
    std::vector<std::string> names;
    auto walk = [&names](const platform::Group& group, auto&& self) -> void {
      bool done = false;
      std::string title;
      for (const auto& child : group.children()) {
        if (const auto* picture = dynamic_cast<const platform::Picture*>(child.get())) {
          done = done || (child->effectivelyVisible() && picture->file() &&
                          picture->file()->stem().string().starts_with("barComplete"));
        } else if (const auto* text = dynamic_cast<const platform::Text*>(child.get())) {
          if (text->text().starts_with("Show hint: ")) title = text->text().substr(11);
        } else if (const auto* inner = dynamic_cast<const platform::Group*>(child.get())) {
          self(*inner, self);
        }
      }
      if (done) names.push_back(title);
    };
    walk(rig->engine().display().stage().root(), walk);
    return names;
  }

  // The special glasses put on over this screen until the clue flag shows what
  // they found, then taken off again once they have settled.
  void lookThroughTheGlasses(const std::string& clue) {
    select("ep1_SpecialGlassesRoom_Glasses");
    require(flag(clue), "the glasses find nothing here");
    wait(600);
    select("ep1_SpecialGlassesRoom_Glasses");
    require(!flag("Ep1_SpecialGlasses_On"), "the glasses stay on");
  }

  // Answers the question box that phones and tablets put over the menu now and
  // then (whether the game is enjoyed): yes, and to rate it later. False when no
  // box shows.
  bool answerQuestionBox() {
    for (const char* label : {"Later", "Yes"}) {
      if (const auto* button = findButton(label)) {
        const auto c = button->contentBounds().centre();
        run("tap " + std::to_string(c.x) + " " + std::to_string(c.y));
        wait(300);
        return true;
      }
    }
    return false;
  }

  // How far right a game screen is drawn from where a 480-unit stage puts it: a
  // tall screen other than android's shows its elements 43 units further right,
  // in its wider middle; the front end stays where it is.
  double shift() {
    auto& t = framework().tandril();
    const tandril::Scene* current = t.getCurrentScene();
    return t.isTallNonAndroidDisplay() && current && !current->isInFrontEnd ? 43 : 0;
  }

  bool holds(const std::string& item) { return episode::contains(state()["inventory"], item); }
  bool sees(const std::string& text) { return episode::contains(state()["texts"], text); }

  // The visible text button with that label, on the stage above the screens.
  const platform::TextButton* findButton(const std::string& label) {
    return findOnTop<platform::TextButton>([&](const auto& button) { return button.label() == label; });
  }

  // Whether a question stands open above the screens, waiting for one of its
  // buttons; while it does, it takes every touch.
  bool questionOpen() {
    return findOnTop<platform::Alert>([](const auto& alert) { return alert.isOpen(); }) != nullptr;
  }

  // The last visible object of that kind on the stage above the screens that
  // `wanted` accepts; the groups of other kinds are looked into, those of that kind not.
  template <class Kind, class Wanted>
  const Kind* findOnTop(const Wanted& wanted) {
    const Kind* found = nullptr;
    auto walk = [&](const platform::Group& group, auto&& self) -> void {
      for (const auto& child : group.children()) {
        if (!child->effectivelyVisible()) continue;
        if (const auto* object = dynamic_cast<const Kind*>(child.get())) {
          if (wanted(*object)) found = object;
        } else if (const auto* inner = dynamic_cast<const platform::Group*>(child.get())) {
          self(*inner, self);
        }
      }
    };
    walk(rig->engine().display().stage().top(), walk);
    return found;
  }

  // What the player has read off a screen and keeps in mind for a later lock.
  std::map<std::string, int> noted;
};

// The areas. Each starts and ends on the screen its comment names; the
// playthrough calls them in the order the game is played.
void opening(Player& player);
void startingRoom(Player& player);
void menus(Player& player);
// From corridor A through the corridor-B wing and the starting room's bathroom, back to corridor A.
void corridorBWing(Player& player);
// From corridor B back to it: the sign under patient room 1's bed, through the glasses.
void underTheBed(Player& player);
// From corridor A to the card reader of corridor B, and through it to chapter 2's card.
void swipeTheCard(Player& player);
// Corridors C to E. From corridor C back to it: the offices with the staff sheet,
// the office computer's dream and search, the theatre, the nursery's tune, the jigsaw.
void offices(Player& player);
void officeComputer(Player& player);
void theatre(Player& player);
void nursery(Player& player);
void jigsaw(Player& player);
// From corridor C back to it: the first staff file's sign, through the glasses.
void filesThroughTheGlasses(Player& player);
// From corridor D back to it, holding the circuit board: the wiring and the library's keyboard.
void libraryKeyboard(Player& player);
// From the tablet's walking game's map to the chest and back to the tablet; and,
// holding the glasses, from the map to the west forest's sign and by the road
// east back to the tablet.
void walkingGame(Player& player);
void signInTheForest(Player& player);
// From corridor D back to it: the plan and the cupboard opened with its key for
// the circuit board; the radio fitted with its dial and tuned; both together.
void receptionCupboard(Player& player);
void receptionRadio(Player& player);
void reception(Player& player);
// From the reception once the terminal has released its steel door, holding the
// UV torch; back in corridor D.
void secretRoom(Player& player);
// Both start and end on the reception desk; the notepad comes first, for the
// password.
void receptionNotepad(Player& player);
void receptionTerminal(Player& player);
// What those two play on their own screens.
void rubTheNotepad(Player& player);
void logInAndReleaseTheDoor(Player& player);
// From corridor C into the TV room, its clues, and on into the tablet's walking
// game; and, back on the tablet from the walking game, out to corridor C.
void tvRoom(Player& player);
// From corridor C straight to the tablet and into its walking game.
void backToTheTablet(Player& player);
void leaveTvRoom(Player& player);
// The waiting room: the arrival from chapter 2's card; the clocks and the case of
// keys, which open the clock door; the three pin locks, which put out the laser;
// all three in turn. Each of the last two starts and ends on the waiting room.
void waitingRoomArrival(Player& player);
void setTheClocks(Player& player);
// From the reception back to it: the time its wall clock shows, read and noted.
void readTheReceptionClock(Player& player);
void pinLocks(Player& player);
void waitingRoom(Player& player);
// From the waiting room with the laser door gone, through the wing behind it to
// the crazy zone; and the same from corridor F.
void chapterTwoWing(Player& player);
void behindTheLaser(Player& player);
// Starts and ends on the waiting room, with the clock door open.
void chapterTwoRooms(Player& player);
void chapterThree(Player& player);
// Its three parts: from the card to corridor K; up in the lift to the observation
// room; from there to the credits.
void downUnderTheClinic(Player& player);
void upToTheObservationRoom(Player& player);
void intoTheLight(Player& player);
// Patient room 3 from corridor B: the first book opened at page 798, back to
// corridor B; and the three shelves of its bookcase, on to chapter 3's card.
void bookOfStones(Player& player);
void bookcase(Player& player);

}  // namespace playthrough
