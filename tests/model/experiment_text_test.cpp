/*
 * Checks the text form of a drawing. serialise_circuit_text and parse_circuit_text round-trip the
 * experiment area and the board field for field, and parsing raises the per-kind and wire
 * counters. validate_circuit_text and parse_circuit_text refuse malformed texts and leave the
 * model as it was. A text is records closed by ‖, and the mark that closes each field tells the
 * record's type: ■ for parts, ⊙ for wires, ▲ for board junctions, ★ for notes and ● for arrows.
 * The last tests cover the experiment_text_fields helpers: escaping, bounded splitting,
 * all-or-nothing list reading and shortest round-trip formatting of doubles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/experiment_text.h"
#include "model/experiment_text_fields.h"
#include "model/model_state.h"
#include "sample_drawings.h"

namespace {

// model() returns one shared ModelState, so resetting in both SetUp and TearDown keeps each test
// from seeing, or leaving behind, another test's lists and counters.
class ExperimentText : public ::testing::Test {
protected:
    void SetUp() override { reset_model_state(); }
    void TearDown() override { reset_model_state(); }
};

// Maps each part through samples::saved, the form a part is expected to take after it is written
// and read back; only the area round trip compares against this, while the board compares its
// parts directly.
std::vector<Component> saved_components(const std::vector<Component>& list) {
    std::vector<Component> out;
    for (const Component& c : list) out.push_back(samples::saved(c));
    return out;
}

TEST_F(ExperimentText, ExperimentAreaRoundTripsEveryField) {
    samples::fill_experiment();
    // This is a copy, not a reference, because reset_model_state below clears the live model
    // before the text is read back.
    const ModelState before = model();
    const std::string text = serialise_circuit_text(Surface::ExperimentArea);

    reset_model_state();
    ASSERT_TRUE(parse_circuit_text(text, Surface::ExperimentArea));
    const ModelState& m = model();
    EXPECT_EQ(m.components, saved_components(before.components));
    EXPECT_EQ(m.wires, before.wires);
    EXPECT_EQ(m.annotations, before.annotations);
    EXPECT_EQ(m.arrows, before.arrows);
    // Writing the read-back model must give the identical text, so the text is stable over a round
    // trip.
    EXPECT_EQ(serialise_circuit_text(Surface::ExperimentArea), text);
    // Reading onto the area must leave the board's lists untouched; the board test checks the
    // reverse.
    EXPECT_TRUE(m.hand_components.empty());
}

TEST_F(ExperimentText, HandDrawingRoundTripsEveryField) {
    samples::fill_hand_drawing();
    const ModelState before = model();
    const std::string text = serialise_circuit_text(Surface::Board);

    reset_model_state();
    ASSERT_TRUE(parse_circuit_text(text, Surface::Board));
    const ModelState& m = model();
    EXPECT_EQ(m.hand_components, before.hand_components);
    EXPECT_EQ(m.hand_wires, before.hand_wires);
    EXPECT_EQ(m.hand_junctions, before.hand_junctions);
    EXPECT_EQ(m.hand_annotations, before.hand_annotations);
    EXPECT_EQ(m.hand_arrows, before.hand_arrows);
    EXPECT_TRUE(m.components.empty());
}

TEST_F(ExperimentText, HandJunctionIsWrittenFieldByField) {
    // The expected text shows the field order. The position comes first as a ┇-separated pair,
    // then the flag 1 written as 真, then the wire ids, the empty second list and the terminal
    // names, each closed by ▲, and ‖ ends the record.
    model().hand_junctions = {HandJunction{{3, -4}, 1, {1, 2}, {}, {"电源1∧"}}};
    EXPECT_EQ(serialise_circuit_text(Surface::Board), "3┇-4▲真▲1┇2┇▲▲电源1∧┇▲‖");
}

TEST_F(ExperimentText, HandJunctionReadsOnlyTrueAsFlagAndSkipsEmptyEntries) {
    // A flag word other than 真, here 是, reads as 0 rather than being refused. Empty entries
    // between ┇ marks are dropped from the id and terminal lists, so ┇5┇┇6 gives {5, 6}.
    ASSERT_TRUE(parse_circuit_text("1┇2▲是▲┇5┇┇6▲▲┇a∧┇┇▲‖", Surface::Board));
    ASSERT_EQ(model().hand_junctions.size(), 1u);
    const HandJunction& j = model().hand_junctions[0];
    EXPECT_EQ(j.flag, 0);
    EXPECT_EQ(j.wire_ids, (std::vector<int>{5, 6}));
    EXPECT_TRUE(j.second_ids.empty());
    EXPECT_EQ(j.terminals, (std::vector<std::string>{"a∧"}));
}

TEST_F(ExperimentText, ArrowWithoutTypeTakesTheCurrentArrowSetting) {
    model().arrow_type = 1;
    // The first arrow has seven fields and no type, so it takes model().arrow_type, here 1. The
    // second has an eighth field, 0, which is kept as written. Arrow's brace order puts arrow_type
    // first.
    ASSERT_TRUE(parse_circuit_text("255●20●3●5●6●-40●25●‖255●20●3●5●6●-40●25●0●‖", Surface::ExperimentArea));
    ASSERT_EQ(model().arrows.size(), 2u);
    EXPECT_EQ(model().arrows[0], (Arrow{1, 255, 20, 3, 5, 6, -40, 25}));
    EXPECT_EQ(model().arrows[1].arrow_type, 0);
}

TEST_F(ExperimentText, ReadingAnExperimentRaisesItsCounters) {
    samples::fill_experiment();
    const std::string text = serialise_circuit_text(Surface::ExperimentArea);
    reset_model_state();
    ModelState& m = model();
    m.component_type_counters[counter_index_of_kind("电源")] = 5;  // higher than read: kept
    m.components = {make_part("开关").id("开关1").build()};          // already there: index moves

    // Reading only raises counters to the highest running number it finds and never lowers them,
    // so the counter preset to 5 stays at 5. The other kinds in the sample rise to their highest
    // identifier, such as 12 for 流表双, and multimeter_index and temperature_lamp_present are set
    // from the parts read.
    ASSERT_TRUE(parse_circuit_text(text, Surface::ExperimentArea));
    EXPECT_EQ(m.component_type_counters[counter_index_of_kind("电源")], 5);
    EXPECT_EQ(m.component_type_counters[counter_index_of_kind("电灯")], 3);
    EXPECT_EQ(m.component_type_counters[counter_index_of_kind("流表双")], 12);
    EXPECT_EQ(m.component_type_counters[counter_index_of_kind("多用表")], 1);
    EXPECT_EQ(m.component_type_counters[counter_index_of_kind("温变电灯")], 1);
    EXPECT_EQ(m.component_type_counters[counter_index_of_kind("开关")], 0);
    EXPECT_EQ(m.multimeter_index, 4);
    EXPECT_EQ(m.temperature_lamp_present, 1);
}

TEST_F(ExperimentText, ReadingAHandDrawingResetsThenRaisesItsCounters) {
    samples::fill_hand_drawing();
    const std::string text = serialise_circuit_text(Surface::Board);
    reset_model_state();
    ModelState& m = model();
    // Every board counter is preset to 9 and the wire counter to 2, to show that reading a board
    // resets before raising. Slots the drawing lacks end at 0, not 9, and the wire counter ends at
    // 7, taken from the ids in the drawing.
    m.hand_type_counters.fill(9);
    m.hand_wire_counter = 2;

    ASSERT_TRUE(parse_circuit_text(text, Surface::Board));
    std::array<int, 15> expected{};
    expected[0] = 1;   // 电源1
    expected[4] = 2;   // 变阻器2
    expected[11] = 1;  // 双掷开关1
    EXPECT_EQ(m.hand_type_counters, expected);
    EXPECT_EQ(m.hand_wire_counter, 7);
}

TEST_F(ExperimentText, EmptyTextIsAnEmptyDrawing) {
    // With a reset model the area writes as the empty string, and an empty text reads on either
    // surface as a drawing with no records.
    EXPECT_EQ(serialise_circuit_text(Surface::ExperimentArea), "");
    EXPECT_TRUE(parse_circuit_text("", Surface::ExperimentArea));
    EXPECT_TRUE(parse_circuit_text("", Surface::Board));
}

// Compares every list and counter that parsing can change, so a refused text can be shown to leave
// the model untouched; arrow_type is not among them.
bool same_model(const ModelState& a, const ModelState& b) {
    return a.components == b.components && a.wires == b.wires && a.annotations == b.annotations &&
           a.arrows == b.arrows && a.hand_components == b.hand_components && a.hand_wires == b.hand_wires &&
           a.hand_junctions == b.hand_junctions && a.hand_annotations == b.hand_annotations &&
           a.hand_arrows == b.hand_arrows && a.component_type_counters == b.component_type_counters &&
           a.hand_type_counters == b.hand_type_counters && a.hand_wire_counter == b.hand_wire_counter &&
           a.multimeter_index == b.multimeter_index && a.temperature_lamp_present == b.temperature_lamp_present;
}

// The fields of one valid component record, for building faulty ones.
std::string component_record(const std::string& kind_field, const std::string& shape, int fields = 19,
                             const std::string& state = "0") {
    // Nineteen fields in the order the reader expects: the identifier first, the kind text fourth,
    // the state fifth and the ShapeCode fifteenth. The resize pads with 0 or cuts, so 18 gives a
    // record one field short and 20 one field over.
    std::vector<std::string> f = {"电源1", "电源", "0", kind_field, state, "0", "10", "20", "4.5", "0",
                                  "0", "0", "0", "0", shape, "0", "0", "0", "0"};
    f.resize(static_cast<size_t>(fields), "0");
    std::string r;
    // Each field is closed by ■ and the record by ‖, so the last three bytes of the result are ‖,
    // one three-byte UTF-8 character.
    for (const std::string& s : f) r += s + "■";
    return r + "‖";
}

TEST_F(ExperimentText, FaultyTextsAreRefusedAndChangeNothing) {
    struct Case { const char* what; std::string text; Surface kind; };
    // For the cases below, good.size() - 3 drops the whole ‖ and leaves a record without its end,
    // while size() - 1 cuts inside the bytes of ‖.
    const std::string good = component_record("电源", "1");
    const Case cases[] = {
        {"unknown marker", "1◆2◆‖", Surface::ExperimentArea},
        {"record without end", good.substr(0, good.size() - 3), Surface::ExperimentArea},
        {"truncated in a character", good.substr(0, good.size() - 1), Surface::ExperimentArea},
        {"empty record", "‖", Surface::ExperimentArea},
        {"missing field", component_record("电源", "1", 18), Surface::ExperimentArea},
        {"extra field", component_record("电源", "1", 20), Surface::ExperimentArea},
        {"a thousand fields", component_record("电源", "1", 1000), Surface::ExperimentArea},
        {"non-numeric int", component_record("电源", "1", 19, "x"), Surface::ExperimentArea},
        {"int with a sign only", component_record("电源", "1", 19, "-"), Surface::ExperimentArea},
        {"int with spaces", component_record("电源", "1", 19, " 1"), Surface::ExperimentArea},
        {"int overflow", component_record("电源", "1", 19, "99999999999"), Surface::ExperimentArea},
        {"unknown kind", component_record("电容", "1"), Surface::ExperimentArea},
        {"ShapeCode 0 on the board", component_record("电源", "0"), Surface::Board},
        {"ShapeCode 65 on the board", component_record("电源", "65"), Surface::Board},
        {"double not a number", "电源1■电源■0■电源■0■0■0■0■nan■0■0■0■0■0■1■0■0■0■0■‖", Surface::ExperimentArea},
        {"double out of range", "电源1■电源■0■电源■0■0■0■0■1e999■0■0■0■0■0■1■0■0■0■0■‖", Surface::ExperimentArea},
        {"huge coordinate", "电源1■电源■0■电源■0■0■2000000■0■0■0■0■0■0■0■1■0■0■0■0■‖", Surface::ExperimentArea},
        {"absurd running number", "电源99999999999■电源■0■电源■0■0■0■0■0■0■0■0■0■0■1■0■0■0■0■‖", Surface::ExperimentArea},
        {"two marks in a record", "0⊙1┇2┇⊙0⊙a■b⊙⊙‖", Surface::ExperimentArea},
        {"bare item mark in a name", "0⊙⊙0⊙a┇b⊙⊙‖", Surface::ExperimentArea},
        {"record mark in the first field", "●0⊙⊙0⊙⊙⊙‖", Surface::ExperimentArea},
        {"record mark in the last field", "0⊙⊙0⊙⊙a★⊙‖", Surface::ExperimentArea},
        {"arrow fields closed by a component mark", "1●2●3●4●5●6●7■‖", Surface::ExperimentArea},
        {"odd number of point coordinates", "0⊙1┇2┇3┇⊙0⊙⊙⊙‖", Surface::ExperimentArea},
        {"unclosed point list", "0⊙1┇2⊙0⊙⊙⊙‖", Surface::ExperimentArea},
        {"hand junction on the experiment area", "1┇2▲真▲▲▲▲‖", Surface::ExperimentArea},
        {"junction position with three numbers", "1┇2┇3▲真▲▲▲▲‖", Surface::Board},
        {"junction id not a number", "1┇2▲真▲a┇▲▲▲‖", Surface::Board},
        {"font with six entries", "0★0★0★0★0★0★0┇0┇0┇0┇0┇9┇★0★t★‖", Surface::ExperimentArea},
        {"font size 0", "0★0★0★0★0★0★0┇0┇0┇0┇0┇0┇宋体┇★0★t★‖", Surface::ExperimentArea},
        {"arrow with six fields", "1●2●3●4●5●6●‖", Surface::ExperimentArea},
        {"arrow with nine fields", "1●2●3●4●5●6●7●8●9●‖", Surface::ExperimentArea},
        {"text after the last record", good + "abc", Surface::ExperimentArea},
        {"invalid UTF-8", std::string("0⊙⊙0⊙\xC3\x28⊙⊙‖"), Surface::ExperimentArea},
        {"unknown drawing kind", good, static_cast<Surface>(3)},
    };
    // Each case starts from both sample drawings with the area counters zeroed, so a parse that
    // raised a counter or changed a list before refusing would show up in same_model.
    for (const Case& c : cases) {
        reset_model_state();
        samples::fill_experiment();
        samples::fill_hand_drawing();
        model().component_type_counters.fill(0);
        const ModelState before = model();
        EXPECT_FALSE(validate_circuit_text(c.text, c.kind)) << c.what;
        EXPECT_FALSE(parse_circuit_text(c.text, c.kind)) << c.what;
        // A refused text leaves every list and counter as it was.
        EXPECT_TRUE(same_model(model(), before)) << c.what;
    }
    // The good record itself is read on both kinds.
    EXPECT_TRUE(validate_circuit_text(good, Surface::ExperimentArea));
    // On the board the ShapeCode 1 is read, while 0 and 65 are refused; the area does not hold
    // that field to a range, so 0 is read there.
    EXPECT_TRUE(validate_circuit_text(good, Surface::Board));
    EXPECT_TRUE(validate_circuit_text(component_record("电源", "0"), Surface::ExperimentArea));  // no ShapeCode there
}

// Terminals and junctions name parts by identifier: parts without theirs are refused on both
// surfaces, by opening and by undo alike, and the drawing stays as it was.
TEST_F(ExperimentText, PartsWithoutTheirOwnIdentifiersAreRefusedEverywhere) {
    // The first check shows that the pair reads under proper identifiers, so each refusal below
    // comes from the identifiers alone.
    for (Surface surface : {Surface::ExperimentArea, Surface::Board}) {
        SCOPED_TRACE(surface == Surface::ExperimentArea ? "area" : "board");
        reset_model_state();
        ASSERT_TRUE(validate_circuit_text(samples::parallel_pair(surface, "电阻1", "电灯1"), surface));
        // The pairs cover empty identifiers, a resistor carrying the lamp's word, a leading zero,
        // and words with no running number.
        for (const auto& [resistor, lamp] : std::vector<std::pair<std::string, std::string>>{
                 {"", ""}, {"", "电灯1"}, {"电灯2", "电灯1"}, {"电阻01", "电灯1"}, {"电阻", "电灯"}}) {
            const std::string text = samples::parallel_pair(surface, resistor, lamp);
            samples::fill_experiment();
            samples::fill_hand_drawing();
            const ModelState before = model();
            EXPECT_FALSE(validate_circuit_text(text, surface)) << resistor << " " << lamp;
            bool cleared = false;
            // The callback must not run for a refused text, so nothing is cleared before the text
            // is known to read.
            EXPECT_FALSE(replace_with_circuit_text(text, surface, [&] { cleared = true; })) << resistor << " " << lamp;
            EXPECT_FALSE(cleared);
            EXPECT_TRUE(same_model(model(), before));
        }
    }
}

// The reader makes room for the parts and wires a text can hold, record by record: a crafted
// text of one part and millions of bare marks once made it reserve a gigabyte before refusing.
TEST_F(ExperimentText, ListRoomComesFromRecordsThatCanHoldAPartOrAWire) {
    auto repeated = [](const std::string& s, int n) {
        std::string out;
        for (int k = 0; k < n; ++k) out += s;
        return out;
    };
    samples::fill_experiment();
    const std::string experiment = serialise_circuit_text(Surface::ExperimentArea);
    const std::string resistor = component_record("电阻", "13");
    // A wire record with a point list and one terminal name, with each field closed by ⊙.
    const std::string wire = "0⊙0┇0┇5┇5┇⊙0⊙电阻1∧⊙⊙‖";
    struct Case { const char* what; std::string text; size_t components; size_t wires; };
    // Bare marks and records shorter than a part or wire add no room. The sample drawing holds 5
    // parts and 3 wires, so the last case gives 5 + 1 + 5 = 11 parts and 3 + 1 + 3 = 7 wires.
    const Case cases[] = {
        {"a part and bare part marks", resistor + repeated("■‖", 10000), 1, 0},
        {"a wire and bare wire marks", wire + repeated("⊙‖", 10000), 0, 1},
        {"bare marks after a long note", "0★0★0★0★0★0★0┇0┇0┇0┇0┇9┇" + repeated("字", 100) + "┇★0★t★‖" +
                                             repeated("■‖⊙‖", 1000), 0, 0},
        {"records shorter than their fields' marks", repeated("1■2■3■‖1⊙2⊙‖", 1000), 0, 0},
        {"a drawing", experiment, 5, 3},
        {"parts and wires between other records", experiment + resistor + wire + experiment, 11, 7},
    };
    for (const Case& c : cases) {
        // The room is counted from the text alone, with no parse, so it can be reserved before any
        // record is read.
        const ListRoom room = list_room_for(c.text);
        EXPECT_EQ(room.components, c.components) << c.what;
        EXPECT_EQ(room.wires, c.wires) << c.what;
    }
}

// Only what the animation timer writes is left out when an experiment is held against its saved
// text: a motor's frame and a flask's temperature, not the same fields of other kinds, nor any
// other field of those two.
TEST_F(ExperimentText, OnlyTheAnimationsFieldsAreNoChange) {
    // value points at a double member that is raised by 7.5, frame moves frame_or_shape from 16 to
    // 18, and same is the expected answer of same_but_animation.
    struct Case {
        const char* kind;
        double Component::*value;  // changed when set
        bool frame;                // the frame is changed
        bool same;
    };
    const Case cases[] = {
        {"电动机", nullptr, true, true},
        {"电热烧瓶", &Component::power_temperature_or_angle, false, true},
        {"电动机", &Component::power_temperature_or_angle, false, false},  // its rated power
        {"温变电灯", &Component::power_temperature_or_angle, false, false},
        {"电热烧瓶", &Component::resistance, false, false},
        {"电热烧瓶", nullptr, true, false},
        {"电阻", nullptr, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.frame ? " frame" : " value"));
        Component part;
        part.kind = c.kind;
        part.id_name = std::string(c.kind) + "1";
        part.frame_or_shape = 16;
        part.power_temperature_or_angle = 20;
        // The part sits between two resistor records, so the comparison is made inside a text that
        // also holds other parts.
        Component other = part;
        other.id_name = "电阻1";
        other.kind = "电阻";
        Component changed = part;
        if (c.value) changed.*(c.value) += 7.5;
        if (c.frame) changed.frame_or_shape = 18;
        auto text = [&](const Component& p) {
            std::vector<Component> parts = {other, p, other};
            parts[2].id_name = "电阻2";
            std::vector<Wire> wires;
            std::vector<Annotation> notes;
            std::vector<Arrow> arrows;
            return serialise_drawing({Surface::ExperimentArea, parts, wires, notes, arrows, nullptr});
        };
        // Both argument orders are checked, so the answer does not depend on which text is the
        // saved one.
        EXPECT_EQ(same_but_animation(text(part), text(changed)), c.same);
        EXPECT_EQ(same_but_animation(text(changed), text(part)), c.same);
    }
    // An empty text compared with one holding a part counts as a change.
    EXPECT_FALSE(same_but_animation("", "电阻1■■0■电阻■0■0■0■0■0■0■0■0■0■0■13■0■0■0■0■‖"));
}

// Each text, including the markers themselves, backslash escapes and a trailing backslash, must
// escape to a form with no record marker and no ┇, and read back unchanged.
TEST(ExperimentTextFields, FreeTextsEscapeReversibly) {
    using namespace experiment_text_fields;
    const char* texts[] = {"", "普通文字", "‖■⊙▲★●┇", "\\", "\\1", "a\\\\b", "末尾\\", "\\7\\8\\0",
                           "\r\n", "┇┇", "x‖"};
    for (const char* t : texts) {
        const std::string escaped = escape_text(t);
        EXPECT_FALSE(holds_record_marker(escaped)) << t;
        EXPECT_EQ(escaped.find("┇"), std::string::npos) << t;
        std::string back;
        ASSERT_TRUE(read_text(escaped, back)) << t;
        EXPECT_EQ(back, t);
    }
    // A text written without escapes keeps a lone escape character.
    std::string back;
    ASSERT_TRUE(read_text("C:\\temp", back));
    EXPECT_EQ(back, "C:\\temp");
}

// A record or a list that must have a few pieces is cut at most that many times: a crafted record
// of millions of marks once filled a list of millions of fields before it was refused.
TEST(ExperimentTextFields, SplittingStopsBeyondThePiecesARecordCanHave) {
    using namespace experiment_text_fields;
    std::string marks;
    // One record made of 100000 ■ marks and nothing else.
    for (int k = 0; k < 100000; ++k) marks += "■";
    struct Case { const char* what; std::string record; size_t max; bool ok; size_t fields; };
    // With a maximum of 3, a■■b■ has exactly three closed fields, the empty one included. A fourth
    // field is refused after three have been cut, and the long record stops at 19. A ★ is another
    // record's mark and is refused after the first field.
    const Case cases[] = {
        {"as many fields as allowed", "a■■b■", 3, true, 3},
        {"one field more", "a■■b■c■", 3, false, 3},
        {"a hundred thousand marks", marks, 19, false, 19},
        {"another record's mark", "a■b★■", 3, false, 1},
    };
    for (const Case& c : cases) {
        std::vector<std::string_view> fields;
        EXPECT_EQ(record_fields(c.record, "■", c.max, fields), c.ok) << c.what;
        EXPECT_EQ(fields.size(), c.fields) << c.what;
        std::vector<std::string_view> parts;
        // split_at_most is allowed one more piece than the record may have, and it never returns
        // more pieces than that limit, even when it refuses.
        const bool split = split_at_most(c.record, "■", c.max + 1, parts);
        EXPECT_LE(parts.size(), c.max + 1) << c.what;
        if (c.ok) EXPECT_TRUE(split) << c.what;
    }
    std::vector<std::string_view> parts;
    // 1┇2 gives two pieces, but 1┇2┇ would need a third, empty piece beyond the limit of 2 and is
    // refused; an empty text is one empty piece.
    EXPECT_TRUE(split_at_most("1┇2", "┇", 2, parts));
    EXPECT_EQ(parts, (std::vector<std::string_view>{"1", "2"}));
    EXPECT_FALSE(split_at_most("1┇2┇", "┇", 2, parts));
    EXPECT_TRUE(split_at_most("", "┇", 1, parts));
    EXPECT_EQ(parts, (std::vector<std::string_view>{""}));
}

TEST(ExperimentTextFields, ListsReadEveryEntryOrNothing) {
    using namespace experiment_text_fields;
    struct IntCase { const char* field; bool skip_empty; bool ok; std::vector<int> values; };
    // Without skip_empty every entry must be non-empty and closed by ┇. With it, empty entries are
    // dropped, and an unclosed last entry, the 6 in ┇5┇┇6, is still read.
    const IntCase ints[] = {
        {"", false, true, {}},
        {"1┇-2┇", false, true, {1, -2}},
        {"1┇2", false, false, {}},     // the last entry not closed
        {"1┇┇2┇", false, false, {}},   // an empty entry
        {"┇5┇┇6", true, true, {5, 6}},
        {"", true, true, {}},
        {"5┇x┇", true, false, {}},
    };
    for (const IntCase& c : ints) {
        // out starts as {99}, so a refused list is seen to leave the output as it was rather than
        // partly filled.
        std::vector<int> out = {99};
        EXPECT_EQ(read_int_list(c.field, out, c.skip_empty), c.ok) << c.field;
        EXPECT_EQ(out, c.ok ? c.values : std::vector<int>{99}) << c.field;
    }
    struct TextCase { const char* field; bool ok; std::vector<std::string> values; };
    // In the second case, an escaped backslash and the escape \2 read back as a backslash and ■. A
    // ■ left unescaped in an entry makes the whole list refused.
    const TextCase texts[] = {
        {"┇电源1∧┇┇b┇", true, {"电源1∧", "b"}},
        {"名字\\\\1\\2┇", true, {"名字\\1■"}},
        {"", true, {}},
        {"a┇b■┇", false, {}},
    };
    for (const TextCase& c : texts) {
        std::vector<std::string> out = {"x"};
        EXPECT_EQ(read_text_list(c.field, out), c.ok) << c.field;
        EXPECT_EQ(out, c.ok ? c.values : std::vector<std::string>{"x"}) << c.field;
    }
}

TEST(ExperimentTextFields, DoublesUseTheShortestTextThatReadsBack) {
    using namespace experiment_text_fields;
    // Whole numbers are written without a decimal point, and 1e21 switches to exponent form.
    struct Case { double v; const char* text; } cases[] = {
        {0.1, "0.1"}, {230.8, "230.8"}, {-4.5, "-4.5"}, {91929394959.0, "91929394959"}, {1e21, "1e+21"},
        {0.0, "0"}};
    for (const Case& c : cases) EXPECT_EQ(format_double(c.v), c.text);
    // Values with long decimal forms, a subnormal and the largest double each read back to exactly
    // the same bits.
    for (double v : {1.0 / 3.0, -2.5e-300, 63.66197723675813, 1e-7, 5e-324,
                     std::numeric_limits<double>::max()}) {
        double back = 0;
        ASSERT_TRUE(read_double(format_double(v), back)) << v;
        EXPECT_EQ(back, v);
    }
    // Nothing that is not finite is ever written.
    EXPECT_EQ(format_double(std::numeric_limits<double>::infinity()), "91929394959");
    EXPECT_EQ(format_double(std::nan("")), "91929394959");
}

}  // namespace
