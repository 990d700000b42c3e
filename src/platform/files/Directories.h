// The game's three folders: the read-only data folder it ships with, the
// documents folder that holds the player's saves and photos, and a temporary
// folder of its own for this run. Opening them also claims the documents folder
// for this game alone and proves that it can be written, so that a problem is
// one clear line at start-up rather than lost saves later.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/Folders.h"
#include "platform/files/InstanceLock.h"

namespace platform {

// A folder made for this run under the system's temporary folder, removed with
// its contents when the object goes.
class TemporaryFolder {
 public:
  static std::optional<TemporaryFolder> create(std::string& error);
  TemporaryFolder(TemporaryFolder&& other) noexcept;
  TemporaryFolder& operator=(TemporaryFolder&& other) noexcept;
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  explicit TemporaryFolder(std::filesystem::path path) : path_(std::move(path)) {}
  void removeNow();
  std::filesystem::path path_;
};

class Directories {
 public:
  // Nothing, with `error` ready to print, when the data folder is missing or the
  // documents folder cannot be created, cannot be written or is in use by another
  // game.
  static std::optional<Directories> open(const std::filesystem::path& resources,
                                         const std::filesystem::path& documents, std::string& error);

  [[nodiscard]] const std::filesystem::path& root(Directory directory) const;
  // The three paths as a plain value.
  [[nodiscard]] Folders folders() const { return {resources_, documents_, temporary_.path()}; }
  // `name` is relative to the folder, with "/" between parts.
  [[nodiscard]] std::filesystem::path path(std::string_view name, Directory directory) const;

 private:
  Directories(std::filesystem::path resources, std::filesystem::path documents, InstanceLock lock,
              TemporaryFolder temporary)
      : resources_(std::move(resources)),
        documents_(std::move(documents)),
        lock_(std::move(lock)),
        temporary_(std::move(temporary)) {}

  std::filesystem::path resources_;
  std::filesystem::path documents_;
  InstanceLock lock_;
  TemporaryFolder temporary_;
};

// Where the documents live unless the player names another folder:
// $XDG_DATA_HOME/brimvale, or ~/.local/share/brimvale without it.
[[nodiscard]] std::filesystem::path defaultDocumentsFolder();

}  // namespace platform
