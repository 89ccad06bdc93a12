// Whole experiments through the analysis: readings, states and status texts.
#include <gtest/gtest.h>

#include <cmath>

#include "circuit_fixture.h"
#include "model/kinds.h"
#include "model/model_state.h"
#include "solver/analyse.h"
#include "solver/circuit_analysis.h"
#include "solver/status_texts.h"

namespace {

// Supply "∧" to the first terminal, the last terminal back to "∨", parts joined in a row.
Experiment series_loop(double emf, std::vector<Component> parts, double inner = 0.0) {
    // The wiring takes 电源1 as the id of the part that supply() makes. With no parts, the single
    // wire joins the supply's ∧ straight to its ∨.
    Experiment e;
    e.add(supply(emf, inner));
    std::string previous = "电源1∧";
    for (const Component& c : parts) {
        e.add(c);
        // Every part is entered at ∧ and left at ∨, so current runs forward through each. wires[0]
        // reaches the first part and wires[1] leaves it, which is why later tests rewrite those
        // two wires to turn the first part round.
        e.wire(previous, c.id_name + "∧");
        previous = c.id_name + "∨";
    }
    e.wire(previous, "电源1∨");
    return e;
}

}  // namespace

// A lookup of a part the experiment does not hold fails the test instead of reading another part.
TEST(CircuitFixture, UnknownPartIdFailsTheLookup) {
    Experiment e;
    e.add(resistor("电阻1", 10));
    EXPECT_EQ(e["电阻1"].resistance, 10);
    // The lookup is made only for its throw; an unknown id must not fall back to another part.
    EXPECT_THROW(e["电阻2"], std::out_of_range);
}

// Switch state 0 leaves the loop open. State 1 closes it, so the default lamp takes 6 V / 10 Ω =
// 0.6 A and lands in brightness band 3.
TEST(CircuitAnalysis, LampAndSwitchInOneLoop) {
    struct Case {
        int switch_state;
        double current;
        int band;
        const std::string& status;
    } cases[] = {
        {0, 0.0, 0, kTextNoLoop},
        {1, 0.6, 3, kTextLoopClosed},
    };
    for (const Case& c : cases) {
        Experiment e = series_loop(6.0, {switch_part("开关1", c.switch_state), lamp("电灯1")});
        const AnalysisOutcome out = analyse_components(e.parts, e.wires);
        SCOPED_TRACE(c.switch_state);
        EXPECT_EQ(out.status, c.status);
        EXPECT_EQ(out.short_circuit, 0);
        EXPECT_NEAR(e["电灯1"].current, c.current, 1e-12);
        // The lamp voltage is its current times the 10 Ω default resistance.
        EXPECT_NEAR(e["电灯1"].voltage, c.current * 10.0, 1e-12);
        EXPECT_NEAR(e["电源1"].current, c.current, 1e-12);
        EXPECT_EQ(e["电灯1"].brightness_band, c.band);
        EXPECT_EQ(e["电灯1"].result_flag, c.current > 0 ? 1 : 0);
    }
}

TEST(CircuitAnalysis, VoltmeterAcrossAndAmmeterInSeriesWithAResistor) {
    // Ideal meters read exactly; a real voltmeter of 100 Ω loads the divider; a real ammeter
    // of 1 Ω takes its share of the EMF.
    struct Case {
        // An ohms value of 0 makes an ideal meter. Case two gives 6 / (1 + 5) = 1 A with 5 V
        // across the resistor. Case three puts 20 Ω in parallel with 5 Ω, making 4 Ω, so 1.5 A
        // flows while the voltmeter still reads the full 6 V.
        double ammeter_ohms, voltmeter_ohms, amps, volts;
    } cases[] = {
        {0.0, 0.0, 6.0 / 5.0, 6.0},
        {1.0, 0.0, 1.0, 5.0},
        {0.0, 20.0, 6.0 / 4.0, 6.0},
    };
    for (const Case& c : cases) {
        Experiment e = series_loop(6.0, {ammeter("理想电流表1", c.ammeter_ohms), resistor("电阻1", 5.0)});
        e.add(voltmeter("理想电压表1", c.voltmeter_ohms)).wire("电阻1∧", "理想电压表1∧").wire("电阻1∨", "理想电压表1∨");
        const AnalysisOutcome out = analyse_components(e.parts, e.wires);
        // This trace key comes to 0, 1 and 200, a different number for each case.
        SCOPED_TRACE(c.ammeter_ohms + 10 * c.voltmeter_ohms);
        EXPECT_NEAR(e["理想电流表1"].current, c.amps, 1e-9);
        EXPECT_NEAR(e["理想电压表1"].voltage, c.volts, 1e-9);
        EXPECT_EQ(e["理想电流表1"].meter_reversed, 0);
        EXPECT_EQ(out.status, kTextLoopClosed);
    }
}

// The resistance in use is percent times 50 Ω, added to the 10 Ω lamp. 10 percent gives 6 / 15 =
// 0.4, 20 percent gives 6 / 20 = 0.3 and 100 percent gives 6 / 60 = 0.1. At 0 percent the rheostat
// itself reads no current while the lamp takes 0.6 A.
TEST(CircuitAnalysis, RheostatDimsTheLamp) {
    // Rheostat used from "左∧" to the slider bar: the slider percent sets the resistance in use.
    struct Case {
        int percent;
        double current;
        int band;
    } cases[] = {{0, 0.6, 3}, {10, 0.4, 2}, {20, 0.3, 1}, {100, 0.1, 0}};
    for (const Case& c : cases) {
        Experiment e;
        e.add(supply(6.0)).add(rheostat("变阻器1", 50.0, c.percent)).add(lamp("电灯1"));
        e.wire("电源1∧", "变阻器1左∧").wire("变阻器1右∧", "电灯1∧").wire("电灯1∨", "电源1∨");
        analyse_components(e.parts, e.wires);
        SCOPED_TRACE(c.percent);
        EXPECT_NEAR(e["电灯1"].current, c.current, 1e-12);
        EXPECT_NEAR(e["变阻器1"].current, c.percent == 0 ? 0.0 : c.current, 1e-12);
        EXPECT_EQ(e["电灯1"].brightness_band, c.band);
    }
}

// Positions 2 to 6 are all expected to read the resistance, and the meter is expected to drive a
// current through it. With the 100 Ω lamp in parallel the reading is 47 × 100 / 147 ≈ 31.97 Ω. A
// single probe reads the sentinel, and touching leads read 0.
TEST(CircuitAnalysis, MultimeterOhmRangesMeasureTheResistance) {
    // The leads touch a 47 Ω resistor alone, and the same resistor inside a dead circuit
    // where a 100 Ω lamp is in parallel with it.
    for (int position : {2, 3, 4, 5, 6}) {
        Experiment alone;
        alone.add(multimeter(position)).add(resistor("电阻1", 47.0));
        alone.probe("多用表1∧", "电阻1∧").probe("多用表1∨", "电阻1∨");
        analyse_components(alone.parts, alone.wires);
        EXPECT_NEAR(alone["多用表1"].measured_resistance, 47.0, 1e-6) << position;
        EXPECT_GT(alone["多用表1"].current, 0.0);

        Experiment in_parallel = alone;
        in_parallel.add(lamp("电灯1", 100.0)).wire("电阻1∧", "电灯1∧").wire("电阻1∨", "电灯1∨");
        analyse_components(in_parallel.parts, in_parallel.wires);
        EXPECT_NEAR(in_parallel["多用表1"].measured_resistance, 47.0 * 100.0 / 147.0, 1e-6) << position;
    }
    Experiment open;
    open.add(multimeter(3)).add(resistor("电阻1", 47.0)).probe("多用表1∧", "电阻1∧");
    analyse_components(open.parts, open.wires);
    EXPECT_EQ(open["多用表1"].measured_resistance, kOverflowSentinel);
    Experiment touching;
    touching.add(multimeter(2)).probe("多用表1∧", "多用表1∨");
    analyse_components(touching.parts, touching.wires);
    EXPECT_NEAR(touching["多用表1"].measured_resistance, 0.0, 1e-9);
}

// 6 V across 10 Ω and 20 Ω in series leaves 4 V on the 20 Ω resistor. On a volt range the measured
// resistance is the sentinel.
TEST(CircuitAnalysis, MultimeterVoltAndCurrentRanges) {
    // Position 12 is the 10 V range, 19 the 500 mA range, 17 the 5 mA range.
    Experiment volts = series_loop(6.0, {resistor("电阻1", 10.0), resistor("电阻2", 20.0)});
    volts.add(multimeter(12)).probe("多用表1∧", "电阻2∧").probe("多用表1∨", "电阻2∨");
    analyse_components(volts.parts, volts.wires);
    EXPECT_NEAR(volts["多用表1"].voltage, 4.0, 1e-12);
    EXPECT_EQ(volts["多用表1"].measured_resistance, kOverflowSentinel);

    for (int position : {19, 17}) {
        Experiment amps;
        amps.add(supply(6.0)).add(resistor("电阻1", 30.0)).add(multimeter(position));
        amps.wire("电源1∧", "电阻1∧").probe("多用表1∧", "电阻1∨").probe("多用表1∨", "电源1∨");
        const AnalysisOutcome out = analyse_components(amps.parts, amps.wires);
        // Both positions read 6 V / 30 Ω = 0.2 A. Only position 17 flags it as over range, and
        // that over-range reading is why its status is not the plain loop-closed text.
        EXPECT_NEAR(amps["多用表1"].current, 0.2, 1e-12);
        EXPECT_EQ(amps["多用表1"].meter_over_range, position == 17 ? 1 : 0);
        EXPECT_EQ(out.status == kTextLoopClosed, position == 19);
    }
}

TEST(CircuitAnalysis, ShortCircuitOfTheSupply) {
    struct Case {
        const char* name;
        Experiment e;
    };
    // The flask starts at 45. After a short circuit it must read 20 again.
    Component flask = make_part("电热烧瓶").id("电热烧瓶1").label("电热烧瓶1").build();
    flask.resistance = 5.0;
    flask.power_temperature_or_angle = 45.0;
    Experiment wire_across = series_loop(6.0, {lamp("电灯1"), flask});
    wire_across.wire("电源1∧", "电源1∨");
    // The short-circuit current takes the wire, not the meter beside it.
    Experiment ammeter_across;
    ammeter_across.add(supply(6.0, 2.0)).add(ammeter("理想电流表1"));
    ammeter_across.wire("电源1∧", "理想电流表1∧").wire("理想电流表1∨", "电源1∨").wire("电源1∧", "电源1∨");
    Experiment shorted_lamp = series_loop(6.0, {lamp("电灯1")});
    shorted_lamp["电灯1"].state = -1;
    // A forward diode straight across the supply is expected to count as a short, just as a wire
    // would.
    Experiment forward_diode;
    forward_diode.add(supply(3.0)).add(make_part("二极管").id("二极管1").label("二极管1").build());
    forward_diode.wire("电源1∧", "二极管1∧").wire("二极管1∨", "电源1∨");
    // Each case holds its own copy of the experiment, so one analysis cannot change another case's
    // parts.
    Case cases[] = {{"wire", wire_across}, {"ammeter beside a wire", ammeter_across}, {"shorted lamp", shorted_lamp},
                    {"diode", forward_diode}};
    for (Case& c : cases) {
        const AnalysisOutcome out = analyse_components(c.e.parts, c.e.wires);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(out.status, kTextShortCircuit);
        EXPECT_EQ(out.short_circuit, 1);
        // Under a short every current is zero, no lamp is marked burnt and the flask value returns
        // to 20.
        for (const Component& p : c.e.parts) {
            EXPECT_EQ(p.current, 0.0) << p.id_name;
            EXPECT_NE(p.state, kLampBurnt) << p.id_name;
            if (p.kind == "电热烧瓶") EXPECT_EQ(p.power_temperature_or_angle, 20.0);
        }
    }
}

// Meters in the zero-ohm path read plus or minus the sentinel. The status is the short-circuit
// text followed by each warning, in the listed order, joined by kWarningSeparator. For a reversed
// meter the reversed warning comes before the over-range one.
TEST(CircuitAnalysis, MetersInTheShortingPathAreThrownPastFullScale) {
    const double inf = kOverflowSentinel;
    struct Case {
        const char* name;
        Experiment e;
        std::vector<std::pair<const char*, double>> currents;  // meter, expected current
        std::vector<std::string> warnings;                      // after the short-circuit error
    };
    Experiment straight;  // the lesson: an ammeter straight across the supply
    straight.add(supply(6.0, 2.0)).add(ammeter("电流表1"));
    straight.wire("电源1∧", "电流表1∧").wire("电流表1∨", "电源1∨");
    Experiment reversed;
    reversed.add(supply(6.0)).add(ammeter("电流表1"));
    reversed.wire("电源1∧", "电流表1∨").wire("电流表1∧", "电源1∨");
    Experiment two_in_a_row;
    two_in_a_row.add(supply(6.0)).add(ammeter("电流表1")).add(ammeter("电流表2"));
    two_in_a_row.wire("电源1∧", "电流表1∧").wire("电流表1∨", "电流表2∧").wire("电流表2∨", "电源1∨");
    Experiment side_by_side = straight;
    side_by_side.add(ammeter("电流表2")).wire("电源1∧", "电流表2∧").wire("电流表2∨", "电源1∨");
    // A lamp in the meter's branch: the meter is not in the zero-ohm path, the wire is.
    Experiment beside_the_short = series_loop(6.0, {ammeter("电流表1"), lamp("电灯1")});
    beside_the_short.wire("电源1∧", "电源1∨");
    // A closed switch between meter and supply is still part of the path.
    Experiment with_switch;
    with_switch.add(supply(6.0)).add(switch_part("开关1", 1)).add(multimeter(20));
    with_switch.wire("电源1∧", "开关1∧").wire("开关1∨", "多用表1∧").wire("多用表1∨", "电源1∨");
    Case cases[] = {
        {"straight across", straight, {{"电流表1", inf}}, {over_range_warning("电流表1")}},
        {"reversed", reversed, {{"电流表1", -inf}},
         {reversed_meter_warning("电流表1"), over_range_warning("电流表1")}},
        {"two in a row", two_in_a_row, {{"电流表1", inf}, {"电流表2", inf}},
         {over_range_warning("电流表1"), over_range_warning("电流表2")}},
        {"side by side", side_by_side, {{"电流表1", inf}, {"电流表2", inf}},
         {over_range_warning("电流表1"), over_range_warning("电流表2")}},
        {"beside the short", beside_the_short, {{"电流表1", 0.0}}, {}},
        {"multimeter on 5 A behind a switch", with_switch, {{"多用表1", inf}}, {over_range_warning("多用表1")}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AnalysisOutcome out = analyse_components(c.e.parts, c.e.wires);
        EXPECT_EQ(out.short_circuit, 1);
        std::string status = kTextShortCircuit;
        for (const std::string& w : c.warnings) status += kWarningSeparator + w;
        EXPECT_EQ(out.status, status);
        for (const auto& [id, amps] : c.currents) {
            const Component& meter = c.e[id];
            EXPECT_EQ(meter.current, amps) << id;
            // Over range is expected exactly when the reading is non-zero, and reversed exactly
            // when it is negative.
            EXPECT_EQ(meter.meter_over_range, amps != 0.0 ? 1 : 0) << id;
            EXPECT_EQ(meter.meter_reversed, amps < 0.0 ? 1 : 0) << id;
        }
    }
}

TEST(CircuitAnalysis, NoLoopTextsNameTheLoop) {
    Experiment no_supply;
    no_supply.add(lamp("电灯1"));
    Experiment open_end = series_loop(6.0, {lamp("电灯1")});
    // Clearing the last wire's far end leaves the loop without its return path.
    open_end.wires.back().to_terminal.clear();
    Experiment voltmeter_in_series = series_loop(6.0, {voltmeter("理想电压表1"), lamp("电灯1")});
    for (Experiment* e : {&no_supply, &open_end, &voltmeter_in_series}) {
        const AnalysisOutcome out = analyse_components(e->parts, e->wires);
        // Every no-loop status is expected to contain the substring 回路.
        EXPECT_NE(out.status.find("回路"), std::string::npos) << out.status;
        EXPECT_EQ(out.short_circuit, 0);
    }
    // A voltmeter in series blocks the loop and reads the whole 6 V, while the lamp carries
    // nothing.
    EXPECT_NEAR(voltmeter_in_series["理想电压表1"].voltage, 6.0, 1e-12);
    EXPECT_EQ(voltmeter_in_series["电灯1"].current, 0.0);
    std::vector<Component> none;
    // An experiment with no parts yields an empty status, not a no-loop text.
    EXPECT_EQ(analyse_components(none, {}).status, "");
}

TEST(CircuitAnalysis, UnbalancedBridge) {
    // Wheatstone bridge with a galvanometer across the middle: 12 V through 2 Ω inner resistance;
    // arms 10/20 on the left, 30/40 on the right. The numbers are the nodal solution worked by hand.
    Experiment e;
    e.add(supply(12.0, 2.0)).add(resistor("电阻1", 10.0)).add(resistor("电阻2", 20.0));
    e.add(resistor("电阻3", 30.0)).add(resistor("电阻4", 40.0)).add(ammeter("理想电流计1", 0.0, "流计单"));
    e.wire("电源1∧", "电阻1∧").wire("电源1∧", "电阻3∧").wire("电阻1∨", "电阻2∧").wire("电阻3∨", "电阻4∧");
    e.wire("电阻2∨", "电源1∨").wire("电阻4∨", "电源1∨");
    e.wire("电阻1∨", "理想电流计1∧").wire("电阻3∨", "理想电流计1∨");
    analyse_components(e.parts, e.wires);
    // With the galvanometer a zero-volt link, (10‖30) + (20‖40) = 7.5 + 13.333… Ω.
    const double total = 2.0 + 7.5 + 40.0 / 3.0;
    const double i = 12.0 / total;
    const double v_top = i * 7.5;
    EXPECT_NEAR(e["电源1"].current, i, 1e-12);
    EXPECT_NEAR(e["电阻1"].current, v_top / 10.0, 1e-12);
    EXPECT_NEAR(e["电阻2"].current, (i * 40.0 / 3.0) / 20.0, 1e-12);
    EXPECT_NEAR(e["理想电流计1"].current, v_top / 10.0 - (i * 40.0 / 3.0) / 20.0, 1e-12);
    EXPECT_EQ(e["理想电流计1"].meter_over_range, 1);
    EXPECT_EQ(e["理想电流计1"].meter_reversed, 0);
}

TEST(CircuitAnalysis, DiodeConductsOnlyForward) {
    for (bool forward : {true, false}) {
        Experiment e;
        e.add(supply(6.0)).add(make_part("二极管").id("二极管1").label("二极管1").build()).add(lamp("电灯1"));
        // Both ternaries swap which diode terminal meets the supply. Backwards, the diode holds
        // the full -6 V and the loop counts as open.
        e.wire("电源1∧", forward ? "二极管1∧" : "二极管1∨").wire(forward ? "二极管1∨" : "二极管1∧", "电灯1∧");
        e.wire("电灯1∨", "电源1∨");
        const AnalysisOutcome out = analyse_components(e.parts, e.wires);
        EXPECT_EQ(e["二极管1"].diode_conducting, forward ? 1 : 0);
        EXPECT_NEAR(e["电灯1"].current, forward ? 0.6 : 0.0, 1e-12);
        EXPECT_NEAR(e["二极管1"].voltage, forward ? 0.0 : -6.0, 1e-12);
        EXPECT_EQ(out.status, forward ? kTextLoopClosed : kTextNoLoop);
    }
}

TEST(CircuitAnalysis, OverloadedLampBurnsOutAndTheRestIsSolvedAgain) {
    // Two lamps in parallel on 9 V: the 6 V lamp burns out (9 > 7.2) and the 9 V lamp keeps
    // glowing at its full current; a third lamp of 3 V in series with a burnt one goes dark.
    Experiment e;
    e.add(supply(9.0)).add(lamp("电灯1", 10.0, 6.0, "L1")).add(lamp("电灯2", 10.0, 9.0, "L2"));
    e.wire("电源1∧", "电灯1∧").wire("电源1∧", "电灯2∧").wire("电灯1∨", "电源1∨").wire("电灯2∨", "电源1∨");
    const AnalysisOutcome out = analyse_components(e.parts, e.wires);
    // Once lamp 1 burns out, the rest is solved again: lamp 2 alone on 9 V takes 9 / 10 = 0.9 A.
    // The status is only the burnt-out warning, with none of the three loop or short words.
    EXPECT_EQ(e["电灯1"].state, kLampBurnt);
    EXPECT_EQ(e["电灯1"].current, 0.0);
    EXPECT_EQ(e["电灯2"].state, 0);
    EXPECT_NEAR(e["电灯2"].current, 0.9, 1e-12);
    EXPECT_EQ(out.status, burnt_out_warning("L1"));
    for (const char* word : {"回路", "畅通", "短接"}) EXPECT_EQ(out.status.find(word), std::string::npos);
}

TEST(CircuitAnalysis, BellAndMotorBandsFollowTheVoltage) {
    // Each part alone on the supply; bell rated 3 V rings from 2 V, motor rated 6 V turns
    // slowly up to 2 V, at medium speed up to 4 V, fast above.
    struct Case {
        const char* kind;
        double volts;
        int expected;
    } cases[] = {
        {"电铃", 1.99, 0}, {"电铃", 2.0, 1}, {"电铃", 0.0, 0},
        {"电动机", 0.0, 0}, {"电动机", 2.0, 1}, {"电动机", 2.01, 2}, {"电动机", 4.0, 2}, {"电动机", 4.01, 3},
    };
    for (const Case& c : cases) {
        Component p = make_part(c.kind).id(std::string(c.kind) + "1").label(std::string(c.kind) + "1").build();
        p.resistance = 5.0;
        p.rated_voltage_or_range = std::string(c.kind) == "电铃" ? 3.0 : 6.0;
        Experiment e = series_loop(c.volts, {p});
        analyse_components(e.parts, e.wires);
        // parts[1] is the part because series_loop adds the supply first.
        const Component& r = e.parts[1];
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.volts));
        EXPECT_EQ(std::string(c.kind) == "电铃" ? r.bell_ringing : r.motor_speed, c.expected);
    }
}

TEST(CircuitAnalysis, FlaskHeatsOnlyWhileCurrentFlows) {
    Component flask = make_part("电热烧瓶").id("电热烧瓶1").label("电热烧瓶1").build();
    flask.resistance = 5.0;
    flask.power_temperature_or_angle = 35.0;
    Experiment e = series_loop(6.0, {flask});
    analyse_components(e.parts, e.wires);
    EXPECT_EQ(e["电热烧瓶1"].flask_heating, 1);
    // While current flows the analysis leaves the stored 35 as it is. Once the loop opens the
    // value returns to 20 and heating stops.
    EXPECT_EQ(e["电热烧瓶1"].power_temperature_or_angle, 35.0);
    e.wires.back().to_terminal.clear();
    analyse_components(e.parts, e.wires);
    EXPECT_EQ(e["电热烧瓶1"].flask_heating, 0);
    EXPECT_EQ(e["电热烧瓶1"].power_temperature_or_angle, 20.0);
}

TEST(CircuitAnalysis, MotorTurnsTheOtherWayWhenTheCurrentIsReversed) {
    Experiment e;
    Component m = make_part("电动机").id("电动机1").label("电动机1").build();
    m.resistance = 18.0;
    m.rated_voltage_or_range = 6.0;
    // Current enters the motor at ∨, so its direction is -1. The full rated 6 V still gives the
    // top speed band, 3.
    e.add(supply(6.0)).add(m).wire("电源1∧", "电动机1∨").wire("电动机1∧", "电源1∨");
    analyse_components(e.parts, e.wires);
    EXPECT_EQ(e["电动机1"].motor_direction, -1);
    EXPECT_EQ(e["电动机1"].motor_speed, 3);
}

TEST(CircuitAnalysis, TemperatureLampSettlesAtItsHotResistance) {
    // Directly on its rated 6 V the lamp doubles its cold 10 Ω; in series with 10 Ω it settles
    // where R = 10 (1 + 2 P / 3.6) with P = (6 R / (R + 10))² / R.
    Experiment direct;
    Component t = make_part("温变电灯").id("温变电灯1").label("温变电灯1").build();
    t.resistance = 10.0;
    t.power_temperature_or_angle = 10.0;
    t.rated_voltage_or_range = 6.0;
    direct.add(supply(6.0)).add(t).wire("电源1∧", "温变电灯1∧").wire("温变电灯1∨", "电源1∨");
    analyse_components(direct.parts, direct.wires);
    // At R = 20, P = 36 / 20 = 1.8 W, and 10 (1 + 2 × 1.8 / 3.6) = 20, so the hot resistance is 20
    // Ω and the current is 6 / 20 = 0.3 A.
    EXPECT_NEAR(direct["温变电灯1"].hot_resistance, 20.0, 1e-9);
    EXPECT_NEAR(direct["温变电灯1"].current, 0.3, 1e-9);

    Experiment with_resistor = series_loop(6.0, {t, resistor("电阻1", 10.0)});
    analyse_components(with_resistor.parts, with_resistor.wires);
    const double r = with_resistor["温变电灯1"].hot_resistance;
    const double u = 6.0 * r / (r + 10.0);
    // Only the balance equation is checked, to 1e-9, so any solution of it passes, provided the
    // lamp has grown past its cold 10 Ω.
    EXPECT_NEAR(r, 10.0 * (1.0 + 2.0 * (u * u / r) / 3.6), 1e-9);
    EXPECT_GT(r, 10.0);
    EXPECT_NEAR(with_resistor["温变电灯1"].voltage, u, 1e-9);
}

TEST(CircuitAnalysis, MeterWarnings) {
    // A reversed ammeter, a voltmeter on its 3 V slot across 6 V, a galvanometer reversed (centre zero).
    Experiment e = series_loop(6.0, {ammeter("理想电流表1", 0.0, "流表双", 1), resistor("电阻1", 30.0),
                                     ammeter("理想电流计1", 0.0, "流计单")});
    // The rewired ammeter is entered at ∨, so it reads -6 / 30 = -0.2 A. The galvanometer, still
    // entered at ∧, carries +0.2 A: over range but not reversed.
    e.wires[0].to_terminal = "理想电流表1∨";
    e.wires[1].from_terminal = "理想电流表1∧";
    e.add(voltmeter("理想电压表1", 0.0, 1)).wire("电源1∧", "理想电压表1∧").wire("电源1∨", "理想电压表1∨");
    const AnalysisOutcome out = analyse_components(e.parts, e.wires);
    EXPECT_NEAR(e["理想电流表1"].current, -0.2, 1e-12);
    EXPECT_EQ(e["理想电流表1"].meter_reversed, 1);
    EXPECT_EQ(e["理想电流表1"].meter_over_range, 0);
    EXPECT_EQ(e["理想电压表1"].meter_over_range, 1);
    EXPECT_EQ(e["理想电流计1"].meter_reversed, 0);
    EXPECT_EQ(e["理想电流计1"].meter_over_range, 1);
    for (const std::string& w : {reversed_meter_warning("理想电流表1"), over_range_warning("理想电压表1"),
                                 over_range_warning("理想电流计1")})
        EXPECT_NE(out.status.find(w), std::string::npos) << w;
    // Warnings alone make up the status here; none of the loop or short words may appear.
    for (const char* word : {"回路", "畅通", "短接"}) EXPECT_EQ(out.status.find(word), std::string::npos);
}

TEST(CircuitAnalysis, AGalvanometerWiredBackwardsWarnsLikeTheOtherMeters) {
    struct Case {
        const char* name;
        bool backwards;
        // Forwards gives 2 mA, within range. Backwards gives -2 mA, reversed but in range.
        // Backwards over 1 kΩ gives -6 mA, which is both reversed and over range. The reversed
        // warning must appear exactly when the reversed flag is set.
        double ohms;  // in series; 6 V over 3 kΩ is 2 mA, inside the 3 mA range
        int reversed;
        int over_range;
    };
    const Case cases[] = {
        {"forwards", false, 3000.0, 0, 0},
        {"backwards", true, 3000.0, 1, 0},
        {"backwards past full scale", true, 1000.0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Experiment e = series_loop(6.0, {ammeter("电流计1", 0.0, "流计单"), resistor("电阻1", c.ohms)});
        if (c.backwards) {
            e.wires[0].to_terminal = "电流计1∨";
            e.wires[1].from_terminal = "电流计1∧";
        }
        const AnalysisOutcome out = analyse_components(e.parts, e.wires);
        EXPECT_NEAR(e["电流计1"].current, (c.backwards ? -6.0 : 6.0) / c.ohms, 1e-12);
        EXPECT_EQ(e["电流计1"].meter_reversed, c.reversed);
        EXPECT_EQ(e["电流计1"].meter_over_range, c.over_range);
        EXPECT_EQ(out.status.find(reversed_meter_warning("电流计1")) != std::string::npos, c.reversed == 1);
    }
}

TEST(AnalyseCircuit, WritesTheModelAndClearsTheBusyFlag) {
    reset_model_state();
    Experiment e = series_loop(6.0, {lamp("电灯1")});
    // This extra wire shorts the supply. Removing it with pop_back below restores the plain loop,
    // with the lamp at components[1] taking 0.6 A.
    e.wire("电源1∧", "电源1∨");
    model().components = e.parts;
    model().wires = e.wires;
    model().status_message = "old";
    // analyse_circuit works on model() itself. It is expected to clear solver_busy and the old
    // status_message and to set the short-circuit flag and solver text.
    analyse_circuit();
    EXPECT_EQ(model().solver_busy, 0);
    EXPECT_EQ(model().short_circuit_shown, 1);
    EXPECT_EQ(model().solver_status_text, kTextShortCircuit);
    EXPECT_EQ(model().status_message, "");
    model().wires.pop_back();
    analyse_circuit();
    EXPECT_EQ(model().short_circuit_shown, 0);
    EXPECT_NEAR(model().components[1].current, 0.6, 1e-12);
    // The model is reset again so that tests after this one do not see its parts or wires.
    reset_model_state();
}
