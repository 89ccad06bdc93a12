// Damaged or extreme values: the analysis never writes NaN or infinity and says what happened.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "circuit_fixture.h"
#include "model/model_state.h"
#include "solver/circuit_analysis.h"
#include "solver/status_texts.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Checks five result fields of every part. A value passes only when it is finite and its magnitude
// is no more than kOverflowSentinel, so the sentinel itself passes but anything larger fails.
bool all_finite(const std::vector<Component>& parts) {
    for (const Component& c : parts)
        for (double v : {c.current, c.voltage, c.measured_resistance, c.hot_resistance, c.power_temperature_or_angle})
            if (!std::isfinite(v) || std::fabs(v) > kOverflowSentinel) return false;
    return true;
}

// Supply, lamp L1 and resistor R1 in one loop; each case spoils something.
Experiment base() {
    Experiment e;
    // A 6 V supply drives a 10 Ω lamp rated 6 V and a 5 Ω resistor. The loop current is 6 / 15 =
    // 0.4 A, the lamp current of every case that leaves the loop whole. A zero resistor gives 6 /
    // 10 = 0.6, an EMF of -3 gives -0.2, and 600 V gives 600 / 15 = 40.
    e.add(supply(6.0)).add(lamp("电灯1", 10.0, 6.0, "L1")).add(resistor("电阻1", 5.0));
    e.wire("电源1∧", "电灯1∧").wire("电灯1∨", "电阻1∧").wire("电阻1∨", "电源1∨");
    return e;
}

}  // namespace

TEST(BadInput, NoNumberEverBreaksAndTheStatusSaysWhatHappened) {
    // Each case spoils a fresh copy of base and expects the exact status text and the lamp current
    // to within 1e-9.
    struct Case {
        const char* name;
        std::function<void(Experiment&)> spoil;
        std::string status;
        double lamp_current;
    } cases[] = {
        {"zero-ohm resistor is a link", [](Experiment& e) { e["电阻1"].resistance = 0.0; }, kTextLoopClosed, 0.6},
        {"negative resistor counts as zero", [](Experiment& e) { e["电阻1"].resistance = -5.0; }, kTextLoopClosed, 0.6},
        {"NaN resistor counts as zero", [](Experiment& e) { e["电阻1"].resistance = kNaN; }, kTextLoopClosed, 0.6},
        {"infinite resistor is open", [](Experiment& e) { e["电阻1"].resistance = kInf; }, kTextNoLoop, 0.0},
        {"huge resistor is open", [](Experiment& e) { e["电阻1"].resistance = 1e300; }, kTextNoLoop, 0.0},
        {"zero-ohm lamp with zero-ohm resistor shorts the supply",
         [](Experiment& e) { e["电灯1"].resistance = 0.0; e["电阻1"].resistance = 0.0; }, kTextShortCircuit, 0.0},
        {"NaN EMF drives nothing", [](Experiment& e) { e["电源1"].emf_or_zero_angle = kNaN; }, kTextLoopClosed, 0.0},
        {"infinite EMF burns the lamp", [](Experiment& e) { e["电源1"].emf_or_zero_angle = kInf; }, burnt_out_warning("L1"), 0.0},
        {"negative EMF reverses the current", [](Experiment& e) { e["电源1"].emf_or_zero_angle = -3.0; }, kTextLoopClosed, -0.2},
        {"infinite inner resistance opens the supply", [](Experiment& e) { e["电源1"].resistance = kInf; }, kTextNoLoop, 0.0},
        {"negative inner resistance counts as zero", [](Experiment& e) { e["电源1"].resistance = -1.0; }, kTextLoopClosed, 0.4},
        {"lamp without a rating never burns", [](Experiment& e) { e["电灯1"].rated_voltage_or_range = 0.0; e["电源1"].emf_or_zero_angle = 600.0; },
         kTextLoopClosed, 40.0},
        {"wire to a part that does not exist", [](Experiment& e) { e.wires[1].to_terminal = "电阻9∧"; }, kTextNoLoop, 0.0},
        {"rheostat slider beyond its end", [](Experiment& e) {
             // A slider at 250 percent lies past its end. The expected current counts the
             // rheostat's full 50 Ω in parallel with the 5 Ω resistor: 1 / (1/50 + 1/5) ≈ 4.545 Ω,
             // so 6 / 14.545 ≈ 0.4125 A.
             e.add(rheostat("变阻器1", 50.0, 250)).wire("电阻1∧", "变阻器1左∧").wire("变阻器1右∧", "电阻1∨");
         }, kTextLoopClosed, 6.0 / (10.0 + 1.0 / (1.0 / 50.0 + 1.0 / 5.0))},
        {"multimeter selector outside its positions", [](Experiment& e) {
             // Position 99 is not a real position, yet the loop current stays the 0.4 A of the
             // unspoiled loop.
             e.add(multimeter(99)).probe("多用表1∧", "电阻1∧").probe("多用表1∨", "电阻1∨");
         }, kTextLoopClosed, 0.4},
        {"two ideal supplies side by side", [](Experiment& e) {
             Component second = supply(3.0);
             second.id_name = "电源2";
             // A second, 3 V ideal supply in parallel with the 6 V one is expected to count as a
             // short circuit with no lamp current.
             e.add(second).wire("电源1∧", "电源2∧").wire("电源1∨", "电源2∨");
         }, kTextShortCircuit, 0.0},
        {"two identical names", [](Experiment& e) { e.add(resistor("电阻1", 7.0)); }, kTextLoopClosed, 0.4},
    };
    for (Case& c : cases) {
        // Each case starts from a new base, so spoils never pile up from one case to the next.
        Experiment e = base();
        c.spoil(e);
        // The analysis writes its results into e.parts, and the lookups below read them from
        // there.
        const AnalysisOutcome out = analyse_components(e.parts, e.wires);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(out.status, c.status);
        EXPECT_NEAR(e["电灯1"].current, c.lamp_current, 1e-9);
        EXPECT_TRUE(all_finite(e.parts));
    }
}

TEST(BadInput, HugeCurrentsAreMarkedWithTheSentinel) {
    Experiment e = base();
    // 1e300 V over 1e-6 Ω is 1e306 A, which is still finite as a double. The expected reading is
    // still exactly the sentinel, so an overflowing current is replaced by kOverflowSentinel and
    // not left at its raw value.
    e["电源1"].emf_or_zero_angle = 1e300;
    e["电灯1"].state = -1;  // shorted lamp: only the resistor limits the current
    e["电阻1"].resistance = 1e-6;
    analyse_components(e.parts, e.wires);
    EXPECT_EQ(e["电阻1"].current, kOverflowSentinel);
    EXPECT_EQ(e["电源1"].current, kOverflowSentinel);
    EXPECT_TRUE(all_finite(e.parts));
}

TEST(BadInput, FloatingIslandsGetZeroAndTwoSuppliesInSeriesAdd) {
    Experiment e = base();
    // An island of two resistors joined in a ring, and a lamp hanging from the supply by one end.
    e.add(resistor("电阻2", 3.0)).add(resistor("电阻3", 4.0)).add(lamp("电灯2"));
    // The ring of two resistors touches nothing else, and lamp 2 hangs from the supply by one
    // terminal only. All three must read zero while the main loop keeps its 0.4 A.
    e.wire("电阻2∧", "电阻3∧").wire("电阻2∨", "电阻3∨").wire("电源1∧", "电灯2∧");
    analyse_components(e.parts, e.wires);
    for (const char* id : {"电阻2", "电阻3", "电灯2"}) {
        EXPECT_EQ(e[id].current, 0.0) << id;
        EXPECT_EQ(e[id].voltage, 0.0) << id;
    }
    EXPECT_NEAR(e["电灯1"].current, 0.4, 1e-12);

    Experiment two;
    Component second = supply(3.0);
    second.id_name = "电源2";
    two.add(supply(6.0)).add(second).add(resistor("电阻1", 9.0));
    // Supply 1 ∧ joins supply 2 ∨, so the two EMFs add: (6 + 3) V / 9 Ω = 1 A.
    two.wire("电源1∧", "电源2∨").wire("电源2∧", "电阻1∧").wire("电阻1∨", "电源1∨");
    EXPECT_EQ(analyse_components(two.parts, two.wires).status, kTextLoopClosed);
    EXPECT_NEAR(two["电阻1"].current, 1.0, 1e-12);
}

TEST(BadInput, AmmetersSideBySideShareAndAShortedAmmeterReadsZero) {
    Experiment e;
    e.add(supply(6.0)).add(ammeter("理想电流表1")).add(ammeter("理想电流表2")).add(resistor("电阻1", 6.0));
    e.add(ammeter("理想电流表3"));
    e.wire("电源1∧", "理想电流表1∧").wire("电源1∧", "理想电流表2∧");
    e.wire("理想电流表1∨", "电阻1∧").wire("理想电流表2∨", "电阻1∧");
    // The last wire joins meter 3's own terminals. That meter reads 0 while the resistor still
    // carries 6 V / 6 Ω = 1 A, which ammeters 1 and 2 share as 0.5 A each.
    e.wire("电阻1∨", "理想电流表3∧").wire("理想电流表3∨", "电源1∨").wire("理想电流表3∧", "理想电流表3∨");
    EXPECT_EQ(analyse_components(e.parts, e.wires).status, kTextLoopClosed);
    EXPECT_NEAR(e["理想电流表1"].current, 0.5, 1e-12);
    EXPECT_NEAR(e["理想电流表2"].current, 0.5, 1e-12);
    EXPECT_EQ(e["理想电流表3"].current, 0.0);
    EXPECT_NEAR(e["电阻1"].current, 1.0, 1e-12);
}
