/*
 * Seals text with the chosen cipher and then Base64-encodes it, and decrypts by undoing those
 * steps in reverse.
 */
#include "wisket/systems/Encryption.h"

#include "wisket/systems/Utils.h"

namespace wisket {

void Encryption::setCipherSuite(std::string suite) {
  // The lookup comes before the move, which may leave the parameter empty.
  cipher_ = platform::Cipher::find(suite);
  suite_ = std::move(suite);
}

std::optional<std::string> Encryption::encrypt(const Record& data, std::string_view key) const {
  if (!cipher_) return std::nullopt;
  // The text "5" and the number 5 seal the same plain text, so decrypt cannot tell which it was.
  const std::string plain = data.is_string() ? data.get<std::string>() : Utils::jsonEncode(data);
  const auto sealed = cipher_->seal(plain, key);
  if (!sealed) return std::nullopt;
  return Utils::b64Encode(*sealed);
}

std::optional<std::string> Encryption::decrypt(std::string_view text, std::string_view key) const {
  if (!cipher_) return std::nullopt;
  return cipher_->open(Utils::b64Decode(text), key);
}

}  // namespace wisket
