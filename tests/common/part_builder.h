#pragma once
// The one way tests make a component record: the kind first, every other field named, so no
// argument order can be mixed up.
//   Component r = make_part("电阻").id("电阻2").label("R2").state(1).at(30, 40);
// The identifier defaults to the kind + "1", as the first part of its kind.
#include <string>

#include "model/records.h"

class PartBuilder {
public:
    explicit PartBuilder(const std::string& kind) {
        c_.kind = kind;
        c_.id_name = kind + "1";
    }
    PartBuilder& id(const std::string& id_name) { c_.id_name = id_name; return *this; }
    PartBuilder& label(const std::string& display_name) { c_.display_name = display_name; return *this; }
    PartBuilder& state(int v) { c_.state = v; return *this; }
    PartBuilder& aux(int v) { c_.aux_state = v; return *this; }
    PartBuilder& at(int x, int y) { c_.x = x; c_.y = y; return *this; }
    PartBuilder& shape(int frame_or_shape) { c_.frame_or_shape = frame_or_shape; return *this; }
    PartBuilder& resistance(double ohms) { c_.resistance = ohms; return *this; }
    operator Component() const { return c_; }
    Component build() const { return c_; }

private:
    Component c_;
};

inline PartBuilder make_part(const std::string& kind) { return PartBuilder(kind); }
