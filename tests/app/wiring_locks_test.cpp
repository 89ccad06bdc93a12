// Which panel rows lock while a part is wired is decided once: the refresh after a wiring change
// leaves every row as the panel fill showed it, for every kind, wired or not.
#include <QWidget>

#include "editor/new_component.h"
#include "editor/wiring_state.h"
#include "frame_fixture.h"
#include "model/kinds.h"
#include "panel/settings_panel.h"
#include "platform/controls.h"

namespace {

const char* const kRowBoxes[] = {"类别编辑框小", "电压编辑框小", "电阻值编辑框小", "触点位编辑框小", "额压编辑框小",
                                 "额流编辑框小"};

std::string enabled_rows() {
    std::string rows;
    for (const char* name : kRowBoxes) {
        QWidget* box = control(QString::fromUtf8(name));
        rows += !box ? '?' : box->isEnabled() ? '1' : '0';
    }
    return rows;
}

class WiringLocks : public FrameTest {};

TEST_F(WiringLocks, RefreshAfterWiringKeepsTheRowsThePanelShows) {
    for (const KindInfo& k : all_kinds()) {
        if (!(k.placed_on & kOnArea)) continue;
        for (bool wired : {false, true}) {
            SCOPED_TRACE(std::string(k.kind) + (wired ? " wired" : " free"));
            reset_model_state();
            ModelState& m = model();
            Component c;
            init_component_record(k.kind, m.components, Surface::ExperimentArea, 1, 100, 100, c);
            m.components.push_back(c);
            if (k.kind == std::string("多用表")) m.multimeter_index = 1;
            if (wired) m.wires.push_back(Wire{0, {{0, 0}, {5, 5}}, 0, c.id_name + "∧", ""});
            fill_settings_panel(Surface::ExperimentArea, 1);
            const std::string shown = enabled_rows();
            refresh_wiring_dependent_state();
            EXPECT_EQ(enabled_rows(), shown);
        }
    }
}

// A resistor has one category only: its category box stays locked after a wiring change too.
TEST_F(WiringLocks, AFreeResistorKeepsItsCategoryLocked) {
    show_both_panel_sizes();
    reset_model_state();
    Component c;
    init_component_record("电阻", model().components, Surface::ExperimentArea, 1, 100, 100, c);
    model().components.push_back(c);
    fill_settings_panel(Surface::ExperimentArea, 1);
    refresh_wiring_dependent_state();
    EXPECT_FALSE(control(QStringLiteral("类别编辑框小"))->isEnabled());
    EXPECT_FALSE(control(QStringLiteral("类别编辑框大"))->isEnabled());
}

}  // namespace
