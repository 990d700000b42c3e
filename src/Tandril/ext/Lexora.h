// The localisation tables: every text of the game in each language, and the answer
// to "what does this key say in the current language". The settings file
// language.lexora lists the languages and names the default; each language has a
// JSON table of key to text in <name>.language.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandril {

class Lexora {
 public:
  using StringTable = std::map<std::string, std::string, std::less<>>;

  // What a key without a string in the table answers; the caller shows the key.
  static constexpr std::string_view noString = "NO STRING";

  // The files are read from `directory`, by `initiate`.
  explicit Lexora(std::filesystem::path directory) : directory_(std::move(directory)) {}

  // Reads the settings and every listed language. A language whose file is missing
  // or not JSON is skipped; entries that are not texts are skipped with a log line.
  void initiate();

  [[nodiscard]] const std::vector<std::string>& getSupportedLanguageNames() const {
    return supportedLanguages_;
  }
  [[nodiscard]] const std::map<std::string, StringTable, std::less<>>& getSupportedLanguages() const {
    return languages_;
  }
  [[nodiscard]] const StringTable* getLanguage(std::string_view name) const;

  // False, with a log line, when the language is not loaded; the current one stays.
  bool setCurrentLanguage(std::string_view name);
  [[nodiscard]] const StringTable* getCurrentLanguage() const { return current_; }
  [[nodiscard]] const std::optional<std::string>& getCurrentLanguageName() const { return currentName_; }

  // The text of the key in the named language, or in the current one when none is
  // named; "NO STRING" when the table lacks the key; nothing, with a log line, when
  // there is no such language.
  [[nodiscard]] std::optional<std::string> getString(
      std::string_view key, std::optional<std::string_view> language = std::nullopt) const;

 private:
  std::filesystem::path directory_;
  std::map<std::string, StringTable, std::less<>> languages_;
  std::vector<std::string> supportedLanguages_;
  const StringTable* current_ = nullptr;
  std::optional<std::string> currentName_;
};

}  // namespace tandril
