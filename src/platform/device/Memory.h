// How the program's memory goes back to the system.
//
// Pictures take megabytes each and come and go with the scenes. Left to itself the
// allocator raises its threshold for mapping large blocks apart once the first of
// them is freed, and takes later ones from the heap, where freed pictures leave
// holes between small blocks that it keeps for itself: memory would stay at the high
// mark of every scene seen.
#pragma once

namespace platform {

// Keeps every large block in a mapping of its own, returned whole when freed. Once
// for the process; the display calls it.
void mapLargeBlocksApart();

// Returns the free parts of the heap. Called once an old scene is gone, so that
// memory stays near what the current scene needs.
void returnFreedMemory();

}  // namespace platform
