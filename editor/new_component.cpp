/*
 * Fills a new apparatus record: the kind table gives its identifier, shape code and label letters,
 * and a chain of kind tests sets its starting electrical values. Meter zero angles can take a
 * random offset from a single generator, which is securely seeded unless seed_zero_errors replays
 * a fixed sequence. The display label is the kind's letters plus one more than the highest number
 * already used with those letters in the target list.
 */
#include "editor/new_component.h"

#include <QRandomGenerator>
#include <cmath>

#include "editor/bench_geometry.h"
#include "model/apparatus_geometry.h"
#include "model/kinds.h"
#include "model/meter_ranges.h"
#include "model/model_state.h"
#include "model/names/circuit_numbers.h"
#include "model/names/one_based.h"
#include "platform/text.h"

namespace {
// The kinds a component box places; the others (conversions) have no starting values.
const KindInfo* row_of(const std::string& kind) {
    const KindInfo* k = find_kind(kind);
    // Kinds whose placed_on is 0 count as unknown here, so init_component_record leaves their
    // record with only zeros and a position.
    return k && k->placed_on != 0 ? k : nullptr;
}

// The leading decimal number of a text (blanks skipped, 0 when there is none), cut to an int.
long long leading_number(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    long long v = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        // The value is capped at one billion at each digit, so a long digit run cannot overflow
        // and the later +1 stays in range. Parsing stops at the first non-digit: "12a" gives 12,
        // and "a" gives 0.
        v = std::min<long long>(v * 10 + (s[i] - '0'), 1000000000LL);
        ++i;
    }
    return negative ? -v : v;
}

void set_values(Component& r, int state, int aux, double emf, double res, double current, double voltage,
                double power) {
    r.state = state;
    r.aux_state = aux;
    r.emf_or_zero_angle = emf;
    r.resistance = res;
    r.rated_current_or_range = current;
    r.rated_voltage_or_range = voltage;
    r.power_temperature_or_angle = power;
}

QRandomGenerator& zero_error_source() {
    static QRandomGenerator source = QRandomGenerator::securelySeeded();
    return source;
}
}  // namespace

void seed_zero_errors(unsigned seed) { zero_error_source().seed(seed); }

double random_offset(const std::vector<double>& offsets) {
    if (offsets.empty()) return 0.0;
    // bounded(1, n+1) draws from 1..n, and at1 is 1-based, so every offset can be chosen. For the
    // 8-entry list below, k is in 1..8.
    const int k = zero_error_source().bounded(1, static_cast<int>(offsets.size()) + 1);
    return at1(offsets, k);
}

std::string label_letters_of_kind(const std::string& kind) {
    const KindInfo* r = row_of(kind);
    return r ? r->letters : "";
}

void init_component_record(const std::string& kind, const std::vector<Component>& list, Surface surface, int number,
                           int x, int y, Component& r) {
    // The values are reset first, so an unknown kind or a kind missing from the chain below still
    // leaves zeros, not the caller's old values.
    set_values(r, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0);
    r.params_hidden = 0;
    r.x = x;
    r.y = y;
    const KindInfo* row = row_of(kind);
    if (!row) return;
    r.id_name = new_identifier(*row, number);
    r.kind = kind;
    const int code = surface == Surface::ExperimentArea ? row->area_code : row->board_code;
    // A code of 0 in the table keeps the record's existing frame_or_shape.
    if (code != 0) r.frame_or_shape = code;

    const double meter_zero =
        model().manual_zeroing == 1 ? 230.8 + random_offset({-4.2, -2.4, -3.0, 2.4, -1.2, 1.8, 3.0, 3.6}) : 230.8;
    if (kind == "电源") set_values(r, 4, 0, 6.0, 0, 0, 0, 0);
    else if (kind == "电灯") set_values(r, 0, 0, 0, 10.0, 0, 6.0, 0);
    else if (kind == "温变电灯") {
        set_values(r, 0, 0, 0, 10.0, 0, 6.0, 10.0);
        // Placing this lamp also sets a model-wide flag, not just the record.
        model().temperature_lamp_present = 1;
    } else if (kind == "电铃") set_values(r, 0, 0, 0, 5.0, 0, 3.0, 0);
    else if (kind == "电阻") set_values(r, 0, 0, 0, 5.0, 0, 0, 0);
    else if (kind == "电阻箱") set_values(r, 0, 0, 0, 10.0, 0, 0, 0);
    else if (kind == "变阻器") set_values(r, 50, 0, 0, 50.0, 0, 0, 0);
    else if (kind == "电动机") set_values(r, 0, 0, 0, 18.0, 0, 6.0, 2.0);
    else if (kind == "流表双" || kind == "压表双") {
        // A new double-range meter starts on its largest range, as with neither range terminal wired.
        set_values(r, 0, 1, meter_zero, 0, 0, 0, 0);
        // Slot 0 gives the large range (3 A or 15 V), with state 0 meaning no range terminal is in
        // use.
        select_range(r, 0);
    }
    else if (kind == "流计单") set_values(r, 0, 1, meter_zero, 0, 0.003, 0, 0);
    else if (kind == "电热烧瓶") set_values(r, 0, 0, 0, 5.0, 0, 0, 20.0);
    else if (kind == "多用表") {
        set_values(r, 1, 1, 225.0 + random_offset({-2.4, -3.0, 2.4, -1.2, 1.8}), 90.0, 0, 0, 0);
        // Both test-lead tips start at fixed offsets from the meter's own position, so they appear
        // beside it wherever it is dropped.
        r.probe1_x = x + kProbe1StartOffset.x;
        r.probe1_y = y + kProbe1StartOffset.y;
        r.probe2_x = x + kProbe2StartOffset.x;
        r.probe2_y = y + kProbe2StartOffset.y;
        r.measured_resistance = kOverflowSentinel;
    } else if (kind == "电阻测试") {
        set_values(r, kBenchNewLeftClip, 0, 1.0, compute_wire_resistance(1, 50.0, 0.1), 0.1, 50.0, 0);
        // The right clip's position is derived from the left clip's starting position and the 50
        // used as the length above, so the two clips start consistent.
        r.aux_state = get_bench_clip_x_right(50, kBenchNewLeftClip);
        r.params_hidden = 1;
    }

    const std::string letters = row->letters;
    if (letters.empty()) {
        // Only the power source uses its kind name; every other kind without letters is labelled
        // by its identifier.
        r.display_name = kind == "电源" ? "电源" : r.id_name;
    } else {
        long long best = 0;
        for (const Component& c : list)
            if (c.display_name.compare(0, letters.size(), letters) == 0)
                best = std::max(best, leading_number(c.display_name.substr(letters.size())));
        r.display_name = letters + std::to_string(best + 1);
    }
    r.name_is_single_byte = is_single_byte_text(r.display_name);
}
