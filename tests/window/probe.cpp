// A real window showing one picture with named boxes on it; prints the name of the
// box under each click, in content units, so that a script driving the window under
// a virtual X server can check that clicks land on the right thing at any size.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <regex>

#include "harness/PlatformRig.h"
#include "platform/Engine.h"
#include "platform/window/Window.h"

int main(int argc, char** argv) {
  CLI::App cli{"Window probe"};
  std::string picture, size;
  std::vector<std::string> boxes;
  cli.add_option("--picture", picture, "Full-screen picture")->required();
  cli.add_option("--size", size, "Window size WIDTHxHEIGHT")->required();
  cli.add_option("--box", boxes, "NAME:LEFT,TOP,RIGHT,BOTTOM in content units");
  CLI11_PARSE(cli, argc, argv);
  std::smatch m;
  if (!std::regex_match(size, m, std::regex(R"((\d+)x(\d+))"))) return 2;

  platform::SystemClock clock;
  platform::Engine engine(clock, 1, harness::testDisplay(960, 640), harness::sourceData() / "fonts");
  auto room = engine.display().newImage(picture, 480, 320);
  room->x = 240;
  room->y = 160;
  std::vector<platform::Subscription> subs;
  for (const auto& spec : boxes) {
    std::smatch b;
    if (!std::regex_match(spec, b, std::regex(R"(([^:]+):([-\d.]+),([-\d.]+),([-\d.]+),([-\d.]+))")))
      return 2;
    const double l = std::stod(b[2]), t = std::stod(b[3]), r = std::stod(b[4]), bo = std::stod(b[5]);
    auto rect = engine.display().newRect(r - l, bo - t);
    rect->x = (l + r) / 2;
    rect->y = (t + bo) / 2;
    rect->setFillColor({1, 1, 1, 1});
    rect->alpha = 0.01;  // unseen, still touched
    const std::string name = b[1];
    subs.push_back(rect->onTap([name](const platform::TapEvent& e) {
      std::printf("hit %s %.1f %.1f\n", name.c_str(), e.x, e.y);
      std::fflush(stdout);
      return true;
    }));
  }
  subs.push_back(engine.stage().onTap([](const platform::TapEvent& e) {
    std::printf("hit nothing %.1f %.1f\n", e.x, e.y);
    std::fflush(stdout);
    return true;
  }));
  subs.push_back(engine.stage().onKey([&](const platform::KeyEvent& e) {
    if (e.keyName == "escape") engine.requestExit();
    return true;
  }));
  platform::Window window(engine, {.title = "probe", .size = std::pair{std::stoi(m[1]), std::stoi(m[2])}});
  std::printf("ready\n");
  std::fflush(stdout);
  window.run();
  return 0;
}
