// The game, table, language and log calls.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include "Tandril/CallsRig.h"
#include "Tandril/GameNetworkManager.h"
#include "harness/LogCapture.h"

namespace calls {
namespace {

TEST(GameCalls, FlagsVisitsPhotosAndTheFrontEndMark) {
  Rig r;
  r.start();
  auto& cb = r.cb();
  cb.Game_SetFlag("ep1_Door_Open", "false");
  EXPECT_EQ(cb.Game_GetFlag("ep1_Door_Open"), Value("false"));
  EXPECT_TRUE(cb.Game_GetFlag("ep1_Door_Open").truthy()) << "a text is set whatever it says";
  EXPECT_TRUE(cb.Game_GetFlag("ep1_Never").isNil());

  cb.Game_SetFlag("SceneVisited_Ep1_StartingRoom", true);
  cb.Game_SetFlag("PhotoTaken_Ep1_Bathroom", true);
  EXPECT_EQ(cb.Game_HasSceneBeenVisited("Ep1_StartingRoom"), Value(true));
  EXPECT_TRUE(cb.Game_HasSceneBeenVisited("Ep1_Bathroom").isNil());
  EXPECT_EQ(cb.Game_HasPhotoBeenTaken("Ep1_Bathroom"), Value(true));

  EXPECT_EQ(cb.Game_GetDataDirectory(), "games/Brimvale");
  EXPECT_EQ(cb.Game_GetDataDirectory('.'), "games.Brimvale");

  EXPECT_EQ(cb.Game_GetIsInFrontEnd(), std::nullopt);
  cb.Game_SetIsInFrontEnd(true);
  EXPECT_EQ(cb.Game_GetIsInFrontEnd(), true);
  cb.Game_SetIsInFrontEnd(false);
  EXPECT_EQ(cb.Game_GetIsInFrontEnd(), false);
}

TEST(GameCalls, AnyWriteOfTheTutorialFlagEndsTheTutorialAndOpensInput) {
  for (const Value& written : {Value(true), Value(false), Value("yes"), Value{}}) {
    Rig r;
    r.start();
    r.cb().Core_DisableInput();
    r.cb().Game_SetFlag("ep1_CameraTutorial_Active", written);
    EXPECT_EQ(r.cb().Game_GetFlag("ep1_CameraTutorial_Active"), Value(false));
    EXPECT_EQ(r.cb().Game_GetFlag("ep1_CameraTutorialStage"), Value(10));
    EXPECT_TRUE(r.tandril->inputOpen());
  }
}

TEST(GameCalls, TablesLiveInTheDataBoxOfTheirNameUntilDeleted) {
  Rig r;
  r.start();
  auto& cb = r.cb();
  const Value table = Value::record({{"strokes", Value::list({1, 2, 3})}});
  cb.Utils_SaveOutTable("photo_3", table);
  EXPECT_EQ(cb.Utils_ReadInTable("photo_3").asRecord(), table.asRecord()) << "the same table, not a copy";
  EXPECT_EQ(cb.Game_RetrieveData("photo_3", "table").asRecord(), table.asRecord());

  cb.Game_StoreData("photo_3", "caption", "door");
  const Value box = cb.Game_RetrieveData("photo_3");
  ASSERT_TRUE(box.isRecord());
  EXPECT_EQ(box["caption"], Value("door"));
  EXPECT_EQ(box["table"].asRecord(), table.asRecord());

  cb.Utils_DeleteTable("photo_3");
  EXPECT_TRUE(cb.Utils_ReadInTable("photo_3").isNil());
  EXPECT_EQ(cb.Game_RetrieveData("photo_3", "caption"), Value("door"));
  cb.Game_RemoveData("photo_3", "caption");
  EXPECT_TRUE(cb.Game_RetrieveData("photo_3", "caption").isNil());
}

TEST(GameCalls, WithoutAGameEveryCallIsQuiet) {
  Rig r;
  r.tandril = std::make_unique<tandril::Tandril>(tandril::FrameworkServices{r.rig.engine, r.dirs, r.system},
                                                 tandril::SceneCodeRegistry{}, nullptr);
  auto& cb = r.cb();
  cb.Game_SetFlag("ep1_CameraTutorial_Active", true);
  cb.Utils_SaveOutTable("photo_1", Value::record());
  cb.Game_Reset();
  EXPECT_TRUE(cb.Game_GetFlag("ep1_CameraTutorialStage").isNil());
  EXPECT_TRUE(cb.Utils_ReadInTable("photo_1").isNil());
  EXPECT_EQ(cb.Game_GetDataDirectory(), std::nullopt);
  EXPECT_EQ(cb.Game_GetOverlay("hurt"), nullptr);
}

TEST(GameCalls, AResetEmptiesTheGameAndSetsTheAppAndBuildFlagsAgain) {
  Rig r;
  r.start({{"Name", "Brimvale"}}, {{"Type", "HD"}, {"Mode", "final"}});
  auto& cb = r.cb();
  cb.Game_SetFlag("ep1_Door_Open", true);
  cb.Utils_SaveOutTable("photo_1", Value::record());
  cb.Game_Reset();
  EXPECT_EQ(r.game->resets, 1);
  EXPECT_TRUE(cb.Game_GetFlag("ep1_Door_Open").isNil());
  EXPECT_TRUE(cb.Utils_ReadInTable("photo_1").isNil());
  EXPECT_EQ(cb.Game_GetFlag("App_Name"), Value("Brimvale"));
  EXPECT_EQ(cb.Game_GetFlag("Build_Type"), Value("HD"));
  EXPECT_EQ(cb.Game_GetFlag("Build_Mode"), Value("final"));
}

TEST(LanguageCalls, LookUpAndChangeOnlyToALanguageThatExists) {
  Rig r;
  r.languages({{"english", {{"GameName", "Brimvale"}, {"Ep1_Yes", "Yes"}}}, {"french", {{"Ep1_Yes", "Oui"}}}},
              "english");
  r.start();
  auto& cb = r.cb();
  harness::LogCapture log;
  EXPECT_EQ(cb.Language_GetSupportedLanguageNames(), (std::vector<std::string>{"english", "french"}));
  EXPECT_EQ(cb.Language_GetSupportedLanguages().at("french").at("Ep1_Yes"), "Oui");
  EXPECT_EQ(cb.Language_GetLanguage(), "english");
  EXPECT_EQ(cb.Language_GetString("Ep1_Yes"), "Yes");
  EXPECT_EQ(cb.Language_GetString("Ep1_Yes", "french"), "Oui");
  EXPECT_EQ(cb.Language_GetString("Ep1_Missing"), "NO STRING");
  EXPECT_EQ(cb.Language_GetString("Ep1_Yes", "klingon"), std::nullopt);

  cb.Language_SetLanguage("klingon");
  EXPECT_TRUE(log.has("Lexora: Language not found: klingon"));
  EXPECT_EQ(cb.Language_GetLanguage(), "english");
  EXPECT_TRUE(cb.Game_GetFlag("currentLanguage").isNil());

  cb.Language_SetLanguage("french");
  EXPECT_EQ(cb.Language_GetLanguage(), "french");
  EXPECT_EQ(cb.Game_GetFlag("currentLanguage"), Value("french"));
  EXPECT_EQ(cb.Language_GetString("Ep1_Yes"), "Oui");
  EXPECT_EQ(cb.Language_GetString("GameName"), "NO STRING");
}

TEST(GameNetworkCalls, ScoresAndAchievementsReachTheGameNetworkOnlyWhereThereIsOne) {
  struct Service final : tandril::GameNetworkService {
    void submitScore(const std::string& category, double value) override {
      sent.push_back(fmt::format("score {} {}", category, value));
    }
    void unlockAchievement(const std::string& id, double percent, bool banner) override {
      sent.push_back(fmt::format("achievement {} {} {}", id, percent, banner));
    }
    std::vector<std::string> sent;
  } service;
  Rig r;
  r.start();
  r.cb().GameNetwork_SetHighScore("fastest", 312);
  tandril::GameNetworkManager manager(&service);
  r.cb().attach({.gameNetwork = &manager});
  r.cb().GameNetwork_SetHighScore("fastest", 312);
  r.cb().GameNetwork_UnlockAchievement("ep1_escaped");
  r.cb().GameNetwork_UnlockAchievement("ep1_halfway", 50);
  EXPECT_EQ(service.sent, (std::vector<std::string>{"score fastest 312", "achievement ep1_escaped 100 true",
                                                    "achievement ep1_halfway 50 true"}));
}

TEST(DebugCalls, PrintJoinsItsValuesWithTabsInTheLog) {
  Rig r;
  r.start();
  harness::LogCapture log;
  r.cb().Debug_Print({"stage", 3, true, Value{}, Value::record({{"a", 1}})});
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0], "stage\t3\ttrue\tnull\t{\"a\":1}");
}

}  // namespace
}  // namespace calls
