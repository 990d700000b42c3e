// Symmetric ciphers by suite name ("aes-256-cbc"), for texts the game keeps to
// itself. Every message gets a fresh random salt and initialisation vector; the
// caller's key is stretched with the salt into a cipher key and a separate
// authentication key, and the sealed bytes end with a tag over everything before
// it. So the same text never seals twice alike, and a wrong key or a damaged
// message opens to nothing instead of to garbage.
//
//   sealed = salt (16) | initialisation vector | cipher text | tag (32)
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Cipher {
 public:
  // Nothing for a name the cipher library does not know, and for suites that take
  // no initialisation vector or carry their own tag, which this form does not fit.
  [[nodiscard]] static std::optional<Cipher> find(std::string_view suite);

  [[nodiscard]] const std::string& suite() const { return suite_; }

  // Nothing only when the system's random source or the cipher fails.
  [[nodiscard]] std::optional<std::string> seal(std::string_view plain, std::string_view key) const;
  // Nothing for a wrong key, a message that was changed or cut, or one sealed with
  // another suite.
  [[nodiscard]] std::optional<std::string> open(std::string_view sealed, std::string_view key) const;

 private:
  explicit Cipher(std::string suite) : suite_(std::move(suite)) {}
  std::string suite_;
};

}  // namespace platform
