// State, category and name changes through the parameter dialog.
#include <QLabel>
#include <QLineEdit>

#include "dialog_driver.h"
#include "model/experiment_text.h"
#include "panel/panel_hooks.h"
#include "panel/panel_state.h"
#include "panel/row_openers.h"
#include "panel/settings_panel.h"
#include "panel_fixture.h"

namespace {

using ChangeTest = PanelTest;

// part(i) is 1-based, so part() is the first placed component and part(2) the second; at() throws
// on a bad index, so a test that expects an unplaced part fails instead of reading past the
// vector.
Component& part(int i = 1) { return model().components.at(static_cast<size_t>(i - 1)); }

// Each case starts from an empty model, places one part and picks a list item in its state dialog.
// When the resulting state is 0 no undo entry may be pushed; any other state pushes exactly one.
TEST_F(ChangeTest, StateOfLampsAndResistors) {
    struct Case {
        const char* kind;
        int item;
        int state;
    };
    // Item-to-state pairs per kind: both lamp kinds map item 1 to 7, a resistor maps item 1 to 1
    // and item 2 to -1, and item 0 on a lamp leaves state 0.
    const Case cases[] = {{"电灯", 1, 7}, {"温变电灯", 1, 7}, {"电阻", 1, 1}, {"电阻", 2, -1}, {"电灯", 0, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.kind) + " item " + std::to_string(k.item));
        // The reset empties components and the undo stack, so part() is the case's own part and
        // the undo count starts from zero.
        reset_model_state();
        place_and_show(new_component(k.kind));
        run_dialog(open_state_row_dialog, [&](ParamDialog& d) { choose(d, k.item); });
        EXPECT_EQ(part().state, k.state);
        EXPECT_EQ(model().undo_stack.size(), k.state == 0 ? 0u : 1u);
    }
    // The last case's lamp is still placed; choosing item 0 again keeps state 0 and the state
    // row's editor shows 正常.
    run_dialog(open_state_row_dialog, [](ParamDialog& d) { choose(d, 0); });
    EXPECT_EQ(part().state, 0);
    EXPECT_EQ(text_of(ctl::触点位编辑框), "正常");
}

TEST_F(ChangeTest, SupplyCategories) {
    Component s = new_component("电源");
    // Non-default fields are set so the test can see the category change overwrite every one of
    // them.
    s.state = 2;
    s.emf_or_zero_angle = 3;
    s.aux_state = 1;
    s.resistance = 2;
    place_and_show(s);
    // Item 1 gives state 7, emf 6, aux_state 0 and resistance 0 in one undo entry, and the
    // category row then reads 蓄电池.
    run_dialog(open_category_dialog, [](ParamDialog& d) { choose(d, 1); });
    EXPECT_EQ(part().state, 7);
    EXPECT_EQ(part().emf_or_zero_angle, 6.0);
    EXPECT_EQ(part().aux_state, 0);
    EXPECT_EQ(part().resistance, 0);
    EXPECT_EQ(model().undo_stack.size(), 1u);
    EXPECT_EQ(text_of(ctl::类别编辑框), "蓄电池");
    run_dialog(open_category_dialog, [](ParamDialog& d) { choose(d, 1); });  // already accumulators
    // Choosing the category the supply already has pushes no undo entry.
    EXPECT_EQ(model().undo_stack.size(), 1u);
    // Item 2 gives state 0 and item 0 gives state 4; these two real changes bring the undo depth
    // from 1 to 3.
    run_dialog(open_category_dialog, [](ParamDialog& d) { choose(d, 2); });
    EXPECT_EQ(part().state, 0);
    run_dialog(open_category_dialog, [](ParamDialog& d) { choose(d, 0); });
    EXPECT_EQ(part().state, 4);
    EXPECT_EQ(model().undo_stack.size(), 3u);
}

TEST_F(ChangeTest, MeterCategoriesMakeIdealMetersAndCloseDials) {
    std::vector<int> closed;
    // The hook records which dial window number is closed and clears dial 1's open flag and meter
    // name, so the test can see which dial the category change shut.
    panel_hooks().close_dial_window = [&](int n) {
        closed.push_back(n);
        model().dial1_open = 0;
        model().dial1_meter_name.clear();
    };
    // A zero-resistance 流表双 whose identifier is shown in dial 1. Choosing item 1 makes it 流表单 with
    // range 1.0, keeps the ideal identifier and closes dial 1, in a single undo entry.
    Component a = new_component("流表双", 2);
    a.resistance = 0;
    model().dial1_open = 1;
    model().dial1_meter_name = "理想电流表2";
    place_and_show(a);
    run_dialog(open_category_dialog, [](ParamDialog& d) { choose(d, 1); });
    EXPECT_EQ(part().kind, "流表单");
    EXPECT_EQ(part().id_name, "理想电流表2");
    EXPECT_EQ(part().rated_current_or_range, 1.0);
    EXPECT_EQ(closed, std::vector<int>{1});
    EXPECT_EQ(model().undo_stack.size(), 1u);

    // A real 流表单 (resistance 0.3, parameters hidden) shown in dial 2. Choosing item 0 turns it
    // into an ideal 流表双: resistance 0, range 3.0, parameters shown again, and dial 2's meter name
    // follows the new identifier.
    Component real = new_component("流表双", 3);
    real.kind = "流表单";
    real.id_name = "电流表3";
    real.resistance = 0.3;
    real.params_hidden = 1;
    model().dial2_open = 1;
    model().dial2_meter_name = "电流表3";
    place_and_show(real);
    run_dialog(open_category_dialog, [](ParamDialog& d) { choose(d, 0); });
    EXPECT_EQ(part(2).kind, "流表双");
    EXPECT_EQ(part(2).id_name, "理想电流表3");
    EXPECT_EQ(part(2).resistance, 0);
    EXPECT_EQ(part(2).rated_current_or_range, 3.0);
    EXPECT_EQ(part(2).params_hidden, 0);
    EXPECT_EQ(model().dial2_meter_name, "理想电流表3");

    // For a voltmeter, item 1 gives 压表单 with range 10, and item 0 gives 压表双 with range 15 again.
    Component v = new_component("压表双");
    place_and_show(v);
    run_dialog(open_category_dialog, [](ParamDialog& d) { choose(d, 1); });
    EXPECT_EQ(part(3).kind, "压表单");
    EXPECT_EQ(part(3).rated_voltage_or_range, 10.0);
    run_dialog(open_category_dialog, [](ParamDialog& d) { choose(d, 0); });
    EXPECT_EQ(part(3).kind, "压表双");
    EXPECT_EQ(part(3).rated_voltage_or_range, 15.0);
}

TEST_F(ChangeTest, LampCategoriesKeepOneTemperatureLamp) {
    auto& counters = model().component_type_counters;
    const auto lamp_counter = static_cast<size_t>(counter_index_of_kind("电灯"));
    const auto hot_counter = static_cast<size_t>(counter_index_of_kind("温变电灯"));
    Component t = new_component("温变电灯");
    // The identifier numbers come from these counters: with the lamp counter at 4, the converted
    // lamp becomes 电灯5 and the counter becomes 5, while the temperature-lamp counter drops from 1
    // to 0.
    counters[lamp_counter] = 4;
    counters[hot_counter] = 1;
    // The wire's from-terminal names the lamp by identifier plus ∧, so after the rename it must
    // read 电灯5∧.
    model().wires.push_back(Wire{1, {{0, 0}, {1, 1}}, 0, "温变电灯1∧", "电灯2∨"});
    place_and_show(t);
    run_dialog(open_category_dialog, [](ParamDialog& d) { choose(d, 0); });
    EXPECT_EQ(part().kind, "电灯");
    EXPECT_EQ(part().id_name, "电灯5");
    EXPECT_EQ(model().wires[0].from_terminal, "电灯5∧");
    EXPECT_EQ(model().temperature_lamp_present, 0);
    EXPECT_EQ(counters[hot_counter], 0);
    EXPECT_EQ(counters[lamp_counter], 5);
    EXPECT_EQ(text_of(ctl::类别编辑框), "常规电灯");

    // Converting back gives 温变电灯1 with power_temperature_or_angle 10 and sets the temperature-lamp
    // flag again.
    run_dialog(open_category_dialog, [](ParamDialog& d) { choose(d, 1); });
    EXPECT_EQ(part().kind, "温变电灯");
    EXPECT_EQ(part().id_name, "温变电灯1");
    EXPECT_EQ(part().power_temperature_or_angle, 10.0);
    EXPECT_EQ(model().temperature_lamp_present, 1);

    // With a temperature lamp present an ordinary lamp's category row is locked; forced through,
    // the change does nothing.
    Component plain = new_component("电灯", 6);
    place_and_show(plain);
    // While a temperature lamp is present, the category opener for an ordinary lamp opens nothing.
    EXPECT_FALSE(run_dialog(open_category_dialog, [](ParamDialog&) {}).opened);
    // The mode and edit text are set by hand so that open_param_dialog runs the category change
    // that the row opener refused.
    panel_state().param_edit_text = "电灯";
    panel_state().param_dialog_mode = ParamModeId::Category;
    run_dialog(open_param_dialog, [](ParamDialog& d) { choose(d, 1); });
    EXPECT_EQ(part(2).kind, "电灯");
}

TEST_F(ChangeTest, NamesAreDespacedAndCapitalised) {
    Component r = new_component("电阻");
    r.display_name = "R1";
    place_and_show(r);
    run_dialog(open_rename_dialog, [](ParamDialog& d) { type(d, " r 1a　"); });
    EXPECT_EQ(part().display_name, "R1A");
    EXPECT_EQ(part().name_is_single_byte, 1);
    EXPECT_EQ(text_of(ctl::名称编辑框), "R1A");
    EXPECT_EQ(text_of(ctl::名称编辑框, 1), "R1A");
    EXPECT_EQ(model().undo_stack.size(), 1u);
    // Typing the current name again pushes no undo entry.
    run_dialog(open_rename_dialog, [](ParamDialog& d) { type(d, "R1A"); });
    EXPECT_EQ(model().undo_stack.size(), 1u);
    // A CJK character clears the single-byte flag, and the Latin letter is still capitalised.
    run_dialog(open_rename_dialog, [](ParamDialog& d) { type(d, "灯a"); });
    EXPECT_EQ(part().display_name, "灯A");
    EXPECT_EQ(part().name_is_single_byte, 0);
    // A name made only of spaces is emptied, sets the flag back to 1 and counts as a change, which
    // gives the third undo entry.
    run_dialog(open_rename_dialog, [](ParamDialog& d) { type(d, "  "); });
    EXPECT_EQ(part().display_name, "");
    EXPECT_EQ(part().name_is_single_byte, 1);
    EXPECT_EQ(model().undo_stack.size(), 3u);
    // An empty entry on an already empty name pushes nothing.
    run_dialog(open_rename_dialog, [](ParamDialog& d) { type(d, ""); });
    EXPECT_EQ(model().undo_stack.size(), 3u);
    // None of these renames shows a message box.
    EXPECT_TRUE(scripted->shown.empty());
}

TEST_F(ChangeTest, BoardSymbolsAreRenamedOnTheBoard) {
    // The board's panel as the board shows it through its hooks.
    std::string category, name, help;
    int pushed = 0, redrawn = 0, focused = 0;
    BoardPanelHooks& h = board_panel_hooks();
    // Each board hook writes into a local, so the test sees what the panel shows and counts
    // snapshot, redraw and focus calls.
    h.show_symbol = [&](const std::string& c, const std::string& n, const std::string& d) {
        category = c;
        name = n;
        help = d;
    };
    h.show_symbol_name = [&](const std::string& n) { name = n; };
    h.push_hand_undo_snapshot = [&] { ++pushed; };
    h.redraw_hand_board = [&] { ++redrawn; };
    h.focus_board_canvas = [&] { ++focused; };

    Component sym = new_component("流表双");
    sym.display_name = "A1";
    model().hand_components.push_back(sym);
    // Filling the board panel for hand component 1 selects it (hand_selected is 1-based) and shows
    // the category 电流表 for a 流表双 symbol.
    fill_settings_panel(Surface::Board, 1);
    EXPECT_EQ(model().hand_selected, 1);
    EXPECT_EQ(category, "电流表");
    EXPECT_EQ(name, "A1");

    // A board rename capitalises the typed name, updates only the name through show_symbol_name,
    // and takes one hand snapshot, one redraw and one canvas focus. The model's undo stack stays
    // empty.
    const DialogRun run = run_dialog(open_hand_rename_dialog, [](ParamDialog& d) { type(d, "a2"); });
    EXPECT_EQ(run.title, "修改手绘元件名称");
    EXPECT_EQ(model().hand_components[0].display_name, "A2");
    EXPECT_EQ(name, "A2");
    EXPECT_EQ(pushed, 1);
    EXPECT_EQ(redrawn, 1);
    EXPECT_EQ(focused, 1) << "the focus goes back to the board's canvas";
    EXPECT_TRUE(model().undo_stack.empty());

    model().hand_help_text = "  翻转、旋转元件：用选择工具单击绘图区某元件。";
    Component sw = new_component("开关");
    model().hand_components.push_back(sw);
    fill_settings_panel(Surface::Board, 2);
    // rfind(..., 0) == 0 is a prefix test: a switch's help starts with its own double-click line,
    // and the board's help text follows it.
    EXPECT_EQ(help.rfind("  用选择工具双击绘图区开关可改变开关的开合状态。\r\n", 0), 0u);
    EXPECT_NE(help.find("  翻转、旋转元件："), std::string::npos);
    EXPECT_EQ(category, "开关");
    // The hooks capture locals of this test by reference, so they are reset before those locals go
    // out of scope.
    reset_board_panel_hooks();
}

}  // namespace

// Every step that changes a part's identifier keeps it apart from the other parts' (a file may
// hold "电流表3" beside "理想电流表3"; terminals name parts by identifier). A meter that cannot
// become ideal or real for that reason says so and changes nothing; the lamp takes a free
// number. The name dialog on either surface sets only the label.
TEST_F(ChangeTest, NoChangeGivesAPartAnotherPartsIdentifier) {
    struct Case {
        const char* what;
        const char* kind;
        const char* id;
        double resistance;
        const char* other_kind;
        const char* other_id;
        void (*opener)();
        const char* typed;  // nullptr: choose item 0 (the double-range form, the lamp) or 1
        int item;
        const char* message;  // nullptr: the change is made
        const char* kind_after;
        const char* id_after;
    };
    const Case cases[] = {
        {"ideal by its resistance", "流表双", "电流表3", 0.5, "流表双", "理想电流表3", open_resistance_row_dialog, "≈0", 0,
         "已有一个元件的标识是“理想电流表3”，本电表无法改为理想电表。"},
        {"ideal by the common radio", "流计单", "电流计1", 0.5, "流计单", "理想电流计1", open_resistance_row_dialog, nullptr, 0,
         "已有一个元件的标识是“理想电流计1”，本电表无法改为理想电表。"},
        {"real by its resistance", "流表双", "理想电流表3", 0, "流表单", "电流表3", open_resistance_row_dialog, "0.5", 0,
         "已有一个元件的标识是“电流表3”，本电表无法改为非理想电表。"},
        {"voltmeter ideal", "压表双", "电压表2", 100, "压表双", "理想电压表2", open_resistance_row_dialog, "无穷大", 0,
         "已有一个元件的标识是“理想电压表2”，本电表无法改为理想电表。"},
        {"double-range by category", "流表单", "电流表3", 0.5, "流表双", "理想电流表3", open_category_dialog, nullptr, 0,
         "已有一个元件的标识是“理想电流表3”，本电表无法改为理想电表。"},
        {"temperature lamp by category", "电灯", "电灯2", 10, "电灯", "温变电灯1", open_category_dialog, nullptr, 1, nullptr,
         "温变电灯", "温变电灯2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset_model_state();
        // Messages are cleared for each case, so the comparison below sees only the messages this
        // case caused.
        scripted->shown.clear();
        // Each meter's other part is a meter, as the reader holds identifiers to their kind. The
        // lamp's is a lamp under a temperature lamp's name, a state no file gives any more (a real
        // temperature lamp would lock the category), so only the meters' drawings read back.
        const bool lamp = std::string(c.kind) == "电灯";
        // The conflicting part is placed first, at index 0, under the identifier the change would
        // need.
        Component other = new_component(c.other_kind, 1);
        other.kind = c.other_kind;
        other.id_name = c.other_id;
        place_and_show(other);
        // The part under test is placed second, at index 1, with the resistance that sets whether
        // it counts as ideal.
        Component part = new_component(c.kind);
        part.kind = c.kind;
        part.id_name = c.id;
        part.resistance = c.resistance;
        place_and_show(part);
        // The serialised circuit is kept so that a refused change can be shown to alter nothing at
        // all.
        const std::string before = serialise_circuit_text(Surface::ExperimentArea);
        // A case types its text when typed is set; otherwise it picks its list item.
        run_dialog(c.opener, [&](ParamDialog& d) { c.typed ? type(d, c.typed) : choose(d, c.item); });
        std::vector<std::string> messages;
        for (const ScriptedDialogs::Shown& shown : scripted->shown) messages.push_back(shown.text.toStdString());
        // A refused change shows exactly its one message, and an accepted change shows none.
        EXPECT_EQ(messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        if (c.message) {
            EXPECT_EQ(serialise_circuit_text(Surface::ExperimentArea), before) << "nothing half-changed";
            EXPECT_TRUE(model().undo_stack.empty());
        } else {
            // Only the lamp case is accepted here: 温变电灯1 is already taken, so the lamp takes
            // 温变电灯2.
            EXPECT_EQ(model().components[1].kind, c.kind_after);
            EXPECT_EQ(model().components[1].id_name, c.id_after);
        }
        // In every case the other part keeps its identifier.
        EXPECT_EQ(model().components[0].id_name, c.other_id);
        // Only the meter cases are checked for a valid circuit text.
        if (!lamp) EXPECT_TRUE(validate_circuit_text(serialise_circuit_text(Surface::ExperimentArea), Surface::ExperimentArea));
    }

    // Two parts may carry one label: the name dialog never touches an identifier.
    reset_model_state();
    place_and_show(new_component("电阻", 1));
    place_and_show(new_component("电阻", 2));
    // Giving the second resistor the label R1 leaves its identifier 电阻2 unchanged.
    run_dialog(open_rename_dialog, [](ParamDialog& d) { type(d, "R1"); });
    EXPECT_EQ(model().components[1].display_name, "R1");
    EXPECT_EQ(model().components[1].id_name, "电阻2");
    // The same check on the board: hand_selected 2 is the second hand component, and its
    // identifier stays 电阻2.
    model().hand_components = {new_component("电阻", 1), new_component("电阻", 2)};
    model().hand_selected = 2;
    run_dialog(open_hand_rename_dialog, [](ParamDialog& d) { type(d, "R1"); });
    EXPECT_EQ(model().hand_components[1].display_name, "R1");
    EXPECT_EQ(model().hand_components[1].id_name, "电阻2");
}
