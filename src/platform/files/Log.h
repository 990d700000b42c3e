// The log: one line per event on standard error. Tests can capture it.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace platform::log {

enum class Level { Info, Warn, Error };

// Where lines go; standard error unless a test redirects them.
void setSink(std::function<void(Level, const std::string&)> sink);
void write(Level level, const std::string& line);

template <class... Args>
void info(fmt::format_string<Args...> f, Args&&... args) {
  write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void warn(fmt::format_string<Args...> f, Args&&... args) {
  write(Level::Warn, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> f, Args&&... args) {
  write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace platform::log
