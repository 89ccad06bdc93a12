#pragma once
// What each kind of apparatus is electrically: the elements between its terminals, one row per
// kind and range of `state`. The first row that matches decides. The terminals themselves are
// the kind's on the experiment area in model/names/kind_terminals.h, which the diagram asks too.
#include <climits>
#include <string>
#include <vector>

enum class ElementRole {
    Link,            // zero ohms
    Resistor,        // `resistance`
    Lamp,            // `resistance`; the temperature lamp's from its temperature
    RheostatFirst,   // `resistance` × slider percent (`state`)
    RheostatSecond,  // `resistance` × (100 − slider percent)
    Supply,          // EMF `emf_or_zero_angle` with internal `resistance`; first mark is plus
    Ammeter,         // ideal (resistance 0): a zero-volt source; real: its resistance
    Voltmeter,       // ideal (resistance 0): open; real: its resistance
    Diode,           // anode first: conducting a zero-volt source, else open
    Multimeter,      // by selector position; lead 1 (∧) first
};

struct ElementRow {
    ElementRole role;
    const char* first;   // terminal marks
    const char* second;
};

// Internal point of the rheostat where the slider bar meets the coil; no wire can name it.
inline constexpr const char* kSliderPoint = "滑片";

struct KindRow {
    const char* kind;
    int state_from;
    int state_to;
    std::vector<ElementRow> elements;
    std::vector<const char*> inner = {};  // points inside the part that no wire can name
    // The points the elements join, in this order: the marks of the kind's terminals on the
    // experiment area (model/names/kind_terminals.h), the ones wires can join, then `inner`.
    std::vector<const char*> terminals = {};
};

const KindRow* find_kind_row(const std::string& kind, int state);
// The rows of a kind in table order, or nullptr for a kind the table lacks: the text is looked
// up once, and the row for each state is then picked from these alone.
using KindRows = std::vector<const KindRow*>;
const KindRows* find_kind_rows(const std::string& kind);
const KindRow* row_for_state(const KindRows* rows, int state);
