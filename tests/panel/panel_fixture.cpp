/*
 * Builds the shared setting for the panel tests: one QApplication for the whole run, a table of
 * starting values per kind from which new_component makes records, and the PanelTest fixture.
 * SetUp clears model, panel and hook state, installs scripted dialogs and builds both panel copies
 * inside a small tree of named widgets. A test makes a record with new_component, then
 * place_and_show appends it to the model and fills the panel for it, after which text_of and
 * enabled read either panel copy. TearDown undoes SetUp's installs, unsetting the main window
 * before destroying it.
 */
#include "render/render_hooks.h"
#include "panel_fixture.h"

#include <QApplication>

#include "panel/panel_hooks.h"
#include "panel/panel_state.h"
#include "panel/panel_widgets.h"
#include "panel/param_dialog.h"
#include "panel/resistance_bench.h"
#include "panel/settings_panel.h"
#include "platform/canvas_widget.h"
#include "platform/controls.h"

namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // argc and argv are static because QApplication keeps references to them for its whole
        // life, so locals would dangle once SetUp returns.
        static int argc = 1;
        static char name[] = "test_panel";
        static char* argv[] = {name, nullptr};
        // An application created elsewhere is reused and left alone: app_ then stays empty and
        // TearDown's reset does nothing.
        if (!QApplication::instance()) app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

// Registered during static initialisation, so the application exists before any test's SetUp
// builds widgets; googletest takes ownership of the environment object.
[[maybe_unused]] auto* const env = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// One row per kind, copied field by field into the Component in new_component; an empty label
// means the part gets no short display name.
struct Start {
    const char* kind;
    const char* id_word;
    const char* label;
    int state, aux;
    double emf, r, rated_i, rated_v, power;
    int hidden;
};

// Starting values of each kind on the experiment area.
const Start kStarts[] = {
    {"电源", "电源", "", 4, 0, 6.0, 0, 0, 0, 0, 0},
    {"开关", "开关", "S", 0, 0, 0, 0, 0, 0, 0, 0},
    {"双掷", "双掷开关", "S", 0, 0, 0, 0, 0, 0, 0, 0},
    {"电灯", "电灯", "L", 0, 0, 0, 10.0, 0, 6.0, 0, 0},
    {"温变电灯", "温变电灯", "L", 0, 0, 0, 10.0, 0, 6.0, 10.0, 0},
    {"电铃", "电铃", "HA", 0, 0, 0, 5.0, 0, 3.0, 0, 0},
    {"电阻", "电阻", "R", 0, 0, 0, 5.0, 0, 0, 0, 0},
    {"电阻箱", "电阻箱", "R", 0, 0, 0, 10.0, 0, 0, 0, 0},
    {"变阻器", "变阻器", "R", 50, 0, 0, 50.0, 0, 0, 0, 0},
    {"电动机", "电动机", "M", 0, 0, 0, 18.0, 0, 6.0, 2.0, 0},
    {"流表双", "理想电流表", "A", 0, 1, 230.8, 0, 3.0, 0, 0, 0},
    {"压表双", "理想电压表", "V", 0, 1, 230.8, 0, 0, 15.0, 0, 0},
    {"流计单", "理想电流计", "G", 0, 1, 230.8, 0, 0.003, 0, 0, 0},
    {"二极管", "二极管", "D", 0, 0, 0, 0, 0, 0, 0, 0},
    {"接线柱", "接线柱", "", 0, 0, 0, 0, 0, 0, 0, 0},
    {"多用表", "多用表", "", 1, 1, 225, 90.0, 0, 0, 0, 0},
    {"电阻测试", "电阻测试", "R", 106, 428, 1.0, 0, 0.1, 50.0, 0, 1},
    {"电热烧瓶", "电热烧瓶", "R", 0, 0, 0, 5.0, 0, 0, 20.0, 0},
};

}  // namespace

// Scans kStarts in order and uses the first row whose kind matches. Example: ("电灯", 3) gives
// id_name "电灯3", display_name "L3", name_is_single_byte 1, resistance 10 and rated voltage 6.
Component new_component(const std::string& kind, int number) {
    Component c;
    for (const Start& s : kStarts) {
        if (kind != s.kind) continue;
        c.kind = kind;
        c.id_name = std::string(s.id_word) + std::to_string(number);
        // Without a label, "电源" displays bare while any other kind shows its id_name, e.g. "接线柱1".
        c.display_name = *s.label ? std::string(s.label) + std::to_string(number) : (kind == "电源" ? "电源" : c.id_name);
        c.name_is_single_byte = *s.label ? 1 : 0;
        c.state = s.state;
        c.aux_state = s.aux;
        c.emf_or_zero_angle = s.emf;
        // The "电阻测试" row's r is not used; the resistance is computed from fixed arguments that
        // equal that row's emf, rated voltage and rated current.
        c.resistance = kind == "电阻测试" ? compute_wire_resistance(1, 50.0, 0.1) : s.r;
        c.rated_current_or_range = s.rated_i;
        c.rated_voltage_or_range = s.rated_v;
        c.power_temperature_or_angle = s.power;
        c.params_hidden = s.hidden;
        // Placing this kind also sets a flag on the shared model, which reset_model_state is
        // relied on to clear between tests.
        if (kind == "温变电灯") model().temperature_lamp_present = 1;
        return c;
    }
    // A kind absent from the table, such as "压表单", gets only kind and id_name; every other field
    // keeps Component's defaults.
    c.kind = kind;
    c.id_name = kind + std::to_string(number);
    return c;
}

int place_and_show(const Component& c) {
    model().components.push_back(c);
    // The size after the push is the new part's 1-based position, e.g. 1 for the first part
    // placed.
    const int index = static_cast<int>(model().components.size());
    fill_settings_panel(Surface::ExperimentArea, index);
    return index;
}

void PanelTest::SetUp() {
    reset_model_state();
    reset_panel_state();
    reset_panel_hooks();
    reset_board_panel_hooks();
    set_param_dialog_driver({});
    auto d = std::make_unique<ScriptedDialogs>();
    // The raw pointer lets tests read the messages shown; ownership moves to install_dialogs, so
    // it stays valid only until TearDown installs nullptr.
    scripted = d.get();
    install_dialogs(std::move(d));

    window = std::make_unique<QWidget>();
    // Tests find controls by these object names, e.g. the layout test looks up both tab controls
    // by name.
    window->setObjectName(QStringLiteral("主窗口"));
    window->resize(1000, 640);
    auto* canvas = new CanvasWidget(QStringLiteral("显示画板"), window.get());
    canvas->setGeometry(84, 60, 560, 540);
    auto* note = new QPlainTextEdit(canvas);
    note->setObjectName(QStringLiteral("实物注释编辑框"));
    note->hide();
    auto* hint = new QPlainTextEdit(window.get());
    hint->setObjectName(QStringLiteral("实物提示超级编辑框"));
    hint->setGeometry(84, 604, 560, 30);
    show_hints_in(hint);
    auto* small = new QTabWidget(window.get());
    small->setObjectName(QStringLiteral("实物选择夹小"));
    small->setGeometry(650, 60, 138, 540);
    auto* large = new QTabWidget(window.get());
    large->setObjectName(QStringLiteral("实物选择夹大"));
    large->setGeometry(650, 60, 204, 540);
    large->hide();
    // The main window is set before build_settings_panel runs.
    set_main_window(window.get());
    build_settings_panel();
    // Both copies with every page, as a user who has shown the large panel and opened each
    // page once sees them.
    build_large_settings_panel();
    for (QTabWidget* tabs : {small, large})
        for (int page : {1, 2, 0}) tabs->setCurrentIndex(page);
}

void PanelTest::TearDown() {
    // The main window is unset before the window and its child widgets are destroyed, and the
    // dialogs are removed last.
    set_param_dialog_driver({});
    set_main_window(nullptr);
    window.reset();
    install_dialogs(nullptr);
}

// Any nonzero large selects the large copy.
std::string PanelTest::text_of(PanelPair base, int large) {
    return widget_text(large ? large_control(base) : small_control(base));
}

bool PanelTest::enabled(PanelPair base, int large) {
    QWidget* w = large ? large_control(base) : small_control(base);
    // A control that cannot be found counts as disabled.
    return w && w->isEnabled();
}
