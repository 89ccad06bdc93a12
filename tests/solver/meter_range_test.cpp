// The double-range meters keep their range twice: the state (which range terminal is wired),
// which the solver checks readings against, and the range field, which the panel and the dial
// show. Every step that sets one sets the other to the same range.
#include <gtest/gtest.h>

#include "model/meter_ranges.h"
#include "solver/meter_range.h"

namespace {

struct MeterCase {
    const char* single_kind;
    const char* double_kind;
    double Component::*field;
    double single_range, small_range, large_range;
};

TEST(MeterRanges, TheSolverChecksTheRangeTheMeterShowsThroughEveryStep) {
    const MeterCase cases[] = {
        {"流表单", "流表双", &Component::rated_current_or_range, 1.0, 0.6, 3.0},
        {"压表单", "压表双", &Component::rated_voltage_or_range, 10.0, 3.0, 15.0},
    };
    for (const MeterCase& m : cases) {
        SCOPED_TRACE(m.double_kind);
        Component c;
        c.kind = m.single_kind;
        c.*m.field = 7.5;
        c.resistance = 0.2;
        c.params_hidden = 1;
        switch_meter_form(c, *meter_forms(c.kind));
        EXPECT_EQ(c.kind, m.double_kind);
        EXPECT_EQ(c.state, 0);
        EXPECT_EQ(c.resistance, 0);
        EXPECT_EQ(c.params_hidden, 0);
        EXPECT_EQ(c.*m.field, m.large_range);
        EXPECT_EQ(meter_range(c), m.large_range);

        struct Step {
            int slot;
            double range;
            bool takes_other;  // whether the other range terminal may be wired now
        };
        for (const Step s : {Step{1, m.small_range, false}, Step{2, m.large_range, false}, Step{0, m.large_range, true}}) {
            SCOPED_TRACE(s.slot);
            select_range(c, s.slot);
            EXPECT_EQ(c.state, s.slot);
            EXPECT_EQ(c.*m.field, s.range);
            EXPECT_EQ(meter_range(c), s.range);
            EXPECT_TRUE(range_accepts(c, 0));
            EXPECT_EQ(range_accepts(c, s.slot == 1 ? 2 : 1), s.takes_other);
        }

        switch_meter_form(c, *meter_forms(c.kind));
        EXPECT_EQ(c.kind, m.single_kind);
        EXPECT_EQ(c.*m.field, m.single_range);
        EXPECT_EQ(meter_range(c), m.single_range);
    }
    EXPECT_EQ(meter_forms("流计单"), nullptr) << "the galvanometer has one form";
}

}  // namespace
