#include "platform/device/Memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace platform {

void mapLargeBlocksApart() {
  // A quarter of a mebibyte: a picture of 256 by 256 pixels. Fixing the threshold
  // also stops it from rising.
  static const bool set = mallopt(M_MMAP_THRESHOLD, 256 * 1024) == 1;
  (void)set;
}

void returnFreedMemory() { malloc_trim(0); }

namespace {

// Moves the pages of [from, from + length) to `to`, which is mapped already and is
// replaced; returns how many bytes from the start were moved. A range that has
// come to span several mappings, as blocks moved together do, is moved a part at a
// time.
std::size_t movePages(char* from, std::size_t length, char* to) {
  if (mremap(from, length, length, MREMAP_MAYMOVE | MREMAP_FIXED, to) != MAP_FAILED) return length;
  const std::size_t page = PageBlocks::pageSize();
  if (errno != EFAULT || length <= page) return 0;
  const std::size_t half = length / 2 / page * page;
  const std::size_t first = movePages(from, half, to);
  return first < half ? first : half + movePages(from + half, length - half, to + half);
}

char* mapFresh(std::size_t length) {
  void* p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return p == MAP_FAILED ? nullptr : static_cast<char*>(p);
}

}  // namespace

PageBlocks::PageBlocks(std::size_t budgetBytes) : budget_(budgetBytes / pageSize() * pageSize()) {
  figures_.budget = budget_;
}

PageBlocks::~PageBlocks() { handBack(); }

PageBlocks& PageBlocks::pixels() {
  // Twice the largest picture that a scene decodes, a background of 1440 by 1080:
  // it and its scaled copy are made again from a scene's own freed pages.
  static PageBlocks* const blocks = std::make_unique<PageBlocks>(12u << 20).release();
  return *blocks;
}

std::size_t PageBlocks::pageSize() {
  static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return page;
}

std::size_t PageBlocks::rounded(std::size_t bytes) {
  const std::size_t page = pageSize();
  return std::max<std::size_t>(1, (bytes + page - 1) / page) * page;
}

void* PageBlocks::take(std::size_t bytes, bool zeroed) {
  const std::size_t length = rounded(bytes);
  std::unique_lock lock(mutex_);
  auto best = kept_.end();
  for (auto it = kept_.begin(); it != kept_.end(); ++it) {
    if (it->second >= length && (best == kept_.end() || it->second < best->second)) best = it;
  }
  if (best != kept_.end()) {
    char* at = best->first;
    const std::size_t had = best->second;
    kept_.erase(best);
    if (had > length) kept_.emplace(at + length, had - length);
    figures_.kept -= length;
    figures_.reused += length;
    figures_.inUse += length;
    lock.unlock();
    if (zeroed) std::memset(at, 0, length);
    return at;
  }
  if (kept_.empty()) {
    lock.unlock();
    char* at = mapFresh(length);
    if (at) {
      std::scoped_lock again(mutex_);
      figures_.fresh += length;
      figures_.inUse += length;
    }
    return at;
  }
  std::size_t moved = 0;
  char* at = gather(length, moved);
  lock.unlock();
  // Only the moved pages hold old bytes: those past them are fresh.
  if (at && zeroed) std::memset(at, 0, moved);
  return at;
}

char* PageBlocks::gather(std::size_t length, std::size_t& moved) {
  char* at = mapFresh(length);
  if (!at) return nullptr;
  std::size_t filled = 0;
  while (filled < length && !kept_.empty()) {
    const auto largest =
        std::max_element(kept_.begin(), kept_.end(), [](auto& a, auto& b) { return a.second < b.second; });
    char* from = largest->first;
    const std::size_t had = largest->second;
    const std::size_t part = std::min(had, length - filled);
    kept_.erase(largest);
    figures_.kept -= had;
    if (had > part) keep(from + part, had - part);
    const std::size_t done = movePages(from, part, at + filled);
    filled += done;
    // What did not move goes back; what did is no longer there to unmap, and its old
    // place may be another mapping's by now.
    if (done < part) unmap(from + done, part - done);
  }
  figures_.reused += filled;
  figures_.fresh += length - filled;
  figures_.inUse += length;
  moved = filled;
  return at;
}

void PageBlocks::give(void* block, std::size_t bytes) {
  if (!block) return;
  auto* at = static_cast<char*>(block);
  const std::size_t length = rounded(bytes);
  std::scoped_lock lock(mutex_);
  figures_.inUse -= std::min(figures_.inUse, length);
  const std::size_t room = budget_ - std::min(budget_, figures_.kept);
  const std::size_t kept = std::min(room, length);
  if (kept > 0) keep(at, kept);
  if (kept < length) unmap(at + kept, length - kept);
}

void PageBlocks::keep(char* at, std::size_t length) {
  figures_.kept += length;
  // Joined to a neighbour where it touches one, so that a large block can come
  // from the pieces of small ones.
  auto next = kept_.lower_bound(at);
  if (next != kept_.end() && next->first == at + length) {
    length += next->second;
    next = kept_.erase(next);
  }
  if (next != kept_.begin()) {
    auto before = std::prev(next);
    if (before->first + before->second == at) {
      before->second += length;
      return;
    }
  }
  kept_.emplace(at, length);
}

void PageBlocks::unmap(char* at, std::size_t length) {
  munmap(at, length);
  figures_.handedBack += length;
}

void PageBlocks::handBack() {
  std::scoped_lock lock(mutex_);
  for (const auto& [at, length] : kept_) unmap(at, length);
  kept_.clear();
  figures_.kept = 0;
}

PageBlocks::Figures PageBlocks::figures() const {
  std::scoped_lock lock(mutex_);
  return figures_;
}

}  // namespace platform
