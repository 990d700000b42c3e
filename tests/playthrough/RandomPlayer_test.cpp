// The random player let loose from every stage of the playthrough: the steps are
// played from New Game, and after each one the save folder, closed, is copied and
// a second game on the copy continues it and takes the random moves. The run is
// the same for the same seed. Under the sanitizers this also finds every crash
// and leak the moves lead to.
//
// By default each stage gets a short run. For a long run by hand:
//   BRIMVALE_RANDOM_ACTIONS=N   moves from each stage (default 200)
//   BRIMVALE_RANDOM_SEED=S      the seed (default 1); each stage derives its own
//   BRIMVALE_RANDOM_STAGES=A-B  only stages A to B, counted from 0 (default all)
// e.g. a million moves over the 29 stages:
//   BRIMVALE_RANDOM_ACTIONS=34500 build/release/brimvale-tests --gtest_filter='RandomPlayer.*'
#include <gtest/gtest.h>

#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "playthrough/RandomPlayer.h"
#include "playthrough/Steps.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace playthrough {

namespace {

std::uint64_t setting(const char* name, std::uint64_t otherwise) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtoull(text, nullptr, 10) : otherwise;
}

// What is being done now, for the report of a crash: kept where a signal
// handler can write it without allocating.
char doing[1024] = "";

void sayWhatWasBeingDone() {
  constexpr char head[] = "\nrandom player: the last move begun was: ";
  [[maybe_unused]] auto a = write(2, head, sizeof head - 1);
  [[maybe_unused]] auto b = write(2, doing, std::strlen(doing));
  [[maybe_unused]] auto c = write(2, "\n", 1);
}

extern "C" void onCrash(int signal) {
  sayWhatWasBeingDone();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void note(const std::string& what) {
  const std::size_t n = std::min(what.size(), sizeof doing - 1);
  std::memcpy(doing, what.data(), n);
  doing[n] = '\0';
}

struct Settings {
  std::uint64_t seed = setting("BRIMVALE_RANDOM_SEED", 1);
  std::uint64_t actions = setting("BRIMVALE_RANDOM_ACTIONS", 200);
  std::size_t firstStage = 0, lastStage = SIZE_MAX;
  // Checked after every round of moves, and at the end.
  static constexpr std::uint64_t round = 100;

  Settings() {
    if (const char* stages = std::getenv("BRIMVALE_RANDOM_STAGES"); stages && *stages) {
      char* end = nullptr;
      firstStage = lastStage = std::strtoull(stages, &end, 10);
      if (*end == '-') lastStage = std::strtoull(end + 1, nullptr, 10);
    }
  }
};

// Ends the playthrough once the last stage asked for has been played.
struct Enough {};

// The random moves from one stage, on a copy of its save folder.
void playAtRandom(const std::filesystem::path& stageSaves, std::size_t stage, const std::string& where,
                  const Settings& settings) {
  harness::TempDir saves;
  std::filesystem::copy(stageSaves, saves.path(), std::filesystem::copy_options::recursive);
  const std::uint64_t seed = settings.seed * 1000003 + stage;
  std::cout << "random player: stage " << stage << " on " << where << ", seed " << seed << ", "
            << settings.actions << " moves" << std::endl;
  Player player(saves);
  try {
    player.wait(3000);
    player.run("tap 240 160");
    player.wait(2000);
    player.go("continueButton", where);
  } catch (const Stuck& stuck) {
    ADD_FAILURE() << "stage " << stage << " cannot be continued: " << stuck.what();
    return;
  }
  RandomPlayer random(player, seed);
  const auto failed = [&](std::uint64_t move, const std::string& what) {
    std::string moves;
    for (const auto& m : random.recent()) moves += "\n  " + m;
    ADD_FAILURE() << "stage " << stage << " (" << where << "), seed " << seed << ", after move " << move
                  << ": " << what << "\nthe last moves:" << moves;
  };
  for (std::uint64_t move = 1; move <= settings.actions; ++move) {
    note("stage " + std::to_string(stage) + ", seed " + std::to_string(seed) + ", move " +
         std::to_string(move));
    try {
      const std::string did = random.act();
      note("stage " + std::to_string(stage) + ", seed " + std::to_string(seed) + ", move " +
           std::to_string(move) + " done (" + did + "), then the game's frames");
      if (move % Settings::round == 0 || move == settings.actions) {
        note("stage " + std::to_string(stage) + ", seed " + std::to_string(seed) + ", settling after move " +
             std::to_string(move));
        if (const auto wrong = random.settleAndCheck()) return failed(move, *wrong);
      }
    } catch (const std::exception& e) {
      return failed(move, e.what());
    }
  }
  note("stage " + std::to_string(stage) + " closing");
  player.expectNothingMissing();
}

TEST(RandomPlayer, FromEveryStageOfThePlaythroughLeavesAPlayableGame) {
  const Settings settings;
  for (const int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(s, onCrash);
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(sayWhatWasBeingDone);
#endif
  harness::TempDir saves;
  Player player(saves);
  try {
    play(player, false, [&](Player& p, std::size_t stage) {
      // A chapter card and the credits are not where Continue goes back to.
      if (stage > settings.lastStage) throw Enough{};
      const std::string where = p.scene();
      if (stage < settings.firstStage || stage > settings.lastStage || where == "Ep1_NewChapter" ||
          where == "FrontEnd_Credits") {
        return;
      }
      p.quitAndContinue([&] { playAtRandom(saves.path(), stage, where, settings); });
    });
  } catch (const Enough&) {
    // The stages asked for are behind.
  } catch (const Stuck& stuck) {
    FAIL() << "the playthrough itself: " << stuck.what();
  }
}

}  // namespace

}  // namespace playthrough
