// A small game walked, looted, saved and restarted through the driver's commands:
// the framework, the game state and the save boxes together, as a player and the
// acceptance scripts see them.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <fstream>

#include "Tandril/Callbacks.h"
#include "Tandril/Events.h"
#include "Tandril/Framework.h"
#include "Tandril/SceneElement.h"
#include "driver/Commands.h"
#include "harness/GameRig.h"
#include "harness/TempDir.h"

namespace {

using nlohmann::json;
using tandril::ItemRef;
using tandril::ItemUse;
using tandril::SceneElement;

// A hall whose lock takes the room's key.
class Hall final : public tandril::SceneCode {
 public:
  using SceneCode::SceneCode;
  // The target is checked first, so a wrong item gives NoEffect on the lock but Ignored on other
  // elements.
  ItemUse onItemUse(const ItemRef& item, SceneElement& target, double, double) override {
    if (target.name != "lock") return ItemUse::Ignored;
    if (item->id != "fixtureKey") return ItemUse::NoEffect;
    scene().tandril().callbacks().Game_SetFlag("fixtureOpened", true);
    return ItemUse::Used;
  }
};

void write(const std::filesystem::path& file, const json& content) {
  // An output stream does not create folders, so they are made first. The stream is a temporary
  // that closes at the end of its statement, which puts the file on disk before the game reads it.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << content.dump(1);
}

json rect(double x, double y, double w, double h) {
  return {{"type", "rectangle"}, {"x", x},      {"y", y},
          {"width", w},          {"height", h}, {"fillColour", {90, 90, 90}}};
}

json hotspot(double x, double y, double w, double h, const std::string& scene) {
  return {{"type", "sceneChangeHotspot"}, {"x", x}, {"y", y}, {"width", w}, {"height", h}, {"scene", scene}};
}

// The game's data folder: settings, two screens and their layouts.
void writeData(const std::filesystem::path& data) {
  write(data / "settings.json", json::object());
  // The folder carries the game's name, and the paths below it must match the layout paths given
  // in fixtureGame.
  const auto game = data / "games" / "Fixture";
  write(
      game / "scenes/room/layout.dat",
      {{"elements",
        {{{"name", "background"}, {"x", 0}, {"y", 0}, {"components", {rect(0, 0, 480, 320)}}},
         {{"name", "door"}, {"x", 200}, {"y", 60}, {"components", {hotspot(0, 0, 80, 160, "Fixture_Hall")}}},
         {{"name", "key"},
          {"x", 60},
          {"y", 220},
          {"canBePickedUp", true},
          {"inventoryID", "fixtureKey"},
          {"components", {rect(0, 0, 40, 20)}}}}}});
  // The names here are relied on elsewhere: the test taps "back", and Hall compares its target
  // with "lock".
  write(game / "scenes/hall/layout.dat",
        {{"elements",
          {{{"name", "back"}, {"x", 0}, {"y", 280}, {"components", {hotspot(0, 0, 480, 40, "Fixture_Room")}}},
           {{"name", "lock"}, {"x", 300}, {"y", 100}, {"components", {rect(0, 0, 60, 60)}}}}}});
}

tandril::GameDefinition fixtureGame() {
  tandril::GameDefinition g;
  g.name = "Fixture";
  // The name under which Hall is registered must equal the code name in the entry for
  // Fixture_Hall. The room's code name has no class registered in this function.
  g.registry.add<Hall>("scenes.hall.main");
  g.data = [](tandril::Framework&) {
    tandril::GameData d;
    d.scenes = {{"Fixture_Room", {"scenes.room.main", "scenes/room/layout.dat", std::nullopt}},
                {"Fixture_Hall", {"scenes.hall.main", "scenes/hall/layout.dat", std::nullopt}}};
    // The id fixtureKey ties three places together: this item, the inventoryID of the key in the
    // room's layout, and the check in Hall.
    d.inventory = tandril::Value::fromJson({{"iconSheet", "inventoryIcons"},
                                            {"views", json::object()},
                                            {"items", {{"fixtureKey", {{"inventoryFrame", "1"}}}}}});
    return d;
  };
  // What a start-up script does: load, prepare, start, and enter the first screen.
  g.start = [](tandril::Framework& f) {
    auto& cb = f.callbacks();
    cb.Core_LoadData("Fixture");
    cb.Game_Prepare();
    f.tandril().engine().events().dispatch(tandril::GameStartedEvent{});
    // Must come before loadScene, which returns null and changes nothing while the input is
    // closed.
    f.tandril().setInputOpen(true);
    f.tandril().loadScene("Fixture_Room");
  };
  return g;
}

struct Session {
  explicit Session(const harness::TempDir& saves, const harness::TempDir& data) {
    std::string error;
    rig = harness::GameRig::create(
        {.saveDir = saves.path(), .dataDir = data.path(), .game = [] { return fixtureGame(); }}, error);
    EXPECT_TRUE(rig) << error;
    commands = std::make_unique<driver::Commands>(*rig);
  }
  nlohmann::ordered_json run(const std::string& line) { return commands->run(line).reply; }
  // Asks for a fresh state on each call, so the answer reflects the last command. Gives null when
  // no live scene has an element of that name.
  nlohmann::ordered_json element(const std::string& name) {
    const auto state = run("state");
    for (const auto& e : state["elements"]) {
      if (e["name"] == name) return e;
    }
    return nullptr;
  }
  // Taps where the driver says a touch would reach the element.
  void tapOn(const std::string& name) {
    // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
    // without the tap.
    const auto e = element(name);
    ASSERT_FALSE(e.is_null()) << name;
    ASSERT_FALSE(e["point"].is_null()) << name << " cannot be reached";
    EXPECT_EQ(run(fmt::format("tap {} {}", e["point"][0].get<double>(), e["point"][1].get<double>()))["ok"],
              true);
  }
  std::unique_ptr<harness::GameRig> rig;
  // Declared after rig and so destroyed before it, as Commands keeps a reference to the rig.
  std::unique_ptr<driver::Commands> commands;
};

}  // namespace

TEST(FixtureGame, IsWalkedLootedSavedAndRestartedThroughTheDriver) {
  // Both folders outlive the two sessions below, which is how the second one finds what the first
  // one saved.
  harness::TempDir saves, data;
  writeData(data.path());
  {
    Session s(saves, data);
    auto state = s.run("state");
    EXPECT_EQ(state["scene"], "Fixture_Room");
    EXPECT_EQ(state["inputOpen"], true);
    EXPECT_EQ(s.element("door")["leadsTo"], "Fixture_Hall");
    EXPECT_EQ(s.element("key")["item"], "fixtureKey");

    s.tapOn("key");  // loot
    state = s.run("state");
    EXPECT_EQ(state["inventory"], nlohmann::ordered_json::array({"fixtureKey"}));
    // Holds if the key is listed with no reachable point, and also if it is not listed, since
    // indexing a null JSON value gives null again.
    EXPECT_TRUE(s.element("key")["point"].is_null()) << "a picked-up element is gone";

    s.tapOn("door");  // walk
    // Gives the change time to finish before the state is read and the next tap is made.
    s.run("wait 600");
    state = s.run("state");
    EXPECT_EQ(state["scene"], "Fixture_Hall");
    EXPECT_EQ(state["flags"]["SceneVisited_Fixture_Hall"], true);
    s.tapOn("back");  // leaving a screen saves the game
    EXPECT_EQ(s.run("state")["scene"], "Fixture_Room");
    EXPECT_EQ(s.run("quit")["ok"], true);
  }
  {
    Session again(saves, data);  // a new process on the same saves
    auto state = again.run("state");
    EXPECT_EQ(state["inventory"], nlohmann::ordered_json::array({"fixtureKey"}));
    EXPECT_EQ(state["flags"]["SceneVisited_Fixture_Hall"], true);
    EXPECT_TRUE(again.element("key")["point"].is_null()) << "the key stays picked up";
    EXPECT_EQ(again.run("jump Fixture_Hall")["ok"], true);
    EXPECT_EQ(again.run("state")["scene"], "Fixture_Hall");
    // A refused command answers with an error key in place of ok, and the session goes on to the
    // next line.
    EXPECT_TRUE(again.run("jump Nowhere").contains("error"));
    // The value is parsed as JSON and not kept as text, so the state gives back an object whose
    // field can be read by name.
    EXPECT_EQ(again.run("flag fixtureNote {\"seen\": 2}")["ok"], true);
    EXPECT_EQ(again.run("state")["flags"]["fixtureNote"]["seen"], 2);
  }
}
