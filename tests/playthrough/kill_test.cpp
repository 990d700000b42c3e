// The game process killed at random moments of play loses no completed save.
//
// The playthrough's first steps are played once here, in this process, keeping
// every command and every state of the save folder that a crash could leave:
// after each command, and at each step of each save (what a game opening the
// folder then would find). The same commands then drive the game process,
// brimvale-drive, which is killed at a random moment; the folder it leaves must
// hold whole files that give one of the states between the last save completed
// before the command in flight and the last one of that command, and Continue
// must take the game up there. The game runs on a virtual clock with a fixed
// seed, so the process plays exactly what was recorded.
//
// BRIMVALE_KILLS sets the number of kills (a few by default) and, from 40 on,
// plays the whole playthrough; BRIMVALE_KILL_SEED picks the moments, and
// BRIMVALE_DRIVE names another game process to kill.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Tandril/olnar/SqliteBoxStorage.h"
#include "harness/TempDir.h"
#include "platform/files/AtomicFile.h"
#include "playthrough/GameProcess.h"
#include "playthrough/Steps.h"

namespace playthrough {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

// What the folder holds as a game would read it: each box's items by file name,
// and each other file's bytes.
struct Saved {
  std::map<std::string, json> boxes;
  std::map<std::string, std::string> files;
  friend bool operator==(const Saved&, const Saved&) = default;
};

// Pictures are not saves: a photograph cut off by a crash is only a picture lost.
// Nor is a "<file>.writing" that a crash left beside its file: the file is whole,
// and the next write of it starts the scratch file afresh.
bool isPicture(const fs::path& file) {
  const auto ext = file.extension();
  return ext == ".jpg" || ext == ".png";
}

void copyFolder(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::create_directories(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

// Reads a copy of the folder, finishing or dropping a save left half done as the
// game does on opening it. Adds to `faults` what a game would find damaged.
Saved readSaved(const fs::path& folder, std::vector<std::string>& faults) {
  harness::TempDir copy;
  copyFolder(folder, copy.path());
  tandril::SqliteBoxStorage storage(copy.path());
  Saved saved;
  for (const auto& entry : fs::recursive_directory_iterator(copy.path())) {
    if (!entry.is_regular_file()) continue;
    const auto relative = fs::relative(entry.path(), copy.path()).string();
    if (entry.path().extension() == ".olnar") {
      const auto box = storage.read(relative);
      if (!box || !box->exists || !box->header) {
        faults.push_back(relative + " is not a whole box");
        continue;
      }
      // A box with no items is one never saved: a first start writes each empty box
      // in turn.
      if (!box->items.empty()) saved.boxes[relative] = box->items;
    } else if (!isPicture(entry.path()) && entry.path().extension() != ".writing") {
      saved.files[relative] = platform::readFile(entry.path()).value_or("");
    }
  }
  for (const auto& entry : fs::recursive_directory_iterator(copy.path())) {
    const auto name = entry.path().filename().string();
    if (name.find(".damaged") != std::string::npos) faults.push_back(name + " was left");
  }
  return saved;
}

// Names the files in which two states differ.
std::string difference(const Saved& a, const Saved& b) {
  std::string out;
  for (const auto& [name, items] : a.boxes) {
    if (!b.boxes.contains(name) || b.boxes.at(name) != items) out += " " + name;
  }
  for (const auto& [name, bytes] : a.files) {
    if (!b.files.contains(name) || b.files.at(name) != bytes) out += " " + name;
  }
  for (const auto& [name, _] : b.boxes) {
    if (!a.boxes.contains(name)) out += " " + name;
  }
  for (const auto& [name, _] : b.files) {
    if (!a.files.contains(name)) out += " " + name;
  }
  return out;
}

// The commands played, split where the game was closed, and every state of the
// folder in order, with the index of the last one reached by the end of each
// command.
struct Recording {
  std::vector<std::vector<std::string>> segments{{}};
  std::vector<Saved> states;
  std::vector<std::size_t> reachedBy;  // per command, counted across segments
};

Recording record(const std::vector<Step>& steps, const harness::TempDir& saves) {
  Recording r;
  std::vector<std::string> faults;
  const auto keep = [&] {
    auto now = readSaved(saves.path(), faults);
    if (r.states.empty() || !(r.states.back() == now)) r.states.push_back(std::move(now));
  };
  keep();
  Player player(saves);
  bool hooked = false;  // until the game is closed and opened again
  const auto hook = [&](std::function<void()> f) {
    if (player.rig) {
      dynamic_cast<tandril::SqliteBoxStorage&>(player.framework().olnar().storage()).setStepHook(f);
    }
  };
  player.onCommand = [&](const std::string& line) {
    if (!hooked) hook(keep);
    hooked = true;
    keep();
    if (!r.reachedBy.empty()) r.reachedBy.back() = r.states.size() - 1;
    r.segments.back().push_back(line);
    r.reachedBy.push_back(r.states.size() - 1);
    if (line == "quit") {
      r.segments.emplace_back();
      hooked = false;
    }
  };
  try {
    for (const Step& step : steps) {
      step.play(player);
      if (player.scene() != "Ep1_NewChapter" && player.scene() != "FrontEnd_Credits")
        player.quitAndContinue();
    }
  } catch (const Stuck& stuck) {
    ADD_FAILURE() << stuck.what();
  }
  // Closed at the end as after every step, so that every segment ends with the game's own close.
  player.run("quit");
  player.onCommand = {};
  hook({});
  keep();
  r.reachedBy.back() = r.states.size() - 1;
  if (r.segments.back().empty()) r.segments.pop_back();
  for (const auto& fault : faults) ADD_FAILURE() << "while recording: " << fault;
  return r;
}

// Kills the process after a delay unless told first that it is done.
class Killer {
 public:
  Killer(GameProcess& drive, std::chrono::microseconds after)
      : thread_([this, &drive, after] {
          std::unique_lock lock(mutex_);
          if (!done_.wait_for(lock, after, [this] { return finished_; })) killed_ = drive.kill();
        }) {}
  Killer(const Killer&) = delete;
  Killer& operator=(const Killer&) = delete;
  ~Killer() { stop(); }

  // True when the process was killed.
  bool stop() {
    {
      const std::lock_guard lock(mutex_);
      finished_ = true;
    }
    done_.notify_all();
    if (thread_.joinable()) thread_.join();
    return killed_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false, killed_ = false;
  std::thread thread_;
};

// From the splash to the menu, then Continue: the game must come back on the
// saved screen holding the saved items.
void expectContinueFrom(const fs::path& saves, const Saved& saved) {
  GameProcess drive(saves);
  drive.ask("wait 3000");
  drive.ask("tap 240 160");
  drive.ask("wait 2000");
  const auto flags = saved.boxes.contains("flags.olnar") ? saved.boxes.at("flags.olnar") : json::object();
  if (!flags.contains("Global_CurrentScreenName")) {
    EXPECT_EQ(drive.ask("state").value_or(json{})["scene"], "FrontEnd_MainMenu");
  } else {
    const std::string where = flags["Global_CurrentScreenName"];
    const auto menu = drive.ask("state").value_or(json{});
    json point;
    for (const auto& e : menu["elements"]) {
      if (e["name"] == "continueButton") point = e["point"];
    }
    ASSERT_TRUE(point.is_array()) << "no Continue on the menu, with " << where << " saved";
    drive.ask("tap " + point[0].dump() + " " + point[1].dump());
    json now;
    for (int waited = 0; waited < 8000; waited += 200) {
      drive.ask("wait 200");
      now = drive.ask("state").value_or(json{});
      if (now["scene"] == where && now["inputOpen"] == true) break;
    }
    EXPECT_EQ(now["scene"], where) << "Continue did not go back to the saved screen";
    std::set<std::string> held, saved_held;
    for (const auto& item : now["inventory"]) held.insert(item.get<std::string>());
    if (saved.boxes.contains("inventory1.olnar")) {
      for (const auto& [item, on] : saved.boxes.at("inventory1.olnar").items()) {
        if (on == true) saved_held.insert(item);
      }
    }
    EXPECT_EQ(held, saved_held) << "Continue came back holding other items";
  }
  drive.ask("quit");
  EXPECT_TRUE(drive.reap()) << "the continued game did not end cleanly";
}

// Plays a segment from its first command in a fresh process on the folder; with
// a delay, kills it after that long. The index of the command in flight when it
// was killed (commands before it answered), or nothing when it was not killed.
std::optional<std::size_t> replay(const fs::path& saves, const std::vector<std::string>& segment,
                                  std::optional<std::chrono::microseconds> killAfter) {
  GameProcess drive(saves);
  std::optional<Killer> killer;
  if (killAfter) killer.emplace(drive, *killAfter);
  std::size_t answered = 0;
  for (const auto& line : segment) {
    const auto answer = drive.ask(line);
    if (!answer) break;
    if (!answer->is_object() || answer->contains("error")) {
      ADD_FAILURE() << "the game process answered " << answer->dump() << " to " << line;
    }
    ++answered;
  }
  const bool killed = killer && killer->stop();
  if (killed) {
    drive.reap();
    return std::min(answered, segment.size() - 1);
  }
  EXPECT_TRUE(drive.reap()) << "the game process ended badly";
  EXPECT_EQ(answered, segment.size());
  return std::nullopt;
}

int envNumber(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::atoi(text) : fallback;
}

TEST(Kills, ARandomKillDuringPlayLosesNoCompletedSave) {
  // A write to a killed process must fail, not end this one.
  std::signal(SIGPIPE, SIG_IGN);
  const int kills = envNumber("BRIMVALE_KILLS", 6);
  std::vector<Step> steps = allSteps();
  if (kills < 40) steps.resize(3);  // the opening, the starting room, the menus
  harness::TempDir recorded;
  const Recording r = record(steps, recorded);
  ASSERT_FALSE(testing::Test::HasFailure());

  std::mt19937 random(static_cast<unsigned>(envNumber("BRIMVALE_KILL_SEED", 12)));
  // Kills are spread over the segments by their share of the commands.
  std::size_t total = 0;
  for (const auto& s : r.segments) total += s.size();

  harness::TempDir start, work;
  std::size_t first = 0;  // the first command of the segment, counted across segments
  int done = 0;
  int duringSaves = 0;  // kills that left a save half written
  int newer = 0;        // kills after a save of the command in flight had completed
  for (std::size_t s = 0; s < r.segments.size(); ++s) {
    const auto& segment = r.segments[s];
    // Played whole first: its length in time, and the folder the next one starts from.
    copyFolder(start.path(), work.path());
    const auto began = Clock::now();
    ASSERT_FALSE(replay(work.path(), segment, std::nullopt));
    const auto length = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - began);
    {
      std::vector<std::string> faults;
      const Saved end = readSaved(work.path(), faults);
      const Saved& expected = r.states[r.reachedBy[first + segment.size() - 1]];
      EXPECT_TRUE(end == expected) << "the game process played otherwise than the recording, in segment " << s
                                   << ":" << difference(end, expected);
      for (const auto& fault : faults) ADD_FAILURE() << fault;
    }
    if (testing::Test::HasFailure()) return;
    const fs::path next = work.path().string() + ".next-start";
    copyFolder(work.path(), next);

    const int here = s + 1 == r.segments.size()
                         ? kills - done
                         : static_cast<int>(kills * (first + segment.size()) / total) - done;
    for (int k = 0; k < here; ++k) {
      std::optional<std::size_t> inFlight;
      while (!inFlight) {
        copyFolder(start.path(), work.path());
        std::uniform_int_distribution<long> at(0, length.count());
        inFlight = replay(work.path(), segment, std::chrono::microseconds(at(random)));
      }
      const std::size_t command = first + *inFlight;
      for (const auto& entry : fs::directory_iterator(work.path())) {
        const auto name = entry.path().filename().string();
        if (name.ends_with(".next") || name.ends_with(".writing") || name == "olnar.commit") {
          ++duringSaves;
          break;
        }
      }
      const std::size_t from = command == 0 ? 0 : r.reachedBy[command - 1];
      const std::size_t to = r.reachedBy[command];
      std::vector<std::string> faults;
      const Saved found = readSaved(work.path(), faults);
      for (const auto& fault : faults) ADD_FAILURE() << "kill " << done + 1 << ": " << fault;
      bool known = false;
      for (std::size_t i = from; i <= to && !known; ++i) known = r.states[i].boxes == found.boxes;
      // Each other file is written whole on its own, at its own moment.
      for (const auto& [name, bytes] : found.files) {
        bool seen = false;
        for (std::size_t i = from; i <= to && !seen; ++i) {
          seen = r.states[i].files.contains(name) && r.states[i].files.at(name) == bytes;
        }
        EXPECT_TRUE(seen) << "kill " << done + 1 << ": " << name << " holds what was never written then";
      }
      if (!(found.boxes == r.states[from].boxes)) ++newer;
      EXPECT_TRUE(known) << "kill " << done + 1 << ", during \"" << segment[*inFlight]
                         << "\": the save boxes hold no save completed then (states " << from << " to " << to
                         << ")";
      expectContinueFrom(work.path(), found);
      ++done;
      if (testing::Test::HasFailure()) return;
    }
    copyFolder(next, start.path());
    fs::remove_all(next);
    first += segment.size();
  }
  std::printf(
      "%d kills over %zu commands in %zu launches, %d of them in the middle of a save, %d after a save of "
      "the "
      "command in flight: none lost a completed save\n",
      done, total, r.segments.size(), duringSaves, newer);
}

}  // namespace

}  // namespace playthrough
