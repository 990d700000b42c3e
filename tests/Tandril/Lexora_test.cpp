/*
 * Writes small language files into a temporary folder, lets Lexora take them in through
 * initiate(), then checks lookups, language switches and the logged messages. The fixture builds
 * Lexora while the folder is still empty, so a test has to write its files before it calls
 * initiate().
 */
#include "Tandril/ext/Lexora.h"

#include <gtest/gtest.h>

#include <fstream>

#include "harness/LogCapture.h"
#include "harness/TempDir.h"

namespace {

using tandril::Lexora;

class Localisation : public ::testing::Test {
 protected:
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // initiate() looks for it.
  void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

  // Stays above lexora: members are built in order, and lexora's initialiser needs the folder's
  // path.
  harness::TempDir dir;
  harness::LogCapture log;
  Lexora lexora{dir.path()};
};

TEST_F(Localisation, LooksKeysUpInTheCurrentOrANamedLanguage) {
  write("language.lexora", R"({"languages": ["english", "german", "french"], "default": "english"})");
  write("english.language", R"({"Ep1_Generic_Yes": "Yes", "Ep1_Count": 3})");
  write("french.language", R"({"Ep1_Generic_Yes": "Oui"})");
  lexora.initiate();

  // German is listed in language.lexora but has no german.language file, so it is left out of the
  // supported names.
  EXPECT_EQ(lexora.getSupportedLanguageNames(), (std::vector<std::string>{"english", "french"}));
  EXPECT_EQ(lexora.getCurrentLanguageName(), "english");
  EXPECT_EQ(lexora.getString("Ep1_Generic_Yes"), "Yes");
  EXPECT_EQ(lexora.getString("Ep1_Missing"), "NO STRING");
  EXPECT_EQ(lexora.getString("Ep1_Count"), "NO STRING") << "a number is no text";
  EXPECT_TRUE(log.has("Ep1_Count"));
  EXPECT_EQ(lexora.getString("Ep1_Generic_Yes", "french"), "Oui");
  EXPECT_EQ(lexora.getCurrentLanguageName(), "english") << "asking another language changes nothing";

  // An unknown language gives nullopt, whereas an unknown key in a loaded language gives the text
  // "NO STRING".
  EXPECT_EQ(lexora.getString("Ep1_Generic_Yes", "german"), std::nullopt);
  EXPECT_TRUE(log.has("Lexora: Language not supported: german"));
  EXPECT_FALSE(lexora.setCurrentLanguage("german"));
  EXPECT_TRUE(log.has("Lexora: Language not found: german"));
  EXPECT_EQ(lexora.getCurrentLanguageName(), "english");
  EXPECT_TRUE(lexora.setCurrentLanguage("french"));
  EXPECT_EQ(lexora.getString("Ep1_Generic_Yes"), "Oui");
}

TEST_F(Localisation, WithoutLanguagesNothingIsCurrent) {
  lexora.initiate();
  EXPECT_TRUE(log.has("Lexora: No default language set in language.lexora"));
  EXPECT_FALSE(lexora.setCurrentLanguage("english"));
  EXPECT_TRUE(log.has("Lexora: Language not found: english"));
  EXPECT_EQ(lexora.getString("Ep1_Generic_Yes"), std::nullopt);
  EXPECT_TRUE(log.has("Lexora: Current language not set via lexora:setCurrentLanguage(name)"));
}

TEST_F(Localisation, ADefaultThatFailedToLoadLeavesNoCurrentLanguageQuietly) {
  write("language.lexora", R"({"languages": ["english", 7], "default": "english"})");
  write("english.language", "{not json");
  lexora.initiate();
  EXPECT_EQ(lexora.getCurrentLanguage(), nullptr);
  EXPECT_FALSE(log.has("Language not found"));
}

}  // namespace

TEST_F(Localisation, EachAreasOwnFileJoinsItsLanguage) {
  write("language.lexora", R"({"languages": ["english"], "default": "english"})");
  write("english.language", R"({"Ep1_Generic_Yes": "Yes"})");
  // write() makes no folders, and an ofstream aimed at a missing one fails without throwing.
  std::filesystem::create_directories(dir / "strings" / "english");
  write("strings/english/frontend.json", R"({"FrontEnd_TapAnywhere": "Tap anywhere"})");
  // Lies beside a good file to show that one unreadable part does not cost the language its other
  // texts.
  write("strings/english/broken.json", "not json");
  lexora.initiate();
  EXPECT_EQ(lexora.getString("Ep1_Generic_Yes"), "Yes");
  EXPECT_EQ(lexora.getString("FrontEnd_TapAnywhere"), "Tap anywhere");
}
