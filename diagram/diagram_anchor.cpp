// Keeps the diagram library non-empty until its window and driver exist.
