#include "platform/freed_memory.h"

#include <cstdlib>  // names the C library (__GLIBC__)
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void keep_freed_memory() {
#if defined(__GLIBC__)
    // Blocks under 32 MB come from the heap (not mapped and unmapped each time), and up to
    // 64 MB of free heap stays mapped: the caps the library's own adjustment stops at.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}
