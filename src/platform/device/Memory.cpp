#include "platform/device/Memory.h"

#include <malloc.h>

namespace platform {

void mapLargeBlocksApart() {
  // A quarter of a mebibyte: a picture of 256 by 256 pixels. Fixing the threshold
  // also stops it from rising.
  static const bool set = mallopt(M_MMAP_THRESHOLD, 256 * 1024) == 1;
  (void)set;
}

void returnFreedMemory() { malloc_trim(0); }

}  // namespace platform
