#include "playthrough/RandomPlayer.h"

#include <fmt/format.h>
#include <array>

#include "Tandril/Framework.h"
#include "Tandril/Game.h"
#include "Tandril/Hud.h"

namespace playthrough {

namespace {

constexpr std::size_t remembered = 16;

std::string at(const char* verb, std::pair<double, double> p, std::optional<std::int64_t> finger = {}) {
  return finger ? fmt::format("{} {:.1f} {:.1f} {}", verb, p.first, p.second, *finger)
                : fmt::format("{} {:.1f} {:.1f}", verb, p.first, p.second);
}

// Screens on which the game means the HUD to be away: the front end, the chapter
// cards and the cutscenes, the album's photograph held large, and the last
// corridor's walk into the light.
bool hidesTheHud(const std::string& scene) {
  return scene.starts_with("FrontEnd_") || scene == "Ep1_NewChapter" || scene.starts_with("Ep1_Cutscene") ||
         scene == "Ep1_CorridorO";
}

// Screens that end by themselves or are left by their own buttons, not by a way
// back: the front end's menus, the chapter cards and the cutscenes; and the
// tablet's walking game, which is left by walking off its map.
bool endsByItself(const std::string& scene) {
  return scene.starts_with("FrontEnd_") || scene == "Ep1_NewChapter" || scene.starts_with("Ep1_Cutscene") ||
         scene.starts_with("Ep1_ChainGame_");
}

}  // namespace

std::pair<double, double> RandomPlayer::somewhere() {
  if (chance(0.75)) {
    // Read afresh every few touches: reading the screen costs more than a move,
    // and a touch where something was a moment ago is a fair move too.
    if (points_.empty() || ++pointsUsed_ % 4 == 0) {
      points_.clear();
      const auto now = player_.state();
      for (const auto& e : now["elements"]) {
        if (!e["point"].is_null()) points_.emplace_back(e["point"][0], e["point"][1]);
      }
    }
    if (!points_.empty()) return points_[between(0, static_cast<int>(points_.size()) - 1)];
  }
  return {between(0, 4800) / 10.0, between(0, 3200) / 10.0};
}

std::string RandomPlayer::drag(std::int64_t finger) {
  auto p = somewhere();
  const auto to = somewhere();
  std::string log = at("down", p, finger);
  player_.run(log);
  const int steps = between(1, 8);
  for (int i = 1; i <= steps; ++i) {
    const std::pair<double, double> q{p.first + (to.first - p.first) * i / steps,
                                      p.second + (to.second - p.second) * i / steps};
    player_.run(at("move", q, finger));
    if (chance(0.2)) player_.wait(between(0, 400));
  }
  player_.run(at("up", to, finger));
  return log + " .. " + at("up", to, finger);
}

std::string RandomPlayer::restart() {
  points_.clear();
  player_.reopen();
  player_.wait(3000);
  player_.run("tap 240 160");
  player_.wait(2000);
  // After the ending the game has started afresh: there is nothing to continue.
  for (int waited = 0; waited < 3000; waited += 100) {
    if (player_.touch("continueButton") || player_.touch("startButton")) break;
    player_.wait(100);
  }
  return "quit and continue";
}

std::string RandomPlayer::act() {
  std::string did;
  const int roll = between(0, 99);
  if (roll < 30) {
    did = at("tap", somewhere());
    player_.run(did);
  } else if (roll < 42) {
    did = "drag " + drag(1);
  } else if (roll < 47) {
    // Two fingers at once, the second put down while the first is held.
    const auto a = somewhere(), b = somewhere();
    player_.run(at("down", a, 1));
    player_.run(at("down", b, 2));
    player_.run(at("move", {b.first + between(-40, 40), b.second + between(-40, 40)}, 2));
    player_.run(at("move", {a.first + between(-40, 40), a.second + between(-40, 40)}, 1));
    const bool firstUp = chance(0.5);
    player_.run(at("up", firstUp ? a : b, firstUp ? 1 : 2));
    player_.run(at("up", firstUp ? b : a, firstUp ? 2 : 1));
    did = "two fingers " + at("at", a) + " and " + at("at", b);
  } else if (roll < 58) {
    const auto held = player_.state()["inventory"];
    if (held.empty()) {
      did = "no item to pick";
    } else {
      const std::string item = held[between(0, static_cast<int>(held.size()) - 1)];
      did = "item " + item + (player_.Session::select(item) ? "" : " (not in the bar)");
      if (chance(0.7)) {
        const auto p = somewhere();
        player_.run(at("tap", p));
        did += " then " + at("tap", p);
      }
    }
  } else if (roll < 63) {
    static constexpr std::array keys{"enter", "backspace", "escape", "back"};
    did = std::string("key ") + keys[between(0, keys.size() - 1)];
    player_.run(did);
  } else if (roll < 66) {
    static constexpr std::array words{"qzpwent", "h0ldg4te", "the answer", "3961", "é日本", "", "  ", "x"};
    did = std::string("type ") + words[between(0, words.size() - 1)];
    player_.run(did);
  } else if (roll < 84) {
    did = fmt::format("wait {}", between(0, 3000));
    player_.run(did);
  } else if (roll < 88) {
    const int away = between(0, 2000);
    player_.rig->engine().suspend();
    player_.wait(away);
    player_.rig->engine().resume();
    did = fmt::format("suspend for {} ms and resume", away);
  } else if (roll < 89) {
    did = restart();
  } else {
    did = at("tap", somewhere());
    player_.run(did);
  }
  // Most moves come quickly after each other, inside transitions and fades.
  if (chance(0.7)) player_.wait(between(0, 300));
  // The menu's Exit closes the game as its window would; the player starts it again.
  if (player_.rig->engine().exitRequested()) did += ", which closed the game; " + restart();
  recent_.push_back(did);
  if (recent_.size() > remembered) recent_.pop_front();
  return did;
}

std::optional<std::string> RandomPlayer::settleAndCheck() {
  // A cutscene may hold the lock for a while, and then lead to a chapter card that
  // holds it again: at rest the lock has stayed open for three seconds.
  auto now = player_.state();
  for (int waited = 0, open = 0; open < 3000; waited += 500) {
    if (waited > 90000) return "the input lock stays shut on " + player_.scene();
    player_.wait(500);
    now = player_.state();
    open = now["inputOpen"] == true ? open + 500 : 0;
  }
  // The item bar may be left open, and with it the UV torch, which takes every touch
  // of the screen while it shines: closing the bar puts it away, as a player would
  // before looking for the way on.
  if (!now["icons"].empty() && player_.touch("inventoryButton")) {
    player_.wait(1000);
    now = player_.state();
  }
  const std::string scene = now["scene"].is_null() ? "" : now["scene"].get<std::string>();
  auto* game = player_.framework().runningGame();
  if (game && !hidesTheHud(scene)) {
    auto* hud = game->getHud() ? game->getHud()->getScene() : nullptr;
    if (!hud || !hud->getVisual().isVisible) return "the HUD stays away on " + scene;
  }
  // An open question covers the screen's ways out, and its answers are the way on.
  if (!endsByItself(scene) && !player_.questionOpen()) {
    bool wayOut = false;
    for (const auto& e : now["elements"]) {
      if (e["point"].is_null()) continue;
      if ((e["scene"] == "Hud" && e["name"] == "backButton") || !e["leadsTo"].is_null()) wayOut = true;
    }
    if (!wayOut) return "no way out of " + scene;
  }
  return std::nullopt;
}

}  // namespace playthrough
