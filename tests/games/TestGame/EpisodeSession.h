// The real episode run headless through the driver's commands, with the few moves
// a player makes: touch an element where the screen shows it, use an item from
// the bar on an element, start a new game from the menu.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "Tandril/Callbacks.h"
#include "Tandril/Framework.h"
#include "Tandril/Game.h"
#include "driver/Commands.h"
#include "games/TestGame/Episode.h"
#include "harness/GameRig.h"
#include "harness/TempDir.h"

namespace episode {

using nlohmann::ordered_json;

struct Session {
  // The game is episode 1 as shipped unless `make` gives another form of it.
  using GameMaker = std::function<tandril::GameDefinition()>;
  explicit Session(
      const harness::TempDir& saves, const char* mode = "final", const char* device = "desktop",
      GameMaker make = [] { return brimvale::episodeOne(); }, harness::FrameTimes frameTimes = {})
      : saveDir_(saves.path()),
        mode_(mode),
        device_(device),
        make_(std::move(make)),
        frameTimes_(std::move(frameTimes)) {
    open();
  }

  // Closes the game as closing its window does, and starts it again on the same
  // save folder, at the splash; `whileClosed`, when given, runs in between, when
  // no game holds the folder.
  void reopen(const std::function<void()>& whileClosed = {}) {
    run("quit");
    // The old game lets go of the save folder before the new one takes it.
    commands.reset();
    rig.reset();
    if (whileClosed) whileClosed();
    open();
  }

  ordered_json run(const std::string& line) {
    if (onCommand) onCommand(line);
    return commands->run(line).reply;
  }
  ordered_json state() { return run("state"); }
  ordered_json flags() { return state()["flags"]; }
  std::string scene() { return state()["scene"]; }
  // A flag as a condition: unset counts as false.
  bool flag(const std::string& name) {
    const auto f = flags();
    return f.contains(name) && !f[name].is_null() && f[name] != false;
  }
  void wait(int ms) { run("wait " + std::to_string(ms)); }

  tandril::Framework& framework() { return *rig->app().framework(); }
  tandril::Callbacks& callbacks() { return framework().callbacks(); }
  tandril::Game& game() { return *framework().runningGame(); }
  bool shown(const std::string& overlay) { return game().getOverlay(overlay) != nullptr; }

  // The element's state entry, on any live screen; null when there is none.
  ordered_json element(const std::string& name) {
    const ordered_json now = state();
    for (const auto& e : now["elements"]) {
      if (e["name"] == name) return e;
    }
    return nullptr;
  }

  // Touches the element where a touch reaches it alone. False when it cannot be
  // touched now.
  bool touch(const std::string& name) {
    const auto e = element(name);
    if (e.is_null() || e["point"].is_null()) return false;
    run("tap " + std::to_string(e["point"][0].get<double>()) + " " +
        std::to_string(e["point"][1].get<double>()));
    return true;
  }

  // Picks the item's icon in the bar, opening the bar first when need be and
  // turning its pages, forward to the last and back to the first, until the icon
  // shows. False when the item is not there to pick.
  bool select(const std::string& item) {
    auto now = state();
    if (!now["icons"].contains(item) && !now.contains("paging")) {
      if (!touch("inventoryButton")) return false;
      wait(600);
      now = state();
    }
    for (const char* way : {"next", "previous"}) {
      for (int page = 0; !now["icons"].contains(item) && page < 20; ++page) {
        if (!now.contains("paging") || !now["paging"].contains(way)) break;
        const auto at = now["paging"][way];
        run("tap " + std::to_string(at[0].get<double>()) + " " + std::to_string(at[1].get<double>()));
        wait(100);
        auto turned = state();
        const bool same = turned["icons"] == now["icons"];
        now = std::move(turned);
        if (same) break;  // no page further this way
      }
    }
    const auto icons = now["icons"];
    if (!icons.contains(item)) return false;
    run("tap " + std::to_string(icons[item][0].get<double>()) + " " +
        std::to_string(icons[item][1].get<double>()));
    wait(100);
    return true;
  }

  // Picks the item and touches the element with it.
  bool use(const std::string& item, const std::string& name) { return select(item) && touch(name); }

  // From the splash through the title to the main menu.
  void toMenu() {
    wait(3000);
    run("tap 240 160");
    wait(2000);
    ASSERT_EQ(scene(), "FrontEnd_MainMenu");
  }

  // From the splash through the title to the menu's New Game.
  void newGame() {
    toMenu();
    ASSERT_TRUE(touch("startButton"));
    wait(1500);
  }

  // Closes the game, starts it again and goes through the title to the menu's
  // Continue: the screen the save holds.
  void continueGame() {
    reopen();
    toMenu();
    ASSERT_TRUE(touch("continueButton"));
    wait(1500);
  }

  std::unique_ptr<harness::GameRig> rig;
  std::unique_ptr<driver::Commands> commands;
  // Sees every command line just before it runs: a test can keep what was played.
  std::function<void(const std::string&)> onCommand;

 private:
  void open() {
    std::string error;
    rig = harness::GameRig::create({.saveDir = saveDir_,
                                    .device = device_,
                                    .game =
                                        [mode = mode_, make = make_] {
                                          auto game = make();
                                          game.tables.buildData["Mode"] = mode;
                                          return game;
                                        },
                                    .frameTimes = frameTimes_},
                                   error);
    // Nothing of a session works without its game: the test ends here, not in a
    // crash at its first command.
    if (!rig) throw std::runtime_error("the game could not start: " + error);
    commands = std::make_unique<driver::Commands>(*rig);
  }

  std::filesystem::path saveDir_;
  std::string mode_;
  std::string device_;
  GameMaker make_;
  harness::FrameTimes frameTimes_;
};

inline bool contains(const ordered_json& list, const std::string& what) {
  for (const auto& v : list) {
    if (v == what) return true;
  }
  return false;
}

}  // namespace episode
