/*
 * Checks the numbers and strings drawn from wisket::Random, a seeded generator whose sequence can
 * be replayed. Seeding fixes the draws that follow, and a draw moves the sequence on by one step
 * even when there is nothing to choose. Callers that count on a replay depend on both.
 */
#include "wisket/systems/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class RandomNumbers : public ::testing::Test {
 protected:
  platform::Random general{7};
  platform::VirtualClock clock;
  wisket::Random random{general, clock};
};

TEST_F(RandomNumbers, SeedOneGivesTheWiringBoardsSequence) {
  random.seed(1);
  std::vector<std::int64_t> draws;
  draws.reserve(12);
  for (int i = 0; i < 12; ++i) draws.push_back(random.inRange(1, 3));
  EXPECT_EQ(draws, (std::vector<std::int64_t>{2, 2, 3, 3, 1, 1, 1, 1, 3, 2, 2, 2}));
  random.seed(1);
  EXPECT_EQ(random.inRange(1, 3), 2) << "seeding again replays";
}

TEST_F(RandomNumbers, EveryDrawTakesOneStep) {
  EXPECT_EQ(random.inRange(), 12345) << "the first step from seed 0";
  // Runs a draw on a fresh generator and returns the next number, which reveals how far the draw
  // moved it. A range of 4 to 4 and an empty list must match a plain draw.
  const auto steps = [](const std::function<void(wisket::Random&)>& draw) {
    platform::Random g{1};
    platform::VirtualClock c;
    wisket::Random r{g, c};
    draw(r);
    return r.inRange();
  };
  const auto afterOne = steps([](wisket::Random& r) { r.inRange(); });
  EXPECT_EQ(steps([](wisket::Random& r) { EXPECT_EQ(r.inRange(4, 4), 4); }), afterOne);
  EXPECT_EQ(steps([](wisket::Random& r) { EXPECT_EQ(r.fromList(std::vector<int>{}), std::nullopt); }),
            afterOne);
  EXPECT_EQ(steps([](wisket::Random& r) { r.coinFlip(); }), afterOne);
  for (int i = 0; i < 50; ++i) {
    // A single argument is the upper end, itself included, with 0 as the lower.
    const auto n = random.inRange(5);
    EXPECT_TRUE(n >= 0 && n <= 5) << n;
  }
}

TEST_F(RandomNumbers, StringsDrawFromTheirPool) {
  const auto plain = random.string(12);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->size(), 12u);
  // 32 to 126 are the printable ASCII characters, space included.
  for (const char c : *plain) EXPECT_TRUE(c >= 32 && c <= 126);

  wisket::RandomStringOptions letters;
  letters.includeLowercase = true;
  letters.beginWithALetter = true;
  const auto lower = random.string(8, letters);
  ASSERT_TRUE(lower);
  // The leading letter comes on top of the length asked for: 8 + 1 = 9.
  EXPECT_EQ(lower->size(), 9u);
  for (const char c : *lower) EXPECT_TRUE(c >= 'a' && c <= 'z');

  EXPECT_EQ(random.string(0), std::nullopt);
  // Empty options are not the same as none, which drew printable characters above.
  EXPECT_EQ(random.string(5, wisket::RandomStringOptions{}), "") << "no pool, no characters";
  wisket::RandomStringOptions digits;
  digits.includeNumbers = true;
  digits.excludeDuplicates = true;
  const auto unique = random.string(40, digits);
  // Ten digits exist, so without duplicates the string ends early, far short of 40.
  EXPECT_LE(unique->size(), 10u);
}

}  // namespace
