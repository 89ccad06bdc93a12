/*
 * Gives a meter component's full scale: the selected slot's range for double-range meters, else a
 * rated field, else 0.
 */
#include "solver/meter_range.h"

#include "model/meter_ranges.h"

double meter_range(const Component& c) {
    if (is_double_range_meter(c)) return range_of_slot(*meter_forms(c.kind), c.state);
    if (c.kind == "流表单" || c.kind == "流计单") return c.rated_current_or_range;
    if (c.kind == "压表单") return c.rated_voltage_or_range;
    return 0.0;
}
