// The game process, brimvale-drive, started on a save folder and driven line by
// line, for the tests that kill it or hand it damaged files: a crash there ends
// only that process, and shows in how it ended.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

extern char** environ;

namespace playthrough {

// The game process: the one built beside this test, or BRIMVALE_DRIVE.
inline const char* drivePath() {
  const char* path = std::getenv("BRIMVALE_DRIVE");
  return path != nullptr ? path : BRIMVALE_DRIVE;
}

// The game process, driven line by line.
class GameProcess {
 public:
  explicit GameProcess(const std::filesystem::path& saves) {
    int in[2], out[2];
    EXPECT_EQ(pipe2(in, O_CLOEXEC), 0);
    EXPECT_EQ(pipe2(out, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string dir = saves.string();
    const char* argv[] = {drivePath(), "--save-dir", dir.c_str(), nullptr};
    EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, const_cast<char**>(argv), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    to_ = fdopen(in[1], "w");
    from_ = fdopen(out[0], "r");
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;
  ~GameProcess() {
    reap();
    if (from_ != nullptr) std::fclose(from_);
  }

  // The answer, or nothing once the process is gone.
  std::optional<nlohmann::json> ask(const std::string& line) {
    if (std::fprintf(to_, "%s\n", line.c_str()) < 0 || std::fflush(to_) != 0) return std::nullopt;
    std::string answer;
    for (int c; (c = std::fgetc(from_)) != '\n';) {
      if (c == EOF) return std::nullopt;
      answer.push_back(static_cast<char>(c));
    }
    return nlohmann::json::parse(answer, nullptr, false);
  }

  // Kills the process unless it has ended already; true when it was killed.
  bool kill() {
    const std::lock_guard lock(mutex_);
    if (ended_) return false;
    ::kill(pid_, SIGKILL);
    killed_ = true;
    return true;
  }

  // Waits for the end; true when it ended by itself with status 0.
  bool reap() {
    int status = 0;
    {
      const std::lock_guard lock(mutex_);
      if (ended_) return cleanExit_;
    }
    if (to_ != nullptr) std::fclose(to_);
    to_ = nullptr;
    waitpid(pid_, &status, 0);
    const std::lock_guard lock(mutex_);
    ended_ = true;
    cleanExit_ = !killed_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    ending_ = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                  : "exit status " + std::to_string(WEXITSTATUS(status));
    return cleanExit_;
  }

  // How the process ended, once reaped.
  [[nodiscard]] const std::string& ending() const { return ending_; }

 private:
  pid_t pid_ = -1;
  FILE* to_ = nullptr;
  FILE* from_ = nullptr;
  std::mutex mutex_;
  bool ended_ = false, killed_ = false, cleanExit_ = false;
  std::string ending_;
};

}  // namespace playthrough
