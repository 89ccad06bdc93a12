#pragma once
// The global model of the program: the lists of both drawings and the frame's globals
// that every subsystem reads. One instance, reached through model(); tests reset it.
#include <array>
#include <string>
#include <vector>

#include "model/component_box.h"
#include "model/names/circuit_numbers.h"
#include "model/records.h"
#include "model/undo.h"

struct ModelState {
    // Experiment area.
    std::vector<Component> components;
    std::vector<Wire> wires;
    std::vector<Annotation> annotations;
    std::vector<Arrow> arrows;
    int current_component = 0;
    int multimeter_index = 0;
    std::array<int, 18> component_type_counters{};
    int temperature_lamp_present = 0;
    int component_box_offset = 0;
    int component_box_total = 20;

    // Hand-drawing board.
    std::vector<Component> hand_components;
    std::vector<Wire> hand_wires;
    std::vector<HandJunction> hand_junctions;
    std::vector<Annotation> hand_annotations;
    std::vector<Arrow> hand_arrows;
    int hand_selected = 0;
    int hand_wire_counter = 0;  // the largest wire id handed out or read (kinds.h: the bound)
    std::string hand_help_text;  // shown under the board's symbol panel
    std::array<int, 15> hand_type_counters{};

    // Settings and look.
    std::string current_tool;
    int current_colour = 0x000000FF;  // 0x00BBGGRR: red
    int wire_pen_width = 3;
    int arrow_type = 0;
    int arrow_blade_length = 20;
    int arrow_shaft_width = 3;
    int manual_zeroing = 0;
    int lamp_no_blackening = 0;
    int show_rheostat_letters = 0;
    int panel_large = 0;
    int hint_hidden = 0;
    std::string usage_hint_text;
    int note_text_padding = 0;
    int note_line_height = 0;
    Point caret_point;
    int caption_height_adjust = 0;
    int border_width_adjust = 0;
    Font default_label_font;

    // Where settings live.
    int settings_in_file = 0;
    std::string settings_folder;

    // Solver.
    int solver_busy = 0;
    int short_circuit_shown = 0;
    std::string solver_status_text;
    std::string status_message;

    // Instrument windows' shared state (also kept in undo snapshots).
    int dial1_open = 0;
    int dial2_open = 0;
    std::string dial1_meter_name;
    std::string dial2_meter_name;
    int next_dial_window = 0;
    int zero_screw_hover_1 = 0;
    int zero_screw_hover_2 = 0;
    int multimeter_window_open = 0;
    int resistance_box_open = 0;
    std::string resistance_box_name;

    UndoStack undo_stack;
    UndoStack hand_undo_stack;
    // The newest undo snapshot's text when the experiment was last opened, saved or started afresh.
    std::string saved_experiment_text;
};

ModelState& model();
// Puts every field back to its start-up value (tests, and the program's own start).
void reset_model_state();

// Index in component_type_counters of a kind that a component box places, or -1 (all_kinds()).
int counter_index_of_kind(const std::string& kind);
// 1 when an end of a wire of the experiment area names one of the component's terminals.
int is_component_wired(const std::string& id_name);
