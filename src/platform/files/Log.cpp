#include "platform/files/Log.h"

#include <cstdio>

namespace platform::log {

namespace {
// The one process-wide setting of the platform: where the log goes.
std::function<void(Level, const std::string&)>& sink() {
  static std::function<void(Level, const std::string&)> s;
  return s;
}
}  // namespace

void setSink(std::function<void(Level, const std::string&)> s) { sink() = std::move(s); }

void write(Level level, const std::string& line) {
  if (sink()) {
    sink()(level, line);
    return;
  }
  const char* tag = level == Level::Info ? "" : level == Level::Warn ? "warning: " : "error: ";
  std::fprintf(stderr, "%s%s\n", tag, line.c_str());
}

}  // namespace platform::log
