// Enciphering texts and records with a key that each call brings; the system
// keeps no key. Records travel as their JSON text, and what is enciphered comes
// back as Base64 text. Every message has a fresh initialisation vector, and a
// wrong key or a damaged text deciphers to nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files/Cipher.h"
#include "wisket/Plugins.h"

namespace wisket {

class Encryption {
 public:
  static constexpr std::string_view name = "encryption";
  static constexpr std::string_view defaultSuite = "aes-256-cbc";

  Encryption() { setCipherSuite(std::string(defaultSuite)); }

  // A suite the cipher layer cannot run leaves the system without a cipher, and
  // every encrypt and decrypt then answers nothing.
  void setCipherSuite(std::string suite);
  [[nodiscard]] const std::string& getCipherSuite() const { return suite_; }

  // A text is enciphered as it is, anything else as its JSON text.
  [[nodiscard]] std::optional<std::string> encrypt(const Record& data, std::string_view key) const;
  [[nodiscard]] std::optional<std::string> decrypt(std::string_view text, std::string_view key) const;

 private:
  std::string suite_;
  std::optional<platform::Cipher> cipher_;
};

}  // namespace wisket
