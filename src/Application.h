// Owns one of everything: the platform, the core services, the framework and the
// game, and the order in which they start and stop.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace brimvale {

struct Options {
  std::optional<std::filesystem::path> saveDir;
  std::optional<std::filesystem::path> dataDir;
  std::string device = "desktop";
  std::optional<std::pair<int, int>> size;
  bool fullscreen = false;
};

class Application {
 public:
  explicit Application(Options options);
  int run();

 private:
  Options options_;
};

}  // namespace brimvale
