// Random identifiers in the version-4 UUID form, drawn from the system's secure
// source so that two installations never share one.
#pragma once

#include <string>

namespace platform {

// 32 upper-case hexadecimal digits grouped 8-4-4-4-12 with "-".
[[nodiscard]] std::string randomUuid();

}  // namespace platform
