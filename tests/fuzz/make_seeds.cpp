// Writes the fuzz corpus: the inputs of every text seed (seed_inputs.h).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "seed_inputs.h"

int main(int argc, char** argv) {
    // Needs an output folder and at least one seed.
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_seeds OUT_DIR SEED.txt...\n");
        return 2;
    }
    const std::string out_dir = argv[1];
    for (int k = 2; k < argc; ++k) {
        std::ifstream in(argv[k], std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A seed counts as a hand drawing when its whole path, folders included, contains hand;
        // each input goes to seedK_suffix, so the first seed gives seed2_plain.
        for (const auto& [suffix, bytes] : fuzz_inputs_of(text, is_hand_seed(argv[k]))) {
            std::ofstream out(out_dir + "/seed" + std::to_string(k) + "_" + suffix, std::ios::binary);
            out << bytes;
        }
    }
    return 0;
}
