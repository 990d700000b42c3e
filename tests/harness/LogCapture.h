// Collects the log's lines while it lives, so a test can see what was reported.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files/Log.h"

namespace harness {

class LogCapture {
 public:
  LogCapture() {
    platform::log::setSink([this](platform::log::Level, const std::string& line) { lines_.push_back(line); });
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() { platform::log::setSink(nullptr); }

  [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
  // Whether some line holds the text.
  [[nodiscard]] bool has(std::string_view text) const {
    for (const auto& line : lines_) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace harness
