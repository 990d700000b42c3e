// Blocks of pages kept for reuse: which block comes back, what is cleared, what is
// kept within the budget and what goes back to the system; and pictures giving
// their blocks back when the last holder lets go.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstring>
#include <vector>

#include "harness/PlatformRig.h"
#include "platform/device/Memory.h"
#include "platform/display/Bitmap.h"

using platform::PageBlocks;

namespace {

const std::size_t page = PageBlocks::pageSize();

// Whether every page of the range is mapped: the kernel refuses to say otherwise.
bool mapped(const void* at, std::size_t length) {
  std::vector<unsigned char> resident(length / page + 1);
  return mincore(const_cast<void*>(at), length, resident.data()) == 0;
}

bool all(const void* at, std::size_t length, unsigned char value) {
  const auto* bytes = static_cast<const unsigned char*>(at);
  for (std::size_t i = 0; i < length; ++i) {
    if (bytes[i] != value) return false;
  }
  return true;
}

}  // namespace

TEST(PageBlocks, TheSmallestKeptBlockThatFitsIsReusedAndClearedOnlyWhenAsked) {
  PageBlocks blocks(16 * page);
  // Apart, with a block in use between them, so that they cannot join.
  auto* big = static_cast<char*>(blocks.take(5 * page, false));
  auto* between = static_cast<char*>(blocks.take(page, false));
  auto* small = static_cast<char*>(blocks.take(3 * page, false));
  ASSERT_TRUE(big && between && small);
  EXPECT_TRUE(all(big, 5 * page, 0));  // fresh pages are zero
  std::memset(big, 'b', 5 * page);
  std::memset(small, 's', 3 * page);
  blocks.give(big, 5 * page);
  blocks.give(small, 3 * page - 100);  // given with the size asked for
  EXPECT_EQ(blocks.figures().kept, 8 * page);

  // Two pages fit both: the smaller block gives them, as they were.
  auto* two = static_cast<char*>(blocks.take(2 * page, false));
  EXPECT_EQ(two, small);
  EXPECT_TRUE(all(two, 2 * page, 's'));
  // Its third page is what is left of it, cleared when asked for.
  auto* one = static_cast<char*>(blocks.take(10, true));
  EXPECT_EQ(one, small + 2 * page);
  EXPECT_TRUE(all(one, page, 0));
  auto* five = static_cast<char*>(blocks.take(5 * page, true));
  EXPECT_EQ(five, big);
  EXPECT_TRUE(all(five, 5 * page, 0));

  const auto f = blocks.figures();
  EXPECT_EQ(f.kept, 0u);
  EXPECT_EQ(f.reused, 8 * page);
  EXPECT_EQ(f.fresh, 9 * page);
  EXPECT_EQ(f.inUse, 9 * page);
  for (auto [at, length] : {std::pair{two, 2 * page}, {one, page}, {five, 5 * page}, {between, page}})
    blocks.give(at, length);
  EXPECT_EQ(blocks.figures().inUse, 0u);
}

TEST(PageBlocks, WhatIsOverTheBudgetGoesBackAtOnceAndTheRestWhenHandedBack) {
  PageBlocks blocks(3 * page);
  auto* first = static_cast<char*>(blocks.take(2 * page, false));
  auto* second = static_cast<char*>(blocks.take(4 * page, false));
  ASSERT_TRUE(first && second);
  blocks.give(first, 2 * page);
  blocks.give(second, 4 * page);  // one page of it still fits
  auto f = blocks.figures();
  EXPECT_EQ(f.kept, 3 * page);
  EXPECT_EQ(f.handedBack, 3 * page);
  EXPECT_TRUE(mapped(first, 2 * page));
  EXPECT_TRUE(mapped(second, page));
  EXPECT_FALSE(mapped(second + page, page));
  EXPECT_FALSE(mapped(second + 3 * page, page));

  blocks.handBack();
  f = blocks.figures();
  EXPECT_EQ(f.kept, 0u);
  EXPECT_EQ(f.handedBack, 6 * page);
  EXPECT_FALSE(mapped(first, page));
  EXPECT_FALSE(mapped(second, page));
  // With nothing kept, the next block is fresh.
  void* next = blocks.take(page, false);
  EXPECT_EQ(blocks.figures().reused, 0u);
  blocks.give(next, page);
}

TEST(PageBlocks, KeptBlocksTooSmallAloneAreMovedUnderALargerOneWithTheirBytes) {
  for (const bool zeroed : {false, true}) {
    SCOPED_TRACE(zeroed ? "cleared" : "as they were");
    PageBlocks blocks(16 * page);
    // Apart, with a block in use between them, so that they cannot join.
    auto* a = static_cast<char*>(blocks.take(2 * page, false));
    auto* between = static_cast<char*>(blocks.take(page, false));
    auto* b = static_cast<char*>(blocks.take(3 * page, false));
    ASSERT_TRUE(a && between && b);
    std::memset(a, 'a', 2 * page);
    std::memset(b, 'b', 3 * page);
    blocks.give(a, 2 * page);
    blocks.give(b, 3 * page);

    auto* large = static_cast<char*>(blocks.take(6 * page, zeroed));
    ASSERT_TRUE(large);
    // The larger first, then the other, then one fresh page.
    EXPECT_TRUE(all(large, 3 * page, zeroed ? 0 : 'b'));
    EXPECT_TRUE(all(large + 3 * page, 2 * page, zeroed ? 0 : 'a'));
    EXPECT_TRUE(all(large + 5 * page, page, 0));
    // Moved, not copied: the old places are gone.
    EXPECT_FALSE(mapped(a, page));
    EXPECT_FALSE(mapped(b, page));
    const auto f = blocks.figures();
    EXPECT_EQ(f.kept, 0u);
    EXPECT_EQ(f.reused, 5 * page);
    EXPECT_EQ(f.fresh, 6 * page + page);

    // Given back, the gathered block is one block again, and serves whole.
    blocks.give(large, 6 * page);
    EXPECT_EQ(blocks.take(6 * page, false), large);
    blocks.give(large, 6 * page);
    blocks.give(between, page);
  }
}

TEST(PageBlocks, APicturesPixelsGoBackWhenItsLastHolderLetsGoEvenAfterTheDisplay) {
  auto& pixels = PageBlocks::pixels();
  const std::size_t before = pixels.figures().inUse;
  platform::BitmapRef kept;
  {
    harness::PlatformRig rig;  // 960x640: its output alone is pages of its own
    EXPECT_GT(pixels.figures().inUse, before);
    auto picture = platform::Bitmap::create(512, 512);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixel(511, 511).a, 0);  // transparent, even on reused pages
    kept = picture->scaled(600, 600);
  }
  // The display is gone; the copy still holds its block.
  ASSERT_TRUE(kept);
  EXPECT_EQ(pixels.figures().inUse, before + PageBlocks::rounded(600 * 600 * 4));
  kept.reset();
  EXPECT_EQ(pixels.figures().inUse, before);
  // Small pictures live in the heap.
  auto icon = platform::Bitmap::create(64, 64);
  EXPECT_EQ(pixels.figures().inUse, before);
}
