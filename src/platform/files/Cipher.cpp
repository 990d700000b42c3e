/*
 * Seals and opens short messages with an OpenSSL cipher chosen by name, encrypting first and then
 * authenticating the result. A Cipher holds only its suite name, and seal and open look the cipher
 * up again to learn its key and vector lengths. Both derive the same pair of keys from the
 * caller's key and the message's salt, so open can repeat the tag that seal computed. The helpers
 * report failure as an empty optional, which both methods pass on at once.
 */
#include "platform/files/Cipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>
#include <vector>

namespace platform {

namespace {

// These lengths and the round count below are part of the message format: change one and texts
// sealed earlier no longer open. The tag length is the size of an HMAC-SHA-256 digest, which tagOf
// checks.
constexpr std::size_t saltLength = 16;
constexpr std::size_t tagLength = 32;
constexpr std::size_t macKeyLength = 32;
// Slows a guess at a weak key; one message costs a few milliseconds.
constexpr int stretchRounds = 20000;

using Bytes = std::vector<unsigned char>;

// Frees the context on every way out of run, early returns included.
struct CipherDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter>;

const unsigned char* bytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

// Accepts only suites that work with a separate vector and a separate tag. For example,
// aes-256-ecb fails on its vector length of 0, aes-256-gcm on the flag for a built-in tag, and
// aes-256-xts on its mode, which the switch does not list. The pointer belongs to OpenSSL and is
// not to be freed.
const EVP_CIPHER* lookUp(const std::string& suite) {
  const EVP_CIPHER* cipher = EVP_get_cipherbyname(suite.c_str());
  if (!cipher || EVP_CIPHER_get_iv_length(cipher) <= 0) return nullptr;
  if ((EVP_CIPHER_get_flags(cipher) & EVP_CIPH_FLAG_AEAD_CIPHER) != 0) return nullptr;
  switch (EVP_CIPHER_get_mode(cipher)) {
    case EVP_CIPH_CBC_MODE:
    case EVP_CIPH_CFB_MODE:
    case EVP_CIPH_OFB_MODE:
    case EVP_CIPH_CTR_MODE:
    case EVP_CIPH_STREAM_CIPHER:
      return cipher;
    default:
      return nullptr;
  }
}

// The cipher key followed by the authentication key, both from the caller's key and the salt.
std::optional<Bytes> stretch(std::string_view key, const unsigned char* salt, std::size_t keyLength) {
  // For aes-256-cbc this is 32 + 32 = 64 bytes: run reads the first 32 and tagOf the last 32.
  // `salt` must point to at least saltLength bytes.
  Bytes out(keyLength + macKeyLength);
  if (PKCS5_PBKDF2_HMAC(key.data(), static_cast<int>(key.size()), salt, saltLength, stretchRounds,
                        EVP_sha256(), static_cast<int>(out.size()), out.data()) != 1) {
    return std::nullopt;
  }
  return out;
}

std::optional<Bytes> tagOf(const Bytes& keys, std::size_t keyLength, const unsigned char* data,
                           std::size_t size) {
  Bytes tag(tagLength);
  unsigned int length = 0;
  // The authentication key starts right after the cipher key, so `keyLength` must be the one that
  // stretch was given.
  if (!HMAC(EVP_sha256(), keys.data() + keyLength, macKeyLength, data, size, tag.data(), &length) ||
      length != tagLength) {
    return std::nullopt;
  }
  return tag;
}

// Runs the cipher one way over the whole input.
std::optional<Bytes> run(const EVP_CIPHER* cipher, const Bytes& keys, const unsigned char* iv,
                         const unsigned char* input, std::size_t size, bool encrypt) {
  CipherContext ctx{EVP_CIPHER_CTX_new()};
  if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, keys.data(), iv, encrypt ? 1 : 0) != 1) {
    return std::nullopt;
  }
  // Padding can add up to a whole block: 16 bytes under aes-256-cbc encrypt to 32, and the buffer
  // has 16 + 16 + 1 = 33.
  Bytes out(size + static_cast<std::size_t>(EVP_CIPHER_get_block_size(cipher)) + 1);
  int written = 0;
  int last = 0;
  // The final call writes behind what the update wrote and handles the last, padded block; when
  // decrypting it fails if the padding is not valid.
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input, static_cast<int>(size)) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
    return std::nullopt;
  }
  out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
  return out;
}

}  // namespace

std::optional<Cipher> Cipher::find(std::string_view suite) {
  std::string name(suite);
  if (!lookUp(name)) return std::nullopt;
  return Cipher(std::move(name));
}

std::optional<std::string> Cipher::seal(std::string_view plain, std::string_view key) const {
  const EVP_CIPHER* cipher = lookUp(suite_);
  if (!cipher) return std::nullopt;
  const auto keyLength = static_cast<std::size_t>(EVP_CIPHER_get_key_length(cipher));
  const auto ivLength = static_cast<std::size_t>(EVP_CIPHER_get_iv_length(cipher));

  // One random draw fills salt and vector in the order they have in the message, so `head` becomes
  // its beginning unchanged.
  Bytes head(saltLength + ivLength);
  if (RAND_bytes(head.data(), static_cast<int>(head.size())) != 1) return std::nullopt;
  const auto keys = stretch(key, head.data(), keyLength);
  if (!keys) return std::nullopt;
  const auto body = run(cipher, *keys, head.data() + saltLength, bytesOf(plain), plain.size(), true);
  if (!body) return std::nullopt;

  Bytes message = head;
  message.insert(message.end(), body->begin(), body->end());
  // The tag covers salt, vector and cipher text, so it must be computed after the body is appended
  // and before the tag itself is.
  const auto tag = tagOf(*keys, keyLength, message.data(), message.size());
  if (!tag) return std::nullopt;
  message.insert(message.end(), tag->begin(), tag->end());
  return std::string(message.begin(), message.end());
}

std::optional<std::string> Cipher::open(std::string_view sealed, std::string_view key) const {
  const EVP_CIPHER* cipher = lookUp(suite_);
  if (!cipher) return std::nullopt;
  const auto keyLength = static_cast<std::size_t>(EVP_CIPHER_get_key_length(cipher));
  const auto ivLength = static_cast<std::size_t>(EVP_CIPHER_get_iv_length(cipher));
  // With a 16-byte vector the least is 16 + 16 + 32 = 64 bytes. A shorter message would make the
  // unsigned subtractions below wrap round and the reads run past its end.
  if (sealed.size() < saltLength + ivLength + tagLength) return std::nullopt;

  const unsigned char* bytes = bytesOf(sealed);
  const std::size_t signedLength = sealed.size() - tagLength;
  const auto keys = stretch(key, bytes, keyLength);
  if (!keys) return std::nullopt;
  const auto tag = tagOf(*keys, keyLength, bytes, signedLength);
  // The tag is checked before anything is deciphered, in constant time.
  if (!tag || CRYPTO_memcmp(tag->data(), bytes + signedLength, tagLength) != 0) return std::nullopt;
  const std::size_t start = saltLength + ivLength;
  // An 80-byte message under aes-256-cbc has a signed length of 48 and a start of 32, which leaves
  // 16 bytes to decipher.
  const auto plain = run(cipher, *keys, bytes + saltLength, bytes + start, signedLength - start, false);
  if (!plain) return std::nullopt;
  return std::string(plain->begin(), plain->end());
}

}  // namespace platform
