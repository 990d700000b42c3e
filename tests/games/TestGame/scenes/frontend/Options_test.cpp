// The options in the real game: the sliders set and apply their settings bar by
// bar, the settings outlive a quit from the menus, and a reset asks first, then
// empties the saved game and the photos.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Tandril/AudioManager.h"
#include "Tandril/MusicManager.h"
#include "games/TestGame/EpisodeSession.h"
#include "platform/files/Directories.h"

namespace {

namespace fs = std::filesystem;
using episode::Session;

constexpr double sliderX = 256;
constexpr double brightnessY = 35.5, sfxY = 105, musicY = 175;

void toOptions(Session& s) {
  s.toMenu();
  ASSERT_TRUE(s.touch("optionsButton"));
  s.wait(1000);
  ASSERT_EQ(s.scene(), "FrontEnd_Options");
}

void tap(Session& s, double x, double y) {
  s.run("tap " + std::to_string(x) + " " + std::to_string(y));
  s.wait(50);
}

double number(Session& s, const std::string& flag) { return s.flags()[flag].get<double>(); }

TEST(Options, SlidersSetAndApplyTheirSettingsBarByBar) {
  harness::TempDir saves;
  Session s(saves);
  toOptions(s);
  s.state();  // forget the sounds so far
  tap(s, sliderX + 9.1 * 3, musicY);
  EXPECT_TRUE(episode::contains(s.state()["sounds"], "button2"));
  struct Case {
    double x;
    double value;
  };
  // Bar i is centred 9.1 × i right of the slider; the left part of the first bar is nothing.
  for (const Case c : {Case{182, 1}, Case{91, 0.5}, Case{11, 0.05}, Case{6, 0}, Case{9.1 * 7, 0.35}}) {
    SCOPED_TRACE(c.x);
    tap(s, sliderX + c.x, musicY);
    EXPECT_DOUBLE_EQ(number(s, "Global_MusicVolume"), c.value);
    auto& audio = s.framework().audio();
    EXPECT_NEAR(*audio.getVolume(tandril::Channels::BackgroundMusic), c.value, 1e-6);
    // What the music returns to after the radio or a scene track has ducked it.
    EXPECT_DOUBLE_EQ(s.framework().music().getBackgroundMusicVolume(), c.value);
  }

  tap(s, sliderX + 6, brightnessY);
  EXPECT_DOUBLE_EQ(number(s, "Global_BrightnessLevel"), 0);
  tap(s, sliderX + 9.1 * 20, brightnessY);
  EXPECT_DOUBLE_EQ(number(s, "Global_BrightnessLevel"), 1);
  tap(s, sliderX + 9.1 * 4, sfxY);
  EXPECT_DOUBLE_EQ(number(s, "Global_SFXVolume"), 0.2);
  tap(s, sliderX + 9.1 * 4 + 4.5, sfxY);  // between two bars: nothing
  EXPECT_DOUBLE_EQ(number(s, "Global_SFXVolume"), 0.2);

  // Back to the menu and out of the game: the settings come back on the next launch.
  ASSERT_TRUE(s.touch("backButton"));
  s.wait(1000);
  EXPECT_EQ(s.scene(), "FrontEnd_MainMenu");
  s.reopen();
  toOptions(s);
  EXPECT_DOUBLE_EQ(number(s, "Global_MusicVolume"), 0.35);
  EXPECT_DOUBLE_EQ(number(s, "Global_SFXVolume"), 0.2);
  EXPECT_NEAR(*s.framework().audio().getVolume(tandril::Channels::BackgroundMusic), 0.35, 0.35)
      << "the menu music fades in to the setting";
}

TEST(Options, ResetAsksFirstThenEmptiesTheGameAndThePhotos) {
  harness::TempDir saves;
  Session s(saves);
  s.newGame();
  s.wait(20000);  // through the opening into the first room
  s.run("jump Ep1_StartingRoom");
  s.wait(1500);
  s.run("give ep1_StartingRoom_Knife");
  s.run("flag ep1_Game_HasBeenStarted true");
  const auto& dirs = s.rig->app().directories();
  const fs::path photos = dirs.path("photos/photo", platform::Directory::Documents);
  fs::create_directories(photos);
  std::ofstream(photos / "1.jpg") << "picture";
  s.run("key escape");  // to the menu, which keeps a picture of the room
  s.wait(2000);
  ASSERT_EQ(s.scene(), "FrontEnd_MainMenu");
  ASSERT_TRUE(fs::exists(dirs.path("mainMenuBack.jpg", platform::Directory::Documents)));
  ASSERT_TRUE(s.touch("optionsButton"));
  s.wait(1000);

  ASSERT_TRUE(s.touch("resetGameButton"));
  EXPECT_TRUE(episode::contains(s.state()["texts"], "Start again?"));
  tap(s, 240 + 45, 160 + 45);  // No
  EXPECT_FALSE(episode::contains(s.state()["texts"], "Start again?"));
  EXPECT_TRUE(s.flag("ep1_Game_HasBeenStarted"));

  ASSERT_TRUE(s.touch("resetGameButton"));
  tap(s, 240 - 45, 160 + 45);  // Yes
  s.wait(1500);
  EXPECT_EQ(s.scene(), "FrontEnd_MainMenu");
  EXPECT_FALSE(s.flag("ep1_Game_HasBeenStarted"));
  EXPECT_TRUE(s.state()["inventory"].empty());
  EXPECT_DOUBLE_EQ(number(s, "Global_MusicVolume"), 0.3);
  EXPECT_FALSE(fs::exists(dirs.path("photos", platform::Directory::Documents)));
  EXPECT_FALSE(fs::exists(dirs.path("mainMenuBack.jpg", platform::Directory::Documents)));
  EXPECT_TRUE(s.element("startButton")["point"].is_array()) << "start, not continue, is offered";
  EXPECT_TRUE(s.state()["inputOpen"]);

  s.reopen();  // and the saves are empty for good
  s.toMenu();
  EXPECT_FALSE(s.flag("ep1_Game_HasBeenStarted"));
  EXPECT_FALSE(s.flag("SceneVisited_Ep1_StartingRoom"));
}

}  // namespace
