#pragma once
// A component record as the render tests need it: the first of its kind ("电阻1"), with its
// selector state, second state and origin.
#include <string>

#include "model/records.h"

inline Component part(const char* kind, int state = 0, int aux = 0, int x = 0, int y = 0) {
    Component c;
    c.kind = kind;
    c.id_name = std::string(kind) + "1";
    c.state = state;
    c.aux_state = aux;
    c.x = x;
    c.y = y;
    return c;
}
