#pragma once
// The full scale of an ammeter, voltmeter or galvanometer in its own unit: the solver checks
// readings against it and the pictures draw their scales and needles by it.
#include "model/records.h"

// The selected range of a double-range meter (state 1 the small range 0.6 A / 3 V, else
// 3 A / 15 V), the range field of the others; 0 for a kind that is no such meter.
double meter_range(const Component& c);
