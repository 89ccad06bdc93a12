// libFuzzer target: deciphering and reading experiment text must never crash, must refuse
// without touching the model, and whatever it reads must write back to a text that reads
// the same way.
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/cipher.h"
#include "model/experiment_text.h"
#include "model/model_state.h"
#include "platform/text.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // First byte: bit 0 the drawing kind, bit 1 whether the rest is an enciphered file.
    const Surface kind = (data[0] & 1) ? Surface::Board : Surface::ExperimentArea;
    const bool enciphered = (data[0] & 2) != 0;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (enciphered) {
        std::string plain;
        if (!decipher(text, kDefaultPassPhrase, plain)) return 0;
        if (!gb18030_to_utf8(plain, text)) return 0;
    }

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
