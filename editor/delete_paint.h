#pragma once
// The delete and paint tools' operations on the experiment area.

// 1 when a drawn wire with a point within 10 px (a square) of (x, y) was deleted.
int delete_wire_at_point(int x, int y);
// Deletes components[index] with every wire fixed to it, closing the windows that show it
// and correcting every index that points into components.
void delete_component(int index);
// 1 when a drawn wire with a point within 15 px of (x, y) took current_colour.
int paint_wire_at_point(int x, int y);
