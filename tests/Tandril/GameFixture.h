// The game state under the real framework, on a virtual clock over real save
// files: a few screens of a small game (two rooms, front-end screens and the HUD),
// an inventory table, an icon sheet of four coloured frames, and hooks that count
// their calls. A run can be ended and started again over the same files.
#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tandril/Callbacks.h"
#include "Tandril/Events.h"
#include "Tandril/Game.h"
#include "Tandril/Hud.h"
#include "Tandril/Inventory.h"
#include "Tandril/fixture/FixtureGame.h"
#include "Tandril/olnar/Olnar.h"
#include "Tandril/olnar/SqliteBoxStorage.h"

namespace gamestate {

using namespace std::chrono_literals;
using platform::Millis;
using tandril::Value;

// A sheet of four 32 by 32 frames: red, green, blue, white.
inline void writeIconSheet(const std::filesystem::path& file) {
  // The painter is a rig of its own and goes when the function returns, so none of its rectangles
  // end up on the display under test.
  harness::PlatformRig painter(harness::testDisplay(480, 320));
  auto group = painter.display().newGroup();
  const platform::Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
  for (int i = 0; i < 4; ++i) {
    auto r = painter.display().newRect(32, 32, group.get());
    r->setFillColor(colours[i]);
    // x runs through 16, 48, 80 and 112, so the 32-wide rectangles stand edge to edge and each
    // fills one frame of the sheet. A gap or overlap would put a wrong colour into a frame.
    r->x = 16 + 32 * i;
    r->y = 16;
  }
  std::filesystem::create_directories(file.parent_path());
  // ASSERT_TRUE needs a function returning void and leaves only this one. When the fixture's
  // constructor calls it, a failed save is recorded but construction goes on.
  ASSERT_TRUE(painter.display().save(*group, file));
}

// Knows a single sheet by name, the one inventoryTable() asks for, and answers nullopt for other
// names. It cuts the sheet from the file on each request, so the file has to be written before the
// first one. The display is held by reference and must outlive this object.
class Sheets final : public tandril::ImageSheets {
 public:
  Sheets(platform::Display& display, std::filesystem::path file)
      : display_(display), file_(std::move(file)) {}
  std::optional<tandril::SheetData> getImageSheet(const std::string& name) override {
    if (name != "inventoryIcons") return std::nullopt;
    // Frame size and count must match what writeIconSheet() draws: four frames of 32 by 32.
    return tandril::SheetData{display_.newImageSheet(file_, 32, 32, 4), 32, 32};
  }

 private:
  platform::Display& display_;
  std::filesystem::path file_;
};

// The totals are kept apart from Hooks because open() passes a factory that makes a new Hooks on
// each call. Kept in the fixture, they add up over several runs and can be read after a Hooks is
// gone.
struct HookCounts {
  int starts = 0, resets = 0, ends = 0;
};

class Hooks final : public tandril::EventCallbacks {
 public:
  explicit Hooks(HookCounts& counts) : counts_(counts) {}
  void onGameStart() override { ++counts_.starts; }
  void onGameReset() override { ++counts_.resets; }
  void onGameEnd() override { ++counts_.ends; }

 private:
  HookCounts& counts_;
};

// The inventory table's shape, with the shipped bars' measures.
inline Value inventoryTable(const std::vector<std::pair<std::string, Value>>& items) {
  tandril::Record rows;
  // A repeated id keeps only its last row.
  for (const auto& [id, row] : items) rows[id] = row;
  const auto image = [](const char* file, double w, double h) {
    return Value::record({{"image", file}, {"width", w}, {"height", h}});
  };
  const auto button = [](double w, double h) {
    return Value::record({{"default", "b.png"}, {"highlighted", "bOver.png"}, {"width", w}, {"height", h}});
  };
  return Value::record({
      {"iconSheet", "inventoryIcons"},
      {"hudButton", Value::record()},
      {"views", Value::record({
                    {"small", Value::record({{"bar", image("bar.png", 349, 50)},
                                             {"previousButton", button(30, 40)},
                                             {"nextButton", button(30, 40)},
                                             {"itemHighlight", image("glow.png", 37, 37)},
                                             {"showTime", "500"},
                                             {"hideTime", "500"}})},
                    {"vertical", Value::record({{"bar", image("vbar.png", 89, 320)},
                                                {"previousButton", button(52, 34)},
                                                {"nextButton", button(52, 34)},
                                                {"itemHighlight", image("vglow.png", 57, 47)},
                                                {"showTime", "0"},
                                                {"hideTime", "500"}})},
                })},
      {"items", Value(std::make_shared<tandril::Record>(rows))},
  });
}

// The frame goes in as text and counts from 1 in sheet order, so item(3) shows the blue frame. An
// inventoryFrame already in extra is overwritten.
inline Value item(int frame, tandril::Record extra = {}) {
  extra["inventoryFrame"] = std::to_string(frame);
  return Value::record(std::move(extra));
}

// The constructor only lays out files, scene rows and tables and starts no run. A derived fixture
// first changes table if it needs to, then calls open(), and calls startGame() when it wants an
// inventory and a HUD.
class GameTest : public ::testing::Test {
 protected:
  explicit GameTest(const std::string& device = "desktop") : world(device) {
    writeIconSheet(world.resources / "games/TestGame/icons.png");
    table = inventoryTable({{"ep1_A", item(1)}, {"ep1_B", item(2)}, {"ep1_C", item(3)}, {"ep1_D", item(4)}});
    const auto back = fixture::element("backButton", {fixture::rect(0, 0, 40, 40)});
    const auto floor = fixture::element("floor", {fixture::rect(0, 0, 480, 320, {40, 40, 40})});
    for (const char* key : {"Ep1_StartingRoom", "Ep1_Corridor", "FrontEnd_MainMenu", "FrontEnd_Options",
                            "FrontEnd_LanguageSelection"}) {
      scene(key, fixture::layout({floor}));
    }
    scene("Hud", fixture::layout({back}));
  }
  ~GameTest() override { stop(); }

  // A scene needs three things that agree: a layout file, a row and registered code. For
  // "Ep1_Corridor" these are scenes/Ep1_Corridor.json, the row under that key, and the code name
  // "scenes.Ep1_Corridor".
  void scene(const std::string& key, const nlohmann::json& layout) {
    const std::string file = "scenes/" + key + ".json";
    std::filesystem::create_directories(world.resources / "games/TestGame/scenes");
    // The unnamed stream closes at the end of the statement, so the file is complete before a run
    // can read it.
    std::ofstream(world.resources / "games/TestGame" / file) << layout.dump();
    rows[key] = {"scenes." + key, file, std::nullopt};
    world.registry.add<tandril::SceneCode>("scenes." + key);
  }

  // A run of the game over the save files as they are, in the starting room.
  void open() {
    // The old run is torn down before a new storage opens on the same folder. Game state found
    // after open() has therefore come back from the files and not from memory.
    stop();
    auto storage = std::make_unique<tandril::SqliteBoxStorage>(world.documents.path());
    // The pointer has to be taken before the move on the next line, which gives the storage to
    // olnar.
    storage_ = storage.get();
    olnar = std::make_unique<tandril::Olnar>(std::move(storage), world.rig.clock);
    tandril = std::make_unique<tandril::Tandril>(
        tandril::FrameworkServices{world.rig.engine, *world.dirs, world.system}, world.registry,
        [this](tandril::Tandril& t, const std::string& dir, const std::string& name) {
          const auto lookup = [this](const std::string& name) -> std::optional<tandril::OverlayRow> {
            const auto it = overlays.find(name);
            return it == overlays.end() ? std::nullopt : std::optional(it->second);
          };
          // The tables are handed over when this factory runs, so a test that changes rows or
          // table must do so before open().
          tandril::GameData data{rows, table, lookup,
                                 [this](tandril::Tandril&) { return std::make_unique<Hooks>(hooks); }};
          auto g = std::make_unique<tandril::Game>(t, *olnar, dir, name, std::move(data));
          // The framework owns the game. The fixture keeps a plain pointer, which stop() clears.
          game = g.get();
          return g;
        },
        tandril::GameTables{}, tandril::Neighbours{&world.sounds, &sheets, &world.strings});
    // The name matches the games/TestGame folder that the constructor fills.
    cb().Core_LoadData("TestGame");
    cb().Core_EnableInput();
    go("Ep1_StartingRoom");
  }
  void stop() {
    // The order matters: the game was built with a reference to *olnar, so the framework that owns
    // the game goes before the boxes. Clearing game first leaves no pointer to a destroyed object.
    game = nullptr;
    tandril.reset();
    olnar.reset();
  }

  void go(const std::string& key) {
    cb().Core_ChangeScene(key);
    // Gives the change time to finish on the virtual clock, so a test can look at the new scene in
    // its next line.
    world.wait(100ms);
  }
  void startGame() {
    game->prepare();
    world.rig.engine.events().dispatch(tandril::GameStartedEvent{});
    // The HUD comes a little after the start event, and this wait covers the delay. A test that
    // wants the moment before it dispatches the event itself.
    world.wait(300ms);
  }

  tandril::Callbacks& cb() { return tandril->callbacks(); }
  // Looks the inventory up on each call, because a second game start replaces it. Like hud(), it
  // dereferences unchecked and needs a started game.
  tandril::Inventory& inventory() { return *game->inventory(); }
  tandril::Hud& hud() { return *game->hud(); }
  void wait(Millis t) { world.wait(t); }
  // The colour drawn now at a point of the content area.
  platform::Color pixel(double x, double y) {
    const platform::Screen& screen = world.rig.display().screen();
    const auto shot = world.rig.shot();
    // Content coordinates become screenshot pixels by taking off the screen's origin, then
    // scaling. With an origin of -40 and a scale of 2, content x 10 reads column 100.
    return shot->pixel(static_cast<int>((x - screen.originX()) * screen.deviceScale()),
                       static_cast<int>((y - screen.originY()) * screen.deviceScale()));
  }

  // What a box holds on disk now, read by a separate run of the boxes.
  nlohmann::json stored(const std::string& box) {
    // A second Olnar has none of the running game's memory, so changes not yet saved do not appear
    // here. The items are returned by value because the box goes with the reader.
    tandril::Olnar reader(std::make_unique<tandril::SqliteBoxStorage>(world.documents.path()),
                          world.rig.clock);
    tandril::OlnarBox* b = reader.newBox(box);
    b->load();
    return b->getItems();
  }

  // Declared first because the initialiser of sheets uses it, and so also destroyed last.
  fixture::World world;
  Sheets sheets{world.rig.display(), world.resources / "games/TestGame/icons.png"};
  HookCounts hooks;
  std::map<std::string, tandril::SceneRow> rows;
  Value table;
  // "hurt" points to a picture that exists, "noPower" to one that does not, for the case of an
  // unreadable file.
  std::map<std::string, tandril::OverlayRow> overlays{{"hurt", {"icons.png", std::nullopt, std::nullopt}},
                                                      {"noPower", {"missing.png", 100, 50}}};
  std::unique_ptr<tandril::Olnar> olnar;
  // Owned by olnar, so usable only while a run is open.
  tandril::SqliteBoxStorage* storage_ = nullptr;
  std::unique_ptr<tandril::Tandril> tandril;
  tandril::Game* game = nullptr;
};

}  // namespace gamestate
