// The application preference store: a few named strings kept between runs, apart
// from the saves.
#pragma once

#include <optional>
#include <string>

namespace platform {

class Preferences {
 public:
  virtual ~Preferences() = default;
  [[nodiscard]] virtual std::optional<std::string> get(const std::string& key) const = 0;
  // False when the value could not be stored; the old one then stays.
  virtual bool set(const std::string& key, const std::string& value) = 0;
  virtual bool remove(const std::string& key) = 0;
};

}  // namespace platform
