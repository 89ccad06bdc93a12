// Double click and right button with the select tool, called as the canvas hands them on.
#include "editor/canvas_handlers.h"
#include "model/kinds.h"
#include "panel/param_dialog.h"
#include "scripted_dialogs_fixture.h"

namespace {
// Drives the canvas handlers directly as the select tool, with scripted dialogs so that messages
// are recorded instead of shown.
class ClicksTest : public ScriptedEditorTest {
protected:
    // Follows Qt's order for a double click: press, release, double-click event, release. A
    // handler that acts on the first press or release is run before the double click, just as in
    // the program.
    void double_click(int x, int y) {
        handle_canvas_left_press(x, y);
        handle_canvas_left_release(x, y, 0);
        handle_canvas_double_click(x, y);
        handle_canvas_left_release(x, y, 0);
    }
    // The right press comes before the release, which carries the position. The tool test below
    // depends on the press doing its work alone.
    void right_click(int x, int y) {
        handle_canvas_right_press();
        handle_canvas_right_release(x, y);
    }
};

// state_after is the state one double click leaves behind. solved_and_pushed says whether that
// toggle leaves exactly one undo entry; the motor does neither.
TEST_F(ClicksTest, DoubleClickTogglesByKindAndState) {
    struct Case {
        const char* kind;
        int state;
        int dx;  // press point from the origin
        int state_after;
        bool solved_and_pushed;
    };
    const Case cases[] = {
        {"开关", 0, 70, 1, true},      {"开关", 5, 70, 0, true},       {"双掷", 0, 150, 3, true},
        {"双掷", 0, 103, 1, true},     {"双掷", 3, 104, 2, true},      {"双掷", 1, 30, 0, true},
        {"电阻", 0, 70, 1, true},      {"电阻", 1, 70, 0, true},       {"电灯", -1, 70, 7, true},
        {"电灯", 7, 70, 0, true},      {"电源", 0, 30, 4, true},       {"电源", 3, 30, 7, true},
        {"电源", 6, 30, 0, true},      {"电动机", 0, 70, 0, false},
    };
    for (const Case& c : cases) {
        // A fresh model per case, so each case's undo count starts at zero.
        SetUp();
        const int i = add(c.kind, 100, 100);
        comp(i).state = c.state;
        // The supply starts at 9 so that the check below can show the toggle set its EMF to 6.0 on
        // every step.
        comp(i).emf_or_zero_angle = c.kind == std::string("电源") ? 9.0 : comp(i).emf_or_zero_angle;
        // Dry-cell packs are 34 px tall; a lamp's body starts 30 px down.
        double_click(100 + c.dx, c.kind == std::string("电灯") ? 140 : 120);
        SCOPED_TRACE(std::string(c.kind) + " from " + std::to_string(c.state) + " at " + std::to_string(c.dx));
        EXPECT_EQ(comp(i).state, c.state_after);
        EXPECT_EQ(model().undo_stack.size(), c.solved_and_pushed ? 1u : 0u);
        if (c.kind == std::string("电源")) EXPECT_DOUBLE_EQ(comp(i).emf_or_zero_angle, 6.0);
    }
}

// Double-clicking an unwired single-range ammeter turns it into the double-range kind, renamed
// ideal. Its range becomes 3, its resistance 0 and emf_or_zero_angle 230.8, and the dial that
// showed it follows the new name.
TEST_F(ClicksTest, UnwiredMetersSwitchTypeAndBecomeIdeal) {
    const int i = add("流表双", 100, 100);
    comp(i).kind = "流表单";
    comp(i).id_name = "电流表4";
    comp(i).resistance = 0.5;
    // Points dial 1 at this meter, so the rename must reach the dial too.
    model().dial1_open = 1;
    model().dial1_meter_name = "电流表4";
    double_click(150, 150);
    EXPECT_EQ(comp(i).kind, "流表双");
    EXPECT_EQ(comp(i).id_name, "理想电流表4");
    EXPECT_DOUBLE_EQ(comp(i).rated_current_or_range, 3.0);
    EXPECT_DOUBLE_EQ(comp(i).resistance, 0.0);
    EXPECT_DOUBLE_EQ(comp(i).emf_or_zero_angle, 230.8);
    EXPECT_EQ(model().dial1_meter_name, "理想电流表4");
    // The second toggle goes back to single range with range 1, and the ideal name stays.
    double_click(150, 150);
    EXPECT_EQ(comp(i).kind, "流表单");
    EXPECT_DOUBLE_EQ(comp(i).rated_current_or_range, 1.0);
    EXPECT_EQ(comp(i).id_name, "理想电流表4");
}

// range_field is a member pointer, so one loop can check the current range for ammeters and the
// voltage range for voltmeters.
TEST_F(ClicksTest, EachMeterKindSwitchesToItsOtherRangeKind) {
    struct Case {
        const char* from;
        const char* to;
        double Component::*range_field;
        double range;
    };
    const Case cases[] = {
        {"流表单", "流表双", &Component::rated_current_or_range, 3.0},
        {"流表双", "流表单", &Component::rated_current_or_range, 1.0},
        {"压表单", "压表双", &Component::rated_voltage_or_range, 15.0},
        {"压表双", "压表单", &Component::rated_voltage_or_range, 10.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        reset_model_state();
        // Boxes place the double-range meters; a file may hold the others.
        const int i = add(c.range_field == &Component::rated_current_or_range ? "流表双" : "压表双", 100, 100);
        comp(i).kind = c.from;
        // state 1 and aux_state 0 beforehand, so the checks show the switch clearing state and
        // setting aux_state to 1.
        comp(i).state = 1;
        comp(i).aux_state = 0;
        double_click(150, 150);
        EXPECT_EQ(comp(i).kind, c.to);
        EXPECT_DOUBLE_EQ(comp(i).*c.range_field, c.range);
        EXPECT_EQ(comp(i).state, 0);
        EXPECT_EQ(comp(i).aux_state, 1);
        EXPECT_EQ(comp(i).params_hidden, 0);
        // rfind from position 0 tests that the identifier starts with 理想.
        EXPECT_EQ(comp(i).id_name.rfind("理想", 0), 0u) << comp(i).id_name;
    }
}

// A file may hold "电流表4" beside "理想电流表4": the meter cannot become the ideal meter the
// conversion makes, says so and stays as it was.
TEST_F(ClicksTest, AConvertedMeterNeverTakesAnotherPartsIdentifier) {
    const int other = add("流表双", 400, 400);
    comp(other).id_name = "理想电流表4";
    const int i = add("流表双", 100, 100);
    comp(i).kind = "流表单";
    comp(i).id_name = "电流表4";
    comp(i).resistance = 0.5;
    // A whole copy, so any field changed by the refused conversion shows up in the comparison.
    const Component before = comp(i);
    double_click(150, 150);
    EXPECT_TRUE(comp(i) == before) << comp(i).kind << " " << comp(i).id_name;
    EXPECT_EQ(comp(other).id_name, "理想电流表4");
    ASSERT_EQ(dialogs_->shown.size(), 1u);
    EXPECT_EQ(dialogs_->shown[0].text.toStdString(), "已有一个元件的标识是“理想电流表4”，本电表无法改为理想电表。");
    // The refusal pushes no undo entry.
    EXPECT_TRUE(model().undo_stack.empty());
}

// A wire holds the meter's terminal, so the double click passes it over and reaches the switch
// added later at the same place, which toggles to 1.
TEST_F(ClicksTest, AWiredMeterIgnoresTheDoubleClickAndTheSearchGoesOn) {
    const int meter = add("压表双", 100, 100);
    const int sw = add("开关", 100, 100);  // overlapping, later in the list
    add_wire({{129, 239}, {300, 300}}, "理想电压表1∨", "");
    double_click(120, 140);
    EXPECT_EQ(comp(meter).kind, "压表双");
    EXPECT_EQ(comp(sw).state, 1);
}

TEST_F(ClicksTest, FlaskPlateEditsTheFlaskThatWasDoubleClicked) {
    add("电阻", 600, 600);
    const int flask = add("电热烧瓶", 100, 0);
    int seen = 0;
    // Records which component is current when the parameter dialog opens; seen stays 0 if no
    // dialog opens.
    set_param_dialog_driver([&](ParamDialog&) { seen = model().current_component; });
    // The release of the first click leaves the resistor in the panel.
    model().current_component = 1;
    handle_canvas_double_click(100 + 60, 390);
    // Removes the driver, so no later dialog calls a lambda that holds this test's locals.
    set_param_dialog_driver({});
    EXPECT_EQ(seen, flask);
    handle_canvas_double_click(100 + 60, 380);  // outside the plate: no dialog
    EXPECT_EQ(seen, flask);
}

// A burnt lamp goes to -1 on the first right click and back to 0 on the next. Ammeters fill dial 1
// then dial 2, and the voltmeter after them goes back to dial 1.
TEST_F(ClicksTest, RightClicksShortLampsAlternateDialsAndToggleTheThermometer) {
    const int lamp = add("电灯", 0, 0);
    const int a = add("流表双", 300, 0);
    const int b = add("流表双", 500, 0);
    const int c = add("压表双", 700, 0);
    const int flask = add("电热烧瓶", 0, 300);
    comp(lamp).state = kLampBurnt;
    right_click(70, 60);
    EXPECT_EQ(comp(lamp).state, -1);
    right_click(70, 60);
    EXPECT_EQ(comp(lamp).state, 0);

    right_click(350, 100);
    right_click(550, 100);
    EXPECT_EQ(model().dial1_meter_name, comp(a).id_name);
    EXPECT_EQ(model().dial2_meter_name, comp(b).id_name);
    right_click(750, 100);
    EXPECT_EQ(model().dial1_meter_name, comp(c).id_name);

    // The undo count before the flask click, so the check below shows that toggling the
    // thermometer pushes nothing.
    const size_t pushed = model().undo_stack.size();
    right_click(50, 400);
    EXPECT_EQ(comp(flask).aux_state, 1);
    EXPECT_EQ(model().undo_stack.size(), pushed);
}

// The right press only leaves the delete tool, and the lamp under the click stays as it was.
// right_press_handled is back to 0 once the release is done.
TEST_F(ClicksTest, RightPressLeavesAToolAndItsReleaseDoesNothingElse) {
    const int lamp = add("电灯", 0, 0);
    model().current_tool = "删除元件及导线";
    right_click(70, 60);
    EXPECT_EQ(model().current_tool, "");
    EXPECT_EQ(comp(lamp).state, 0);
    EXPECT_EQ(editor().right_press_handled, 0);
}
}  // namespace
