// The core library's reproducible random numbers: a multiply-with-carry generator
// whose sequence is fixed value for value, since puzzles seed it with a constant and
// lay out their boards from the draws. One object, owned by the core; every user
// advances the same sequence.
#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "platform/time/Clock.h"

namespace wisket {

// The pool of characters that `string` draws from, when options are given.
struct RandomStringOptions {
  bool includeSymbols = false;
  bool includeNumbers = false;
  bool includeLowercase = false;
  bool includeUppercase = false;
  bool includeSpaces = false;
  // A letter drawn from the lower- and upper-case pools as asked goes in front,
  // making the text one longer than the length asked.
  bool beginWithALetter = false;
  // Later repeats of a character are dropped, so the text can come out shorter.
  bool excludeDuplicates = false;
};

class Random {
 public:
  static constexpr std::string_view name = "random";

  // `general` is the application's general-purpose generator, which `seed` reseeds
  // too; `clock` gives the seed when none is named.
  Random(platform::Random& general, const platform::Clock& clock);

  // A new generator from the seed: the same seed replays the same sequence.
  void seed(std::optional<std::int64_t> seed = std::nullopt);

  // Every draw takes exactly one step. Bounds are included; a high bound below the
  // low one folds the step as the modulo of a negative count does.
  std::int64_t inRange(std::int64_t low, std::int64_t high);
  std::int64_t inRange(std::int64_t n) { return inRange(0, n); }
  // The raw step, 0 to 65535.
  std::int64_t inRange() { return step(); }

  // One entry; an empty list still takes its step and gives nothing.
  template <class List>
  std::optional<typename List::value_type> fromList(const List& list) {
    const auto count = static_cast<std::int64_t>(std::size(list));
    if (count == 0) {
      step();
      return std::nullopt;
    }
    return *std::next(std::begin(list), inRange(1, count) - 1);
  }

  // Nothing for a length below 1. Without options the pool is the printable
  // characters 32 to 126.
  std::optional<std::string> string(int length,
                                    const std::optional<RandomStringOptions>& options = std::nullopt);

  bool coinFlip() { return inRange(0, 1) == 1; }

 private:
  std::int64_t step();

  platform::Random& general_;
  const platform::Clock& clock_;
  std::uint64_t x_ = 0;
  std::uint64_t carry_ = 12345;
};

}  // namespace wisket
