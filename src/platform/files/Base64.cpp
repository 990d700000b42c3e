/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, which leave buffer sizes
 * and the count of padding bytes to the code here.
 */
#include "platform/files/Base64.h"

#include <openssl/evp.h>

namespace platform::base64 {

namespace {
bool inAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

const unsigned char* bytesOf(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* bytesOf(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }
}  // namespace

std::string encode(std::string_view bytes) {
  // Each started group of three bytes takes four characters: 4 bytes give 4 * (6 / 3) = 8. The
  // encoder also writes a closing zero, which falls on the string's own terminator.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  const int n = EVP_EncodeBlock(bytesOf(out), bytesOf(bytes), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

std::string decode(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (const char c : text) {
    if (inAlphabet(c)) clean.push_back(c);
  }
  // The block decoder wants whole groups of four; pad what is left as an encoder would.
  std::size_t padding = 0;
  switch (clean.size() % 4) {
    case 1:
      clean.pop_back();
      break;
    case 2:
      padding = 2;
      break;
    case 3:
      padding = 1;
      break;
    default:
      break;
  }
  clean.append(padding, '=');
  if (clean.empty()) return {};
  std::string out(clean.size() / 4 * 3, '\0');
  const int n = EVP_DecodeBlock(bytesOf(out), bytesOf(clean), static_cast<int>(clean.size()));
  if (n < 0) return {};
  // The block decoder counts padding as zero bytes: "TQ" becomes "TQ==", decodes to 3 bytes, and
  // less 2 of padding leaves the one real byte.
  out.resize(static_cast<std::size_t>(n) - padding);
  return out;
}

}  // namespace platform::base64
