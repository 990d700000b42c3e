// How the program's memory goes back to the system.
//
// Pictures take megabytes each and come and go with the scenes. Left to itself the
// allocator raises its threshold for mapping large blocks apart once the first of
// them is freed, and takes later ones from the heap, where freed pictures leave
// holes between small blocks that it keeps for itself: memory would stay at the high
// mark of every scene seen.
//
// Pixels have blocks of their own instead: whole pages mapped apart, and kept when
// freed, up to a budget, for the next pictures. A page that the system hands out is
// zeroed on first touch, and a scene change's pictures would otherwise all land on
// such pages; a kept one is already there.
#pragma once

#include <cstddef>
#include <map>
#include <mutex>

namespace platform {

// Keeps every large block in a mapping of its own, returned whole when freed. Once
// for the process; the display calls it.
void mapLargeBlocksApart();

// Returns the free parts of the heap. Called once an old scene is gone, so that
// memory stays near what the current scene needs.
void returnFreedMemory();

// Blocks of whole pages, mapped apart from the heap. A freed block is kept while
// the kept ones come to no more than the budget, and what is over it goes back to
// the system at once. A new block comes from the kept ones where it can: the
// smallest that fits, with the rest of it kept; else the kept blocks are moved
// together under it, page tables and all, without copying.
class PageBlocks {
 public:
  explicit PageBlocks(std::size_t budgetBytes);
  PageBlocks(const PageBlocks&) = delete;
  PageBlocks& operator=(const PageBlocks&) = delete;
  ~PageBlocks();

  // The blocks that pictures are made in, for the whole process. Never destroyed,
  // so that a picture freed late, after the display or at exit, still finds it.
  static PageBlocks& pixels();

  static std::size_t pageSize();
  static std::size_t rounded(std::size_t bytes);

  // A block of at least that many bytes, or null when the system has none.
  // `zeroed`: all bytes 0, as fresh pages are; else a reused block holds what it
  // held, for callers that write every byte.
  void* take(std::size_t bytes, bool zeroed);
  // Frees a block from take() with the size asked for.
  void give(void* block, std::size_t bytes);

  // Hands every kept block back to the system.
  void handBack();

  struct Figures {
    std::size_t inUse = 0;       // bytes taken and not given back
    std::size_t kept = 0;        // bytes held for reuse now
    std::size_t budget = 0;      // at most that many
    std::size_t reused = 0;      // bytes ever served from kept pages
    std::size_t fresh = 0;       // bytes ever served from newly mapped pages
    std::size_t handedBack = 0;  // bytes ever unmapped
  };
  [[nodiscard]] Figures figures() const;

 private:
  void keep(char* at, std::size_t length);
  void unmap(char* at, std::size_t length);
  char* gather(std::size_t length, std::size_t& moved);

  mutable std::mutex mutex_;
  std::size_t budget_;
  // Kept blocks by start address, with their lengths.
  std::map<char*, std::size_t> kept_;
  Figures figures_;
};

}  // namespace platform
