#pragma once
// Memory the program frees stays with it for the next use instead of going back to the system
// at once. A large circuit's analysis frees megabytes that the next analysis asks for again, and
// each fresh page from the system costs a fault when first touched: on a 3000-lamp ladder the
// faults cost about half as much again as the analysis itself, and whether they came depended
// on how the heap happened to lie. The C library raises its own thresholds this way as large
// blocks come and go, up to these caps; setting them at start spares the first analyses, and
// keeps the heap that start-up makes resident (make_heap_room_resident) for the window's build.
void keep_freed_memory();
