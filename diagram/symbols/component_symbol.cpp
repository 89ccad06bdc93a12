/*
 * Draws one real component in the diagram: its label and its symbol picture centred on a point.
 * draw_component_symbol looks the component up by the element name of its entry terminal. It then
 * gathers what the symbol choice reads (state, end mark, case record, the template's choices,
 * inputs), and lets choose_symbol pick the picture and the label placement. It writes the label
 * through draw_diagram_label_with_subscript before drawing the picture. Both functions leave the
 * canvas's pen, text colour and font changed.
 */
#include "diagram/symbols/component_symbol.h"

#include <algorithm>
#include <cmath>

#include "diagram/symbols/symbol_pictures.h"
#include "diagram/symbols/symbol_selection.h"
#include "model/names/terminal_name.h"
#include "platform/text.h"
#include "render/drawing_primitives.h"

namespace {

constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;

void set_font_size(Canvas& canvas, int size) {
    Font font = canvas.current_font();
    font.size = size;
    canvas.set_font(font);
}

const ThreeTerminalCase* find_case(const std::vector<ThreeTerminalCase>* cases, const std::string& element) {
    if (!cases) return nullptr;
    for (const ThreeTerminalCase& c : *cases)
        if (c.name == element) return &c;
    return nullptr;
}

}  // namespace

void draw_component_symbol(Canvas& canvas, const std::string& entry_terminal, int cx, int cy, int third_lead,
                           const std::string& orientation, const std::vector<Component>& component_list,
                           const DiagramSymbolInputs& inputs) {
    const std::string element = strip_terminal_mark(entry_terminal);
    std::string label;
    int single_byte = 0;
    SymbolFacts facts;
    // The first component with this name wins. With none, the label stays empty, the name counts
    // as double-byte and the state keeps its default.
    for (const Component& c : component_list) {
        if (c.id_name != element) continue;
        label = c.display_name;
        single_byte = c.name_is_single_byte;
        facts.state = c.state;
        break;
    }
    facts.end_mark = last_char(entry_terminal);

    // Pen width 0 too: the diagram's drawing state between calls.
    canvas.set_pen(0, kBlack);
    canvas.set_text_colour(kBlack);
    Font font = canvas.current_font();
    font.face_name = "Arial";
    font.size = single_byte != 0 ? 11 : 9;
    canvas.set_font(font);

    facts.kind = symbol_kind_of(entry_terminal);
    if (facts.kind == SymbolKind::DoubleThrow || facts.kind == SymbolKind::Rheostat) {
        // Case records are read only for these two kinds; other kinds keep the default case and
        // flags.
        if (const ThreeTerminalCase* c = find_case(inputs.three_terminal_cases, element)) {
            facts.case_no = c->case_no;
            facts.flag = c->flag;
            facts.second_flag = c->second_flag;
        }
    }
    facts.third_lead = third_lead;
    facts.orientation = orientation;
    facts.diagram_source = inputs.diagram_source;
    facts.multimeter_state = inputs.multimeter_state;
    const SymbolChoice choice = choose_symbol(facts);

    if (choice.label) {
        const int ly = static_cast<int>(std::trunc(cy - 26.0));
        const int lx = choice.label_right_of_lead
                           ? static_cast<int>(std::trunc(cx + 4.0))
                           : static_cast<int>(std::trunc(cx - choice.label_offset - std::floor(3.5 * gbk_byte_length(label))));
        draw_diagram_label_with_subscript(canvas, label, single_byte, lx, ly);
    }
    // The label is written even when no picture is chosen.
    if (choice.index < 0) return;
    canvas.picture(cx - kSymbolWidth / 2, cy - kSymbolHeight / 2, diagram_symbol_picture(choice.index), kWhite);
}

void draw_diagram_label_with_subscript(Canvas& canvas, const std::string& label, int single_byte, int x, int y) {
    std::string main_text = label, digits;
    int p = 0;
    const bool has_digits = split_at_first_digit(label, main_text, digits, p) == 1;
    Font font = canvas.current_font();
    font.bold = 0;
    font.size = single_byte == 1 ? 11 : 9;
    canvas.set_font(font);
    if (single_byte == 1) {
        if (!main_text.empty()) canvas.text(x, y, main_text);
        if (!has_digits) return;
        // Example: p = 2 after a main text that does not end in L gives a digit offset of 8 + 2 =
        // 10, unless the main text is wider than 9 pixels.
        const int g = !main_text.empty() && main_text.back() == 'L' ? 0 : 2;
        // The fixed step suits narrow capitals; a wide one (M, W) would run into its digits.
        const int clear_of_text = main_text.empty() ? 0 : canvas.text_width(main_text) + 1;
        set_font_size(canvas, 8);
        canvas.text(x + std::max(8 * (p - 1) + g, clear_of_text), y + 3, digits);
        return;
    }
    if (!main_text.empty()) canvas.text(x, y, main_text);
    if (!has_digits) return;
    set_font_size(canvas, 8);
    canvas.text(x + 6 * (p - 1), y + 2, digits);
}
