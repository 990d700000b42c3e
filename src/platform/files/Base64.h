// Base64 in its standard form: the alphabet A-Z, a-z, 0-9, "+" and "/", "=" padding,
// one line. Stored texts of the core library travel in it.
#pragma once

#include <string>
#include <string_view>

namespace platform::base64 {

[[nodiscard]] std::string encode(std::string_view bytes);

// Characters outside the alphabet, "=" among them, are skipped, so line breaks and
// padding in any place do no harm; a last lone character carries no whole byte and
// is dropped.
[[nodiscard]] std::string decode(std::string_view text);

}  // namespace platform::base64
