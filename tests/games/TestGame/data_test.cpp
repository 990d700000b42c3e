// The game's data against itself, for every screen that has a layout: each opens
// with nothing missing; each hotspot leads to a screen that exists and can be
// reached by a touch; and each text key, sound and picture that the code or a
// layout names exists. It grows by itself with every room.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "Tandril/Scene.h"
#include "Tandril/Tandril.h"
#include "games/TestGame/EpisodeSession.h"
#include "games/TestGame/config/GameData.h"

namespace {

namespace fs = std::filesystem;
using episode::Session;
using nlohmann::json;

const fs::path source = BRIMVALE_SOURCE_DIR;
const fs::path gameData = source / "data/games/TestGame";

std::string read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every match of the pattern's first group in the game's code, with where it is.
std::vector<std::pair<std::string, std::string>> inCode(const std::regex& pattern) {
  std::vector<std::pair<std::string, std::string>> found;
  for (const auto& entry : fs::recursive_directory_iterator(source / "src/games/TestGame")) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    const std::string text = read(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
      found.emplace_back((*it)[1].str(), entry.path().filename().string());
    }
  }
  return found;
}

struct Screen {
  std::string key;
  fs::path layout;
};

// The screens of the scene table whose layout exists.
std::vector<Screen> screensWithLayouts() {
  std::vector<Screen> screens;
  for (const auto& [key, row] : brimvale::config::sceneTable("Linux")) {
    const fs::path layout = gameData / row.layout;
    if (fs::exists(layout)) screens.push_back({key, layout});
  }
  return screens;
}

json layoutOf(const Screen& screen) { return json::parse(read(screen.layout), nullptr, false); }

// Screens that open over another: those the code opens as overlays and those a
// layout's hotspot opens so.
std::set<std::string> overlayKeys() {
  std::set<std::string> keys{"PhotoAlbum"};
  for (const auto& [key, where] : inCode(std::regex(R"(Core_LoadOverlayScene\(\s*"([^"]+)\")")))
    keys.insert(key);
  for (const Screen& screen : screensWithLayouts()) {
    for (const auto& e : layoutOf(screen).value("elements", json::array())) {
      for (const auto& c : e.value("components", json::array())) {
        if (c.value("type", "") == "sceneChangeHotspot" && c.value("isOverlay", false))
          keys.insert(c["scene"]);
      }
    }
  }
  return keys;
}

// A text shown as written rather than a key of the string tables: keys join words
// with underscores.
bool isText(const std::string& s) { return s.find('_') == std::string::npos; }

// A sound's file, by the resource table's rule.
bool soundExists(const std::string& name) {
  std::string key = name;
  std::replace(key.begin(), key.end(), '-', '_');
  const auto table = brimvale::config::resourceTable();
  for (const char* kind : {"sounds", "streams"}) {
    const tandril::Value file = table[kind][key];
    if (file.isString() && fs::exists(gameData / file.asString())) return true;
  }
  return false;
}

TEST(GameData, EveryScreenOpensWithNothingMissingAndItsHotspotsLeadSomewhereReachable) {
  harness::TempDir saves;
  Session s(saves);
  s.newGame();
  const auto overlays = overlayKeys();
  auto& tandril = s.framework().tandril();
  std::size_t missingSoFar = s.state()["missing"].size();
  int opened = 0;
  for (const Screen& screen : screensWithLayouts()) {
    SCOPED_TRACE(screen.key);
    if (screen.key == "Hud") continue;
    if (overlays.contains(screen.key)) {
      s.run("jump Ep1_StartingRoom_FarSide");
      s.wait(700);
      s.callbacks().Core_LoadOverlayScene(screen.key, tandril::OverlayEffect::None, std::nullopt, "SceneCode",
                                          false);
    } else {
      s.run("jump " + screen.key);
    }
    s.wait(700);
    ++opened;
    const auto state = s.state();
    const auto& missing = state["missing"];
    for (std::size_t i = missingSoFar; i < missing.size(); ++i) ADD_FAILURE() << "missing " << missing[i];
    missingSoFar = missing.size();

    tandril::Scene* scene =
        overlays.contains(screen.key) ? tandril.getOverlayScene(screen.key) : tandril.getCurrentScene();
    ASSERT_NE(scene, nullptr);
    for (const auto& e : state["elements"]) {
      if (e["leadsTo"].is_null()) continue;
      const std::string target = e["leadsTo"];
      EXPECT_NE(tandril.getSceneData(target), nullptr) << e["name"] << " leads to no screen " << target;
      const tandril::SceneElement* element = scene->getElement(e["name"]);
      const bool shown = element && element->getVisual()->effectivelyVisible();
      if (shown) {
        EXPECT_FALSE(e["point"].is_null()) << e["name"] << " cannot be touched";
      }
    }
    if (overlays.contains(screen.key)) s.callbacks().Core_RemoveOverlayScene(screen.key);
    s.wait(700);
  }
  EXPECT_GT(opened, 5);
}

TEST(GameData, EveryTextKeySoundAndPictureNamedExists) {
  harness::TempDir saves;
  Session s(saves);
  auto& tandril = s.framework().tandril();
  auto& display = s.rig->engine().display();
  // A key that code numbers (a line of a book) stands for its first.
  auto hasText = [&tandril](const std::string& key) {
    return isText(key) || tandril.localise(key) != key || tandril.localise(key + "1") != key + "1";
  };

  for (const Screen& screen : screensWithLayouts()) {
    SCOPED_TRACE(screen.layout.string());
    const json layout = layoutOf(screen);
    ASSERT_FALSE(layout.is_discarded());
    for (const auto& e : layout.value("elements", json::array())) {
      for (const char* field : {"description", "speech"}) {
        if (e.contains(field)) {
          EXPECT_TRUE(hasText(e[field])) << e["name"] << " " << e[field];
        }
      }
      const json messages = e.value("noEffectMessages", json::object());
      for (const auto& [item, text] : messages.items()) {
        EXPECT_TRUE(hasText(text)) << e["name"] << " " << text;
      }
      for (const char* field : {"pickupSound"}) {
        if (e.contains(field)) {
          EXPECT_TRUE(soundExists(e[field])) << e["name"] << " " << e[field];
        }
      }
      for (const auto& c : e.value("components", json::array())) {
        const std::string type = c.value("type", "");
        if (type == "image") {
          const fs::path file = gameData / c.value("path", "");
          EXPECT_TRUE(fs::exists(file)) << c["path"];
          // Drawn in its own proportions: a picture stretched out of shape looks wrong.
          const auto size = display.imageSize(file);
          if (size && c.contains("width") && c.contains("height") && size->height > 0 && c["height"] > 0) {
            const double drawn = c["width"].get<double>() / c["height"].get<double>();
            EXPECT_NEAR(drawn / (size->width / size->height), 1, 0.03)
                << c["path"] << " is drawn out of shape";
          }
        }
        if (type == "label") {
          EXPECT_TRUE(hasText(c.value("text", ""))) << c["text"];
        }
        if (c.contains("soundName")) {
          EXPECT_TRUE(soundExists(c["soundName"])) << c["soundName"];
        }
        if (c.contains("door") && c["door"].contains("back")) {
          EXPECT_TRUE(
              fs::exists(gameData / "scenes/episode1/closeUpDoor" / c["door"]["back"].get<std::string>()))
              << c["door"];
        }
      }
    }
  }

  const std::regex texts(R"((?:info|speech|HUD_Show\w*Text)\(\s*"([^"]+)\")");
  const std::regex textFields(R"(\.text = "([^"]+)\")");
  for (const auto& pattern : {texts, textFields}) {
    for (const auto& [key, where] : inCode(pattern)) EXPECT_TRUE(hasText(key)) << key << " in " << where;
  }
  const std::regex sounds(R"((?:play|Audio_PlaySFX|Audio_PlaySound)\(\s*"([^"]+)\")");
  const std::regex soundFields(R"(\.sound = "([^"]+)\")");
  for (const auto& pattern : {sounds, soundFields}) {
    for (const auto& [name, where] : inCode(pattern))
      EXPECT_TRUE(soundExists(name)) << name << " in " << where;
  }
  for (const auto& [file, where] : inCode(std::regex(R"("(scenes/[^"]+\.(?:png|jpg))\")"))) {
    EXPECT_TRUE(fs::exists(gameData / file)) << file << " in " << where;
  }
}

}  // namespace
