/*
 * Turns one line of text into an action on the rig and a JSON reply. The first word picks the
 * branch, which reads its own arguments and answers with ok, an error text or the state. Scene
 * changes, items and flags go through the helpers in GameState, whose error text, if there is one,
 * becomes the reply. Once quit has run, its answer also tells the caller to stop.
 */
#include "driver/Commands.h"

#include <sstream>

#include "driver/GameState.h"
#include "platform/Observations.h"
#include "platform/display/Bitmap.h"

namespace driver {

namespace {

nlohmann::ordered_json ok() { return {{"ok", true}}; }
nlohmann::ordered_json fail(const std::string& why) { return {{"error", why}}; }

// Reads "X Y [FINGER]" as numbers.
bool readPoint(std::istringstream& in, platform::Point& p, std::optional<std::int64_t>& finger) {
  if (!(in >> p.x >> p.y)) return false;
  // Read into a local first, so that a line without a third number leaves finger empty: "10 20"
  // has none, "10 20 1" has finger 1.
  std::int64_t f = 0;
  if (in >> f) finger = f;
  return true;
}

}  // namespace

Answer Commands::run(const std::string& line) {
  std::istringstream in(line);
  std::string verb;
  in >> verb;
  if (verb.empty()) return {fail("empty command")};
  // Whatever standard exception a command throws becomes an error reply, so the caller still gets
  // an answer to its line.
  try {
    if (verb == "wait") {
      double ms = 0;
      if (!(in >> ms) || ms < 0) return {fail("wait wants milliseconds")};
      rig_.wait(platform::Millis{ms});
      return {ok()};
    }
    if (verb == "down" || verb == "move" || verb == "up" || verb == "tap") {
      platform::Point p;
      std::optional<std::int64_t> finger;
      if (!readPoint(in, p, finger)) return {fail(verb + " wants X Y")};
      if (verb == "down") rig_.down(p, finger);
      if (verb == "move") rig_.move(p, finger);
      if (verb == "up") rig_.up(p, finger);
      if (verb == "tap") rig_.tap(p);
      return {ok()};
    }
    if (verb == "type") {
      std::string text;
      std::getline(in, text);
      // Drops just the one space after the verb; further spaces belong to the text and are typed.
      if (!text.empty() && text.front() == ' ') text.erase(0, 1);
      rig_.type(text);
      return {ok()};
    }
    if (verb == "key") {
      std::string name;
      in >> name;
      if (name != "enter" && name != "backspace" && name != "escape" && name != "back") {
        return {fail("key wants enter, backspace, escape or back")};
      }
      rig_.key(name);
      return {ok()};
    }
    if (verb == "state") return {state()};
    if (verb == "shot") {
      std::string file;
      std::getline(in, file);
      if (!file.empty() && file.front() == ' ') file.erase(0, 1);
      if (file.empty()) return {fail("shot wants a file name")};
      const auto pixels = rig_.shot();
      if (!pixels || !pixels->save(file)) return {fail("cannot write " + file)};
      return {ok()};
    }
    if (verb == "quit") {
      quit();
      return {ok(), true};
    }
    if (verb == "jump" || verb == "give") {
      std::string what;
      if (!(in >> what)) return {fail(verb + " wants a name")};
      const auto why = verb == "jump" ? jump(rig_, what) : give(rig_, what);
      if (why) return {fail(*why)};
      // Lets one frame pass, so that a state asked for next is read after the engine has run with
      // the change.
      rig_.wait(rig_.engine().frameLength());
      return {ok()};
    }
    if (verb == "flag") {
      std::string name, json;
      if (!(in >> name)) return {fail("flag wants a name and a JSON value")};
      // Takes the rest of the line, so the JSON may contain spaces.
      std::getline(in, json);
      if (const auto why = setFlag(rig_, name, json)) return {fail(*why)};
      return {ok()};
    }
    return {fail("unknown command " + verb)};
  } catch (const std::exception& e) {
    return {fail(e.what())};
  }
}

void Commands::quit() {
  // A second call does nothing, though the quit command still answers ok.
  if (quit_) return;
  quit_ = true;
  rig_.engine().requestExit();
  rig_.wait(rig_.engine().frameLength());
}

nlohmann::ordered_json Commands::state() {
  nlohmann::ordered_json s;
  // The empty values come first so that these keys are present, in this order, even with no game
  // loaded. describeGame then overwrites them in place.
  s["scene"] = nullptr;
  s["overlays"] = nlohmann::ordered_json::array();
  s["inputOpen"] = true;
  s["flags"] = nlohmann::ordered_json::object();
  s["inventory"] = nlohmann::ordered_json::array();
  s["selected"] = nullptr;
  s["icons"] = nlohmann::ordered_json::object();
  if (const auto field = rig_.visibleField()) {
    s["field"] = {field->x, field->y};
  } else {
    s["field"] = nullptr;
  }
  s["texts"] = rig_.visibleTexts();
  auto& seen = rig_.engine().observations();
  s["sounds"] = seen.takePlayed();
  s["missing"] = seen.missing();
  s["elements"] = nlohmann::ordered_json::array();
  describeGame(rig_, s);
  return s;
}

}  // namespace driver
