// Every file the game keeps, damaged: empty, cut short, random bytes, or values
// of the wrong type. The game process is started on each and played through the
// screens that read it (Continue, the album, the notepad, the options); it must
// end as it should, never by a crash, and keep what a damaged save box or data
// store held, set aside for whoever wants to look at it. And a full disk: no save
// can be written, the last good one stays whole and the game goes on from it.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Tandril/olnar/SqliteBoxStorage.h"
#include "harness/TempDir.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Base64.h"
#include "playthrough/GameProcess.h"
#include "playthrough/Steps.h"

namespace playthrough {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr auto photo = "1766990000";

void write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string bytesOf(const fs::path& file) { return platform::readFile(file).value_or(""); }

json boxItems(const fs::path& folder, const std::string& name) {
  tandril::SqliteBoxStorage storage(folder);
  const auto box = storage.read(name);
  return box && box->exists ? json(box->items) : json::object();
}

void writeBox(const fs::path& folder, const std::string& name, const json& items) {
  tandril::SqliteBoxStorage storage(folder);
  const tandril::BoxWrite w{name, items, tandril::BoxHeader::fresh(1766990000)};
  ASSERT_TRUE(storage.write(std::span(&w, 1)));
}

// Every value turned into one of another type, records and lists all the way down.
json wrongTypes(const json& value) {
  switch (value.type()) {
    case json::value_t::object: {
      json out = json::object();
      for (const auto& [key, inner] : value.items()) out[key] = wrongTypes(inner);
      return out;
    }
    case json::value_t::array:
      return value.empty() ? json("[]") : json{{"1", wrongTypes(value.front())}};
    case json::value_t::string:
      return 1e300;
    case json::value_t::boolean:
      return "true";
    case json::value_t::null:
      return json::array({json::object()});
    default:
      return value.is_number() && value.get<double>() == 0 ? json("0") : json{{"n", value}};
  }
}

// A folder of a game played some way in, with every kind of file the game keeps:
// the save boxes (flags holding the notepad's marks and the camera), the data
// store, the preferences, the menu's backdrop, a photo with its notes, and the
// counters of the menu and the splash.
const fs::path& playedFolder() {
  static const harness::TempDir folder;
  static const bool made = [] {
    Player player(folder);
    const auto chapter = chapterOne();
    for (std::size_t i = 0; i < 2; ++i) chapter[i].play(player);
    player.run("quit");
    player.commands.reset();
    player.rig.reset();
    const fs::path& f = folder.path();
    json flags = boxItems(f, "flags.olnar");
    flags["hasCamera"] = true;
    flags["Ep1_Reception_Desk_Notepad_Text_Alpha"] = 0.4;
    flags["Ep1_Reception_Desk_Notepad_ChalkImageData"] = json::array({{{"x", 200},
                                                                       {"y", 150},
                                                                       {"xScale", 1.5},
                                                                       {"yScale", 0.5},
                                                                       {"alpha", 0.4},
                                                                       {"rotation", 30},
                                                                       {"fillColour", {60, 60, 60}}}});
    writeBox(f, "flags.olnar", flags);
    const auto picture = bytesOf(fs::path(BRIMVALE_SOURCE_DIR) /
                                 "data/games/TestGame/scenes/episode1/startingRoom/images/background.jpg");
    for (const char* kind : {"main", "thumbnail", "notes", "thumbnailNotes"}) {
      write(f / "photos" / kind / (std::string(photo) + ".jpg"), picture);
    }
    write(
        f / photo,
        json{{"lines", {{{"x1", 10}, {"y1", 10}, {"x2", 200}, {"y2", 100}, {"width", 3}, {"colour", "red"}}}},
             {"points", {{{"x", 50}, {"y", 60}, {"radius", 4}, {"colour", "blue"}}}}}
            .dump());
    write(f / "rate.dat", "3");
    write(f / "seenAdverts.dat", json{{"bv2", true}}.dump());
    write(f / "appGratisCount.dat", "1");
    write(f / "appGratisViewedLastTime.dat", "0");
    return true;
  }();
  (void)made;
  return folder.path();
}

// The element's touch point in the answer to "state", or null.
json pointOf(const json& state, const std::string& name) {
  for (const auto& e : state["elements"]) {
    if (e["name"] == name) return e["point"];
  }
  return nullptr;
}

// Plays the screens that read the kept files and quits. Every answer must be the
// game's; false with the reason when the process did not end as it should.
struct Played {
  std::string scene;  // after Continue, or the menu when there was none
  std::vector<std::string> faults;
};

Played playThrough(const fs::path& folder) {
  GameProcess game(folder);
  Played out;
  const auto ask = [&](const std::string& line) {
    const auto answer = game.ask(line);
    if (!answer) {
      out.faults.push_back("no answer to \"" + line + "\"");
      return json{};
    }
    if (!answer->is_object() || answer->contains("error")) {
      out.faults.push_back("\"" + line + "\" answered " + answer->dump());
    }
    return *answer;
  };
  const auto press = [&](const std::string& name) {
    const auto at = pointOf(ask("state"), name);
    if (at.is_array()) ask("tap " + at[0].dump() + " " + at[1].dump());
    return at.is_array();
  };
  ask("wait 3000");
  ask("tap 240 160");
  ask("wait 2000");
  if (press("continueButton")) ask("wait 3000");
  out.scene = ask("state").value("scene", "");
  if (press("photoAlbumButton")) {
    ask("wait 1500");
    ask("tap 240 160");
    ask("wait 1000");
    ask("tap 240 160");
    ask("wait 1000");
  }
  ask("jump Ep1_Reception_Desk_Notepad");
  ask("wait 1500");
  ask("down 200 150");
  ask("move 260 170");
  ask("up 260 170");
  ask("wait 500");
  if (press("homeButton")) ask("wait 2000");
  if (press("optionsButton")) {
    ask("wait 1000");
    ask("tap 300 175");
    ask("wait 500");
  }
  ask("quit");
  if (!game.reap()) out.faults.push_back("the game ended with " + game.ending());
  return out;
}

struct Damage {
  const char* name;
  std::function<std::string(const std::string&)> make;
  bool readable = false;  // whole, holding only what the game may not expect
};

std::vector<Damage> damagesOf(const std::string& file) {
  std::vector<Damage> d{
      {"empty", [](const std::string&) { return std::string(); }},
      {"cut short", [](const std::string& b) { return b.substr(0, b.size() / 2); }},
      {"random bytes",
       [](const std::string& b) {
         std::mt19937 random(static_cast<unsigned>(b.size()));
         std::string out(std::max<std::size_t>(b.size(), 64), '\0');
         for (char& c : out) c = static_cast<char>(random());
         return out;
       }},
  };
  const bool text = file.ends_with(".dat") || file.ends_with(".json") || file == photo;
  if (text) {
    d.push_back({"values of the wrong type",
                 [](const std::string& b) {
                   const auto parsed = json::parse(b, nullptr, false);
                   return parsed.is_discarded() ? std::string("[\"3\", {\"no\": null}]")
                                                : wrongTypes(parsed).dump();
                 },
                 true});
    d.push_back({"a number out of range",
                 [](const std::string&) { return std::string("-99999999999999999999"); }, true});
  }
  if (file == "wisket.io") {
    d.push_back({"values of the wrong type",
                 [](const std::string&) {
                   return platform::base64::encode(json{{"1", {{"a", nullptr}}}, {"x", 1e300}}.dump());
                 },
                 true});
  }
  return d;
}

// The faults of one damaged file.
std::vector<std::string> check(const fs::path& played, const std::string& file, const Damage& damage) {
  harness::TempDir work;
  fs::copy(played, work.path(), fs::copy_options::recursive);
  const std::string bad = damage.make(bytesOf(played / file));
  write(work.path() / file, bad);
  Played result = playThrough(work.path());
  // What an unreadable box or data store held is kept, where it was or set aside.
  if ((file.ends_with(".olnar") || file == "wisket.io") && !bad.empty() && !damage.readable) {
    bool kept = bytesOf(work.path() / file) == bad;
    for (const auto& entry : fs::directory_iterator(work.path())) {
      kept = kept || (entry.path().filename().string().starts_with(file + ".damaged") &&
                      bytesOf(entry.path()) == bad);
    }
    if (!kept) result.faults.push_back("its bytes are gone");
  }
  // Only the game state's own boxes may stop Continue from going back.
  if (!file.ends_with(".olnar") && result.scene != "Ep1_CorridorA") {
    result.faults.push_back("Continue went to " + result.scene);
  }
  return result.faults;
}

TEST(DamagedSaves, NoKeptFileDamagedAnyWayCrashesTheGameOrLosesWhatItHeld) {
  const fs::path& played = playedFolder();
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(played)) {
    const auto name = fs::relative(entry.path(), played).string();
    if (entry.is_regular_file() && name != "instance.lock") files.push_back(name);
  }
  ASSERT_GE(files.size(), 15u) << "the played folder lacks some kind of file";
  std::vector<std::pair<std::string, Damage>> cases;
  for (const auto& file : files) {
    std::vector<Damage> damages = damagesOf(file);
    if (file.ends_with(".olnar")) {
      // A whole box, holding values of the wrong type, or no map at all.
      const json items = boxItems(played, file);
      for (const json& wrong : {wrongTypes(items), json(12), json("flags")}) {
        damages.push_back({wrong.is_object() ? "a box of values of the wrong type" : "a box holding no map",
                           [&, wrong](const std::string&) {
                             harness::TempDir box;
                             writeBox(box.path(), file, wrong);
                             return bytesOf(box.path() / file);
                           },
                           wrong.is_object()});
      }
    }
    for (const auto& damage : damages) cases.push_back({file, damage});
  }
  // Three games at a time, each on its own copy of the folder.
  std::vector<std::vector<std::string>> faults(cases.size());
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i; (i = next++) < cases.size();)
      faults[i] = check(played, cases[i].first, cases[i].second);
  };
  std::vector<std::thread> games(3);
  for (auto& game : games) game = std::thread(work);
  for (auto& game : games) game.join();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    for (const auto& fault : faults[i]) {
      ADD_FAILURE() << cases[i].first << ", " << cases[i].second.name << ": " << fault;
    }
  }
  std::printf("%zu damaged files over %zu kinds, none crashed the game\n", cases.size(), files.size());
}

// Fills the disk the folder lies on, to the last byte; the filler goes with it.
void fill(const fs::path& folder) {
  std::ofstream filler(folder / "filler", std::ios::binary);
  const std::string block(4096, 'x');
  while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
  }
  // Whatever is left is too small for any save.
  std::ofstream last(folder / "filler-end", std::ios::binary);
  while (last.put('x') && last.flush()) {
  }
}

TEST(DamagedSaves, AFullDiskKeepsTheLastGoodSaveAndTheGameGoesOnFromIt) {
  if (geteuid() != 0) GTEST_SKIP() << "a small disk of its own needs root to mount";
  const fs::path& played = playedFolder();
  harness::TempDir disk;
  if (mount("tmpfs", disk.path().c_str(), "tmpfs", 0, "size=4m") != 0) GTEST_SKIP() << "no tmpfs here";
  struct Unmount {
    const fs::path& at;
    ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
  } unmount{disk.path()};
  const fs::path saves = disk.path() / "saves";
  fs::copy(played, saves, fs::copy_options::recursive);
  std::map<std::string, std::string> before;
  for (const auto& entry : fs::directory_iterator(saves)) {
    if (entry.is_regular_file()) before[entry.path().filename().string()] = bytesOf(entry.path());
  }
  const auto unchanged = [&](const char* when) {
    for (const auto& [name, bytes] : before) {
      if (name != "instance.lock") {
        EXPECT_TRUE(bytesOf(saves / name) == bytes) << name << " changed " << when;
      }
    }
    for (const auto& entry : fs::directory_iterator(saves)) {
      const auto name = entry.path().filename().string();
      EXPECT_TRUE(!entry.is_regular_file() || name == "instance.lock" || before.contains(name))
          << name << " was left " << when;
    }
  };

  // Started on a full disk, the game says that it cannot save and stops.
  fill(disk.path());
  {
    GameProcess game(saves);
    EXPECT_FALSE(game.ask("state"));
    EXPECT_FALSE(game.reap());
    EXPECT_EQ(game.ending(), "exit status 1");
  }
  unchanged("by a start on a full disk");
  fs::remove(disk.path() / "filler");
  fs::remove(disk.path() / "filler-end");

  // The disk fills up in play, and then everything that saves is done: a scene
  // changed, an item taken, a flag set, home to the menu and the way out.
  {
    GameProcess game(saves);
    std::vector<std::string> texts;
    const auto ask = [&](const std::string& line) {
      json answer = game.ask(line).value_or(json{});
      EXPECT_TRUE(answer.is_object() && !answer.contains("error")) << line << ": " << answer.dump();
      return answer;
    };
    const auto look = [&] {
      json now = ask("state");
      for (const auto& text : now["texts"]) texts.push_back(text);
      return now;
    };
    ask("wait 3000");
    ask("tap 240 160");
    ask("wait 2000");
    const auto at = pointOf(look(), "continueButton");
    ASSERT_TRUE(at.is_array());
    ask("tap " + at[0].dump() + " " + at[1].dump());
    ask("wait 3000");
    EXPECT_EQ(look()["scene"], "Ep1_CorridorA");
    before.clear();
    for (const auto& entry : fs::directory_iterator(saves)) {
      const auto name = entry.path().filename().string();
      if (entry.is_regular_file() && name != "instance.lock") before[name] = bytesOf(entry.path());
    }
    fill(disk.path());
    ask("give ep1_StorageRoom_Wrench");
    ask("flag Ep1_FullDisk true");
    ask("jump Ep1_CorridorB");
    ask("wait 1500");
    look();
    const auto home = pointOf(look(), "homeButton");
    ASSERT_TRUE(home.is_array());
    ask("tap " + home[0].dump() + " " + home[1].dump());
    ask("wait 2000");
    const auto exit = pointOf(look(), "exitButton");
    if (exit.is_array()) {
      ask("tap " + exit[0].dump() + " " + exit[1].dump());
      ask("wait 1000");
      look();
    }
    ask("quit");
    EXPECT_TRUE(game.reap()) << "on a full disk the game ended with " << game.ending();
    // Asked whether to leave, the game does not claim that the progress is saved.
    EXPECT_TRUE(std::count(texts.begin(), texts.end(), "Leave Brimvale?"));
    for (const auto& text : texts) {
      EXPECT_EQ(text.find("saved as you play"), std::string::npos)
          << "the game claims its saves work: " << text;
    }
  }
  unchanged("when the disk was full");

  // With room again, Continue goes on from the last good save.
  fs::remove(disk.path() / "filler");
  fs::remove(disk.path() / "filler-end");
  GameProcess game(saves);
  game.ask("wait 3000");
  game.ask("tap 240 160");
  game.ask("wait 2000");
  const auto at = pointOf(game.ask("state").value_or(json{}), "continueButton");
  ASSERT_TRUE(at.is_array());
  game.ask("tap " + at[0].dump() + " " + at[1].dump());
  game.ask("wait 3000");
  const json now = game.ask("state").value_or(json{});
  EXPECT_EQ(now["scene"], "Ep1_CorridorA");
  EXPECT_FALSE(now["flags"].contains("Ep1_FullDisk"));
  game.ask("quit");
  EXPECT_TRUE(game.reap()) << game.ending();
}

}  // namespace

}  // namespace playthrough
