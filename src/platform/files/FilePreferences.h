// The preference store kept as one JSON object in a file of the documents
// folder. Every change rewrites the whole file atomically, so a crash leaves
// either the old preferences or the new, and a change that cannot be written is
// not made at all.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/files/Preferences.h"

namespace platform {

class FilePreferences final : public Preferences {
 public:
  // Reads the file; a missing one is an empty store, a damaged one too, with a
  // log line (it is replaced on the next change).
  explicit FilePreferences(std::filesystem::path file);

  [[nodiscard]] std::optional<std::string> get(const std::string& key) const override;
  bool set(const std::string& key, const std::string& value) override;
  // True when the key is gone afterwards, also when it was never there.
  bool remove(const std::string& key) override;

 private:
  bool store(const std::map<std::string, std::string>& values);

  std::filesystem::path file_;
  std::map<std::string, std::string> values_;
};

}  // namespace platform
