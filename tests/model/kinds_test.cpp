// The table of kinds as the reader uses it: which kinds it accepts where, which counter an
// identifier raises, and which values of state, auxiliary state and frame it refuses.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <climits>

#include "model/experiment_text.h"
#include "model/kinds.h"
#include "model/model_state.h"

namespace {

class Kinds : public ::testing::Test {
protected:
    void SetUp() override { reset_model_state(); }
    void TearDown() override { reset_model_state(); }
};

struct Fields {
    std::string id = "电阻1";
    std::string kind = "电阻";
    int state = 0;
    int aux = 0;
    int frame = 13;
};

std::string record(const Fields& f) {
    const std::vector<std::string> v = {f.id, "R1", "1", f.kind, std::to_string(f.state), std::to_string(f.aux),
                                        "10", "20", "0", "5", "0", "0", "0", "0", std::to_string(f.frame),
                                        "0", "0", "0", "0"};
    std::string r;
    for (const std::string& s : v) r += s + "■";
    return r + "‖";
}

int area_counter(const char* kind) { return model().component_type_counters.at(counter_index_of_kind(kind)); }

// An identifier is the kind's word and a running number, as the program writes it; anything else,
// the empty identifier first, names no part of that kind.
TEST(KindTable, IdentifiersAreTheKindsWordAndARunningNumber) {
    struct Case { const char* id; const char* kind; int number; };
    const Case cases[] = {
        {"电阻1", "电阻", 1},
        {"电阻1000000", "电阻", 1000000},
        {"理想电流表4", "流表双", 4},
        {"电流表3", "流表双", 3},  // a real meter
        {"理想电流表4", "流表单", 4},  // converted: the word stays
        {"电压表9", "压表单", 9},
        {"理想电流计7", "流计单", 7},
        {"双掷开关2", "双掷", 2},
        {"温变电灯1", "温变电灯", 1},
        {"多用表1", "多用表", 1},
        {"", "电阻", 0},
        {"电阻", "电阻", 0},
        {"电阻0", "电阻", 0},
        {"电阻01", "电阻", 0},
        {"电阻000000000000012", "电阻", 0},
        {"电阻-1", "电阻", 0},
        {"电阻+1", "电阻", 0},
        {"电阻 1", "电阻", 0},
        {"电阻1a", "电阻", 0},
        {"电阻1∧", "电阻", 0},
        {"电阻1000001", "电阻", 0},
        {"电阻2147483647", "电阻", 0},
        {"电阻99999999999999999999", "电阻", 0},
        {"电灯1", "电阻", 0},       // another kind's word
        {"电阻箱1", "电阻", 0},
        {"电灯1", "温变电灯", 0},
        {"双掷1", "双掷", 0},       // the kind text is not its word
        {"流表双1", "流表双", 0},
        {"理想电阻1", "电阻", 0},   // only a meter is ideal
        {"理想多用表1", "多用表", 0},
        {"理想理想电流表1", "流表双", 0},
        {"电流表理想1", "流表双", 0},
        {"别的名字5", "电阻", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(identifier_number(c.id, *find_kind(c.kind)), c.number) << c.id << " " << c.kind;
}

// A counter hands out numbers up to the bound the reader holds files to, and none beyond it,
// so nothing the program numbers can make an unopenable file or overflow.
TEST(KindTable, CountersStopAtTheBoundTheReaderHolds) {
    for (int start : {kMaxRunningNumber - 1, kMaxRunningNumber, INT_MAX - 1, INT_MAX}) {
        SCOPED_TRACE(start);
        int counter = start;
        const bool below = start < kMaxRunningNumber;
        EXPECT_EQ(running_numbers_left(counter), below);
        EXPECT_EQ(take_running_number(counter), below);
        EXPECT_EQ(counter, below ? kMaxRunningNumber : start);
        EXPECT_FALSE(take_running_number(counter));
        EXPECT_EQ(counter, below ? kMaxRunningNumber : start);
    }
    EXPECT_TRUE(running_numbers_left(kMaxRunningNumber - 3, 3));
    EXPECT_FALSE(running_numbers_left(kMaxRunningNumber - 2, 3));
    const KindInfo& resistor = *find_kind("电阻");
    EXPECT_EQ(identifier_number("电阻" + std::to_string(kMaxRunningNumber), resistor), kMaxRunningNumber);
    EXPECT_EQ(identifier_number("电阻" + std::to_string(kMaxRunningNumber + 1), resistor), 0);
}

// The next identifier skips names parts already carry, and stops at the bound.
TEST(KindTable, FreeIdentifierNumbersSkipNamesInUse) {
    const KindInfo& supply = *find_kind("电源");
    const KindInfo& ammeter = *find_kind("流表双");
    auto named = [](std::vector<std::string> ids) {
        std::vector<Component> parts(ids.size());
        for (size_t k = 0; k < ids.size(); ++k) parts[k].id_name = ids[k];
        return parts;
    };
    struct Case {
        const KindInfo* kind;
        std::vector<std::string> ids;
        int counter;
        bool ok;
        int number;
    };
    const Case cases[] = {
        {&supply, {}, 0, true, 1},
        {&supply, {"电源1"}, 0, true, 2},  // a second supply read, the first deleted
        {&supply, {"电源1", "电源2", "电源4"}, 0, true, 3},
        {&ammeter, {"电流表1"}, 0, true, 1},  // a new ammeter is "理想电流表1"
        {&ammeter, {"理想电流表1"}, 0, true, 2},
        {&supply, {}, kMaxRunningNumber, false, kMaxRunningNumber},
        {&supply, {"电源" + std::to_string(kMaxRunningNumber)}, kMaxRunningNumber - 1, false, kMaxRunningNumber - 1},
    };
    for (const Case& c : cases) {
        int counter = c.counter;
        EXPECT_EQ(take_free_identifier_number(*c.kind, named(c.ids), counter), c.ok) << c.number;
        EXPECT_EQ(counter, c.number);
    }
    EXPECT_EQ(new_identifier(ammeter, 7), "理想电流表7");
    EXPECT_EQ(new_identifier(*find_kind("双掷"), 2), "双掷开关2");
}

TEST_F(Kinds, ConvertedMetersAreReadAndRaiseTheCounterOfTheirIdentifier) {
    Fields ammeter{"理想电流表4", "流表单", 0, 1, 23};
    Fields voltmeter{"电压表9", "压表单", 0, 1, 24};
    ASSERT_TRUE(parse_circuit_text(record(ammeter) + record(voltmeter), Surface::ExperimentArea));
    EXPECT_EQ(area_counter("流表双"), 4);
    EXPECT_EQ(area_counter("压表双"), 9);
    EXPECT_EQ(serialise_circuit_text(Surface::ExperimentArea), record(ammeter) + record(voltmeter));
}

// A file may hold numbers up to the bound; a counter raised to it then hands out none, so the
// next save still reads. Beyond it a file is refused, wire ids in junctions too.
TEST_F(Kinds, ReadingHoldsEveryNumberToTheBound) {
    ASSERT_TRUE(parse_circuit_text(record({"电阻1000000"}), Surface::ExperimentArea));
    int& counter = model().component_type_counters.at(counter_index_of_kind("电阻"));
    EXPECT_EQ(counter, 1000000);
    EXPECT_FALSE(take_running_number(counter));

    reset_model_state();
    EXPECT_FALSE(parse_circuit_text(record({"电阻2147483647"}), Surface::ExperimentArea));
    EXPECT_EQ(area_counter("电阻"), 0);
    // The board's wire ids, of wires and named by junctions, likewise.
    EXPECT_TRUE(parse_circuit_text("1000000⊙⊙0⊙⊙⊙‖", Surface::Board));
    EXPECT_EQ(model().hand_wire_counter, 1000000);
    reset_model_state();
    EXPECT_TRUE(parse_circuit_text("1┇1▲假▲7┇▲1000000┇▲▲‖", Surface::Board));
    EXPECT_EQ(model().hand_wire_counter, 1000000);
    for (const char* text : {"1000001⊙⊙0⊙⊙⊙‖", "2147483647⊙⊙0⊙⊙⊙‖", "-1⊙⊙0⊙⊙⊙‖", "1┇1▲假▲1000001┇▲▲▲‖",
                             "1┇1▲假▲▲2147483647┇▲▲‖", "1┇1▲假▲-1┇▲▲▲‖"})
        EXPECT_FALSE(validate_circuit_text(text, Surface::Board)) << text;
}

// For every kind and surface: the edges of each range are read, one step beyond is refused.
TEST_F(Kinds, StateAuxiliaryStateAndFrameOutsideTheKindsRangeAreRefused) {
    for (const KindInfo& k : all_kinds()) {
        for (Surface surface : {Surface::ExperimentArea, Surface::Board}) {
            const bool there = k.made_on & (surface == Surface::ExperimentArea ? kOnArea : kOnBoard);
            std::vector<ValueRange> frames = {k.area_frame};
            if (surface == Surface::Board) {
                frames = {k.board_shape};
                if (k.board_shape_more.min <= k.board_shape_more.max) frames.push_back(k.board_shape_more);
            }
            const Fields base{std::string(k.id_word) + "1", k.kind, k.state.min, k.aux_state.min, frames[0].min};
            SCOPED_TRACE(std::string(k.kind) + (surface == Surface::ExperimentArea ? " on the area" : " on the board"));
            EXPECT_EQ(validate_circuit_text(record(base), surface), there);
            if (!there) continue;
            struct Edge { int Fields::*field; ValueRange range; };
            std::vector<Edge> edges = {{&Fields::state, k.state}, {&Fields::aux, k.aux_state}};
            for (const ValueRange& r : frames) edges.push_back({&Fields::frame, r});
            for (const Edge& e : edges) {
                Fields f = base;
                for (int good : {e.range.min, e.range.max}) {
                    f.*e.field = good;
                    EXPECT_TRUE(validate_circuit_text(record(f), surface)) << good;
                }
                for (int bad : {e.range.min - 1, e.range.max + 1, INT_MIN, INT_MAX}) {
                    f.*e.field = bad;
                    const bool in_other_run = e.field == &Fields::frame && surface == Surface::Board && k.holds_board_shape(bad);
                    EXPECT_EQ(validate_circuit_text(record(f), surface), in_other_run) << bad;
                }
            }
        }
    }
}

// Every kind reads back on each surface it is made on under the identifiers the program gives it
// (new, at the bound, a meter made real), and under no other: a part without its kind's word and
// number would be joined by name to whatever else carries that text.
TEST_F(Kinds, EveryKindReadsBackOnlyUnderTheIdentifiersTheProgramGivesIt) {
    for (const KindInfo& k : all_kinds()) {
        for (Surface surface : {Surface::ExperimentArea, Surface::Board}) {
            if (!(k.made_on & surface_bit(surface))) continue;
            SCOPED_TRACE(std::string(k.kind) + (surface == Surface::ExperimentArea ? " on the area" : " on the board"));
            const int frame = surface == Surface::ExperimentArea ? k.area_frame.min : k.board_shape.min;
            Fields f{"", k.kind, k.state.min, k.aux_state.min, frame};
            std::vector<std::string> good = {new_identifier(k, 1), new_identifier(k, kMaxRunningNumber)};
            if (k.new_ideal) good.push_back(std::string(k.id_word) + "3");
            for (const std::string& id : good) {
                f.id = id;
                reset_model_state();
                ASSERT_TRUE(parse_circuit_text(record(f), surface)) << id;
                EXPECT_EQ(serialise_circuit_text(surface), record(f)) << id;
            }
            const std::string word = k.id_word;
            std::vector<std::string> bad = {"", word, word + "0", (word == "电阻" ? "电灯" : "电阻") + std::string("1")};
            if (word != k.kind) bad.push_back(std::string(k.kind) + "1");
            for (const std::string& id : bad) {
                f.id = id;
                EXPECT_FALSE(validate_circuit_text(record(f), surface)) << id;
            }
        }
    }
}

TEST_F(Kinds, PlaceableKindsHaveTheirOwnCounterSlotInBoxOrder) {
    // Each slot belongs to one placed kind; conversions share the slot of what they came from.
    std::array<int, 18> owners{};
    for (const KindInfo& k : all_kinds()) {
        ASSERT_GE(k.counter_slot, 0) << k.kind;
        ASSERT_LT(k.counter_slot, 18) << k.kind;
        EXPECT_NE(k.made_on, 0u) << k.kind;
        EXPECT_EQ(k.placed_on & ~k.made_on, 0u) << k.kind;
        if (k.placed_on != 0) ++owners[static_cast<size_t>(k.counter_slot)];
        if (k.placed_on & kOnBoard) EXPECT_LT(k.counter_slot, 15) << k.kind;
    }
    for (int n : owners) EXPECT_EQ(n, 1);
    for (const char* entry : component_box_types) {
        const std::string e = entry;
        if (e == "注释" || e == "箭头") continue;
        const KindInfo* k = find_kind(e);
        ASSERT_NE(k, nullptr) << e;
        EXPECT_TRUE(k->placed_on & kOnArea) << e;
    }
}

}  // namespace

namespace {

// The fuzz seeds hold the bad files of past faults: each is refused, or read, as its name says.
TEST(FuzzSeeds, BadSeedsAreRefusedAndGoodSeedsRead) {
    const QDir seeds(QStringLiteral(EL_SOURCE_DIR "/tests/fuzz/seeds"));
    const QStringList names = seeds.entryList({QStringLiteral("*.txt")}, QDir::Files);
    ASSERT_GE(names.size(), 7);
    for (const QString& name : names) {
        QFile f(seeds.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const std::string text = f.readAll().toStdString();
        const Surface kind = name.contains(QStringLiteral("hand")) ? Surface::Board : Surface::ExperimentArea;
        const bool bad = name.startsWith(QStringLiteral("crafted")) || name.startsWith(QStringLiteral("out_of_range"));
        EXPECT_EQ(validate_circuit_text(text, kind), !bad) << name.toStdString();
    }
}

}  // namespace
