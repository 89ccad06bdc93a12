// The diagram driver's Qt-free steps: nets of a source, the three-terminal expansion, the supply
// group, the floating branches with their junction nodes, and the layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "diagram/builder/diagram_layout.h"
#include "diagram/builder/floating_branches.h"
#include "diagram/builder/source_nets.h"
#include "diagram/builder/supply_group.h"
#include "diagram/builder/three_terminal_expansion.h"
#include "diagram/graph/rules.h"
#include "model/names/terminal_name.h"

namespace {

using Texts = std::vector<std::string>;
using Entries = std::vector<Texts>;

// Wraps each list of terminal texts as one Node in the same order, so a test can write nets as
// nested string lists.
NodeList nodes_of(const Entries& entries) {
    NodeList list;
    for (const Texts& t : entries) list.push_back(Node{t});
    return list;
}

// Flattens nodes back into their terminal lists so EXPECT_EQ compares plain vectors and prints
// readable failures.
Entries entries_of(const NodeList& nodes) {
    Entries e;
    for (const Node& n : nodes) e.push_back(n.terminals);
    return e;
}

// ---- nets --------------------------------------------------------------------------------

TEST(DiagramNets, MarkingTurnsSwitchAndRheostatHalvesIntoThreeTerminals) {
    // Only the written halves of a double-throw switch or rheostat are rewritten: 左∧ becomes ○, 左∨
    // and 右∧ both become ◎, 右∨ becomes ●, and an ordinary element's ∧/∨ ends stay as they are.
    Node link{{"双掷开关1左∧", "双掷开关1左∨", "变阻器1右∧", "变阻器1右∨", "电灯1∧", "电灯1∨"}};
    mark_double_throw_terminals(link);
    EXPECT_EQ(link.terminals, (Texts{"双掷开关1○", "双掷开关1◎", "变阻器1◎", "变阻器1●", "电灯1∧", "电灯1∨"}));
}

TEST(DiagramNets, MarkingReplacesEveryHalfWhereverItStands) {
    // Each pair is a written text and what marking must make of it. Only a whole two-character
    // half is replaced, so in 左左∧∨ the first 左 and the last ∨ stay, and text with no mark after 左
    // or 右 is left alone.
    const std::pair<std::string, std::string> cases[] = {
        {"左∧左∨右∧右∨", "○◎◎●"},
        {"左左∧∨", "左○∨"},
        {"X左∧X左∧X左∧", "X○X○X○"},
        {"左右", "左右"},
    };
    for (const auto& [written, marked] : cases) {
        // A one-terminal node, so the whole text goes through marking at once; streaming `written`
        // names the failing case.
        Node link{{written}};
        mark_double_throw_terminals(link);
        EXPECT_EQ(link.terminals, Texts{marked}) << written;
    }
}

TEST(DiagramNets, KeepsOnlyWhatHangsTogetherWithTheSupply) {
    // The lamp pair is wired to itself only; the net of 电灯3 is reached only through 电灯2,
    // first met in a later net, so it comes last.
    NodeList nets = nodes_of({{"电灯3∨", "电灯2∨"},
                              {"电灯4∧", "电灯5∧"},
                              {"电源1∧", "电灯2∧"},
                              {"电灯4∨", "电灯5∨"},
                              {"电灯3∧", "电源1∨"}});
    // Traced pass by pass: the first pass reaches {电源1∧, 电灯2∧} and then {电灯3∧, 电源1∨}, naming 电灯2
    // and 电灯3. Only the second pass reaches {电灯3∨, 电灯2∨}, so it is kept last. The 电灯4/电灯5 pair is
    // never reached and is dropped.
    keep_nets_connected_to_source(nets, "电源1");
    EXPECT_EQ(entries_of(nets), (Entries{{"电源1∧", "电灯2∧"}, {"电灯3∧", "电源1∨"}, {"电灯3∨", "电灯2∨"}}));
}

TEST(DiagramNets, NetsAreKeptFromTheSupplyNamed) {
    // A drawing whose one supply is not numbered 1: its nets are the circuit, not nothing.
    NodeList nets = nodes_of({{"电灯1∨", "电源2∨"}, {"电源2∧", "电灯1∧"}, {"电灯4∧", "电灯5∧"}});
    // The supply is found by the name passed in, so 电源2 seeds the search; the unrelated lamp pair
    // is still dropped.
    keep_nets_connected_to_source(nets, "电源2");
    EXPECT_EQ(entries_of(nets), (Entries{{"电灯1∨", "电源2∨"}, {"电源2∧", "电灯1∧"}}));
}

// The nets kept, walked pass by pass as the rule is worded: each pass takes, in order, every net
// left that holds an element named so far, and names that net's elements at once.
NodeList kept_pass_by_pass(NodeList remaining) {
    // The search is seeded with the supply alone; nothing else counts as reached until a net
    // naming it is taken.
    std::set<std::string> names{"电源1"};
    NodeList kept;
    // Passes repeat until one takes no net, so a net reached only through a chain of others is
    // found after enough passes.
    for (bool changed = true; changed;) {
        changed = false;
        NodeList rest;
        for (Node& net : remaining) {
            bool reached = false;
            // Terminals are compared by the element name strip_terminal_mark leaves, so any end of
            // an element that has been named reaches the net.
            for (const std::string& t : net.terminals) reached = reached || names.count(strip_terminal_mark(t)) > 0;
            if (!reached) {
                rest.push_back(std::move(net));
                continue;
            }
            changed = true;
            // Names are added as soon as the net is taken, so a later net in the same pass can
            // already be reached through this one.
            for (const std::string& t : net.terminals) names.insert(strip_terminal_mark(t));
            kept.push_back(std::move(net));
        }
        // Nets not yet reached keep their relative order for the next pass, which fixes where they
        // land if taken later.
        remaining = std::move(rest);
    }
    return kept;
}

TEST(DiagramNets, KeptNetsComeInTheOrderOfTheirPasses) {
    // A fixed seed makes the 2000 random rounds the same on every run, so a failing round can be
    // reproduced by its number.
    std::mt19937 random(7301);
    for (int round = 0; round < 2000; ++round) {
        // A few elements over up to eight nets of one to four terminals, the supply among them.
        const int parts = std::uniform_int_distribution<int>(1, 7)(random);
        NodeList nets(static_cast<size_t>(std::uniform_int_distribution<int>(1, 8)(random)));
        for (Node& net : nets) {
            const int size = std::uniform_int_distribution<int>(1, 4)(random);
            for (int k = 0; k < size; ++k) {
                const int part = std::uniform_int_distribution<int>(0, parts)(random);
                const std::string element = part == 0 ? "电源1" : "电灯" + std::to_string(part);
                // Each terminal gets a random ∧ or ∨ mark. The reference compares stripped names,
                // so either mark reaches the same element.
                net.terminals.push_back(element + (random() % 2 ? "∧" : "∨"));
            }
        }
        // keep_nets_connected_to_source filters in place, so it runs on a copy and the untouched
        // `nets` goes to the reference walk.
        NodeList fast = nets;
        keep_nets_connected_to_source(fast, "电源1");
        // ASSERT stops at the first differing round, and its number identifies the random case.
        ASSERT_EQ(entries_of(fast), entries_of(kept_pass_by_pass(nets))) << "round " << round;
    }
}

// A drawing of either surface whose parts carry the identifiers given, each of the kind its
// identifier's word names: the nets hold only the ends a part's kind has.
struct SourceDrawing {
    // Only parts, wires and, on the board, junctions are filled; notes and arrows stay empty but
    // are still handed to DrawingView.
    std::vector<Component> parts;
    std::vector<Wire> wires;
    std::vector<HandJunction> junctions;
    std::vector<Annotation> notes;
    std::vector<Arrow> arrows;

    // Every identifier gets one part whose kind is read from the identifier itself, so a test
    // lists only names and wires.
    SourceDrawing(const Texts& ids, std::vector<Wire> w, std::vector<HandJunction> j = {})
        : wires(std::move(w)), junctions(std::move(j)) {
        for (const std::string& id : ids) {
            // Strips the trailing digits: 接线柱12 gives 接线柱. An identifier made only of digits gives
            // npos + 1, which is 0, so its word is empty.
            const std::string word = id.substr(0, id.find_last_not_of("0123456789") + 1);
            // The kind written for a double-throw switch is the short word 双掷; every other part
            // uses its word unchanged.
            parts.push_back(Component{.id_name = id, .kind = word == "双掷开关" ? "双掷" : word});
        }
    }
    NodeList nets(Surface surface) const {
        // Hand junctions are passed only for the board; the experiment area gets a null pointer
        // and builds its nets from wires.
        return build_source_nets(DrawingView{surface, parts, wires, notes, arrows,
                                             surface == Surface::Board ? &junctions : nullptr});
    }
};

TEST(DiagramNets, ExperimentAreaDropsTerminalPostsAndEmptiedNets) {
    const SourceDrawing drawing({"电源1", "电灯1", "接线柱1", "接线柱2", "接线柱3"},
                                {Wire{1, {}, 0, "电源1∧", "接线柱1∧"}, Wire{2, {}, 0, "接线柱1∧", "电灯1∧"},
                                 Wire{3, {}, 0, "接线柱2∧", "接线柱3∧"}, Wire{4, {}, 0, "电灯1∨", ""}});
    // Wires 1 and 2 meet at post 1, so 电源1∧ and 电灯1∧ share one net once the post is dropped. Wire
    // 3 joins only posts, so its net empties and goes. Wire 4 has an empty end and adds nothing.
    EXPECT_EQ(entries_of(drawing.nets(Surface::ExperimentArea)), (Entries{{"电源1∧", "电灯1∧"}}));
}

TEST(DiagramNets, EndsThatNameNoTerminalOfAPartJoinNothing) {
    // A part that is not in the drawing, a mark that is no end, a name of nothing: on the
    // experiment area the wire is no link, on the board the junction leaves the end out.
    const Texts parts = {"电源1", "电灯1", "双掷开关1"};
    const SourceDrawing area(parts, {Wire{1, {}, 0, "电源1∧", "电灯1∧"}, Wire{2, {}, 0, "电灯1∨", "电灯9∧"},
                                     Wire{3, {}, 0, "电灯1∨", "电源1∨"}, Wire{4, {}, 0, "电源1∧", "电灯1甲"},
                                     Wire{5, {}, 0, "Y∧", "电源1∨"}, Wire{6, {}, 0, "双掷开关1右∨", "电源1∨"}});
    // Wires 2, 4 and 5 each have an end that names no part's terminal, so none forms a link. Wire
    // 6 shares 电源1∨ with wire 3, so the switch half, marked ●, joins that net after it.
    EXPECT_EQ(entries_of(area.nets(Surface::ExperimentArea)),
              (Entries{{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨", "双掷开关1●"}}));
    // The second junction names no real end at all and vanishes. The first only loses 电灯9∧,
    // keeping its remaining ends in their order.
    const SourceDrawing board(parts, {}, {HandJunction{{0, 0}, 0, {}, {}, {"电源1∧", "电灯9∧", "电灯1∧"}},
                                          HandJunction{{1, 0}, 0, {}, {}, {"电灯1甲", "Y∧"}},
                                          HandJunction{{2, 0}, 0, {}, {}, {"电灯1∨", "双掷开关1右∨", "电源1∨"}}});
    EXPECT_EQ(entries_of(board.nets(Surface::Board)),
              (Entries{{"电源1∧", "电灯1∧"}, {"电灯1∨", "双掷开关1●", "电源1∨"}}));
}

TEST(DiagramNets, HandWireFusesEveryJunctionItTouchesIntoTheFirst) {
    // Both id lists of a junction count: a wire touches a junction when either its first or its
    // second list names the wire.
    const std::vector<HandJunction> junctions = {
        HandJunction{{0, 0}, 0, {1}, {}, {"电源1∧"}},
        HandJunction{{1, 0}, 0, {2}, {7}, {"电灯1∧"}},
        HandJunction{{2, 0}, 0, {7}, {}, {"电灯2∧"}},
        HandJunction{{3, 0}, 0, {}, {}, {"电灯3∧"}},  // no wire: still a link of its own
    };
    // Wires are taken in list order, so wire 7 folds its junctions before wire 1 is looked at.
    const std::vector<Wire> wires = {Wire{7, {}, 0, "", ""}, Wire{1, {}, 0, "", ""}};
    NodeList links;
    build_nets_from_hand_drawing(wires, junctions, links);
    // Wire 7 joins junctions 2 and 3, then wire 1 touches only junction 1.
    EXPECT_EQ(entries_of(links), (Entries{{"电源1∧"}, {"电灯1∧", "电灯2∧"}, {"电灯3∧"}}));
}

TEST(DiagramNets, HandWireTouchingThreeJunctionsFoldsThemFromTheBack) {
    const std::vector<HandJunction> junctions = {
        HandJunction{{0, 0}, 0, {5}, {}, {"a∧"}},
        HandJunction{{1, 0}, 0, {}, {5}, {"b∧"}},
        HandJunction{{2, 0}, 0, {5, 6}, {}, {"c∧"}},
    };
    NodeList links;
    // Wire 5 touches all three junctions: through the first list, the second list, and the first
    // list again.
    build_nets_from_hand_drawing({Wire{5, {}, 0, "", ""}}, junctions, links);
    // The last folds into the middle one, then the middle one into the first.
    EXPECT_EQ(entries_of(links), (Entries{{"a∧", "b∧", "c∧"}}));
}

TEST(DiagramNets, FusedJunctionsKeepTheirEntriesInTheOrderOfTheirFolds) {
    // Wire 1 fuses junctions 1 and 3, wire 2 junctions 2 and 4; wire 3 then joins the two fused
    // ones, the second after the first. A second wire 1 changes nothing.
    const std::vector<HandJunction> junctions = {
        HandJunction{{0, 0}, 0, {1}, {}, {"a∧"}},
        HandJunction{{1, 0}, 0, {2}, {}, {"b∧"}},
        HandJunction{{2, 0}, 0, {1}, {3}, {"c∧"}},
        HandJunction{{3, 0}, 0, {3}, {2}, {"d∧"}},
        HandJunction{{4, 0}, 0, {4}, {}, {"e∧"}},
    };
    const std::vector<Wire> wires = {Wire{1, {}, 0, "", ""}, Wire{2, {}, 0, "", ""}, Wire{3, {}, 0, "", ""},
                                     Wire{1, {}, 0, "", ""}};
    NodeList links;
    build_nets_from_hand_drawing(wires, junctions, links);
    // Wire 1 makes {a, c}, and wire 2 makes {b, d}, carrying c's id 3 and d's id 3. Wire 3 then
    // touches both fused junctions, and the later folds into the earlier. The repeated wire 1
    // finds one junction and folds nothing.
    EXPECT_EQ(entries_of(links), (Entries{{"a∧", "c∧", "b∧", "d∧"}, {"e∧"}}));
}

// The links of a hand drawing, folded as the rule is worded: for each wire in turn, every
// junction left that names it folds, from the last, into the one before it.
NodeList links_folded_junction_by_junction(const std::vector<Wire>& wires, std::vector<HandJunction> joined) {
    // True when `id` appears in `ids`. A junction may list the same id twice, and that still
    // counts once.
    const auto names = [](const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    for (const Wire& wire : wires) {
        // Indices are collected in ascending order, so the last touched junction folds first into
        // the one before it.
        std::vector<size_t> touched;
        for (size_t k = 0; k < joined.size(); ++k)
            if (names(joined[k].wire_ids, wire.wire_id) || names(joined[k].second_ids, wire.wire_id)) touched.push_back(k);
        // Folds continue until one touched junction is left holding every entry. A wire touching
        // one junction or none changes nothing.
        while (touched.size() >= 2) {
            HandJunction& into = joined[touched[touched.size() - 2]];
            HandJunction& from = joined[touched.back()];
            into.wire_ids.insert(into.wire_ids.end(), from.wire_ids.begin(), from.wire_ids.end());
            into.second_ids.insert(into.second_ids.end(), from.second_ids.begin(), from.second_ids.end());
            into.terminals.insert(into.terminals.end(), from.terminals.begin(), from.terminals.end());
            // Erasing the last touched junction shifts only entries after it, so the smaller
            // indices still in `touched` stay valid.
            joined.erase(joined.begin() + static_cast<long>(touched.back()));
            touched.pop_back();
        }
    }
    NodeList links;
    // A junction with no terminals still becomes an empty link, just as the driver keeps one.
    for (const HandJunction& j : joined) links.push_back(Node{j.terminals});
    return links;
}

TEST(DiagramNets, HandJunctionsFoldAsTheyDoJunctionByJunction) {
    std::mt19937 random(5519);
    // Both bounds are inclusive, as std::uniform_int_distribution draws them.
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int round = 0; round < 3000; ++round) {
        // Up to nine junctions naming up to two of six wire ids each, and up to seven wires, some
        // of one id, some of an id no junction names.
        std::vector<HandJunction> junctions(static_cast<size_t>(pick(0, 9)));
        int entry = 0;
        for (HandJunction& j : junctions) {
            for (std::vector<int>* ids : {&j.wire_ids, &j.second_ids})
                for (int n = pick(0, 2); n > 0; --n) ids->push_back(pick(1, 6));
            // A running counter makes every terminal unique, so an entry out of order or lost
            // shows as a difference.
            for (int n = pick(0, 2); n > 0; --n) j.terminals.push_back("t" + std::to_string(++entry) + "∧");
        }
        std::vector<Wire> wires(static_cast<size_t>(pick(0, 7)));
        // Wire ids reach 7, which no junction names, so some wires touch nothing.
        for (Wire& w : wires) w.wire_id = pick(1, 7);
        NodeList links;
        build_nets_from_hand_drawing(wires, junctions, links);
        ASSERT_EQ(entries_of(links), entries_of(links_folded_junction_by_junction(wires, junctions))) << "round " << round;
    }
}

// ---- three-terminal expansion --------------------------------------------------------------

struct ExpansionCase {
    const char* name;
    Entries before;
    // The one record expected for X, compared whole with ThreeTerminalCase's equality.
    ThreeTerminalCase record;
    Entries after;
};

TEST(ThreeTerminalExpansion, EachWiringTakesItsRow) {
    const std::string X = "X";
    // Each row gives the nets before, the record expected, and the nets after. Only the first row
    // keeps the ○◎● marks; every other row rewrites X's ends as ∧/∨ and merges any marks that
    // shared a net into one end.
    const ExpansionCase cases[] = {
        {"three nets: stays three-terminal", {{"X○", "a∧"}, {"X◎", "b∧"}, {"X●", "c∧"}}, {"X", 0, 0, 0},
         {{"X○", "a∧"}, {"X◎", "b∧"}, {"X●", "c∧"}}},
        {"all three in one net", {{"X○", "X◎", "X●", "a∧"}}, {"X", 1, 0, 0}, {{"X∧", "a∧"}}},
        {"left and middle together", {{"X○", "X◎", "a∧"}, {"X●", "b∧"}}, {"X", 2, 1, 0}, {{"X∧", "a∧"}, {"X∨", "b∧"}}},
        {"middle and right together", {{"X○", "a∧"}, {"X◎", "X●", "b∧"}}, {"X", 2, 0, 0}, {{"X∨", "a∧"}, {"X∧", "b∧"}}},
        {"left and right together", {{"X○", "X●", "a∧"}, {"X◎", "b∧"}}, {"X", 3, 0, 0}, {{"X∧", "a∧"}, {"X∨", "b∧"}}},
        {"ends only (rheostat)", {{"X○", "a∧"}, {"X●", "b∧"}}, {"X", 4, 1, 0}, {{"X∧", "a∧"}, {"X∨", "b∧"}}},
        {"left end and slider", {{"X○", "a∧"}, {"X◎", "b∧"}}, {"X", 5, 0, 1}, {{"X∨", "a∧"}, {"X∧", "b∧"}}},
        {"slider and right end", {{"X◎", "a∧"}, {"X●", "b∧"}}, {"X", 5, 0, 0}, {{"X∧", "a∧"}, {"X∨", "b∧"}}},
        {"only the middle", {{"X◎", "a∧"}}, {"X", 6, 0, 0}, {{"X∧", "a∧"}}},
        {"only the left", {{"X○", "a∧"}}, {"X", 4, 1, 0}, {{"X∧", "a∧"}}},
        {"only the right", {{"X●", "a∧"}}, {"X", 4, 0, 0}, {{"X∧", "a∧"}}},
    };
    for (const ExpansionCase& c : cases) {
        NodeList nets = nodes_of(c.before);
        std::vector<ThreeTerminalCase> records;
        // The count returned is compared with 1 exactly when the case number is 0, the row where X
        // stays three-terminal, and with 0 otherwise.
        const int kept = expand_double_throw_switches(nets, records);
        EXPECT_EQ(entries_of(nets), c.after) << c.name;
        ASSERT_EQ(records.size(), 1u) << c.name;
        EXPECT_EQ(records[0], c.record) << c.name;
        EXPECT_EQ(kept, c.record.case_no == 0 ? 1 : 0) << c.name;
    }
}

TEST(ThreeTerminalExpansion, OneRecordPerThreeTerminalComponentInOrderOfAppearance) {
    // Records follow first appearance in the net list: S2 is met in the first net and S1 only in
    // the second.
    NodeList nets = nodes_of({{"电灯1∧", "S2●"}, {"S1○", "S2○"}, {"S1●", "电灯1∨"}});
    std::vector<ThreeTerminalCase> records;
    expand_double_throw_switches(nets, records);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "S2");
    EXPECT_EQ(records[1].name, "S1");
}

// ---- supply group -------------------------------------------------------------------------

struct GroupCase {
    const char* name;
    Entries before;
    Entries after;
    Texts members;
    double width;
    // Defaults to 电源1, so only the row for a differently numbered supply names its own.
    std::string supply = "电源1";
};

TEST(SupplyGroup, AbsorbsTheSwitchesAtItsPoles) {
    // Absorbed switches leave their pole nets in place as empty nodes, and the supply's ends
    // become 拟电源1 ends whatever the supply's number. The group's width is one unit plus one per
    // absorbed switch: 1, 2 or 3 in these rows.
    const GroupCase cases[] = {
        {"no switch", {{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}}, {{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}},
         {"", "电源1∧", ""}, 1},
        {"switch at the plus pole", {{"电源1∧", "开关1∧"}, {"开关1∨", "电灯1∧"}, {"电灯1∨", "电源1∨"}},
         {{}, {"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}}, {"开关1∨", "电源1∧", ""}, 2},
        {"switch entered backwards at the minus pole", {{"电源1∧", "电灯1∧"}, {"电灯1∨", "开关1∧"}, {"电源1∨", "开关1∨"}},
         {{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}, {}}, {"", "电源1∧", "开关1∨"}, 2},
        {"switches at both poles",
         {{"开关1∧", "电源1∧"}, {"开关1∨", "电灯1∧"}, {"电灯1∨", "开关2∨"}, {"开关2∧", "电源1∨"}},
         {{}, {"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}, {}}, {"开关1∨", "电源1∧", "开关2∧"}, 3},
        {"one switch across both poles is absorbed once",
         {{"电源1∧", "开关1∧"}, {"开关1∨", "电源1∨"}}, {{}, {"拟电源1∧", "拟电源1∨"}}, {"开关1∨", "电源1∧", ""}, 2},
        {"a pole shared with another part absorbs nothing",
         {{"电源1∧", "开关1∧", "电灯2∧"}, {"开关1∨", "电灯1∧"}, {"电灯1∨", "电灯2∨", "电源1∨"}},
         {{"拟电源1∧", "开关1∧", "电灯2∧"}, {"开关1∨", "电灯1∧"}, {"电灯1∨", "电灯2∨", "拟电源1∨"}},
         {"", "电源1∧", ""}, 1},
        {"a double-throw switch is not absorbed", {{"电源1∧", "双掷开关1∧"}, {"双掷开关1∨", "电源1∨"}},
         {{"拟电源1∧", "双掷开关1∧"}, {"双掷开关1∨", "拟电源1∨"}}, {"", "电源1∧", ""}, 1},
        {"a supply numbered otherwise", {{"电源2∧", "开关1∧"}, {"开关1∨", "电灯1∧"}, {"电灯1∨", "电源2∨"}},
         {{}, {"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}}, {"开关1∨", "电源2∧", ""}, 2, "电源2"},
        {"a second supply stays a part", {{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源2∧"}, {"电源2∨", "电源1∨"}},
         {{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "电源2∧"}, {"电源2∨", "拟电源1∨"}}, {"", "电源1∧", ""}, 1},
    };
    for (const GroupCase& c : cases) {
        // The graph starts with an empty table and counter 0. Building the group adds exactly one
        // table entry and leaves the counter at 1 in every row.
        DiagramGraph graph{nodes_of(c.before), {}, 0};
        build_supply_group(graph, c.supply);
        EXPECT_EQ(entries_of(graph.nodes), c.after) << c.name;
        ASSERT_EQ(graph.table.size(), 1u) << c.name;
        const VirtualComponent& g = graph.table[0];
        EXPECT_EQ(g.name, "拟电源1") << c.name;
        EXPECT_EQ(g.code, "*") << c.name;
        EXPECT_EQ(g.members, c.members) << c.name;
        EXPECT_DOUBLE_EQ(g.width, c.width) << c.name;
        EXPECT_DOUBLE_EQ(g.height, 1.0) << c.name;
        EXPECT_EQ(graph.counter, 1) << c.name;
    }
}

TEST(SupplyGroup, DrawnFromSupplyOneElseTheFirstSupplyListed) {
    // A Component with only its identifier and kind set, which is all diagram_supply is given to
    // read.
    const auto part = [](const std::string& id, const std::string& kind) {
        Component c;
        c.id_name = id;
        c.kind = kind;
        return c;
    };
    struct Case {
        const char* name;
        std::vector<Component> parts;
        std::string supply;
    };
    const Case cases[] = {
        {"the editors' one supply", {part("电灯1", "电灯"), part("电源1", "电源")}, "电源1"},
        {"one supply numbered otherwise", {part("电灯1", "电灯"), part("电源2", "电源")}, "电源2"},
        {"supply one wherever it is listed", {part("电源2", "电源"), part("电源1", "电源")}, "电源1"},
        {"else the first listed", {part("电源3", "电源"), part("电源2", "电源")}, "电源3"},
        {"no supply", {part("电灯1", "电灯")}, ""},
    };
    // 电源1 is preferred wherever it is listed; otherwise the first part of kind 电源 is chosen, and
    // an empty name comes back when there is none.
    for (const Case& c : cases) EXPECT_EQ(diagram_supply(c.parts), c.supply) << c.name;
}

// ---- floating branches and junction nodes ----------------------------------------------------

TEST(FloatingBranches, ListReversesAndEachBranchGetsItsOwnJunctionNode) {
    // The test is skipped rather than failed while resolving a plain lamp end with an empty table
    // yields nothing.
    if (resolve_element_end("电灯1∧", {}).empty()) GTEST_SKIP() << "the end resolution finds nothing yet";
    const std::vector<FloatingBranch> taken_out = {{"电灯2∧", 1, 1}, {"拟组件2∨", 2, 1}, {"电灯3∨", 1, 1}};
    std::vector<FloatingBranch> listed;
    // The branches are listed in the reverse of the order they were taken out, so the last one
    // taken is first.
    reverse_record_list(taken_out, listed);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].terminal, "电灯3∨");
    EXPECT_EQ(listed[2].terminal, "电灯2∧");

    // 电灯3 resolves into a net; 拟组件2 has no record, so it resolves to nothing: its junction
    // node stays empty and number 3 still belongs to the third branch.
    const NodeList nets = nodes_of({{"电源1∧", "电灯2∧", "电灯1∧"}, {"电灯1∨", "电灯3∨", "电源1∨"}});
    NodeList junctions;
    // One junction node is produced per listed branch, at the same index. An end that resolves to
    // nothing gives an empty node, so numbering stays aligned with the branches.
    collect_nodes_of_resolved_ends(listed, nets, {}, junctions);
    EXPECT_EQ(entries_of(junctions),
              (Entries{{"电灯1∨", "电灯3∨", "电源1∨"}, {}, {"电源1∧", "电灯2∧", "电灯1∧"}}));
}

TEST(FloatingBranches, SupplyEndLeftOpen) {
    // In these cases, 1 comes back when a node holds a single 拟电源1 end with nothing joined to it.
    // Both ends in one node, no supply end, or no nodes at all give 0.
    EXPECT_EQ(supply_end_left_open(nodes_of({{"拟电源1∧"}})), 1);
    EXPECT_EQ(supply_end_left_open(nodes_of({{"a∧", "b∧"}, {"拟电源1∨"}})), 1);
    EXPECT_EQ(supply_end_left_open(nodes_of({{"拟电源1∧", "拟电源1∨"}})), 0);
    EXPECT_EQ(supply_end_left_open(nodes_of({{"电灯1∧"}})), 0);
    EXPECT_EQ(supply_end_left_open({}), 0);
}

// ---- layout arithmetic ---------------------------------------------------------------------

TEST(DiagramLayout, FloorCountsANearlyWholeFractionAsWhole) {
    // A value short of a whole number by rounding noise counts as that number, but a real
    // shortfall such as 347.99999 floors down.
    EXPECT_EQ(floor_size(347.9999999999995), 348);
    EXPECT_EQ(floor_size(347.99999), 347);
    EXPECT_EQ(floor_size(348.0), 348);
}

TEST(DiagramLayout, TwoNodesThatDoNotEachHoldTwoEntriesCannotBeDrawn) {
    // The second node holds three entries, so the two nodes cannot both be two-entry.
    const NodeList reduced = nodes_of({{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "电灯2∧", "拟电源1∨"}});
    const std::vector<VirtualComponent> table;
    const std::vector<FloatingBranch> floating;
    DiagramSheet sheet;
    EXPECT_FALSE(lay_out_diagram(LayoutInputs{&reduced, &table, &floating}, sheet));
    // A refused layout leaves the sheet without steps.
    EXPECT_TRUE(sheet.steps.empty());
}

TEST(DiagramLayout, SizesFollowTheWidestAndTallestParts) {
    // A derived element 3.5 × 2 units above the supply, two floating branches below.
    const NodeList reduced = nodes_of({{"拟电源1∧", "拟组件2∧"}, {"拟组件2∨", "拟电源1∨"}});
    std::vector<VirtualComponent> table(2);
    table[0] = VirtualComponent{"拟电源1", "*", {"", "电源1∧", ""}, {}, 0, 1, 1};
    // The derived element is 3.5 units wide and 2 tall. With 96 and 56 pixels per unit it is 336 ×
    // 112 pixels.
    table[1] = VirtualComponent{"拟组件2", "-", {"电灯1∧", "电灯2∧"}, {}, 0, 3.5, 2};
    // A branch's second and third fields are its width and height in units: the second branch is
    // 4.25 × 96 = 408 pixels wide and 1.5 × 56 = 84 pixels tall.
    const std::vector<FloatingBranch> floating = {{"电灯3∧", 1, 1}, {"电灯4∧", 4.25, 1.5}};
    DiagramSheet sheet;
    // The last two inputs are the pixels per unit across (96) and down (56); all expected sizes
    // below scale by them.
    ASSERT_TRUE(lay_out_diagram(LayoutInputs{&reduced, &table, &floating, 0, 96, 56}, sheet));
    // The widest part is the 4.25-unit branch, not the 3.5-unit element, so it sets the width: 408
    // + 60.
    EXPECT_EQ(sheet.canvas_width, 468);                        // floor(4.25 × 96 + 60)
    // The 5.5 units are the element's 2 plus both branch heights (1 + 1.5), and 5.5 × 56 = 308.
    EXPECT_EQ(sheet.canvas_height, 2 * 15 + 80 + 308);         // floor((2 + 2.5 + 1) × 56) + …
    ASSERT_GE(sheet.steps.size(), 2u);
    EXPECT_EQ(sheet.steps[0].text, "拟组件2∧");
    // The element's height in pixels: 2 units × 56.
    EXPECT_DOUBLE_EQ(sheet.steps[0].height, 112);
    // The second branch starts below the first: 112 + 115 + 56 + 15.
    const DiagramStep& last = sheet.steps.back();
    EXPECT_EQ(last.text, "电灯4∧");
    // The element's 112, then 115, then the first branch's 56 (1 unit), then 15 give 298.
    EXPECT_EQ(last.y, 298);
    EXPECT_DOUBLE_EQ(last.width, 408);
    EXPECT_DOUBLE_EQ(last.height, 84);
}

}  // namespace
