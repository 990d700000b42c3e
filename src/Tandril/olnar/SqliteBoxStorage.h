// Save boxes on disk: each stored name is an SQLite file of that name in the
// documents folder, holding one table of rows (items, header) of which the last
// counts.
//
// A save of several boxes is made all-or-nothing: every new file is written beside
// its box as "<file>.next" and flushed; then a commit list naming them is written
// and flushed, which is the moment the save happens; then each is renamed over its
// box, and the list removed. Opening the folder finishes a save whose list is there
// and discards any ".next" file without one, so a process killed at any step leaves
// the whole old set or the whole new set.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "Tandril/olnar/BoxStorage.h"

namespace tandril {

class SqliteBoxStorage final : public BoxStorage {
 public:
  static constexpr std::string_view commitListName = "olnar.commit";
  static constexpr std::string_view asideSuffix = ".next";

  // Finishes or discards a save that an earlier run left half done.
  explicit SqliteBoxStorage(std::filesystem::path documents);

  [[nodiscard]] std::optional<StoredBox> read(const std::string& storeName) override;
  bool write(std::span<const BoxWrite> writes) override;
  bool append(const BoxWrite& write) override;
  bool remove(const std::string& storeName) override;

  // Called at each step of a save at which a crash leaves a distinct state on disk.
  // Tests stop the process there.
  void setStepHook(std::function<void()> hook) { stepHook_ = std::move(hook); }

 private:
  [[nodiscard]] std::optional<std::filesystem::path> pathOf(const std::string& storeName) const;
  void recover();
  void recoverIfPending();
  void step() const {
    if (stepHook_) stepHook_();
  }

  std::filesystem::path documents_;
  std::function<void()> stepHook_;
};

}  // namespace tandril
