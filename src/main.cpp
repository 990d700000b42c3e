// Brimvale, episode 1: a first-person escape adventure.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <regex>

#include "Application.h"
#include "games/TestGame/Episode.h"
#include "platform/time/Clock.h"

int main(int argc, char** argv) {
  CLI::App cli{"Brimvale, episode 1: wake in a locked room of a shut clinic, and find your way out."};
  cli.set_version_flag("--version", "Brimvale 2.0.2");
  brimvale::Options options;
  std::string saveDir, dataDir, size;
  cli.add_option("--save-dir", saveDir,
                 "Folder for saves and photographs (default: $XDG_DATA_HOME/brimvale)");
  cli.add_option("--data-dir", dataDir, "The game's data folder (default: found beside the program)");
  cli.add_option("--device", options.device,
                 "Device to present as: desktop, mac, phone, tall-phone, tablet, android, web")
      ->capture_default_str();
  cli.add_option("--size", size, "Window size in pixels, as WIDTHxHEIGHT");
  cli.add_flag("--fullscreen", options.fullscreen, "Start in full screen (F11 or Alt+Enter toggles)");
  try {
    // CLI11 also throws for --help and --version. cli.exit prints what belongs to the case and
    // gives the exit status, which is 0 for those two.
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  // An empty string means that the option was not given, so the value already in options stands.
  if (!saveDir.empty()) options.saveDir = saveDir;
  if (!dataDir.empty()) options.dataDir = dataDir;
  if (!size.empty()) {
    std::smatch m;
    // The whole text must match: "1440x960" gives 1440 and 960, while "1440x" or "9x9" is refused.
    // At most five digits a side keeps std::stoi within the range of int.
    if (!std::regex_match(size, m, std::regex(R"((\d{2,5})x(\d{2,5}))"))) {
      std::fprintf(stderr, "brimvale: --size wants WIDTHxHEIGHT, such as 1440x960, not %s\n", size.c_str());
      return 2;
    }
    options.size = std::pair{std::stoi(m[1]), std::stoi(m[2])};
  }
  // Declared before app and so destroyed after it; the engine keeps its clock by reference.
  platform::SystemClock clock;
  std::string error;
  auto app = brimvale::Application::create(options, {clock, static_cast<std::uint64_t>(clock.wallSeconds())},
                                           error, brimvale::episodeOne());
  // A null app means that creation failed, with the reason in error. That exits with 1, a bad
  // --size with 2.
  if (!app) {
    std::fprintf(stderr, "brimvale: %s\n", error.c_str());
    return 1;
  }
  return app->runInWindow();
}
