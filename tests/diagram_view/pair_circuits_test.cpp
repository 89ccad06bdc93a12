// Classic circuits with two or three three-terminal elements (double-throw switches, a rheostat)
// as a pupil wires them on the experiment area: the analysis shows each is wired as meant, and the
// real driver either draws it as one element above the supply or, where no rule covers it yet,
// refuses it. Pictures of the drawn ones go into the build folder for a person to look at.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "circuit_fixture.h"
#include "circuit_window_pictures.h"
#include "solver/analyse.h"

namespace {

using Texts = std::vector<std::string>;

Component& part_named(const std::string& id) {
    for (Component& c : model().components)
        if (c.id_name == id) return c;
    throw std::out_of_range(id);
}

Texts lit_lamps() {
    Texts lit;
    for (const Component& c : model().components)
        if (c.kind == "电灯" && c.result_flag == 1) lit.push_back(c.display_name);
    return lit;
}

// Double-throw states: 1 joins the middle to the left contact, 3 to the right one.
constexpr int L = 1, R = 3;

TEST(PairCircuits, WiredAsMeant) {
    struct Case {
        const char* circuit;
        std::vector<int> switches;  // states of 双掷开关1, 2, …
        Texts lit;
        std::vector<int> sliders = {};  // slider positions (percent) of 变阻器1, 2, …
    } cases[] = {
        // Either switch toggles the lamp.
        {"pair_staircase_lamp", {L, L}, {"L1"}},
        {"pair_staircase_lamp", {L, R}, {}},
        {"pair_staircase_lamp", {R, L}, {}},
        {"pair_staircase_lamp", {R, R}, {"L1"}},
        // S1 picks L1 or hands over to S2, which picks L2 or L3.
        {"pair_three_lamp_selector", {L, L}, {"L1"}},
        {"pair_three_lamp_selector", {L, R}, {"L1"}},
        {"pair_three_lamp_selector", {R, L}, {"L2"}},
        {"pair_three_lamp_selector", {R, R}, {"L3"}},
        // The rheostat in the left path, a bare wire in the right one: the lamp lights either way.
        {"pair_rheostat_bypass", {L}, {"L1"}},
        {"pair_rheostat_bypass", {R}, {"L1"}},
        // The slider feeds the switch, which picks a lamp.
        {"pair_rheostat_divider_selector", {L}, {"L1"}},
        {"pair_rheostat_divider_selector", {R}, {"L2"}},
        // The bridge lamp L2 lights (with L1, in series) only when the switches disagree.
        {"pair_staircase_bridged_travellers", {L, L}, {"L1"}},
        {"pair_staircase_bridged_travellers", {L, R}, {"L1", "L2"}},
        {"pair_staircase_bridged_travellers", {R, L}, {"L1", "L2"}},
        {"pair_staircase_bridged_travellers", {R, R}, {"L1"}},
        // S1's right contact feeds S2's common; its left contact reaches it only through L2.
        {"pair_bridged_common_to_contact", {R, R}, {"L1"}},
        {"pair_bridged_common_to_contact", {L, R}, {"L1", "L2"}},
        {"pair_bridged_common_to_contact", {R, L}, {}},
        {"pair_bridged_common_to_contact", {L, L}, {}},
        // The left traveller passes L3 before the bridge lamp L2 meets it.
        {"pair_bridged_traveller_lamp", {L, L}, {"L1", "L3"}},
        {"pair_bridged_traveller_lamp", {L, R}, {"L1", "L2", "L3"}},
        {"pair_bridged_traveller_lamp", {R, L}, {"L1", "L2"}},
        {"pair_bridged_traveller_lamp", {R, R}, {"L1"}},
        // S1's common at the supply, S2's and S3's at L2: L1 lights when S1 goes left, L2 when any
        // switch joins the supply post to L2's post.
        {"pair_three_switch_chain", {L, 0, 0}, {"L1"}},
        {"pair_three_switch_chain", {R, 0, 0}, {"L2"}},
        {"pair_three_switch_chain", {0, R, 0}, {"L2"}},
        {"pair_three_switch_chain", {0, 0, R}, {"L2"}},
        {"pair_three_switch_chain", {0, L, 0}, {}},
        // L1 on the left traveller: both lamps light (in series) only when both switches go left.
        {"pair_lamp_on_traveller", {L, L}, {"L1", "L2"}},
        {"pair_lamp_on_traveller", {L, R}, {}},
        {"pair_lamp_on_traveller", {R, L}, {}},
        {"pair_lamp_on_traveller", {R, R}, {"L2"}},
        // Agreeing switches light the lamp of their side.
        {"pair_lamps_on_both_travellers", {L, L}, {"L1"}},
        {"pair_lamps_on_both_travellers", {L, R}, {}},
        {"pair_lamps_on_both_travellers", {R, L}, {}},
        {"pair_lamps_on_both_travellers", {R, R}, {"L2"}},
        // The switch feeds either coil end; the slider's lamp lights either way.
        {"pair_switch_picks_rheostat_end", {L}, {"L1"}},
        {"pair_switch_picks_rheostat_end", {R}, {"L1"}},
        // A common's lamp lights when its switch goes right to the −; L3 only ever closes a loop
        // that holds no supply (both switches left), so it never lights.
        {"pair_spine_between_left_contacts", {L, L}, {}},
        {"pair_spine_between_left_contacts", {L, R}, {"L2"}},
        {"pair_spine_between_left_contacts", {R, L}, {"L1"}},
        {"pair_spine_between_left_contacts", {R, R}, {"L1", "L2"}},
        // The common on a coil end or on the slider: the lamp lights either way.
        {"pair_switch_shorts_part_of_rheostat", {L}, {"L1"}},
        {"pair_switch_shorts_part_of_rheostat", {R}, {"L1"}},
        // Only S1 left (the supply on the commons) and S2 right (the commons on L1) light L1; S2 left
        // closes L2's loop without the supply, S1 right shorts L2 and leaves the supply open.
        {"pair_bridged_commons_together", {L, L}, {}},
        {"pair_bridged_commons_together", {L, R}, {"L1"}},
        {"pair_bridged_commons_together", {R, L}, {}},
        {"pair_bridged_commons_together", {R, R}, {}},
        // S1 left puts the supply on L2, S2 right takes L2's other end to L1: both in series.
        {"pair_bridged_common_to_common_contact", {L, L}, {}},
        {"pair_bridged_common_to_common_contact", {L, R}, {"L1", "L2"}},
        {"pair_bridged_common_to_common_contact", {R, L}, {}},
        {"pair_bridged_common_to_common_contact", {R, R}, {}},
        // Crossed travellers: the lamp lights when the switches disagree.
        {"pair_staircase_crossed_travellers", {L, L}, {}},
        {"pair_staircase_crossed_travellers", {L, R}, {"L1"}},
        {"pair_staircase_crossed_travellers", {R, L}, {"L1"}},
        {"pair_staircase_crossed_travellers", {R, R}, {}},
        // Sliders at one height leave the lamp dark (a balanced bridge); apart, it lights.
        {"pair_lamp_between_two_sliders", {}, {}, {50, 50}},
        {"pair_lamp_between_two_sliders", {}, {"L1"}, {20, 80}},
        // Only both switches left put the lamp across the supply.
        {"pair_supply_between_left_contacts", {L, L}, {"L1"}},
        {"pair_supply_between_left_contacts", {L, R}, {}},
        {"pair_supply_between_left_contacts", {R, L}, {}},
        {"pair_supply_between_left_contacts", {R, R}, {}},
        // The staircase pair gives the supply to S3's common when S1 and S2 agree; S3 picks the lamp.
        {"pair_staircase_feeding_selector", {L, L, L}, {"L1"}},
        {"pair_staircase_feeding_selector", {R, R, R}, {"L2"}},
        {"pair_staircase_feeding_selector", {L, R, L}, {}},
        {"pair_staircase_feeding_selector", {R, L, R}, {}},
        // S3 joins its common (L1's post) to the supply post or to L2's post.
        {"pair_three_switch_commons_apart", {0, 0, L}, {"L1"}},
        {"pair_three_switch_commons_apart", {0, 0, R}, {}},
        {"pair_three_switch_commons_apart", {0, R, 0}, {"L2"}},
        {"pair_three_switch_commons_apart", {R, 0, 0}, {"L2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.circuit << " " << testing::PrintToString(c.switches));
        load_experiment_circuit(c.circuit);
        for (size_t k = 0; k < c.switches.size(); ++k)
            part_named("双掷开关" + std::to_string(k + 1)).state = c.switches[k];
        for (size_t k = 0; k < c.sliders.size(); ++k)
            part_named("变阻器" + std::to_string(k + 1)).state = c.sliders[k];
        analyse_circuit();
        EXPECT_EQ(lit_lamps(), c.lit);
    }
}

// The motor between the commons turns one way or the other when the switches disagree, and stands
// when they agree.
TEST(PairCircuits, ReversingSwitchesTurnTheMotorBothWays) {
    struct Case {
        int first, second;
        int direction;  // 1: current in at the motor's ∧ end
    } cases[] = {{L, R, 1}, {R, L, -1}, {L, L, 0}, {R, R, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.second);
        load_experiment_circuit("pair_motor_reversing");
        part_named("双掷开关1").state = c.first;
        part_named("双掷开关2").state = c.second;
        analyse_circuit();
        EXPECT_EQ(part_named("电动机1").motor_direction, c.direction);
    }
}

// Drawn: one element above the supply, no node left over, and the codes of the derived elements.
// Pending: refused today because no rule takes the group yet; the row fails once it draws, to be
// moved to the drawn rows.
enum class Outcome { Drawn, Pending };

struct DiagramCase {
    const char* circuit;
    Outcome outcome;
    Texts codes;  // of the table, record 1 first, the element above the supply last (drawn rows)
};

const DiagramCase kDiagramCases[] = {
    {"pair_staircase_lamp", Outcome::Drawn, {"*", "η", "-"}},
    {"pair_three_lamp_selector", Outcome::Drawn, {"*", "β", "β"}},
    {"pair_rheostat_bypass", Outcome::Drawn, {"*", "α", "-"}},
    {"pair_rheostat_divider_selector", Outcome::Drawn, {"*", "β", "ε"}},
    {"pair_staircase_bridged_travellers", Outcome::Drawn, {"*", "┐", "-"}},
    {"pair_bridged_common_to_contact", Outcome::Drawn, {"*", "┤", "-"}},
    {"pair_bridged_traveller_lamp", Outcome::Drawn, {"*", "┙", "-"}},
    {"pair_three_switch_chain", Outcome::Drawn, {"*", "≡", "〓", "β"}},
    {"pair_three_switch_commons_apart", Outcome::Drawn, {"*", "〓", "〓", "β"}},
    {"pair_motor_reversing", Outcome::Drawn, {"*", "ё"}},
    {"pair_lamp_on_traveller", Outcome::Drawn, {"*", "λ", "-"}},
    {"pair_lamps_on_both_travellers", Outcome::Drawn, {"*", "ρ"}},
    {"pair_switch_picks_rheostat_end", Outcome::Drawn, {"*", "η", "-"}},
    {"pair_spine_between_left_contacts", Outcome::Drawn, {"*", "┍"}},
    {"pair_switch_shorts_part_of_rheostat", Outcome::Drawn, {"*", "κ", "-"}},
    {"pair_bridged_commons_together", Outcome::Drawn, {"*", "┴", "-"}},
    {"pair_bridged_common_to_common_contact", Outcome::Drawn, {"*", "┹", "-"}},
    {"pair_staircase_crossed_travellers", Outcome::Drawn, {"*", "η", "-"}},
    {"pair_lamp_between_two_sliders", Outcome::Drawn, {"*", "ё"}},
    {"pair_supply_between_left_contacts", Outcome::Drawn, {"*", "ν"}},
    {"pair_staircase_feeding_selector", Outcome::Drawn, {"*", "β", "η", "-"}},
};

TEST(PairCircuits, DiagramsOfTheBuild) {
    Texts pending;
    for (const DiagramCase& c : kDiagramCases) {
        SCOPED_TRACE(c.circuit);
        const DiagramPlan plan = plan_of_circuit(c.circuit);
        if (c.outcome == Outcome::Pending) {
            pending.push_back(c.circuit);
            EXPECT_EQ(plan.refusal, DiagramRefusal::TooComplex) << "draws now ("
                                                                << testing::PrintToString(table_codes(plan))
                                                                << "): move it to the drawn rows";
            continue;
        }
        ASSERT_EQ(plan.refusal, DiagramRefusal::None);
        EXPECT_EQ(plan.reduced.size(), 2u);  // the supply's two nodes and nothing else
        EXPECT_TRUE(plan.floating.empty());
        EXPECT_EQ(table_codes(plan), c.codes);
    }
    if (!pending.empty()) {
        std::cout << "Pair circuits still refused (pending rules):";
        for (const std::string& p : pending) std::cout << " " << p;
        std::cout << "\n";
    }
}

TEST(PairCircuits, WindowPicturesOfTheDrawnOnes) {
    std::vector<const char*> drawn;
    for (const DiagramCase& c : kDiagramCases)
        if (c.outcome == Outcome::Drawn) drawn.push_back(c.circuit);
    expect_window_pictures(drawn);
}

}  // namespace
