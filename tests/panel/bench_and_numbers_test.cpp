// Bench arithmetic and the reading and writing of numbers.
#include <gtest/gtest.h>

#include <cmath>

#include "model/records.h"
#include "panel/number_text.h"
#include "panel/panel_hooks.h"
#include "panel/resistance_bench.h"
#include "panel/typed_value.h"

namespace {

// Metal codes 1 and 5 give resistances for 50 cm of 0.1 mm wire. Codes 0 and 6 give 0, and so does
// a zero length. metal_code keeps a value a hair above 3 as 3, but turns the non-whole 2.5 into 0.
TEST(Bench, WireResistances) {
    EXPECT_NEAR(compute_wire_resistance(1, 50, 0.1), 63.662, 1e-3);
    EXPECT_NEAR(compute_wire_resistance(5, 50, 0.1), 1.114, 1e-3);
    EXPECT_EQ(compute_wire_resistance(0, 50, 0.1), 0);
    EXPECT_EQ(compute_wire_resistance(6, 50, 0.1), 0);
    EXPECT_EQ(compute_wire_resistance(1, 0, 0.1), 0);
    EXPECT_EQ(metal_code(3.00000001), 3);
    EXPECT_EQ(metal_code(2.5), 0);
}

// The clip helpers add a fixed 29 px to the converted length. For the right clip of a 50 cm wire
// that is 106 + 293 + 29 = 428; for the left clip of an 82 cm wire it is 525 − 481 − 29 = 15.
TEST(Bench, CentimetresToPixelsRoundHalvesUp) {
    EXPECT_EQ(bench_cm_to_px(50), 293);
    EXPECT_EQ(bench_cm_to_px(40), 235);
    EXPECT_EQ(bench_cm_to_px(82), 481);
    EXPECT_EQ(bench_cm_to_px(0), 0);
    EXPECT_EQ(get_bench_clip_x_right(50, 106), 428);
    EXPECT_EQ(get_bench_clip_x_left(82, 525), 15);
}

TEST(Bench, LengthPlacesTheClips) {
    reset_panel_hooks();
    Component bench;
    bench.id_name = "电阻测试1";
    bench.emf_or_zero_angle = 1;
    bench.rated_current_or_range = 0.1;
    bench.state = 106;
    bench.aux_state = 428;
    // 50.9 cm leaves the right clip at 428, the 50 cm place, yet the resistance checked below is
    // still above that of 50 cm.
    set_bench_wire_length(bench, 50.9);
    EXPECT_EQ(bench.state, 106);
    EXPECT_EQ(bench.aux_state, 428);
    const double r50_9 = bench.resistance;
    set_bench_wire_length(bench, 50);
    EXPECT_EQ(bench.aux_state, 428);
    EXPECT_GT(r50_9, bench.resistance);
    // A zero length leaves only the fixed 29 px gap between the clips, and the resistance becomes
    // 0.
    set_bench_wire_length(bench, 0);
    EXPECT_EQ(bench.aux_state, 106 + 29);
    EXPECT_EQ(bench.resistance, 0);
}

TEST(Numbers, Texts) {
    EXPECT_EQ(number_text(8), "8");
    EXPECT_EQ(number_text(1.5), "1.5");
    EXPECT_EQ(number_text(0.1 + 0.2), "0.3");
    EXPECT_EQ(six_decimal_text(12.3456789), "12.345679");
    EXPECT_EQ(six_decimal_text(0.0000005), "1e-06");
    EXPECT_EQ(integer_text(-3), "-3");
}

TEST(Numbers, TypedValues) {
    struct Case {
        const char* text;
        double value;
    };
    // leading_number reads the number at the start of the text. Trailing letters and a dangling
    // "e" are dropped, and full-width digits count. "inf", "nan", hex, an underflowing exponent,
    // empty text and a lone sign all give 0.
    const Case cases[] = {{"12", 12},      {"12abc", 12},   {"-5", -5},      {"abc", 0},     {"1.5e2", 150},
                          {"1e", 1},       {"１２", 12},    {".5", 0.5},     {"+3", 3},      {"inf", 0},
                          {"nan", 0},      {"0x10", 0},     {"1e-400", 0},   {"", 0},        {"-", 0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(leading_number(c.text), c.value) << c.text;
    // An exponent too large for a double gives infinity, not 0.
    EXPECT_TRUE(std::isinf(leading_number("1e400")));
    EXPECT_EQ(remove_spaces(" 1　2 "), "12");
    EXPECT_EQ(to_half_width("０．５"), "0.5");
}

}  // namespace
