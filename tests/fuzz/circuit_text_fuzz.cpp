// libFuzzer target: deciphering and reading experiment text must never crash, must refuse
// without touching the model, and whatever it reads must write back to a text that reads
// the same way.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "model/experiment_text.h"
#include "model/model_state.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<FuzzText> input = fuzz_text_of(data, size);
    if (!input) return 0;
    const Surface kind = input->surface;
    const std::string& text = input->text;

    reset_model_state();
    const bool valid = validate_circuit_text(text, kind);
    const std::string empty = serialise_circuit_text(kind);
    const bool read = parse_circuit_text(text, kind);
    check(valid == read);
    if (!read) {
        const ModelState& m = model();
        check(serialise_circuit_text(kind) == empty);
        for (int c : m.component_type_counters) check(c == 0);
        for (int c : m.hand_type_counters) check(c == 0);
        check(m.hand_wire_counter == 0 && m.multimeter_index == 0 && m.temperature_lamp_present == 0);
        return 0;
    }
    const std::string written = serialise_circuit_text(kind);
    reset_model_state();
    check(parse_circuit_text(written, kind));
    check(serialise_circuit_text(kind) == written);
    reset_model_state();
    return 0;
}
