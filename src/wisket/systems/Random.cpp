#include "wisket/systems/Random.h"

#include <cmath>
#include <set>
#include <vector>

namespace wisket {

namespace {
constexpr std::uint64_t multiplier = 1103515245;
constexpr std::uint64_t modulus = 65536;
constexpr std::uint64_t initialCarry = 12345;

void addRange(std::vector<char>& pool, char from, char to) {
  for (char c = from; c <= to; ++c) pool.push_back(c);
}
}  // namespace

Random::Random(platform::Random& general, const platform::Clock& clock) : general_(general), clock_(clock) {
  seed(0);
}

void Random::seed(std::optional<std::int64_t> s) {
  const std::int64_t value = s ? *s : static_cast<std::int64_t>(std::floor(clock_.wallSeconds()));
  general_.seed(static_cast<std::uint64_t>(value));
  constexpr std::int64_t range = std::int64_t{1} << 31;
  carry_ = initialCarry;
  x_ = static_cast<std::uint64_t>(((value % range) + range) % range);
}

std::int64_t Random::step() {
  // The state is below 2^31 after seeding and below 2^16 afterwards, and the carry
  // stays below 2^31, so the product fits in 64 bits.
  const std::uint64_t t = multiplier * x_ + carry_;
  x_ = t % modulus;
  carry_ = t / modulus;
  return static_cast<std::int64_t>(x_);
}

std::int64_t Random::inRange(std::int64_t low, std::int64_t high) {
  const std::int64_t x = step();
  const std::int64_t count = high - low + 1;
  if (count == 0) return low;
  std::int64_t r = x % count;
  if (r != 0 && (r < 0) != (count < 0)) r += count;  // floored, like the modulo of the original arithmetic
  return low + r;
}

std::optional<std::string> Random::string(int length, const std::optional<RandomStringOptions>& options) {
  if (length < 1) return std::nullopt;
  std::vector<char> pool;
  if (!options) {
    addRange(pool, 32, 126);
  } else {
    if (options->includeSymbols) {
      addRange(pool, 33, 47);
      addRange(pool, 58, 64);
      addRange(pool, 123, 126);
    }
    if (options->includeNumbers) addRange(pool, '0', '9');
    if (options->includeLowercase) addRange(pool, 'a', 'z');
    if (options->includeUppercase) addRange(pool, 'A', 'Z');
    if (options->includeSpaces) pool.push_back(' ');
  }
  std::string text;
  if (!pool.empty()) {
    for (int i = 0; i < length; ++i) text.push_back(*fromList(pool));
  }
  if (options && options->beginWithALetter) {
    std::vector<char> letters;
    if (options->includeLowercase) addRange(letters, 'a', 'z');
    if (options->includeUppercase) addRange(letters, 'A', 'Z');
    if (const auto first = fromList(letters)) text.insert(text.begin(), *first);
  }
  if (options && options->excludeDuplicates) {
    std::set<char> seen;
    std::string unique;
    for (const char c : text) {
      if (seen.insert(c).second) unique.push_back(c);
    }
    text = std::move(unique);
  }
  return text;
}

}  // namespace wisket
