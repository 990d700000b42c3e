// The languages: both tables hold the same keys, every text fits its place in
// each language, and the language chosen on its screen switches the game at once
// and outlives a quit.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "Tandril/HudMessage.h"
#include "games/TestGame/EpisodeSession.h"
#include "games/TestGame/config/GameData.h"
#include "platform/Engine.h"
#include "platform/display/Display.h"
#include "platform/display/Text.h"

namespace {

namespace fs = std::filesystem;
using episode::Session;
using nlohmann::json;

const fs::path data = fs::path(BRIMVALE_SOURCE_DIR) / "data";
const std::vector<std::string> languages{"english", "french"};

json readJson(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in, nullptr, false);
}

// Every key of a language: its table and its area files.
std::set<std::string> keysOf(const std::string& language) {
  std::set<std::string> keys;
  auto take = [&keys](const json& table) {
    if (!table.is_object()) return;
    for (const auto& [key, text] : table.items()) keys.insert(key);
  };
  take(readJson(data / (language + ".language")));
  for (const auto& file : fs::directory_iterator(data / "strings" / language)) {
    if (file.path().extension() == ".json") take(readJson(file.path()));
  }
  return keys;
}

std::string missingFrom(const std::set<std::string>& have, const std::set<std::string>& want) {
  std::string list;
  for (const auto& key : want) {
    if (!have.contains(key)) list += "\n  " + key;
  }
  return list;
}

TEST(Languages, BothTablesHoldTheSameKeys) {
  const auto english = keysOf("english"), french = keysOf("french");
  const std::string noFrench = missingFrom(french, english);
  const std::string noEnglish = missingFrom(english, french);
  EXPECT_TRUE(noFrench.empty()) << "keys with English but no French text:" << noFrench;
  EXPECT_TRUE(noEnglish.empty()) << "keys with French but no English text:" << noEnglish;
}

struct Place {
  std::string key, font, where;
  double size = 13, width = 0;
  double height = 0;     // the box's height; 0 for one line only
  bool oneLine = false;  // a label on a plate: it may not wrap
};

// The places the front end and the rooms give texts: labels of the layouts (one
// line on a button's plate, within the height where one is given), the banner
// that a touched thing's description and the rooms' spoken lines take (at most
// the banner's two lines), the hints' cards, and the front end's question boxes.
std::vector<Place> places() {
  std::vector<Place> found;
  for (const auto& file : fs::recursive_directory_iterator(data / "games/TestGame/scenes")) {
    if (file.path().filename() != "layout.dat") continue;
    const json layout = readJson(file.path());
    for (const auto& e : layout.value("elements", json::array())) {
      if (e.contains("description")) {
        found.push_back({e["description"].get<std::string>(), "Com4t Sans Medium",
                         fs::relative(file.path(), data).string() + " " + e.value("name", "") + " banner", 15,
                         tandril::HudMessage::textWidth, tandril::HudMessage::bandHeight});
      }
      bool plate = false;
      for (const auto& c : e.value("components", json::array()))
        plate = plate || c.value("type", "") == "image";
      for (const auto& c : e.value("components", json::array())) {
        if (c.value("type", "") != "label" || !c.contains("width")) continue;
        Place p{c.value("text", ""), c.value("font", "Helvetica"),
                fs::relative(file.path(), data).string() + " " + e.value("name", "")};
        p.size = c.value("size", 13.0);
        p.width = c["width"].get<double>();
        p.height = c.value("height", 0.0);
        p.oneLine = plate && p.height == 0;
        if (p.oneLine || p.height > 0) found.push_back(p);
      }
    }
  }
  // The banner lines the rooms' code speaks or shows by key.
  const std::regex banner{R"re(\b(?:speech|info|HUD_Show\w*Text)\("(\w+)")re"};
  const fs::path code = fs::path(BRIMVALE_SOURCE_DIR) / "src/games/TestGame";
  for (const auto& file : fs::recursive_directory_iterator(code)) {
    if (file.path().extension() != ".cpp") continue;
    std::ostringstream source;
    source << std::ifstream(file.path()).rdbuf();
    const std::string text = source.str();
    for (std::sregex_iterator m(text.begin(), text.end(), banner), end; m != end; ++m) {
      found.push_back({(*m)[1].str(), "Com4t Sans Medium",
                       fs::relative(file.path(), code).string() + " banner", 15,
                       tandril::HudMessage::textWidth, tandril::HudMessage::bandHeight});
    }
  }
  const json hints = readJson(data / "games/TestGame/scenes/frontend/hints/hints.json");
  for (const auto& h : hints) {
    const std::string index = std::to_string(h["index"].get<int>());
    found.push_back({"Ep1_FrontEnd_Hints_Hint" + index, "Lithos Pro", "hint " + index,
                     h.value("fontSize", 18.0), 400, 100});
  }
  // Titles take one line of the box; captions stay between the title and the answers.
  for (const char* title : {"FrontEnd_ExitGameAlert_Title", "Ep1_FrontEnd_Options_ResetGameMessage_Title",
                            "FontEnd_EnjoyingGamePopup_Title", "FontEnd_RateGamePopup_Title",
                            "FontEnd_ProvideFeedbackPopup_Title", "Ep1_Generic_DeletePhotoMessage_Title",
                            "Ep1_Generic_ClearPhotoMessage_Title"}) {
    found.push_back({title, "visitor1.ttf", "popup title", 22, 240, 0, true});
  }
  for (const auto& [caption, size] :
       std::vector<std::pair<const char*, double>>{{"FrontEnd_ExitGameAlert_Caption", 15.4},
                                                   {"FrontEnd_ExitGameAlert_CaptionUnsaved", 15.4},
                                                   {"Ep1_FrontEnd_Options_ResetGameMessage_Message", 15.4},
                                                   {"FontEnd_EnjoyingGamePopup_Caption", 15.4},
                                                   {"FontEnd_RateGamePopup_Caption", 15.4 * 0.75},
                                                   {"FontEnd_ProvideFeedbackPopup_Caption", 15.4 * 0.75},
                                                   {"Ep1_Generic_DeletePhotoMessage_Message", 15.4},
                                                   {"Ep1_Generic_ClearPhotoMessage_Message", 15.4}}) {
    found.push_back({caption, "visitor1.ttf", "popup caption", size, 240, 70});
  }
  return found;
}

TEST(Languages, EveryTextFitsItsPlaceInEachLanguage) {
  harness::TempDir saves;
  Session s(saves);
  auto& display = s.rig->engine().display();
  auto& cb = s.callbacks();
  const auto all = places();
  ASSERT_GT(all.size(), 60u);
  for (const std::string& language : languages) {
    for (const Place& p : all) {
      const auto text = cb.Language_GetString(p.key, language);
      // A text shown as written, and a key the other table test reports.
      if (!text || *text == "NO STRING") continue;
      SCOPED_TRACE(language + ": " + p.where + " " + p.key);
      const std::string font = cb.System_GetAndroidFontName(p.font);
      if (p.oneLine) {
        const auto line = display.newText(*text, font, p.size);
        EXPECT_LE(line->localBounds().width(), p.width) << *text;
        line->removeSelf();
      } else {
        const auto box = display.newText(*text, font, p.size, p.width);
        EXPECT_LE(box->localBounds().height(), p.height) << *text;
        box->removeSelf();
      }
    }
  }
}

TEST(Languages, AChoiceSwitchesTheGameAtOnceAndOutlivesAQuit) {
  harness::TempDir saves;
  Session s(saves);
  s.toMenu();
  ASSERT_TRUE(s.touch("languagesButton"));
  s.wait(1000);
  ASSERT_EQ(s.scene(), "FrontEnd_LanguageSelection");
  EXPECT_TRUE(s.element("backButton")["point"].is_array()) << "entered from the menu";
  EXPECT_TRUE(s.element("continueButton")["point"].is_null());
  EXPECT_TRUE(episode::contains(s.state()["texts"], "Choose a language"));

  // The English element is touched first: the current language, so no sound.
  const auto state = s.state();
  std::vector<json> choices;
  for (const auto& e : state["elements"]) {
    if (e["name"] == "language") choices.push_back(e);
  }
  ASSERT_EQ(choices.size(), 2u);
  auto tapAt = [&s](const json& e) {
    s.run("tap " + std::to_string(e["point"][0].get<double>()) + " " +
          std::to_string(e["point"][1].get<double>()));
  };
  tapAt(choices[0]);
  EXPECT_FALSE(episode::contains(s.state()["sounds"], "genericClick"));
  tapAt(choices[1]);
  const auto after = s.state();
  EXPECT_TRUE(episode::contains(after["sounds"], "genericClick"));
  EXPECT_TRUE(episode::contains(after["texts"], "Choisissez une langue"));
  EXPECT_EQ(after["flags"]["currentLanguage"], "french");

  ASSERT_TRUE(s.touch("backButton"));
  s.wait(1000);
  EXPECT_TRUE(episode::contains(s.state()["texts"], "Nouvelle partie"));
  EXPECT_TRUE(s.element("flagFrench")["point"].is_array());
  EXPECT_TRUE(s.element("flagEnglish")["point"].is_null());

  s.reopen();  // quit from the menu: the next launch speaks French
  s.toMenu();
  EXPECT_TRUE(episode::contains(s.state()["texts"], "Nouvelle partie"));
}

}  // namespace

namespace {

// The game's hint file: numbered from 1 without gaps, each hint with a test that
// names an item or a screen of the game, and none on photos, which the menu's
// backdrop takes too.
TEST(HintFile, EveryHintHasATestThatTheGameCanMeet) {
  const json hints = readJson(data / "games/TestGame/scenes/frontend/hints/hints.json");
  ASSERT_TRUE(hints.is_array());
  ASSERT_GT(hints.size(), 40u);
  const auto scenes = brimvale::config::sceneTable("Linux");
  const tandril::Value items = brimvale::config::inventoryTable()["items"];
  int expected = 0;
  for (const auto& h : hints) {
    SCOPED_TRACE(h.dump());
    EXPECT_EQ(h["index"], ++expected);
    EXPECT_FALSE(h.contains("photo"));
    EXPECT_TRUE(h.contains("flag") || h.contains("item") || h.contains("scene"));
    if (h.contains("scene")) {
      EXPECT_TRUE(scenes.contains(h["scene"])) << "no screen " << h["scene"];
    }
    if (h.contains("item") && h["item"] != "uvTorch") {
      EXPECT_FALSE(items[h["item"].get<std::string>()].isNil()) << "no item " << h["item"];
    }
  }
}

}  // namespace
