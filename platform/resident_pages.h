#pragma once
// Memory about to be written for the first time, made resident by the kernel in one call. A
// page's first touch costs a fault, and on a virtual machine with shadow page tables a fault
// costs tens of microseconds: building and painting the first window takes thousands of them.
// Populating a range at once costs a small part of that and changes no byte, so the memory may
// already be in use. Where the kernel cannot populate (before Linux 5.14), nothing is done.
#include <cstddef>

// Makes every page that [begin, begin + size) touches resident and writable; true when the
// kernel did.
bool make_pages_resident(const void* begin, std::size_t size);

// Takes a block of `size` bytes from the heap, makes its pages resident and gives it back: the
// allocations that follow are carved from those pages, since freed memory stays with the program
// (keep_freed_memory, called first). A fork write-protects every private page again, so this
// comes after any fork the start-up makes.
void make_heap_room_resident(std::size_t size);
