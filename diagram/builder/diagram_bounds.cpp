#include "diagram/builder/diagram_bounds.h"

#include "diagram/builder/diagram_sheet.h"

bool canvas_within_bounds(int width, int height) {
    return width <= kMaxDiagramSide && height <= kMaxDiagramSide &&
           static_cast<long long>(width) * height <= kMaxDiagramPixels;
}

bool element_within_bounds(const VirtualComponent& element, int unit_width, int unit_height) {
    // The least canvas that can hold it: its width and the two margins; its height, the supply's
    // row and the smallest margins of either layout.
    const double width = element.width * unit_width + 60;
    const double height = (element.height + 1) * unit_height + 60;
    if (!(width <= kMaxDiagramSide && height <= kMaxDiagramSide)) return false;
    return canvas_within_bounds(floor_size(width), floor_size(height));
}
