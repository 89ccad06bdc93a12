#pragma once
// Fresh model, editor and canvas state for every test; helpers to lay out small circuits.
#include <gtest/gtest.h>

#include <string>

#include "editor/editor_state.h"
#include "editor/new_component.h"
#include "model/canvas_state.h"
#include "model/model_state.h"
#include "panel/panel_state.h"

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_model_state();
        reset_editor_state();
        reset_panel_state();
        canvas_state() = CanvasState{};
    }

    // Appends a new component of that kind at (x, y) as a placement would; returns its index.
    static int add(const std::string& kind, int x, int y) {
        ModelState& m = model();
        const int slot = counter_index_of_kind(kind);
        int& counter = m.component_type_counters[static_cast<size_t>(slot)];
        counter = kind == "多用表" ? 1 : counter + 1;
        Component c;
        init_component_record(kind, m.components, Surface::ExperimentArea, counter, x, y, c);
        m.components.push_back(c);
        const int index = static_cast<int>(m.components.size());
        if (kind == "多用表") m.multimeter_index = index;
        return index;
    }

    static int add_wire(std::vector<Point> points, std::string from, std::string to) {
        model().wires.push_back(Wire{0, std::move(points), 0, std::move(from), std::move(to)});
        return static_cast<int>(model().wires.size());
    }

    static Component& comp(int i) { return at1(model().components, i); }
    static Wire& wire(int i) { return at1(model().wires, i); }
};
