// brimvale-drive: the whole game without a window, on a virtual clock, steered by
// one command a line on standard input; each command answers one line of JSON.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>
#include <regex>
#include <sstream>

#include "driver/Commands.h"
#include "games/TestGame/Episode.h"

// Turns the arguments into rig options, builds one game from them, then answers commands until one
// asks to quit or the input ends. Nothing is read from standard input before the rig exists, so
// start-up errors go to standard error. The exit code tells the cases apart: 2 for a malformed
// size, 1 for a game that cannot start, CLI11's own code for the rest.
int main(int argc, char** argv) {
  CLI::App cli{"Drives the game headless: commands on standard input, JSON answers on standard output."};
  harness::GameRigOptions options;
  std::string saveDir, dataDir, size;
  cli.add_option("--save-dir", saveDir, "Folder for saves")->required();
  cli.add_option("--data-dir", dataDir, "The game's data folder");
  cli.add_option("--device", options.device, "Device profile")->capture_default_str();
  cli.add_option("--size", size, "Size of the picture drawn, WIDTHxHEIGHT");
  cli.add_option("--seed", options.seed, "Seed of every random choice")->capture_default_str();
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Also the way out for --help, which CLI11 throws as a ParseError: exit() prints the help and
    // returns 0.
    return cli.exit(e);
  }
  options.saveDir = saveDir;
  options.game = [] { return brimvale::episodeOne(); };
  if (!dataDir.empty()) options.dataDir = dataDir;
  if (!size.empty()) {
    std::smatch m;
    // The whole string must match, and five digits at most keep std::stoi in range: 1280x720
    // passes, 9x9 does not.
    if (!std::regex_match(size, m, std::regex(R"((\d{2,5})x(\d{2,5}))"))) {
      std::cerr << "brimvale-drive: --size wants WIDTHxHEIGHT\n";
      return 2;
    }
    options.size = std::pair{std::stoi(m[1]), std::stoi(m[2])};
  }
  std::string error;
  auto rig = harness::GameRig::create(options, error);
  if (!rig) {
    std::cerr << "brimvale-drive: " << error << "\n";
    return 1;
  }
  driver::Commands commands(*rig);
  std::string line;
  while (std::getline(std::cin, line)) {
    const auto answer = commands.run(line);
    // std::endl flushes, so a caller on a pipe gets its answer before it sends the next command.
    std::cout << answer.reply.dump() << std::endl;
    if (answer.quit) break;
  }
  commands.quit();
  return 0;
}
