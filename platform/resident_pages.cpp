/*
 * Faults in a range's pages with one madvise call where MADV_POPULATE_WRITE exists, and elsewhere
 * returns false.
 */
#include "platform/resident_pages.h"

#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

bool make_pages_resident(const void* begin, std::size_t size) {
#if defined(MADV_POPULATE_WRITE)
    if (!begin || size == 0) return false;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // Masks begin down to its page start, e.g. 0x1234 with 4096-byte pages gives 0x1000, since
    // madvise wants an aligned start.
    const auto from = reinterpret_cast<std::uintptr_t>(begin) & ~(page - 1);
    const auto to = reinterpret_cast<std::uintptr_t>(begin) + size;
    return madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE) == 0;
#else
    (void)begin;
    (void)size;
    return false;
#endif
}

void make_heap_room_resident(std::size_t size) {
    void* block = std::malloc(size);
    make_pages_resident(block, size);
    std::free(block);
}
