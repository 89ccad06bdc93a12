#include "solver/meter_range.h"

double meter_range(const Component& c) {
    if (c.kind == "流表双") return c.state == 1 ? 0.6 : 3.0;
    if (c.kind == "压表双") return c.state == 1 ? 3.0 : 15.0;
    if (c.kind == "流表单" || c.kind == "流计单") return c.rated_current_or_range;
    if (c.kind == "压表单") return c.rated_voltage_or_range;
    return 0.0;
}
