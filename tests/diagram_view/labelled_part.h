#pragma once
// A real component for diagram drawing tests: identifier, kind and a single-byte label.
#include <string>

#include "model/records.h"

inline Component labelled_part(const std::string& id, const std::string& kind, const std::string& label) {
    Component c;
    c.id_name = id;
    c.kind = kind;
    c.display_name = label;
    c.name_is_single_byte = 1;
    return c;
}
