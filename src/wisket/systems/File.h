// The core library's one file question: whether a file is there.
#pragma once

#include <string_view>

#include "wisket/systems/Utils.h"

namespace wisket {

class File {
 public:
  static constexpr std::string_view name = "file";

  explicit File(const Utils& utils) : utils_(utils) {}

  // A folder is not a file.
  [[nodiscard]] bool exists(std::string_view path,
                            platform::Directory base = platform::Directory::Documents) const {
    return utils_.fileExists(path, base);
  }

 private:
  const Utils& utils_;
};

}  // namespace wisket
